// One frame's picture as plain data: triangles, mesh instances and the commands that draw them in
// order. It needs no device, and keeps its memory from frame to frame.
//
// Flat things are given in a space of the caller's choice (SetTransform) and stored in logical screen
// pixels, so consecutive ones join into a single command whichever camera or canvas they came from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/graphics/pictures/picture.h"
#include "engine/maths/color.h"

namespace engine {

class Mesh;
struct Material;

// A colour and how it meets what is behind it: covering it, or adding light to it.
struct Paint {
    Color color;
    bool additive = false;

    Paint(Color color, bool additive = false) : color(color), additive(additive) {}

    // Light added in rgb, and in a the share of the background that is covered.
    Vec4 Premultiplied() const;
};

struct FlatVertex {
    Vec2 position;
    Vec2 uv;     // in pixels of the atlas page
    Vec4 color;  // premultiplied
};

struct MeshInstance {
    Vec4 toScreen[3];  // rows of the matrix from the mesh to logical pixels, in depth too
    Vec4 face;         // premultiplied, as are the two that follow
    Vec4 edge;
    Vec4 mark;
    Vec4 markRegion;  // origin and span in pixels of the atlas page
    Vec3 emission;
    float edgeWidth;  // in rendered pixels
    float shading;    // 0 for evenly lit faces, 1 for the full contrast
    float scatter;
};

// The commands.
struct ClearScreen {
    Color color;
};
// Meshes from here on hide behind none drawn so far, and are cut off outside this range.
struct ResetDepth {
    float nearest, farthest;
};
struct SetClip {
    std::optional<Rect> area;
};
struct DrawTriangles {
    int page;
    std::uint32_t firstIndex, indexCount;
};
struct DrawMeshes {
    const Mesh* mesh;
    int page;
    bool solid;  // hides what is behind it
    std::uint32_t firstInstance, instanceCount;
};
// Redraws everything so far through a filter.
struct FilterScreen {
    float aberration = 0;  // parting of red and blue at the border, as a fraction of the screen
    Vec4 outline{0};       // light added along contrasts
};
// What follows goes on a clear picture of its own, until it is laid over the picture so far.
struct StartLayer {};
struct MergeLayer {};
using DrawCommand = std::variant<ClearScreen, ResetDepth, SetClip, DrawTriangles, DrawMeshes, FilterScreen,
                                 StartLayer, MergeLayer>;

class DrawList {
public:
    static inline const Rect kWholePicture{{0, 0}, {1, 1}};

    // From the space of the calls that follow to logical screen pixels.
    void SetTransform(const Mat4& toScreen);
    Vec2 ToScreen(Vec2 point) const { return origin_ + right_ * point.x + up_ * point.y; }
    // Rendered pixels per unit of the current space: what text should be rasterised for.
    float PixelSize() const;
    // Rendered pixels per logical pixel.
    float RenderScale() const { return renderScale_; }
    // Rendered pixels per pixel of the reference screen.
    float ReferencePixel() const { return referencePixel_; }

    // Stretches `part` of a picture (fractions from its bottom left) over `area`.
    void Quad(const Picture& picture, const Rect& area, Paint paint, const Rect& part = kWholePicture);
    // The wedge of a stretched picture that starts `from` degrees clockwise of straight up and sweeps
    // `sweep` degrees clockwise (counter-clockwise if negative).
    void Sector(const Picture& picture, const Rect& area, Paint paint, float from, float sweep);

    // Confines drawing to the screen bounds of `area` until the matching PopClip. Clips nest.
    void PushClip(const Rect& area);
    void PopClip();

    // Free-form geometry, already in screen pixels: a strip of quads between two rows of vertices,
    // given as pairs, or a fan around the first vertex. The caller fills the span in at once.
    std::span<FlatVertex> Strip(int page, int pairs);
    std::span<FlatVertex> Fan(int page, int corners);

    void Instance(const Mesh& mesh, int page, bool solid, const MeshInstance& instance);

    // How far the list has got, so that what was added since can be dressed anew.
    struct Mark {
        std::size_t vertices, instances;
    };
    Mark Here() const { return {vertices_.size(), instances_.size()}; }
    // Meshes since `from` wear the material whole; flat things take its face colour, keeping how much of
    // them shows.
    void Dress(Mark from, const Material& dress);
    void Add(const DrawCommand& command) { commands_.push_back(command); }

    // Empties the list for a new frame at the screen's present render size.
    void Reset();

    // Rendered pixels that the commands shade, counting each layer of overdraw: the sum of the areas that
    // every triangle, solid and full-screen pass covers within the screen and the clip. Solids count their
    // faces toward the camera, whether or not a nearer one hides them; a pass over the whole picture
    // counts twice, as it copies the picture first.
    double ShadedPixels() const;

    std::span<const DrawCommand> Commands() const { return commands_; }
    std::span<const FlatVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const MeshInstance> Instances() const { return instances_; }

private:
    const Picture::Raster& RasterFor(const Picture& picture, Vec2 drawnSize, bool trimmed = false) const;
    bool WorthTrimming(const Rect& area) const;
    void Patch(const AtlasRegion& region, const Rect& area, const Rect& part, Vec4 color);
    void CountTriangles(int page, int count);
    std::span<FlatVertex> NewVertices(int count);

    Vec2 origin_{0}, right_{1, 0}, up_{0, 1};
    float renderScale_ = 1;
    float referencePixel_ = 1;
    std::vector<Rect> clips_;
    std::vector<DrawCommand> commands_;
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<MeshInstance> instances_;
};

}  // namespace engine
