// Achievements and best scores. They are kept in the preference store, signed in or not, and
// signing in always succeeds. The screen that lists them is the game's to draw: it listens to
// `ScreenRequested`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/services/reply.h"
#include "engine/services/service.h"

namespace engine {

class GameServices : public Service<GameServices> {
public:
    // One of the two login events follows in a later frame, unless the player is signed in already.
    virtual void SignIn();
    virtual void SignOut() { signedIn_ = false; }
    bool SignedIn() const { return signedIn_; }

    // Reveals an achievement and marks it complete; `done` hears whether that worked.
    virtual void Unlock(std::string_view achievement, Reply<bool> done = {});
    bool IsUnlocked(std::string_view achievement) const;

    virtual void ReportScore(std::int64_t score, std::string_view leaderboard);
    std::int64_t BestScore(std::string_view leaderboard) const;

    virtual void ShowAchievements() { ScreenRequested.Raise(); }

    Event<> LoginSucceeded;
    Event<> LoginFailed;
    Event<> ScreenRequested;
    Event<std::string> Reported;  // by every `Unlock`, also of what was unlocked before

private:
    bool signedIn_ = false;
};

}  // namespace engine
