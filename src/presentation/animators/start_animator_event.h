#pragma once

#include "core/game.h"

namespace game {

// A state behaviour that announces a text of its own whenever its state is entered.
class StartAnimatorEvent final : public StateBehaviour {
public:
    static inline Event<const std::string&> AnimatorEvent;

    std::string EventString;

    static void Describe(Schema<StartAnimatorEvent>& s);

private:
    void OnEnter(Animator&) override { AnimatorEvent.Raise(EventString); }
};

}  // namespace game
