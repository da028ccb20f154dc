#pragma once

#include "core/game.h"

namespace game {

// One value for one parameter of one animator.
template <class T>
struct AnimatorCue {
    Ref<Animator> animator;
    std::string Name;
    T Value{};

    static void Describe(Schema<AnimatorCue>& s) {
        s.Field("animator", &AnimatorCue::animator).Required();
        s.Field("Name", &AnimatorCue::Name).Required();
        s.Field("Value", &AnimatorCue::Value);
    }
};

// A table of numbered sets of animator booleans, so that one call can cue many animators.
class SetAnimatorsBool final : public Component {
public:
    std::vector<std::vector<AnimatorCue<bool>>> MassAnimatorAndBools;

    static void Describe(Schema<SetAnimatorsBool>& s);

    // A number outside the table does nothing.
    void SetAnimatorsBool_(int set);
};

}  // namespace game
