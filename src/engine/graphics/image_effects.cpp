/*
 * Turns the settings of each effect into a full-screen quad, a filter command or both, appended
 * when the camera on the same object draws.
 */
#include "engine/graphics/image_effects.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

const Registered<ScreenOverlay, Vignette, ScreenPass> types;

constexpr float kTooFaint = 0.002f;
constexpr float kPartingPerUnit = 0.0003f;

void Cover(DrawList& list, const Picture& picture, Paint paint) {
    if (paint.color.a < kTooFaint) return;
    list.SetTransform(Mat4(1));
    list.Quad(picture, {Vec2(0), Screen::Size()}, paint);
}

void Filter(DrawList& list, float strength, const FilterScreen& filter) {
    // Strength is tested by size, so a negative one still filters.
    if (std::abs(strength) >= kTooFaint && Screen::Quality() != Screen::kLowQuality) list.Add(filter);
}

}  // namespace

// Null, which stands for the screen itself, is refused, so effects stay within their camera's
// view.
bool ImageEffect::SeenBy(const Camera* camera) const { return camera && &camera->Self() == &Self(); }

void ScreenOverlay::Describe(Schema<ScreenOverlay>& s) {
    s.Field("picture", &ScreenOverlay::picture);
    s.Field("color", &ScreenOverlay::color);
    s.Field("intensity", &ScreenOverlay::intensity);
}

void ScreenOverlay::Draw(DrawList& list, const Camera*) {
    Cover(list, picture ? *picture : Picture::White(), {color.WithAlpha(color.a * intensity), true});
}

void Vignette::Describe(Schema<Vignette>& s) {
    s.Field("intensity", &Vignette::intensity);
    s.Field("aberration", &Vignette::aberration);
}

void Vignette::Draw(DrawList& list, const Camera*) {
    // The filter redraws what is there so far, so it goes before the shade, which is then not
    // parted itself. An aberration of 20 parts the colours by 0.006 of the screen.
    Filter(list, aberration, {.aberration = aberration * kPartingPerUnit});
    Cover(list, *shade_, Color{0, 0, 0, intensity});
}

void ScreenPass::Describe(Schema<ScreenPass>& s) {
    s.Field("material", &ScreenPass::material);
    s.Field("intensity", &ScreenPass::intensity);
}

void ScreenPass::Draw(DrawList& list, const Camera*) {
    if (material) Filter(list, intensity, {.outline = Paint(material->edge).Premultiplied() * intensity});
}

}  // namespace engine
