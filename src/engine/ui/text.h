// Text set in its widget's rectangle. Its string and style are those of Lettering.
#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text final : public Graphic, public Lettering {
public:
    static void Describe(Schema<Text>& s);

private:
    Rect Box() const override { return GetWidget().Area(); }
    void Draw(DrawList& list, Color tint) const override { DrawLetters(list, color, tint, additive); }
};

// While enabled, keeps its widget as wide as its text.
class FitToText final : public Component {
public:
    static void Describe(Schema<FitToText>& s) { s.Needs<Text>(); }

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }
    void Fit();
};

}  // namespace engine
