#pragma once

// The way out of the logo scene: it fades to black, then sends a new player to the opening, a beginner to
// the level reached and anyone else to the menu.

#include "core/flow/scene_exit.h"

namespace game {

class Logo_object final : public SceneExit {
public:
    static inline Event<> NextLevelEvent;  // the fade has begun

    bool SetProgress = true;  // without it the scene stays black
    std::string FirstStartLevelName;
    std::string OtherLevelName;

    Logo_object() {
        SilenceMixer = false;
        waitsInGameTime = true;
        waitsFinalDelay = false;
    }
    static void Describe(Schema<Logo_object>& s);

    // Only the first call counts.
    void NextLevel();

private:
    void LoadNextLevel() const;
};

}  // namespace game
