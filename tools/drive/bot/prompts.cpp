/*
 * Finds the one button on the screen worth pressing and taps it. Each look goes through Choice,
 * which prefers another attempt at a won level and otherwise falls back on WayOn's list of names.
 * Both accept a button only through Tappable, so one that is covered or disabled gives way to the
 * next candidate.
 */
#include "core/game_manager.h"
#include "drive/bot/bot.h"

namespace drive {
namespace {

// Buttons that lead on, by name, the most wanted first.
constexpr std::string_view kWaysOn[] = {
    "Close",    "Later",     "Back",      "Cancel",        "Resume",         "Confirm", "Agree",    "Allow",
    "LeftCard", "RightCard", "CloseFile", "CloseOverview", "CloseAbilities", "Next",    "Continue", "Begin",
};

// Answers whatever the screen asks for, after a moment's reading.
class PromptTactic final : public Tactic {
public:
    PromptTactic(Session& session, Attempts& attempts) : Tactic(session), attempts_(attempts) {}

    bool Act() override {
        // Unscaled time keeps the looks coming at the same pace whatever the game's time scale is.
        if (Time::UnscaledNow() < nextLook_) return false;
        nextLook_ = Time::UnscaledNow() + kLookEvery;
        const Object* button = Choice();
        if (!button) return false;
        hand_.LiftAll();
        // Lifting the fingers can itself change the screen, so the choice is made again. If it
        // differs, nothing is tapped until the next look.
        if (Choice() != button) return true;
        // Replay is not among WayOn's names, so this button means that WantsAnotherGo has an
        // attempt to give. It is asked several times in one look, so Next must keep its answer
        // until Begin.
        if (button->Name() == kReplay) attempts_.Begin(*WantsAnotherGo());
        hand_.Tap(*button);
        return true;
    }

private:
    static constexpr float kLookEvery = 0.4f;
    static constexpr std::string_view kReplay = "Replay";

    static const Object* Tappable(const std::vector<Button*>& buttons, std::string_view name) {
        for (const Button* button : buttons) {
            const Object& object = button->Self();
            if (object.Name() == name && button->interactable && ObstacleTo(object).empty()) return &object;
        }
        return nullptr;
    }

    const Object* Choice() const {
        const Object* replay =
            WantsAnotherGo() ? Tappable(Object::FindComponents<Button>(), kReplay) : nullptr;
        return replay ? replay : WayOn();
    }

    const Object* WayOn() const {
        const std::vector<Button*> buttons = Object::FindComponents<Button>();
        // The names form the outer loop, so their order decides and not the order in which the
        // buttons were found.
        for (const std::string_view name : kWaysOn) {
            if (const Object* button = Tappable(buttons, name)) return button;
        }
        const Options& options = session_.GetOptions();
        const Object* answer = Tappable(buttons, format("Answer{}", options.answer));
        return answer ? answer : Tappable(buttons, options.hardcore ? "Hardcore" : "Normal");
    }

    // A player who missed a key goes back for it.
    std::optional<Attempt> WantsAnotherGo() const {
        using game::GameManager;
        if (session_.GetOptions().style != PlayStyle::Thorough || !GameManager::Instance) return std::nullopt;
        // Replay is considered only once the level is won.
        if (GameManager::Instance->GameState != GameManager::GameStates::Win) return std::nullopt;
        return attempts_.Next();
    }

    Attempts& attempts_;
    float nextLook_ = 0;
};

}  // namespace

std::unique_ptr<Tactic> MakePromptTactic(Session& session, Attempts& attempts) {
    return std::make_unique<PromptTactic>(session, attempts);
}

}  // namespace drive
