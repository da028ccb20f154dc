// Components that count on an animator's integer, or choose among its variants by "AnimNum".

#include "core/animator_driver.h"
#include "presentation/if_present.h"

namespace game {
namespace {

class IntSetter : public AnimatorDriver {
public:
    std::string IntName;

    template <class T>
    static void Describe(Schema<T>& s) {
        AnimatorDriver::Describe(s);
        s.Field("IntName", &IntSetter::IntName).Required();
    }
};

class IncrementAnimatorInt final : public IntSetter {
public:
    static void Describe(Schema<IncrementAnimatorInt>& s) {
        IntSetter::Describe(s);
        s.Hook("IncrementAnimInt", &IncrementAnimatorInt::IncrementAnimInt);
    }

    void IncrementAnimInt() { Set(IntName, GetInt(IntName) + 1); }
};

class DecrementAnimatorInt final : public IntSetter {
public:
    static void Describe(Schema<DecrementAnimatorInt>& s) {
        IntSetter::Describe(s);
        s.Hook("DecrementAnimInt", &DecrementAnimatorInt::DecrementAnimInt);
    }

    void DecrementAnimInt() {
        if (const int value = GetInt(IntName); value > 0) Set(IntName, value - 1);
    }
};

class OnEnablesetRandomAnimInt final : public IntSetter {
public:
    int maxValue = 0;  // never reached

    static void Describe(Schema<OnEnablesetRandomAnimInt>& s) {
        IntSetter::Describe(s);
        s.Field("maxValue", &OnEnablesetRandomAnimInt::maxValue);
    }

private:
    void OnEnable() override { Set(IntName, Random::Range(0, maxValue)); }
};

// Moves each animator on to its next variant, or to a random one. "MaxAnimNum" says how many it has.
class PublicAnimSwitcher final : public Component {
public:
    bool RandomSwitch = false;
    std::vector<Ref<Animator>> Animators;

    static void Describe(Schema<PublicAnimSwitcher>& s) {
        s.Field("RandomSwitch", &PublicAnimSwitcher::RandomSwitch);
        s.Field("Animators", &PublicAnimSwitcher::Animators);
        s.Shorthand("Animators");
        s.Hook("AnimSwitch", &PublicAnimSwitcher::AnimSwitch);
    }

    void AnimSwitch() {
        for (Animator* animator : Animators) {
            if (!animator) continue;
            const int count = animator->GetInt(kMaxAnimNum);
            const int next = RandomSwitch ? Random::Range(0, count) : animator->GetInt(kAnimNum) + 1;
            animator->SetInt(kAnimNum, next < count ? next : 0);
        }
    }
};

// Chooses a variant some time within the next second, so that many objects do not change as one.
class SetAnimNumAfterTime final : public AnimatorDriver {
public:
    int AnimNum = 0;

    static void Describe(Schema<SetAnimNumAfterTime>& s) {
        AnimatorDriver::Describe(s);
        s.Field("AnimNum", &SetAnimNumAfterTime::AnimNum);
        s.Hook("StartTime", &SetAnimNumAfterTime::StartTime);
    }

    Routine StartTime() {
        co_await Seconds(Random::Value());
        Set(kAnimNum, AnimNum);
    }
};

// A score of variants: at step i each animator takes the i-th number of its own line, if it has one.
class SetAnimNumList final : public Component {
public:
    struct Anim {
        Ref<Animator> animator;
        std::vector<int> AnimNums;

        static void Describe(Schema<Anim>& s) {
            s.Field("animator", &Anim::animator).Required();
            s.Field("AnimNums", &Anim::AnimNums);
        }
    };

    std::vector<Anim> Anims;

    static void Describe(Schema<SetAnimNumList>& s) {
        s.Field("Anims", &SetAnimNumList::Anims);
        s.Shorthand("Anims");
        s.Hook("SetAnimNum", &SetAnimNumList::SetAnimNum);
    }

    void SetAnimNum(int i) {
        for (const auto& [animator, numbers] : Anims) {
            if (animator && InRange(numbers, i)) animator->SetInt(kAnimNum, numbers[i]);
        }
    }
};

// Has another object play its way in while this one is shown, and its way out afterwards.
class SwitchAnimatorSelfAnabled final : public AnimatorDriver {
    static constexpr int kShow = 0;
    static constexpr int kHide = 1;

    void OnEnable() override {
        Set(kAnimNum, kShow);
        if (animator) animator->Self().SetActive(true);
    }
    void OnDisable() override { Set(kAnimNum, kHide); }
};

const Registered<IncrementAnimatorInt, DecrementAnimatorInt, OnEnablesetRandomAnimInt, PublicAnimSwitcher,
                 SetAnimNumAfterTime, SetAnimNumList, SwitchAnimatorSelfAnabled>
    types;

}  // namespace
}  // namespace game
