// A player that never tires. It may look at anything in the scene, but it acts only through the Hand:
// it calls no hook, sets no field and never opens the test panel.
#pragma once

#include <memory>
#include <vector>

#include "drive/session.h"

namespace drive {

// One thing the bot knows how to play. Each scene gets a fresh set of them.
class Tactic {
public:
    explicit Tactic(Session& session) : session_(session), hand_(session.GetHand()) {}
    virtual ~Tactic() = default;

    // Asked before every frame. False leaves the moment to the next tactic. Acting may take frames.
    virtual bool Act() = 0;

protected:
    Session& session_;
    Hand& hand_;
};

// What one attempt at a level goes for. The first goes for all three keys; a replay goes for the power key,
// or straight at the core, which wins soonest and risks the fewest deaths.
enum class Attempt { AllKeys, ForPower, ForSpeed };

// The attempts that a visit to a level has had.
class Attempts {
public:
    // What a won level is worth playing again for: each key that it missed gets one attempt of its own.
    std::optional<Attempt> Next() const;
    void Begin(Attempt attempt) { made_.push_back(attempt); }
    Attempt Current() const { return made_.back(); }

private:
    std::vector<Attempt> made_ = {Attempt::AllKeys};
    float start_ = Time::UnscaledNow();
};

// One that may play a won level again for the keys that it missed, and notes the attempt in `attempts`.
std::unique_ptr<Tactic> MakePromptTactic(Session& session, Attempts& attempts);
std::unique_ptr<Tactic> MakeLessonTactic(Session& session);
std::unique_ptr<Tactic> MakeMapTactic(Session& session);
std::unique_ptr<Tactic> MakeLevelTactic(Session& session, Attempt attempt);
std::unique_ptr<Tactic> MakeRingFightTactic(Session& session);
std::unique_ptr<Tactic> MakeSwipeFightTactic(Session& session);

struct Outcome {
    int index = 0;
    std::string name;
    // The scene that it asked for, made yet or not; none if the bot got stuck.
    std::optional<int> next;
    float seconds = 0;
    int deaths = 0;
    // Speed, dexterity and power.
    std::array<bool, 3> keys{};
};

// Plays until the scene has been left for another, or patience runs out. `onTurn` is called between the
// bot's actions with the seconds played.
Outcome PlayScene(Session& session, const std::function<void(float)>& onTurn = {});

}  // namespace drive
