/*
 * Fits a tree of widgets to the screen, draws it and finds what lies under a point. Place sets the
 * canvas's transform on creation, on enabling and every late frame, and the conversions between
 * screen and world rely on it. DrawTree takes children in order and HitInTree takes them
 * backwards, so what is drawn last is tried first. Enabled canvases join a shared roster, which
 * HitAt searches, letting IsBelow choose among them.
 */
#include "engine/ui/canvas.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/roster.h"
#include "engine/base/shared.h"
#include "engine/graphics/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
namespace {

constexpr Vec2 kReferenceSize{1080, 1920};

const Registered<Canvas> types;

// A canvas inside another looks after itself.
bool BelongsToOuterCanvas(const Object& child) { return child.IsActive() && !child.Get<Canvas>(); }

// A point meets these from the right: shift by -centre, scale, shift back. With centre 100 and
// scale 0.94, 200 goes to 194 and 100 stays.
Mat4 ScaledAbout(const Mat4& matrix, Vec3 centre, float scale) {
    return glm::translate(glm::scale(glm::translate(matrix, centre), Vec3(scale)), -centre);
}

void DrawTree(DrawList& list, const Object& object, Mat4 worldToScreen, Color tint) {
    const Widget* widget = object.Get<Widget>();
    if (widget) {
        tint = tint * widget->feedback.tint * kWhite.WithAlpha(Clamp01(widget->opacity));
        // Leaving here hides the children too, and comes before PushClip, so clips stay paired.
        if (tint.a <= 0) return;
        if (widget->feedback.scale != 1) {
            const Vec3 centre = object.ToWorld(Flat(widget->Area().Centre()));
            // worldToScreen is this call's own copy, so the scaling reaches the subtree but not
            // the siblings.
            worldToScreen = ScaledAbout(worldToScreen, centre, widget->feedback.scale);
        }
        list.SetTransform(worldToScreen * object.WorldMatrix());
        if (widget->mask) list.PushClip(widget->Area());
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) graphic->Draw(list, tint);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (BelongsToOuterCanvas(*object.Child(i))) DrawTree(list, *object.Child(i), worldToScreen, tint);
    }
    if (widget && widget->mask) list.PopClip();
}

// The point in the widget's own space, if it is inside. One that is scaled flat holds nothing.
std::optional<Vec2> PointWithin(const Widget& widget, Vec3 worldPoint) {
    const Vec2 point = widget.Self().ToLocal(worldPoint);
    if (!widget.Area().Contains(point)) return std::nullopt;
    const Vec3 scale = widget.Self().WorldScale();
    return scale.x != 0 && scale.y != 0 ? std::optional(point) : std::nullopt;
}

bool Catches(const Object& object, Vec2 point) {
    // A graphic decides alone; a handler without one catches touches over its whole area.
    if (const auto* graphic = object.Get<Graphic>()) {
        return graphic->IsRunning() && graphic->IsTouchTarget() && graphic->Covers(point);
    }
    return PointerHandler::IsOn(object);
}

Widget* HitInTree(const Object& object, Vec3 worldPoint) {
    Widget* widget = object.Get<Widget>();
    const auto point = widget ? PointWithin(*widget, worldPoint) : std::nullopt;
    // An untouchable widget, or a mask missed by the point, shuts out its subtree. Without a mask,
    // children may be hit outside their parent's area.
    if (widget && (!widget->touchable || (widget->mask && !point))) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToOuterCanvas(*object.Child(i))) continue;
        if (Widget* hit = HitInTree(*object.Child(i), worldPoint)) return hit;
    }
    return point && Catches(object, *point) ? widget : nullptr;
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& s) {
    s.Field("sortingLayer", &Canvas::sortingLayer);
    s.Field("order", &Canvas::order);
    s.Implies<Widget>();
    s.Field("space", &Canvas::space);
    s.Field("camera", &Canvas::camera);
    s.Field("distance", &Canvas::distance);
}

float Canvas::Scale() {
    // A 540×1200 screen fits at 0.5 and 0.625; the smaller wins, making the canvas 1080×2400
    // units.
    const Vec2 fit = Screen::Size() / kReferenceSize;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::Size() { return Screen::Size() / Scale(); }

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return Vec2(Self().ToLocal(point)) * Scale() + Screen::Size() / 2.0f;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) const {
    return Self().ToWorld(Flat((point - Screen::Size() / 2.0f) / Scale()));
}

Widget* Canvas::HitAt(Vec2 point) {
    const Canvas* top = nullptr;
    Widget* topHit = nullptr;
    Shared<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        // Skipping lower canvases saves the walk, and keeps the result independent of roster
        // order.
        if (top && canvas.IsBelow(*top)) return;
        if (Widget* hit = HitInTree(canvas.Self(), canvas.ScreenToWorld(point))) {
            top = &canvas;
            topHit = hit;
        }
    });
    return topHit;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Shared<Roster<Canvas>>().Add(*this);
    Place();
}

void Canvas::OnDisable() {
    Shared<Roster<Canvas>>().Remove(*this);
    Drawable::OnDisable();
}

// Drawn by way of its own space, so it holds still however late in the frame its camera moves.
void Canvas::Draw(DrawList& list, const Camera*) {
    const Mat4 ownToScreen = glm::scale(glm::translate(Mat4(1), Flat(Screen::Size() / 2.0f)), Vec3(Scale()));
    DrawTree(list, Self(), ownToScreen * glm::inverse(Self().WorldMatrix()), kWhite);
}

bool Canvas::IsBelow(const Canvas& other) const {
    const auto rank = [](const Canvas& canvas) {
        const Camera* viewer = canvas.Viewer();
        // False sorts before true, so a canvas with a viewer is below any without one. Serial is
        // the last tiebreak.
        return std::tuple(!viewer, viewer ? viewer->depth : 0, canvas.sortingLayer, canvas.order,
                          canvas.Serial());
    };
    return rank(*this) < rank(other);
}

void Canvas::Place() {
    // Looked up again on each call until found; until then Viewer is null and the canvas is placed
    // as in screen space.
    if (space == Space::Camera && !camera) {
        if (const Object* main = Object::FindByTag("MainCamera")) camera = main->Get<Camera>();
    }
    const Camera* viewer = Viewer();
    // The camera's size counts as half its view height: size 5 over 1920 units gives 10 / 1920
    // world units each.
    const float unit = viewer ? 2 * viewer->size / Size().y : Scale();
    Self().SetPosition(viewer ? viewer->Self().Position() + viewer->Self().Forward() * distance
                              : Flat(Screen::Size() / 2.0f));
    Self().SetRotation(viewer ? viewer->Self().Rotation() : kNoRotation);
    // Dividing by the parent's scale leaves unit as the world scale: for unit 1 under a parent at
    // 2, the local scale is 0.5.
    Self().SetLocalScale(unit / (Self().Parent() ? Self().Parent()->WorldScale() : kOne));
}

}  // namespace engine
