// Components that give a renderer or an image its colour, mesh or points.

#include "presentation/if_present.h"

namespace game {
namespace {

// Numbered colour schemes.
class ImageSetColor final : public Component {
public:
    // One colour for up to two pictures. Either slot may stay empty.
    struct IMG {
        Ref<Graphic> image, SVGimage;
        Color color;

        static void Describe(Schema<IMG>& s) {
            s.Field("image", &IMG::image);
            s.Field("SVGimage", &IMG::SVGimage);
            s.Field("color", &IMG::color);
        }
    };

    // The outer index is the scheme's number: colorObgs[2] lists what SetColor(2) paints.
    std::vector<std::vector<IMG>> colorObgs;

    static void Describe(Schema<ImageSetColor>& s) {
        s.Field("colorObgs", &ImageSetColor::colorObgs);
        s.Shorthand("colorObgs");
        s.Hook("SetColor", &ImageSetColor::SetColor);
    }

    // An unknown number yields an empty list, so with three schemes SetColor(3) and SetColor(-1)
    // change nothing. Pictures that the chosen scheme does not list keep the colour they had.
    void SetColor(int scheme) {
        for (const IMG& entry : ItemAt(colorObgs, scheme)) {
            for (Graphic* graphic : {entry.image, entry.SVGimage}) {
                if (graphic) graphic->color = entry.color;
            }
        }
    }
};

// Paints its image anew at every enabling, over whatever colour the image was given in the
// meantime.
class SetEnableColor final : public Component {
public:
    Ref<Graphic> image;
    Color color;

    static void Describe(Schema<SetEnableColor>& s) {
        s.Field("Image", &SetEnableColor::image).Required();
        s.Field("color", &SetEnableColor::color);
    }

private:
    void OnEnable() override {
        if (image) image->color = color;
    }
};

// Fades its image along with a button's normal colour.
class ChangeAlpha final : public Component {
public:
    Ref<Button> Target;

    static void Describe(Schema<ChangeAlpha>& s) {
        // Own<Image>() is used below without a check, and this requirement is what allows it.
        s.Needs<Image>();
        s.Field("Target", &ChangeAlpha::Target).Required();
        s.Shorthand("Target");
    }

private:
    void OnFirstFrame() override { color = Own<Image>().color; }
    void OnFrame() override {
        // The whole colour is written each frame, with the red, green and blue found at the first
        // frame. An image of (1, 0.5, 0, 1) beside a normal alpha of 0.3 becomes (1, 0.5, 0, 0.3).
        if (Target) Own<Image>().color = color.WithAlpha(Target->colors.normal.a);
    }

    Color color;  // its own, kept whatever else tints it
};

// Marks a group of vector pictures; it does nothing in play.
class ChildSVGEnabledDisabled final : public Component {};

// Pins the points of a line to objects.
class BindLineRenderPositionToTransform final : public Component {
public:
    Ref<Line> lineRenderer;
    std::vector<Ref<Object>> TransformObjects;

    static void Describe(Schema<BindLineRenderPositionToTransform>& s) {
        s.Field("lineRenderer", &BindLineRenderPositionToTransform::lineRenderer).Required();
        s.Field("TransformObjects", &BindLineRenderPositionToTransform::TransformObjects);
    }

private:
    void OnFrame() override {
        // The line's points set the count, not the objects. With four points and two objects,
        // points 0 and 1 follow while 2 and 3 stay put; surplus objects are ignored. An empty slot
        // leaves its point where it was.
        for (int i = 0; lineRenderer && InRange(lineRenderer->points, i); ++i) {
            if (const Object* pin = ItemAt(TransformObjects, i)) lineRenderer->points[i] = pin->Position();
        }
    }
};

class SetMesh final : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    std::vector<Asset<Mesh>> meshes;

    static void Describe(Schema<SetMesh>& s) {
        s.Field("meshFilter", &SetMesh::meshFilter).Required();
        s.Field("meshes", &SetMesh::meshes);
        s.Hook("SetMesh_", &SetMesh::SetMesh_);
    }

    void SetMesh_(int i) {
        // The range is tested here instead of using ItemAt, whose empty item would take the mesh
        // away. A wrong index keeps the current one.
        if (meshFilter && InRange(meshes, i)) meshFilter->mesh = meshes[i];
    }
};

class SetRandMesh final : public Component {
public:
    Ref<MeshRenderer> meshFilter;
    std::vector<Asset<Mesh>> Meshes_;
    bool RandRotation = false;  // by quarter turns

    static void Describe(Schema<SetRandMesh>& s) {
        s.Field("meshFilter", &SetRandMesh::meshFilter).Required();
        s.Field("Meshes_", &SetRandMesh::Meshes_);
        s.Field("RandRotation", &SetRandMesh::RandRotation);
    }

private:
    // The upper bound is left out of the draw, so the result is 0, 90, 180 or 270 degrees.
    static float QuarterTurns() { return 90.0f * Random::Range(0, 4); }

    // The choice is made once, so the object keeps its look when it is disabled and enabled again.
    // The three turns are drawn separately: 64 combinations, which cover the 24 ways a cube can
    // sit on the axes.
    void OnFirstFrame() override {
        if (meshFilter && !Meshes_.empty()) meshFilter->mesh = Random::Pick(Meshes_);
        if (RandRotation) Self().SetLocalEuler({QuarterTurns(), QuarterTurns(), QuarterTurns()});
    }
};

const Registered<ImageSetColor, SetEnableColor, ChangeAlpha, ChildSVGEnabledDisabled,
                 BindLineRenderPositionToTransform, SetMesh, SetRandMesh>
    types;

}  // namespace
}  // namespace game
