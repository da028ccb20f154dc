/*
 * Gives renderers their common fields, the matrices from object to screen and the choice of a
 * picture's part. Both matrices place the object where it is drawn. ToScreen keeps its rotation
 * and scale, while ToScreenFacing keeps only the scale.
 */
#include "engine/graphics/renderers/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/shared.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/compositor.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& s) {
    s.Field("color", &Renderer::color);
    s.Field("additive", &Renderer::additive);
    s.Field("sortingLayer", &Renderer::sortingLayer);
    s.Field("order", &Renderer::order);
    s.Field("preload", &Renderer::preload);
}

void Renderer::OnLoad() {
    if (preload) Shared<Compositor>().Preload(*this);
}

Mat4 Renderer::ToScreen(const Camera& camera) const {
    Mat4 toWorld = Self().WorldMatrix();
    // The fourth column is the translation; the other three still hold rotation and scale.
    toWorld[3] = Vec4(Self().DrawnPosition(), 1);
    return camera.WorldToScreenMatrix() * toWorld;
}

Mat4 Renderer::ToScreenFacing(const Camera& camera) const {
    const Mat4 toCentre = glm::translate(Mat4(1), camera.WorldToScreen(Self().DrawnPosition()));
    return glm::scale(toCentre, Self().WorldScale() * camera.PixelsPerUnit());
}

void TexturedRenderer::Describe(Schema<TexturedRenderer>& s) {
    s.Inherit<Renderer>();
    s.Field("textureScale", &TexturedRenderer::textureScale);
    s.Field("textureOffset", &TexturedRenderer::textureOffset);
}

Rect TexturedRenderer::TexturePart() const {
    // Offsets wrap, so walking off a sheet of cells comes round to its other side.
    constexpr float kSlack = 1e-4f;
    const Vec2 scale = glm::clamp(textureScale, 0.0f, 1.0f);
    // With scale 0.25, offset 1.25 wraps to 0.25 and -0.25 to 0.75. The slack turns 0.99999 into 0
    // instead of the last cell, and the clamp keeps the part inside the picture.
    const Vec2 offset = glm::clamp(textureOffset - glm::floor(textureOffset + kSlack), Vec2(0), 1.0f - scale);
    return {offset, offset + scale};
}

}  // namespace engine
