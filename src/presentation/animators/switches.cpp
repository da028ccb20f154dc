// Components that start and freeze animators, or set their speed.

#include "core/animator_driver.h"
#include "core/game_manager.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Adds only a hook to its base: data calls it "EnableAnimator" while the method is the inherited
// Run, so the string has to stay even if the method is renamed.
class enableAnimator final : public AnimatorDriver {
public:
    // The base describes itself first, so what it declares can be set on this type as well.
    static void Describe(Schema<enableAnimator>& s) {
        AnimatorDriver::Describe(s);
        s.Hook("EnableAnimator", &enableAnimator::Run);
    }
};

class EnableAnimatorOnCollision final : public AnimatorDriver {
    void OnContact(const Contact&) override { Run(); }
};

class DisableAnimatorAfterLose final : public AnimatorDriver {
    void OnEnable() override { Listen(GameManager::LoseEvent, &DisableAnimatorAfterLose::Freeze); }
};

class DisableAnimatorAfterWin final : public AnimatorDriver {
    void OnEnable() override { Listen(GameManager::WinEvent, &DisableAnimatorAfterWin::Freeze); }
};

class EnabledAnimators final : public Component {
public:
    std::vector<Ref<Animator>> Animators;

    static void Describe(Schema<EnabledAnimators>& s) {
        s.Field("Animators", &EnabledAnimators::Animators);
        s.Shorthand("Animators");
        s.Hook("SetEnableAnimator", &EnabledAnimators::SetEnableAnimator);
        s.Hook("SetDisableAnimator", &EnabledAnimators::SetDisableAnimator);
    }

    void SetEnableAnimator(int i) { EnableIfPresent(ItemAt(Animators, i)); }
    // The same lookup as above; the false turns the helper from switching on to switching off.
    void SetDisableAnimator(int i) { EnableIfPresent(ItemAt(Animators, i), false); }
};

// An entry that gives no speed keeps 0, and applying it sets the animator's speed to 0, not to its
// usual one.
struct AnimatorAndSpeed {
    Ref<Animator> animator;
    float speed = 0;

    static void Describe(Schema<AnimatorAndSpeed>& s) {
        s.Field("animator", &AnimatorAndSpeed::animator).Required();
        s.Field("speed", &AnimatorAndSpeed::speed);
    }
};

// Writes speeds as they are, not as factors, so a second call changes nothing. Entries without an
// animator are skipped, and if one animator is listed twice the later entry wins.
void ApplySpeeds(const std::vector<AnimatorAndSpeed>& speeds) {
    for (const auto& [animator, speed] : speeds) {
        if (animator) animator->speed = speed;
    }
}

class SetAnimatorsSpeed final : public Component {
public:
    std::vector<AnimatorAndSpeed> AnimatorAndSpeeds;

    static void Describe(Schema<SetAnimatorsSpeed>& s) {
        s.Field("AnimatorAndSpeeds", &SetAnimatorsSpeed::AnimatorAndSpeeds);
        s.Shorthand("AnimatorAndSpeeds");
        s.Hook("SetAnimatorsSpeed_", &SetAnimatorsSpeed::SetAnimatorsSpeed_);
    }

    void SetAnimatorsSpeed_() { ApplySpeeds(AnimatorAndSpeeds); }
};

// The same in numbered sets.
class SetAnimatorsSpeedList final : public Component {
public:
    // The outer index is the set's number, counted from 0.
    std::vector<std::vector<AnimatorAndSpeed>> AnimatorsList_;

    static void Describe(Schema<SetAnimatorsSpeedList>& s) {
        s.Field("AnimatorsList_", &SetAnimatorsSpeedList::AnimatorsList_);
        s.Shorthand("AnimatorsList_");
        s.Hook("SetAnimatorsSpeed_", &SetAnimatorsSpeedList::SetAnimatorsSpeed_);
    }

    // Sets are not undone: an animator in set 0 but not in set 1 keeps its speed from set 0 when
    // set 1 follows.
    void SetAnimatorsSpeed_(int set) { ApplySpeeds(ItemAt(AnimatorsList_, set)); }
};

// AnimatorAndSpeed is left out because it is a plain value inside two of these components, not a
// component itself.
const Registered<enableAnimator, EnableAnimatorOnCollision, DisableAnimatorAfterLose, DisableAnimatorAfterWin,
                 EnabledAnimators, SetAnimatorsSpeed, SetAnimatorsSpeedList>
    types;

}  // namespace
}  // namespace game
