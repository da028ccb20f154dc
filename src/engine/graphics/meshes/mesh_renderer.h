// Draws a mesh with flat-lit faces, bright edges and a marking on each face. All the renderers of one
// mesh are drawn together, whatever their materials and colours. One whose faces are not fully opaque
// hides nothing behind it.
#pragma once

#include "engine/data/asset.h"
#include "engine/graphics/meshes/material.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/graphics/renderers/renderer.h"

namespace engine {

class MeshRenderer final : public TexturedRenderer {
public:
    Asset<Mesh> mesh;
    Asset<Material> material;  // plain solid when empty
    Asset<Picture> mark;       // in place of the material's
    Color emission = kBlack;   // light added all over; its alpha is ignored
    Vec3 size{1};              // scales the mesh without scaling colliders or children
    float scatter = 0;         // from 0 to 1 a mesh of shards flies apart and dwindles to nothing

    static void Describe(Schema<MeshRenderer>& s);

    void Draw(DrawList& list, const Camera* camera) override;
    Pass DrawnIn() const override;
    const Mesh* BatchedMesh() const override { return mesh.Get(); }
};

// One mesh in one dress, for whatever draws meshes.
struct MeshLook {
    const Mesh& mesh;
    const Material* material = nullptr;
    const Picture* mark = nullptr;
    Rect markPart = DrawList::kWholePicture;
    Paint paint;
    Vec3 emission{0};
    float scatter = 0;

    void Draw(DrawList& list, const Mat4& toScreen) const;
};

}  // namespace engine
