/*
 * Turns a name into a mesh: a built-in solid, a built-in one with a look of its own, or a solid
 * read from a data file. Mesh::Add works out the normal and edges of each face, joins the faces
 * along shared edges, and then writes fans of vertices. The joining must come before the vertices,
 * which copy the neighbours' normals and lay out the marking by them.
 */
#include "engine/graphics/meshes/mesh.h"

#include <algorithm>
#include <map>

#include "engine/base/shared.h"
#include "engine/data/files.h"
#include "engine/data/schema.h"
#include "engine/data/variables.h"
#include "engine/graphics/meshes/solids.h"

namespace engine {
namespace {

constexpr int kEdgesPerVertex = 4;
constexpr int kMostSides = 128;

struct MeshCount {
    int made = 0;
};

// One face of a solid, with all that its vertices must know.
class Face {
public:
    struct Edge {
        Vec3 from, inward, beyond;
    };

    Face(const Polyhedron& solid, const std::vector<int>& corners) {
        for (const int corner : corners) centre += solid.corners[corner] / float(corners.size());
        // The cross products round the centre add up to a normal weighted by area, which also
        // suits a face that is not quite flat. They are subtracted because the front is toward
        // negative z: the front of a box, counter-clockwise as seen, gives products along +z, and
        // the minus turns them outward.
        for (std::size_t i = 0; i < corners.size(); ++i)
            normal -= Cross(solid.corners[corners[i]] - centre,
                            solid.corners[corners[(i + 1) % corners.size()]] - centre);
        normal = Length(normal) > 0 ? normal / Length(normal) : kZero;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 from = solid.corners[corners[i]];
            const Vec3 along = solid.corners[corners[(i + 1) % corners.size()]] - from;
            // Until JoinedFaces finds a neighbour, the face beyond counts as turned right away.
            // The cosine between them is then -1, so an open edge is not taken for a smooth one.
            edges.push_back({from, Normalized(Cross(along, normal)), -normal});
        }
    }

    // A vertex that knows the four edges from `firstEdge` on; a triangle's come round again.
    MeshVertex Vertex(Vec3 position, int firstEdge, Vec3 pieceCentre) const {
        const Vec2 uv = MarkPoint(position);
        MeshVertex vertex{
            .position = Vec4(position, uv.x), .normal = Vec4(normal, uv.y), .pieceCentre = pieceCentre};
        for (int i = 0; i < kEdgesPerVertex; ++i) {
            const Edge& edge = edges[(firstEdge + i) % edges.size()];
            // Distance is linear over a flat face, so values at the corners interpolate exactly.
            // Slot i must mean the same edge in all vertices of a triangle, hence one firstEdge
            // for a whole fan.
            vertex.toEdges[i] = Dot(position - edge.from, edge.inward);
            for (int axis = 0; axis < 3; ++axis) vertex.beyond[axis][i] = edge.beyond[axis];
        }
        return vertex;
    }

    Vec3 centre = kZero;
    Vec3 normal = kZero;
    std::vector<Edge> edges;

private:
    // A flat face carries the marking as large as fits. A curved surface gets it from the front and back.
    Vec2 MarkPoint(Vec3 position) const {
        // One smooth neighbour is enough. The sides of a 16-sided cylinder turn by 22.5 degrees,
        // cosine 0.92, and are curved; its caps meet them at cosine 0 and stay flat.
        const bool curved =
            std::ranges::any_of(edges, [&](const Edge& e) { return Dot(e.beyond, normal) > kSmoothCosine; });
        if (curved) return Vec2(position) * kCurvedMarkScale + 0.5f;

        float inradius = kInfinity;
        // The marking spans twice this distance: on a unit box it is 0.5, so -0.5 maps to 0 and
        // 0.5 to 1.
        for (const Edge& edge : edges) inradius = std::min(inradius, Dot(centre - edge.from, edge.inward));
        const Vec3 right = std::abs(normal.y) > 0.99f ? kRight : Normalized(Cross(normal, kUp));
        const Vec3 up = Cross(right, normal);
        return Vec2(Dot(position - centre, right), Dot(position - centre, up)) / (2 * inradius) + 0.5f;
    }

    static constexpr float kCurvedMarkScale = 1.15f;
};

// Corners are matched by number, not position, so two corners at one spot leave the edge open. All
// normals are gathered first, since a neighbour may come later in the list.
std::vector<Face> JoinedFaces(const Polyhedron& solid) {
    std::vector<Face> faces;
    std::map<std::pair<int, int>, Vec3> normalAlong;
    for (const std::vector<int>& corners : solid.faces) {
        const Face& face = faces.emplace_back(solid, corners);
        for (std::size_t i = 0; i < corners.size(); ++i)
            normalAlong[{corners[i], corners[(i + 1) % corners.size()]}] = face.normal;
    }
    // The face across an edge is the one that runs along it the other way.
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::vector<int>& corners = solid.faces[f];
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const auto across = normalAlong.find({corners[(i + 1) % corners.size()], corners[i]});
            if (across != normalAlong.end()) faces[f].edges[i].beyond = across->second;
        }
    }
    return faces;
}

Polyhedron ReadSolid(const Node& data) {
    if (const Node points = data["profile"]) {
        data.AllowOnly({"profile", "sides"});
        const auto profile = Read<std::vector<Vec2>>(points);
        const int sides = data.Required("sides").Int();
        if (profile.size() < 2) points.Expected("at least two points");
        if (sides < 3 || sides > kMostSides) data["sides"].Fail("expected 3 to {} sides", kMostSides);
        return Lathe(profile, sides);
    }

    data.AllowOnly({"corners", "faces"});
    Polyhedron solid{.corners = Read<std::vector<Vec3>>(data.Required("corners"))};
    const Node faces = data.Required("faces");
    for (const Node& face : faces.Items()) {
        const auto& corners = solid.faces.emplace_back(Read<std::vector<int>>(face));
        const auto unknown = [&](int corner) { return corner < 0 || corner >= int(solid.corners.size()); };
        // Face indexes the corners unchecked, so the numbers are tested here: with 8 corners, 0 to
        // 7 pass.
        if (corners.size() < 3 || std::ranges::any_of(corners, unknown))
            face.Fail("expected three or more corner numbers below {}", solid.corners.size());
    }
    return solid;
}

Mesh ReadDressed(const Node& data) {
    data.AllowOnly({"shape", "dress"});
    const Node shape = data.Required("shape");
    std::optional<Mesh> mesh = BuiltInMesh(shape.Text());
    if (!mesh) shape.Expected("a built-in mesh");
    mesh->dress = Read<Mesh::Dress>(Variables::Palette().Substitute(data["dress"]));
    return std::move(*mesh);
}

}  // namespace

// A copied or moved mesh keeps its number, as only this constructor takes a new one.
Mesh::Mesh() : id_(++Shared<MeshCount>().made) {}

Mesh Mesh::Load(const Node& name) {
    // A built-in name wins over a data file of the same name.
    if (auto builtIn = BuiltInMesh(name.Text())) return std::move(*builtIn);
    const Node data = Shared<DataFiles>().Document("meshes/" + name.Text(), name);
    if (data["dress"]) return ReadDressed(data);
    Mesh mesh;
    mesh.Add(ReadSolid(data));
    return mesh;
}

void Mesh::Dress::Describe(Schema<Dress>& s) {
    s.Field("color", &Dress::color);
    s.Field("material", &Dress::material);
    s.Field("mark", &Dress::mark);
}

void Mesh::Add(const Polyhedron& solid, Vec3 centre) {
    // Four points give triangles 0 1 2 and 0 2 3, counted from `first`. Faces share no vertices,
    // as each vertex carries its own face's normal and edges.
    const auto addFan = [&](const Face& face, std::span<const Vec3> points, int firstEdge) {
        const auto first = std::uint32_t(vertices_.size());
        for (const Vec3& point : points) vertices_.push_back(face.Vertex(point, firstEdge, centre));
        for (auto i = first + 1; i + 1 < vertices_.size(); ++i)
            indices_.insert(indices_.end(), {first, i, i + 1});
    };

    for (const Face& face : JoinedFaces(solid)) {
        std::vector<Vec3> corners;
        for (const Face::Edge& edge : face.edges) corners.push_back(edge.from);
        const int count = int(corners.size());
        // Up to four edges fit in every vertex. In a larger face, adding count - 1 starts a slice
        // at the edge before its own without going negative: slice 0 of a hexagon knows edges 5,
        // 0, 1 and 2.
        if (count <= kEdgesPerVertex) {
            addFan(face, corners, 0);
            continue;
        }
        // A larger face is cut like a cake, and each slice knows the edges nearest to it.
        for (int i = 0; i < count; ++i)
            addFan(face, std::array{face.centre, corners[i], corners[(i + 1) % count]}, i + count - 1);
    }
}

}  // namespace engine
