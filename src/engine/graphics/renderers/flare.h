// The glare of a bright point in the lens. It follows its object but keeps its size on screen and its
// angle, whatever the object's scale and rotation or the camera's zoom.
#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

// The pictures a flare is made of: data/flares/NAME.yaml.
struct FlareStyle {
    struct Element {
        Asset<Picture> picture;
        Vec2 size{1};  // in tenths of the screen's height
        float angle = 0;
        float opacity = 1;
        float whiteness = 0;  // how far it is burnt from the flare's colour to white

        static void Describe(Schema<Element>& s);
    };

    std::vector<Element> elements;

    static void Describe(Schema<FlareStyle>& s);
    static FlareStyle Load(const Node& name);
};

class Flare final : public Renderer {
public:
    Asset<FlareStyle> style;
    float brightness = 1;  // scales the flare, and below 1 dims it too
    float size = 1;

    Flare();
    static void Describe(Schema<Flare>& s);

    void Draw(DrawList& list, const Camera* camera) override;
};

}  // namespace engine
