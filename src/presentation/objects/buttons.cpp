/*
 * Lets scene data work buttons: one component turns presses on and off through two hooks that
 * share a single setter, and the other clicks its whole list at each enabling.
 */
#include "core/game.h"

namespace game {
namespace {

class SetInteractibleButton final : public Component {
public:
    Ref<Button> button;

    static void Describe(Schema<SetInteractibleButton>& s) {
        s.Field("button", &SetInteractibleButton::button).Required();
        s.Shorthand("button");
        s.Hook("SetButtonInteractible", [](SetInteractibleButton& self) { self.Allow(true); });
        s.Hook("SetButtonUninteractible", [](SetInteractibleButton& self) { self.Allow(false); });
    }

private:
    void Allow(bool presses) {
        if (button) button->interactable = presses;
    }
};

// Clicks buttons whenever it is shown.
class InvokeButtonOnEnable final : public Component {
public:
    std::vector<Ref<Button>> buttons;

    static void Describe(Schema<InvokeButtonOnEnable>& s) {
        s.Field("buttons", &InvokeButtonOnEnable::buttons);
        s.Shorthand("buttons");
    }

private:
    void OnEnable() override {
        // Clicks go out in list order. An empty entry is skipped, so the buttons after it are
        // still clicked.
        for (Button* button : buttons) {
            if (button) button->Click();
        }
    }
};

const Registered<SetInteractibleButton, InvokeButtonOnEnable> types;

}  // namespace
}  // namespace game
