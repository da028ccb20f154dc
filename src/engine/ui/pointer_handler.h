// A component that hears what fingers do to its widget, and to the widgets below it that have no handler
// of their own. Up and the drags go to whatever was pressed, wherever the finger is by then. A lift gives
// up, click (if still over it), end of drag, and then exit.
#pragma once

#include "engine/data/action.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace engine {

class PointerHandler : public Component {
public:
    // Each acts as a finger on the widget's centre, so it does nothing while the widget is covered.
    std::vector<Key> keys;

    static void Describe(Schema<PointerHandler>& s);
    // Whether the object has a running handler.
    static bool IsOn(const Object& object);

    virtual void OnPointerEnter() {}
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnBeginDrag() {}
    virtual void OnDrag(Vec2 /*screenPoint*/) {}
    virtual void OnPointerUp() {}
    virtual void OnClick() {}
    virtual void OnEndDrag() {}
    virtual void OnPointerExit() {}
};

// The same events, bound in data.
class PointerEvents final : public PointerHandler {
public:
    Action enter, down, beginDrag, drag, up, click, endDrag, exit;

    static void Describe(Schema<PointerEvents>& s);

private:
    void OnPointerEnter() override { enter(); }
    void OnPointerDown(Vec2) override { down(); }
    void OnBeginDrag() override { beginDrag(); }
    void OnDrag(Vec2) override { drag(); }
    void OnPointerUp() override { up(); }
    void OnClick() override { click(); }
    void OnEndDrag() override { endDrag(); }
    void OnPointerExit() override { exit(); }
};

}  // namespace engine
