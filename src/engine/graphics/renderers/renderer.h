// What every renderer has. `color` is the renderer's own: it multiplies a picture or a material and
// changes no other object, so fades and tints simply write to it.
#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

class Renderer : public Drawable {
public:
    Color color = kWhite;
    bool additive = false;  // adds light instead of covering
    // Made ready in spare moments while hidden, so that showing a large picture costs no slow frame.
    bool preload = false;

    static void Describe(Schema<Renderer>& s);

protected:
    void OnLoad() override;

    Color Tinted(Color own) const { return own * inherited.tint; }
    // From the object's space, where it is drawn, to the screen.
    Mat4 ToScreen(const Camera& camera) const;
    // The same with the object's rotation left out.
    Mat4 ToScreenFacing(const Camera& camera) const;
};

// A renderer that can show just a part of its picture, such as one cell of a sheet.
class TexturedRenderer : public Renderer {
public:
    Vec2 textureScale{1};
    Vec2 textureOffset{0};  // a fraction of the picture, from its bottom left

    static void Describe(Schema<TexturedRenderer>& s);

protected:
    Rect TexturePart() const;
};

}  // namespace engine
