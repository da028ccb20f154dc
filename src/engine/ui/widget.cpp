/*
 * Works out each widget's rectangle from that of the nearest widget above. Changes of size,
 * anchors or pivot end in LayOut, which finds the anchor point, moves the object along with it,
 * sets the size and then has the widgets below do the same. A widget on a canvas's own object
 * takes the canvas size instead. SetAt needs no layout, since it moves the object and leaves the
 * rectangle's size alone.
 */
#include "engine/ui/widget.h"

#include "engine/graphics/screen.h"
#include "engine/text/spot.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchors> kStretches[] = {
    {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},  {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

// Left, bottom, right and top, inwards from the anchors.
Vec4 MarginOf(const Widget& widget) { return {widget.OffsetMin(), -widget.OffsetMax()}; }
void SetMargin(Widget& widget, Vec4 margin) {
    widget.SetOffsets({margin.x, margin.y}, {-margin.z, -margin.w});
}

const Registered<Widget> types;

}  // namespace

Anchors Anchors::FromData(const Node& node) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto corners = Read<Vec4>(node);
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    for (const auto& [name, anchors] : kStretches) {
        if (node.IsScalar() && node.Text() == name) return anchors;
    }
    // Anything but four numbers or a stretch name is read as a spot, and both anchors meet there.
    const Vec2 point = Spot::FromData(node).fraction;
    return {point, point};
}

void Widget::Describe(Schema<Widget>& s) {
    s.Property("anchor", &Widget::GetAnchors, &Widget::SetAnchors);
    s.Property(
        "pivot", [](Widget& w) { return Spot{w.pivot_}; },
        [](Widget& w, Spot spot) { w.SetPivot(spot.fraction); });
    s.Property("margin", MarginOf, SetMargin);
    s.Property("size", &Widget::SizeDelta, &Widget::SetSizeDelta);
    s.Property("at", &Widget::At, &Widget::SetAt);
    s.Field("sized", &Widget::sized_);  // After "size", or every copy would count as sized.
    s.Field("opacity", &Widget::opacity);
    s.Field("touchable", &Widget::touchable);
    s.Field("mask", &Widget::mask);
}

void Widget::SetAt(Vec2 at) { Self().SetLocalPosition(Flat(anchorPoint_ + at, Self().LocalPosition().z)); }

// Until a size is given, this is the parent's size on an axis where the anchors meet and zero
// where they are apart. In a parent of 200 by 100, fill-x gives (0, 100), and LayOut adds the 200
// of the span.
Vec2 Widget::SizeDelta() const {
    return sized_ ? sizeDelta_ : parentSize_ * Vec2(glm::equal(anchors_.min, anchors_.max));
}

void Widget::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    sized_ = true;
    LayOut();
}

void Widget::SetAnchors(Anchors anchors) {
    anchors_ = anchors;
    LayOut();
}

void Widget::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    LayOut();
}

// The pivot lies at its own share of the way between the corners: offsets of 10 and -30 give a
// delta of -40 and, with a pivot of 0.5, a place of -10.
void Widget::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    SetAt(min + (max - min) * pivot_);
}

Vec2 Widget::ScreenCentre() const {
    const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
    return canvas->WorldToScreen(Self().ToWorld(Flat(Area().Centre())));
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    const Ref<Canvas> canvas = Self().GetInParents<Canvas>();
    return Self().ToLocal(canvas->ScreenToWorld(point));
}

void Widget::OnEnable() {
    LayOut();
    if (Self().Get<Canvas>()) Listen(Screen::ShapeChangedEvent, &Widget::LayOut);
}

void Widget::LayOut() {
    if (Self().Get<Canvas>()) {
        size_ = Canvas::Size();
    } else {
        const Widget* parent = Self().Parent() ? Self().Parent()->GetInParents<Widget>() : nullptr;
        const Rect frame = parent ? parent->Area() : Rect{};
        const Vec2 span = anchors_.max - anchors_.min;
        // The anchor point is the pivot's share of the way between the anchors: in a frame from
        // -100 to 100, anchors 0 and 1 with a pivot of 0.25 put it at -50.
        const Vec2 anchorPoint = frame.min + frame.Size() * (anchors_.min + span * pivot_);
        // Moving by the anchor point's change keeps At(), so the old point must still be stored
        // here.
        Self().SetLocalPosition(Self().LocalPosition() + Flat(anchorPoint - anchorPoint_));
        anchorPoint_ = anchorPoint;
        parentSize_ = frame.Size();
        size_ = parentSize_ * span + SizeDelta();
    }
    LayOutBelow(Self());
}

// Plain objects are searched through, but the search stops at a widget, whose own LayOut goes on
// from there.
void Widget::LayOutBelow(const Object& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        Widget* widget = child.Get<Widget>();
        widget ? widget->LayOut() : LayOutBelow(child);
    }
}

}  // namespace engine
