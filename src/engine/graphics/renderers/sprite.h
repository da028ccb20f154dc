// A picture lying in its object's xy plane, centred on it.
#pragma once

#include "engine/data/asset.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

class Sprite final : public TexturedRenderer {
public:
    // Reference pixels in a world unit, for a camera of size 5.
    static constexpr float kPixelsPerUnit = 192;

    Asset<Picture> picture;  // plain white when empty
    Vec2 size{0};            // in world units; zero for the picture's own
    Vec2 pivot{0.5f};
    bool facesCamera = false;  // upright and square on, however its object turns
    bool fillsView = false;    // stretched over the camera's whole view, wherever its object is

    static void Describe(Schema<Sprite>& s);

    void Draw(DrawList& list, const Camera* camera) override;
};

}  // namespace engine
