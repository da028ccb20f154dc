/*
 * Draws a picture as a quad, or as a sector while the inherited reveal is below 1. Draw settles
 * the picture, its extent and its rectangle before it chooses the transform that suits them.
 */
#include "engine/graphics/renderers/sprite.h"

#include "engine/data/schema.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {
const Registered<Sprite> types;
}

void Sprite::Describe(Schema<Sprite>& s) {
    s.Inherit<TexturedRenderer>();
    s.Shorthand("picture");
    s.Field("picture", &Sprite::picture);
    s.Field("size", &Sprite::size);
    s.Field("pivot", &Sprite::pivot);
    s.Field("facesCamera", &Sprite::facesCamera);
    s.Field("fillsView", &Sprite::fillsView);
}

void Sprite::Draw(DrawList& list, const Camera* camera) {
    const Picture& shown = picture ? *picture : Picture::White();
    // A picture 384 pixels wide is 2 units wide at a texture scale of 1.
    const Vec2 natural = picture ? shown.Size() * textureScale / kPixelsPerUnit : Vec2(1);
    const Vec2 extent = size == Vec2(0) ? natural : size;
    // A pivot of 0 puts the lower left corner on the object's origin.
    const Rect area =
        fillsView ? Rect{Vec2(0), Screen::Size()} : Rect{-pivot * extent, (1.0f - pivot) * extent};
    const Paint paint(Tinted(color), additive);

    // The view's rectangle is already in logical pixels, so it needs no transform.
    list.SetTransform(fillsView ? Mat4(1) : facesCamera ? ToScreenFacing(*camera) : ToScreen(*camera));
    if (inherited.revealed < 1)
        list.Sector(shown, area, paint, 0, 360 * inherited.revealed);
    else
        list.Quad(shown, area, paint, TexturePart());
}

}  // namespace engine
