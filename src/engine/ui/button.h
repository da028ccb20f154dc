// A widget to click. It shrinks a little under the finger and tints itself by its state, in real time, so
// it answers in a paused game too. One that is not interactable still stops touches.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

// Each multiplies the colours of what it tints; above 1 brightens.
struct ButtonColors {
    Color normal;
    Color highlighted{1.25f, 1.25f, 1.25f, 1};
    Color pressed{1.8f, 1.8f, 1.8f, 1};
    Color disabled{0.8f, 0.8f, 0.8f, 0.35f};

    static void Describe(Schema<ButtonColors>& s);
};

class Button : public PointerHandler {
public:
    Action click;
    bool interactable = true;
    ButtonColors colors;
    Ref<Widget> tinted;  // Its own subtree if none is given.
    float pressScale = 0.94f;

    Event<> clicked;

    static void Describe(Schema<Button>& s);

    // Does what a click does, interactable or not.
    virtual void Click();

private:
    void OnEnable() override { Show(1); }
    void OnLateFrame() override;
    void OnDisable() override { Own<Widget>().feedback.scale = 1; }
    void OnClick() override;

    bool IsPressed() const;
    Color StateColor() const;
    void Show(float blend);
};

// A button that keeps a yes or a no; `click` is called after each change by the player.
class Toggle final : public Button {
public:
    Ref<Object> mark;  // Shown while it is on.

    static void Describe(Schema<Toggle>& s);

    bool IsOn() const { return on_; }
    void SetOn(bool on);
    void Click() override;

private:
    void OnCreate() override { SetOn(on_); }

    bool on_ = false;
};

}  // namespace engine
