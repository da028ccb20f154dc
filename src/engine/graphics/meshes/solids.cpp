/*
 * Makes the built-in meshes by name. The solids all start as a profile turned by Lathe about the z
 * axis, and some are then stood upright; the shard meshes gather small copies of one solid. Lathe
 * numbers corners ring by ring and lets neighbouring faces share them, which Mesh::Add relies on
 * to find the face across an edge.
 */
#include "engine/graphics/meshes/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSquareRadius = 0.70710678f;  // of a square one unit wide
constexpr int kRoundSides = 16;

// The radius reaches the corners, not the sides. Four sides with kSquareRadius put the first
// corner at 45 degrees, at (0.5, -0.5), which makes a unit box.
Polyhedron Prism(int sides, float radius) {
    const Vec2 profile[] = {{radius, -0.5f}, {radius, 0.5f}};
    return Lathe(profile, sides);
}

// Stands a turned solid upright: its front becomes its top.
Polyhedron Upright(Polyhedron solid) {
    // This is a quarter turn and not a mirroring, so the faces keep their winding and still point
    // outward.
    for (Vec3& corner : solid.corners) corner = {corner.x, -corner.z, corner.y};
    return solid;
}

Polyhedron Spire(int sides, float radius) {
    const Vec2 profile[] = {{0, -0.5f}, {radius, 0.5f}};
    return Upright(Lathe(profile, sides));
}

Polyhedron Octahedron() {
    const Vec2 profile[] = {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}};
    return Upright(Lathe(profile, 4));
}

Polyhedron Sphere() {
    constexpr int kBands = 6;
    std::vector<Vec2> profile{{0, -0.5f}};
    for (int i = 1; i < kBands; ++i) {
        const float angle = kTurn / 2 * float(i) / kBands;
        profile.push_back(Vec2(std::sin(angle), -std::cos(angle)) / 2.0f);
    }
    // Both poles are written as exact zeros, since Lathe joins a ring into one corner only when
    // its radius is not above 0, and a computed sine may miss zero slightly.
    profile.emplace_back(0, 0.5f);
    return Lathe(profile, 2 * kBands);
}

Polyhedron Ring(float inner, float depth) {
    const float z = depth / 2;
    // The last point repeats the first, which Lathe takes as a closed loop without caps.
    const Vec2 profile[] = {{inner, -z}, {0.5f, -z}, {0.5f, z}, {inner, z}, {inner, -z}};
    return Lathe(profile, 2 * kRoundSides);
}

std::optional<Polyhedron> Solid(std::string_view name) {
    if (name == "box") return Prism(4, kSquareRadius);
    if (name == "sphere") return Sphere();
    if (name == "pyramid") return Spire(4, kSquareRadius);
    if (name == "cone") return Spire(kRoundSides, 0.5f);
    if (name == "shard") return Spire(3, 0.35f);
    if (name == "octahedron") return Octahedron();
    if (name == "prism") return Prism(3, 0.5f);
    if (name == "hexagon") return Prism(6, 0.5f);
    if (name == "cylinder") return Prism(kRoundSides, 0.5f);
    if (name == "ring") return Ring(0.36f, 0.2f);
    if (name == "hoop") return Ring(0.47f, 0.04f);
    return std::nullopt;
}

// Small copies of a solid, tumbled and spread evenly through the space the whole one took.
Mesh Shards(const Polyhedron& solid) {
    constexpr int kCount = 12;
    constexpr float kGoldenAngle = 2.3999632f;
    Mesh mesh;
    for (int i = 0; i < kCount; ++i) {
        // Even steps in z cut a sphere into bands of equal area, so the shards spread evenly. For
        // twelve they run from -0.917 to 0.917, clear of the poles.
        const float z = (2 * float(i) + 1) / kCount - 1;
        const float angle = kGoldenAngle * float(i);
        const Vec3 outward(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z);
        // Distances repeat every four shards and sizes every three, so no two of the twelve share
        // both.
        const Vec3 centre = outward * (0.24f + 0.06f * float(i % 4));
        const Quat tumble = glm::angleAxis(angle, outward);
        const float size = 0.28f + 0.08f * float(i % 3);

        Polyhedron shard = solid;
        for (Vec3& corner : shard.corners) corner = centre + tumble * corner * size;
        // The centre goes along with the vertices, so that each shard can fly out on its own path.
        mesh.Add(shard, centre);
    }
    return mesh;
}

}  // namespace

Polyhedron Lathe(std::span<const Vec2> profile, int sides) {
    const bool loop = profile.front() == profile.back();
    const int rings = int(profile.size()) - (loop ? 1 : 0);
    Polyhedron solid;
    // A ring on the axis also gets all its corners, though faces use just the first, so that
    // numbering stays ring * sides + side.
    for (const Vec2& point : profile.first(rings)) {
        for (int side = 0; side < sides; ++side) {
            const float angle = kTurn * (float(side) + 0.5f) / float(sides);
            solid.corners.emplace_back(point.x * std::sin(angle), -point.x * std::cos(angle), point.y);
        }
    }

    // A ring on the axis is a single corner.
    const auto corner = [&](int ring, int side) {
        // Both remainders wrap round: the repeated last point of a loop leads back to ring 0, and
        // with 4 sides, side 4 is side 0 again.
        return ring % rings * sides + (profile[ring].x > 0 ? side % sides : 0);
    };
    for (int ring = 0; ring + 1 < int(profile.size()); ++ring) {
        for (int side = 0; side < sides; ++side) {
            std::vector face{corner(ring, side + 1), corner(ring, side), corner(ring + 1, side),
                             corner(ring + 1, side + 1)};
            // Where one ring is on the axis, two adjacent corners coincide and the quad becomes a
            // triangle. Where both are, two corners remain and the face is dropped.
            face.erase(std::unique(face.begin(), face.end()), face.end());
            if (face.size() >= 3) solid.faces.push_back(face);
        }
    }

    for (const int end : {0, rings - 1}) {
        if (loop || profile[end].x <= 0) continue;
        std::vector<int>& cap = solid.faces.emplace_back(sides);
        // Corners in rising order run counter-clockwise as seen from the front, so the back cap is
        // reversed to face outward.
        std::iota(cap.begin(), cap.end(), end * sides);
        if (end > 0) std::ranges::reverse(cap);
    }
    return solid;
}

std::optional<Mesh> BuiltInMesh(std::string_view name) {
    if (name == "box_shards") return Shards(*Solid("box"));
    if (name == "sphere_shards") return Shards(*Solid("octahedron"));
    if (name == "pyramid_shards") return Shards(*Solid("shard"));

    const auto solid = Solid(name);
    // An empty result lets Mesh::Load go on to the data files.
    if (!solid) return std::nullopt;
    Mesh mesh;
    mesh.Add(*solid);
    return mesh;
}

}  // namespace engine
