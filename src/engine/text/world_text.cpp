/*
 * Draws text placed in the world: Describe exposes its fields to data, and Draw sets the transform
 * before handing over the letters.
 */
#include "engine/text/world_text.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/camera.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 192;

const Registered<WorldText> types;

}  // namespace

void WorldText::Describe(Schema<WorldText>& s) {
    s.Field("sortingLayer", &WorldText::sortingLayer);
    s.Field("order", &WorldText::order);
    DescribeLettering(s);
    s.Field("color", &WorldText::color);
    s.Field("additive", &WorldText::additive);
    s.Field("box", &WorldText::box);
}

void WorldText::Draw(DrawList& list, const Camera* camera) {
    // The offset is applied after the object's own matrix, so the object's rotation and scale
    // leave it unchanged.
    const Mat4 toScreen =
        glm::translate(camera->WorldToScreenMatrix(), Self().DrawOffset()) * Self().WorldMatrix();
    list.SetTransform(glm::scale(toScreen, kOne / kPixelsPerUnit));
    DrawLetters(list, color, inherited.tint, additive);
}

}  // namespace engine
