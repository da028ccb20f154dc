// How a mesh's faces and edges are coloured: data/materials/NAME.yaml, shared by all who name it.
// What differs from one object to the next belongs to its MeshRenderer.
#pragma once

#include "engine/data/asset.h"
#include "engine/graphics/pictures/picture.h"
#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace engine {

struct Material {
    Color face{0.72f, 0.74f, 0.8f, 1};
    Color edge = kWhite;
    float edgeLight = 0.5f;  // how far edges and markings are lifted toward white
    float edgeWidth = 2.2f;  // in reference pixels, at any zoom
    float shading = 1;       // 0 lights all faces alike
    bool additive = false;
    Asset<Picture> mark;

    static void Describe(Schema<Material>& s);
    static Material Load(const Node& name);
};

}  // namespace engine
