#include "engine/graphics/compositor.h"

#include <algorithm>
#include <chrono>

#include "engine/base/shared.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/graphics/renderers/tint.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// Depths closer than this count as equal, so that rounding cannot shuffle the sprites of one plane.
constexpr float kDepthGrain = 1.0f / 1024;
// A large picture takes a few milliseconds to make, and a frame has room for about one.
constexpr std::chrono::milliseconds kPreloadingPerFrame{3};

// Between scenes is the one time that rasterising everything again goes unnoticed.
void TidyAtlas() {
    if (Shared<Atlas>().IsCrowded()) Shared<Atlas>().Clear();
}

}  // namespace

Compositor::Compositor()
    : sceneUnloaded_(Scenes::UnloadedEvent.Connect([this] {
          TidyAtlas();
          preloading_.clear();
      })) {}

const DrawList& Compositor::Compose() {
    Shared<Atlas>().NextFrame();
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
    PreloadSome();
    return list_;
}

// Drawing into a list that is thrown away makes the pictures at the size that the view would draw.
void Compositor::PreloadSome() {
    const auto start = std::chrono::steady_clock::now();
    while (!preloading_.empty() && std::chrono::steady_clock::now() - start < kPreloadingPerFrame) {
        Drawable* drawable = preloading_.back();
        preloading_.pop_back();
        if (!drawable || drawable->IsRunning()) continue;
        const auto sees = std::ranges::find_if(views_, [&](const Camera* c) { return drawable->SeenBy(c); });
        if (sees == views_.end()) continue;
        scratch_.Reset();
        drawable->Draw(scratch_, *sees);
    }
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
