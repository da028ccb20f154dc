#include "engine/graphics/compositor.h"

#include <algorithm>

#include "engine/base/shared.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/tint.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Depths closer than this count as equal, so that rounding cannot shuffle the sprites of one plane.
constexpr float kDepthGrain = 1.0f / 1024;

// Between scenes is the one time that rasterising everything again goes unnoticed.
void TidyAtlas() {
    if (Shared<Atlas>().IsCrowded()) Shared<Atlas>().Clear();
}

}  // namespace

Compositor::Compositor() : sceneUnloaded_(Scenes::UnloadedEvent.Connect([] { TidyAtlas(); })) {}

const DrawList& Compositor::Compose() {
    ApplyModifiers();

    views_.clear();
    cameras.ForEach([&](const Camera& camera) {
        views_.insert(std::ranges::upper_bound(views_, camera.depth, {}, &Camera::depth), &camera);
    });

    list_.Reset();
    list_.Add(ClearScreen{views_.empty() ? kBlack : views_.front()->background});
    for (const Camera* camera : views_) {
        if (camera->apart) list_.Add(StartLayer{});
        list_.Add(ResetDepth{camera->nearClip * camera->PixelsPerUnit(),
                             camera->farClip * camera->PixelsPerUnit()});
        DrawView(camera);
        if (camera->apart) list_.Add(MergeLayer{});
    }
    DrawView(nullptr);
    return list_;
}

void Compositor::ApplyModifiers() {
    drawables.ForEach([](Drawable& drawable) { drawable.inherited = {}; });
    modifiers.ForEach([](const Modifier& modifier) {
        if (modifier.AtRest()) return;
        ForEachBelow<Drawable>(modifier.Self(),
                               [&](Drawable& drawable) { modifier.Modify(drawable.inherited); });
    });
}

void Compositor::DrawView(const Camera* camera) {
    entries_.clear();
    drawables.ForEach([&](Drawable& drawable) {
        if (!drawable.SeenBy(camera)) return;
        const Mesh* mesh = drawable.BatchedMesh();
        const float distance = camera ? camera->DistanceTo(drawable.Self().Position()) : 0;
        entries_.push_back({drawable.sortingLayer, drawable.order, drawable.DrawnIn(), mesh ? mesh->Id() : 0,
                            std::isfinite(distance) ? -std::round(distance / kDepthGrain) : 0,
                            drawable.serial_, &drawable});
    });
    std::sort(entries_.begin(), entries_.end());

    const Material* dress = camera ? camera->replacement.Get() : nullptr;
    for (const Entry& entry : entries_) {
        list_.SetTransform(Mat4(1));
        const DrawList::Mark before = list_.Here();
        entry.drawable->Draw(list_, camera);
        if (dress && entry.drawable->Dressable()) list_.Dress(before, *dress);
    }
}

}  // namespace engine
