#include "drive/bot/bot.h"

#include "avatar/vureru.h"
#include "core/game_manager.h"

namespace drive {
namespace {

using game::GameManager;

constexpr float kPatience = 900;
constexpr float kLongestLoad = 10;

// Whatever covers the play comes first.
std::vector<std::unique_ptr<Tactic>> AllTactics(Session& session) {
    std::vector<std::unique_ptr<Tactic>> tactics;
    tactics.push_back(MakePromptTactic(session));
    tactics.push_back(MakeLevelTactic(session));
    return tactics;
}

int KeysHeld() {
    if (!GameManager::Instance || GameManager::Instance->GameState != GameManager::GameStates::Win) return 0;
    return static_cast<int>(std::ranges::count(GameManager::GetLevelStats().Discoverie, true));
}

}  // namespace

Outcome PlayScene(Session& session, const std::function<void(float)>& onTurn) {
    Outcome outcome{.index = Scenes::ActiveIndex(), .name = Scenes::ActiveName()};
    const float start = Time::UnscaledNow();
    bool left = false;
    const Connection watches[] = {
        game::Vureru::GlitchDiedEvent.Connect([&] { ++outcome.deaths; }),
        Scenes::RequestedEvent.Connect([&](int index) {
            if (index == outcome.index) return;
            outcome.next = index;
            outcome.keys = KeysHeld();
        }),
        Scenes::LoadedEvent.Connect([&] { left = outcome.next.has_value(); }),
    };

    const auto tactics = AllTactics(session);
    while (!outcome.next && outcome.seconds < kPatience && !session.HasQuit()) {
        const int64_t frame = Time::Frame();
        std::ranges::any_of(tactics, &Tactic::Act);
        if (Time::Frame() == frame) session.Frames();
        outcome.seconds = Time::UnscaledNow() - start;
        if (onTurn && !left) onTurn(outcome.seconds);
    }
    session.GetHand().LiftAll();
    if (outcome.next && !session.WaitUntil([&] { return left; }, kLongestLoad)) outcome.next.reset();
    return outcome;
}

}  // namespace drive
