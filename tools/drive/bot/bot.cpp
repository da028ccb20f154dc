/*
 * Plays one scene by asking a list of tactics, turn after turn, until another scene is asked for,
 * patience runs out or the session quits. Event handlers only note deaths, requests and loads in
 * locals, and the loop acts on them between turns. Attempts outlives the tactics, so that a replay
 * of the scene knows which keys it is for.
 */
#include "drive/bot/bot.h"

#include "avatar/vureru.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "core/game_manager.h"

namespace drive {
namespace {

using game::GameManager;

constexpr float kPatience = 900;
constexpr float kLongestLoad = 10;
// A visit that has lasted longer keeps to what it has, so that a hard replay cannot use up the patience.
constexpr float kLatestReplay = kPatience / 3;

// Whatever covers the play comes first.
std::vector<std::unique_ptr<Tactic>> AllTactics(Session& session, Attempts& attempts) {
    // The order is the priority, since the first tactic that acts ends the turn. The level tactic
    // is given its attempt here and keeps it until the set is made anew.
    std::vector<std::unique_ptr<Tactic>> tactics;
    tactics.push_back(MakePromptTactic(session, attempts));
    tactics.push_back(MakeRingFightTactic(session));
    tactics.push_back(MakeSwipeFightTactic(session));
    tactics.push_back(MakeMapTactic(session));
    tactics.push_back(MakeLevelTactic(session, attempts.Current()));
    tactics.push_back(MakeLessonTactic(session));
    return tactics;
}

bool IsWon() {
    return GameManager::Instance && GameManager::Instance->GameState == GameManager::GameStates::Win;
}

}  // namespace

std::optional<Attempt> Attempts::Next() const {
    if (!GameManager::Instance || Time::UnscaledNow() - start_ > kLatestReplay) return std::nullopt;
    const auto& [speed, dexterity, power] = GameManager::GetLevelStats().Discoverie;
    const auto untried = [this](Attempt attempt) { return std::ranges::find(made_, attempt) == made_.end(); };
    // Power gets a replay of its own, speed and dexterity share one. If all three are missing, the
    // answers are ForPower, ForSpeed, then none, provided that Begin notes each attempt; without
    // it the same answer comes again.
    if (!power && untried(Attempt::ForPower)) return Attempt::ForPower;
    if (!(speed && dexterity) && untried(Attempt::ForSpeed)) return Attempt::ForSpeed;
    return std::nullopt;
}

Outcome PlayScene(Session& session, const std::function<void(float)>& onTurn) {
    Outcome outcome{.index = Scenes::ActiveIndex(), .name = Scenes::ActiveName()};
    const float start = Time::UnscaledNow();
    bool left = false;
    bool late = false;
    bool reloading = false;
    int replays = 0;
    const Connection watches[] = {
        game::Vureru::GlitchDiedEvent.Connect([&] { ++outcome.deaths; }),
        GameManager::UpdateTimeProgressEvent.Connect([&](float timeLeft) { late = timeLeft < 0; }),
        game::BossFightManager::GlitchDiedEvent.Connect([&] { ++outcome.deaths; }),
        game::Glitch_GlitchBossFight::GlitchDiedEvent.Connect([&] { ++outcome.deaths; }),
        Scenes::RequestedEvent.Connect([&](int index) {
            if (index == outcome.index) {
                reloading = true;
                return;
            }
            outcome.next = index;
            // The keys are read at the request, while the level that earned them is still there.
            if (IsWon()) std::ranges::copy(GameManager::GetLevelStats().Discoverie, outcome.keys.begin());
        }),
        Scenes::LoadedEvent.Connect([&] {
            // It may have been asked for before the bot sat down.
            if (!outcome.next && Scenes::ActiveIndex() != outcome.index) outcome.next = Scenes::ActiveIndex();
            left = outcome.next.has_value();
            // A load counts as a replay only if this same scene was asked for.
            if (std::exchange(reloading, false) && !left) ++replays;
        }),
    };

    Attempts attempts;
    auto tactics = AllTactics(session, attempts);
    int replaysSeen = 0;
    while (!outcome.next && outcome.seconds < kPatience && !session.HasQuit()) {
        // The same scene again is a fresh scene.
        if (std::exchange(replaysSeen, replays) != replays) tactics = AllTactics(session, attempts);
        if (session.GetOptions().style == PlayStyle::Blind && (late || outcome.deaths > 0)) break;
        const int64_t frame = Time::Frame();
        std::ranges::any_of(tactics, &Tactic::Act);
        // A tactic may act without taking a frame, or none may act. Time must still pass, or the
        // loop would never reach its limit.
        if (Time::Frame() == frame) session.Frames();
        outcome.seconds = Time::UnscaledNow() - start;
        if (onTurn && !left) onTurn(outcome.seconds);
    }
    // A tactic may have left a finger down between two turns.
    session.GetHand().LiftAll();
    // The loop ends at the request, which can come before the load. If the load does not follow in
    // time, the visit counts as stuck.
    if (outcome.next && !session.WaitUntil([&] { return left; }, kLongestLoad)) outcome.next.reset();
    return outcome;
}

}  // namespace drive
