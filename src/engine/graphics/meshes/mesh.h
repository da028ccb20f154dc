// A solid of flat convex faces that fits the unit cube: a built-in one (`box`, `sphere`, `pyramid`...)
// or data/meshes/NAME.yaml. Fields hold one as `Asset<Mesh>`. Its creases and its outline are drawn as
// bright lines, so every vertex knows the edges of its face and the faces beyond them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/data/node.h"
#include "engine/graphics/meshes/material.h"
#include "engine/maths/maths.h"

namespace engine {

struct MeshVertex {
    Vec4 position;     // w is u in the face's marking
    Vec4 normal;       // w is v
    Vec4 toEdges;      // distances to four edges of the face
    Vec4 beyond[3];    // the x, y and z of the normals across those edges
    Vec3 pieceCentre;  // where this vertex's shard flies out from
};

struct Polyhedron {
    std::vector<Vec3> corners;
    std::vector<std::vector<int>> faces;  // counter-clockwise as seen from outside
};

class Mesh {
public:
    // A look that a mesh brings along in place of its renderer's, so that swapping meshes swaps looks.
    struct Dress {
        Color color = kWhite;
        Asset<Material> material;
        Asset<Picture> mark;

        static void Describe(Schema<Dress>& s);
    };

    std::optional<Dress> dress;

    Mesh();
    static Mesh Load(const Node& name);

    // Adds a solid. A mesh of several can be scattered, each flying out along its `centre`.
    void Add(const Polyhedron& solid, Vec3 centre = kZero);

    // Counts from 1 in order of making.
    int Id() const { return id_; }
    std::span<const MeshVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }

private:
    int id_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

// Faces whose normals agree more than this are one curved surface, with no line between them.
inline constexpr float kSmoothCosine = 0.75f;

}  // namespace engine
