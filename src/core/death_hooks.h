#pragma once

// The cues of a lost attempt. The death animation and the death panel call these components' hooks, and
// their events tell the form, the lasers and the backdrop whether and when to rebuild.

#include "core/game.h"

namespace game {

// Picks the next of the four death animations each time it is shown.
class SetDeathNumToAnimator final : public Component {
public:
    static inline Event<> DontRestartFormEvent;
    static inline Event<> DontRestartBFLifesEvent;
    static inline Event<> RotateFormEvent;

    Ref<Animator> animator;
    std::string IntName;

    static void Describe(Schema<SetDeathNumToAnimator>& s);

private:
    void OnEnable() override;

    int curNum = 1;  // the variant that the next showing sets
};

// The three ways out of the death panel.
class Ressurection final : public Component {
public:
    static inline Event<> RessurectionEvent;
    static inline Event<> DontRessurectionEvent;
    static inline Event<> DisableLaserEvent;

    static void Describe(Schema<Ressurection>& s);
};

}  // namespace game
