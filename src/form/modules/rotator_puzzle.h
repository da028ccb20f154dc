#pragma once

// The puzzle in which slices of the form are turned until its symbols line up. Its switches answer only to
// a shot at the core and the bounces right after one; the avatar finds them by their tags.

#include "form/reactions.h"

namespace game {

class RandomPlaySound;
class SimbolModuleCheckTrigger;

// Turns a slice as in a twisting cube: a trigger picks up the pieces inside it for one physics step, and
// hangs them on a pivot until the next turn.
class AxisRotator final : public Component {
public:
    struct SelfCollideTrigger {
        Ref<Collider> collider;
        Vec3 Rotation = kZero;
        Ref<Object> RotatorsTransform;  // turns along, if there is one

        static void Describe(Schema<SelfCollideTrigger>& s);
    };

    Ref<Object> Rotator;
    float RotationSpeed = 1;
    std::vector<SelfCollideTrigger> SelfCollideTriggers;
    Ref<RandomPlaySound> randomPlaySound;

    static void Describe(Schema<AxisRotator>& s);

    void RotateTrigger(int TriggerNum);
    void SetCantRotate() { CanRotate = false; }

private:
    static constexpr float kTurnTolerance = 1;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { other.Self().SetParent(Rotator); }

    Routine Rotate();
    Routine Turn();
    void Release();

    bool CanRotate = true;
    std::optional<int> turning;
    bool gripped = false;
    RoutineHandle IERotate;
};

// Turns one slice. It is spent for as long as its animator runs.
class RotatorModule final : public AnimatorDriver {
public:
    Ref<AxisRotator> axisRotator;
    int TriggerNum = 0;
    Ref<RandomPlaySound> randomPlaySound;

    static void Describe(Schema<RotatorModule>& s);

    void Switch();
};

// Steps an animation to its next state, and is spent until the arrows are enabled again.
class IncremenetAnimatorTrigger final : public Component {
public:
    Ref<Animator> SelfAnimator, SwitchedAnimator;
    bool Increment = true;
    bool Loop = false;
    bool CanSwitch = true;
    Ref<RandomPlaySound> randomPlaySound;
    // Spent together with this one.
    std::vector<Ref<IncremenetAnimatorTrigger>> IATs;

    static void Describe(Schema<IncremenetAnimatorTrigger>& s);

    void Switch();
    void Switch(bool increment, bool loop);

private:
    void OnEnable() override;
};

// Steps another module's trigger, in a direction of its own.
class ColliderIncrementAnimator final : public Component {
public:
    Ref<IncremenetAnimatorTrigger> incremenetAnimatorTrigger;
    bool Increment = true;
    bool Loop = false;

    static void Describe(Schema<ColliderIncrementAnimator>& s);

    void Switch();
};

// Watches for the solution: every slot filled or, without slots, every animation in its wanted state.
class CheckAnimatorsAfterTriggerSwitch final : public AnimatorDriver {
public:
    struct ChecedAnimator {
        Ref<Animator> animator;
        int AnimNum = 0;

        static void Describe(Schema<ChecedAnimator>& s);
    };

    static inline Event<> FormSwitched;  // the solved form has changed into its second phase

    Ref<AxisRotator> axisRotator;
    std::vector<ChecedAnimator> ChecedAnimators;
    std::vector<Ref<SimbolModuleCheckTrigger>> SimbolModuleCheckTriggers;

    static void Describe(Schema<CheckAnimatorsAfterTriggerSwitch>& s);

private:
    void OnEnable() override;

    bool IsSolved() const;
    void Check();
};

class PublicEnableArrowsEvent final : public Component {
public:
    static inline Event<> EnableArrowsEvent;

    static void Describe(Schema<PublicEnableArrowsEvent>& s) { s.Hook("EnableArrows", EnableArrowsEvent); }
};

}  // namespace game
