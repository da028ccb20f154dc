#pragma once

// The usual way out of a scene: onward, around again, to the map or to the chapter's menu. Only a
// component's first request counts.

#include "core/flow/scene_exit.h"

namespace game {

class PublicNextLevel final : public SceneExit {
public:
    // The fade has begun. Not raised by a component that has no overlay to fade.
    static inline Event<> NextLevelEvent;

    // Whether going on unlocks a scene, and how many ahead of this one.
    bool SetProgress = true;
    int IncrementUnlocidLevel = 1;

    static void Describe(Schema<PublicNextLevel>& s);

    void NextLevel();
    void ReloadLevel();
    void LoadMap();
    // The menu of the chapter played last.
    void LoadMainMenu();
    static void ExitGame();

private:
    void LoadNextLevel() const;
};

}  // namespace game
