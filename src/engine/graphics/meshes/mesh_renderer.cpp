/*
 * Settles what a mesh looks like and hands it to the draw list as one instance. The mesh's own
 * dress, if it has one, replaces the renderer's colour, material and mark; the result goes into a
 * MeshLook, which works out the final colours and the marking's raster. DrawnIn and Draw start
 * from the same dress and paint, so the pass agrees with the instance's solid flag.
 */
#include "engine/graphics/meshes/mesh_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/schema.h"

namespace engine {
namespace {

const Registered<MeshRenderer> types;

// The plain material is static, so the returned reference outlives the call.
const Material& OrPlain(const Material* material) {
    static const Material plain;
    return material ? *material : plain;
}

bool IsSolid(const Material& material, Paint paint) {
    return !material.additive && !paint.additive && material.face.a * paint.color.a >= 1;
}

// Toward the white of the colour's own brightness, so that a colour faded to black takes its edges along.
Color Lifted(Color color, float amount) {
    // With an amount of 0.5, (0.5, 0.1, 0) moves halfway to (0.5, 0.5, 0.5) and gives (0.5, 0.3,
    // 0.25); black stays black.
    const float brightness = std::max({color.r, color.g, color.b});
    return Lerp(color, Color{brightness, brightness, brightness, color.a}, amount);
}

// The renderer's opacity counts even where the mesh has a dress of its own.
Mesh::Dress WornBy(const MeshRenderer& renderer) {
    if (!renderer.mesh || !renderer.mesh->dress) return {renderer.color, renderer.material, renderer.mark};
    // A copy, because the mesh and its dress are shared and the fade belongs to this renderer
    // alone.
    Mesh::Dress dress = *renderer.mesh->dress;
    dress.color.a *= renderer.color.a;
    return dress;
}

}  // namespace

void MeshRenderer::Describe(Schema<MeshRenderer>& s) {
    s.Inherit<TexturedRenderer>();
    s.Shorthand("mesh");
    s.Field("mesh", &MeshRenderer::mesh);
    s.Field("material", &MeshRenderer::material);
    s.Field("mark", &MeshRenderer::mark);
    s.Field("emission", &MeshRenderer::emission);
    s.Field("size", &MeshRenderer::size);
    s.Field("scatter", &MeshRenderer::scatter);
}

Drawable::Pass MeshRenderer::DrawnIn() const {
    const Mesh::Dress worn = WornBy(*this);
    return IsSolid(OrPlain(worn.material.Get()), {Tinted(worn.color), additive}) ? Pass::Solid
                                                                                 : Pass::SeeThrough;
}

void MeshRenderer::Draw(DrawList& list, const Camera* camera) {
    if (!mesh) return;
    const Mesh::Dress worn = WornBy(*this);
    // MeshLook passes scatter on as it is, so it is clamped here. Size is applied before the
    // transform to the screen, along the mesh's own axes.
    const MeshLook look{.mesh = *mesh,
                        .material = worn.material.Get(),
                        .mark = worn.mark.Get(),
                        .markPart = TexturePart(),
                        .paint = {Tinted(worn.color), additive},
                        .emission = {emission.r, emission.g, emission.b},
                        .scatter = std::clamp(scatter, 0.0f, 1.0f)};
    look.Draw(list, glm::scale(ToScreen(*camera), size));
}

void MeshLook::Draw(DrawList& list, const Mat4& toScreen) const {
    if (paint.color.a <= 0) return;
    const Material& dress = OrPlain(material);
    const bool adds = paint.additive || dress.additive;
    // The face's opacity plays no part here, so edges stay visible on a mesh with clear faces.
    const Vec4 edge = Paint(Lifted(paint.color, dress.edgeLight) * dress.edge, adds).Premultiplied();

    const Picture* marking = mark ? mark : dress.mark.Get();
    const Picture& picture = marking ? *marking : Picture::White();
    // The first column's length is the width on screen of a mesh one unit wide. At 50 pixels,
    // showing half of a picture 200 wide asks for a raster at 50 / (200 * 0.5) = 0.5 of its size.
    const float pixelsWide = glm::length(Vec3(toScreen[0])) * list.RenderScale();
    const Vec2 partSize = markPart.Size();
    const AtlasRegion& region = picture.RasterFor(pixelsWide / (picture.Size().x * partSize.x)).region;

    // Without a marking the white picture still supplies a region, and a zero mark colour keeps it
    // from showing. Emission fades with the paint, but an opacity above 1 does not strengthen it.
    list.Instance(mesh, region.page, IsSolid(dress, paint),
                  {.toScreen = {glm::row(toScreen, 0), glm::row(toScreen, 1), glm::row(toScreen, 2)},
                   .face = Paint(paint.color * dress.face, adds).Premultiplied(),
                   .edge = edge,
                   .mark = marking ? edge : Vec4(0),
                   .markRegion = Vec4(region.At(markPart.min), region.span * partSize),
                   .emission = emission * std::min(paint.color.a, 1.0f),
                   .edgeWidth = dress.edgeWidth * list.ReferencePixel(),
                   .shading = dress.shading,
                   .scatter = scatter});
}

}  // namespace engine
