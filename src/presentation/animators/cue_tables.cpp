// Tables through which one button or animation event sets off many things.

#include "core/debug_string.h"
#include "presentation/animators/set_animators_bool.h"
#include "presentation/if_present.h"

namespace game {
namespace {

class SetAnimatorsInteger final : public Component {
public:
    // The outer index is the number of the set, and each set is a list of cues.
    std::vector<std::vector<AnimatorCue<int>>> MassAnimatorAndInts;

    static void Describe(Schema<SetAnimatorsInteger>& s) {
        s.Field("MassAnimatorAndInts", &SetAnimatorsInteger::MassAnimatorAndInts);
        s.Shorthand("MassAnimatorAndInts");
        s.Hook("SetAnimatorsInt_", &SetAnimatorsInteger::SetAnimatorsInt_);
    }

    void SetAnimatorsInt_(int set) {
        // Cues are written in the order listed, so if two name the same parameter of one animator,
        // the later one wins.
        for (const auto& [animator, name, value] : ItemAt(MassAnimatorAndInts, set)) {
            // A cue without an animator is skipped, and the rest of its set still goes out.
            if (animator) animator->SetInt(name, value);
        }
    }
};

struct AnimationAction {
    std::string name;
    Action actionEvent;

    static void Describe(Schema<AnimationAction>& s) {
        s.Field("name", &AnimationAction::name).Required();
        s.Field("actionEvent", &AnimationAction::actionEvent);
    }

    void InvokeAnimationAction() const { actionEvent(); }
};

// Lets a shared animation ask for things by name, and each scene say what they mean.
class AnimationActions final : public Component {
public:
    std::vector<AnimationAction> events;

    static void Describe(Schema<AnimationActions>& s) {
        s.Field("events", &AnimationActions::events);
        s.Shorthand("events");
        s.Hook("InvokeAnimationAction", &AnimationActions::InvokeAnimationAction);
    }

    void InvokeAnimationAction(const std::string& name) {
        // The search does not stop at a match. With entries "step", "hit" and "step", the name
        // "step" sets off the first and the third, in that order. A name that no entry has does
        // nothing.
        for (const AnimationAction& action : events) {
            if (action.name == name) action.InvokeAnimationAction();
        }
    }
};

const Registered<SetAnimatorsBool, SetAnimatorsInteger, AnimationActions> types;

}  // namespace

// Defined outside the unnamed namespace, since the class is declared in a header for others to
// use.
void SetAnimatorsBool::Describe(Schema<SetAnimatorsBool>& s) {
    s.Field("MassAnimatorAndBools", &SetAnimatorsBool::MassAnimatorAndBools);
    s.Shorthand("MassAnimatorAndBools");
    s.Hook("SetAnimatorsBool_", &SetAnimatorsBool::SetAnimatorsBool_);
}

void SetAnimatorsBool::SetAnimatorsBool_(int set) {
    // Comes before the lookup, so even a number outside the table passes this object's name to the
    // debug text.
    DebugString::AddText(Self().Name());
    for (const auto& [animator, name, value] : ItemAt(MassAnimatorAndBools, set)) {
        if (animator) animator->SetBool(name, value);
    }
}

}  // namespace game
