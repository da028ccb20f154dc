/*
 * Builds a convex collider from a mesh: Load reduces the vertices to distinct corners, and Shape
 * hands those to the physics volume with the axes it is given.
 */
#include "engine/data/asset.h"
#include "engine/data/schema.h"
#include "engine/graphics/meshes/mesh.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// A mesh's corners, each once.
struct Hull {
    std::vector<Vec3> corners;

    static Hull Load(const Node& name) {
        Hull hull;
        for (const MeshVertex& vertex : Asset<Mesh>::FromData(name)->Vertices()) {
            const Vec3 corner = vertex.position;
            // The comparison is exact, so corners that differ only by rounding are both kept.
            if (std::ranges::find(hull.corners, corner) == hull.corners.end()) hull.corners.push_back(corner);
        }
        return hull;
    }
};

// The tightest convex shape around a mesh.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& s) {
        s.Inherit<Collider>();
        s.Property(
             "mesh", [](MeshCollider& c) { return c.hull_; },
             [](MeshCollider& c, Asset<Hull> hull) { c.Change(c.hull_, hull); })
            .Required();
        s.Shorthand("mesh");
    }

private:
    physics::Volume Shape(const glm::dmat3& axes) const override {
        if (!hull_) return {};
        // The volume's corners are a span into the hull's vector, so it must not outlive the hull,
        // nor may the corners change meanwhile.
        return {.axes = axes, .corners = hull_->corners};
    }

    Asset<Hull> hull_;
};

const Registered<MeshCollider> types;

}  // namespace
}  // namespace engine
