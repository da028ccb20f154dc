/*
 * Fits a widget's width to its text by changing only what its anchors do not already give.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

const Registered<Text, FitToText> types;

}  // namespace

void Text::Describe(Schema<Text>& s) {
    s.Inherit<Graphic>();
    DescribeLettering(s);
}

void FitToText::Fit() {
    Widget& widget = Own<Widget>();
    const float between = widget.Size().x - widget.SizeDelta().x;
    const Vec2 delta(Own<Text>().PreferredWidth() - between, widget.SizeDelta().y);
    // SetSizeDelta lays out the whole subtree, so an unchanged width is left alone.
    if (delta != widget.SizeDelta()) widget.SetSizeDelta(delta);
}

}  // namespace engine
