#include "core/easing.h"
#include "core/game_manager.h"
#include "interface/menus/pause_menu.h"
#include "story/tutorials/notice.h"
#include "story/tutorials/tutorial.h"

namespace game {
namespace {

// Shows its widget during some of a tutorial's steps, so that the machine need only say when they pass.
class StepHint final : public Component {
public:
    Ref<Animator> machine;
    std::string counter{kTutorialStep};
    std::vector<int> steps;
    std::vector<GameManager::GameStates> during;  // any state of the level, if empty
    Ref<Object> over;                             // a control to stay on top of, wherever the screen puts it

    static void Describe(Schema<StepHint>& s) {
        s.Implies<Widget>();
        s.Field("machine", &StepHint::machine).Required();
        s.Field("counter", &StepHint::counter);
        s.Field("steps", &StepHint::steps).Required();
        s.Field("during", &StepHint::during);
        s.Field("over", &StepHint::over);
    }

private:
    static constexpr Pace kFade = Pace::Real(12);

    void OnEnable() override {
        Own<Widget>().opacity = 0;
        Own<Widget>().touchable = false;
        paused = false;
        Listen(Notice::ShowingEvent, [this] { covered = true; });
        // Its bright words would read through the menu's dimmer, over the menu's own.
        Listen(MenuPanelScript::MenuPanelOpenEvent, [this] { paused = true; });
        Listen(MenuPanelScript::MenuPanelCloseEvent, [this] { paused = false; });
    }

    void OnLateFrame() override {
        Widget& widget = Own<Widget>();
        widget.touchable = !std::exchange(covered, false) && !paused && IsDue();
        Approach(widget.opacity, widget.touchable ? 1 : 0, kFade);
        if (over) Self().SetPosition(over->Position());
    }

    bool IsDue() const {
        const GameManager* hub = GameManager::Instance;
        if (hub && !during.empty() && !std::ranges::count(during, hub->GameState)) return false;
        return std::ranges::count(steps, machine->GetInt(counter)) > 0;
    }

    bool covered = false;  // by a notice, this frame
    bool paused = false;   // behind the pause menu
};

// Stands aside while a notice shows in its place, on a screen with no other room for one.
class GivesWayToNotices final : public Component {
public:
    std::vector<Ref<Object>> objects;

    static void Describe(Schema<GivesWayToNotices>& s) {
        s.Field("objects", &GivesWayToNotices::objects).Required();
    }

private:
    void OnEnable() override {
        Listen(Notice::ShowingEvent, [this] { covered = true; });
    }

    void OnLateFrame() override {
        const bool shown = !std::exchange(covered, false);
        for (const Ref<Object>& object : objects) {
            if (object) object->SetActive(shown);
        }
    }

    bool covered = false;  // by a notice, this frame
};

const Registered<Notice, StepHint, GivesWayToNotices> types;

}  // namespace
}  // namespace game
