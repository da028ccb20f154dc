/*
 * Turns slices of a form about a pivot, steps animations with arrow switches, and tests whether
 * the puzzle is solved. RotatorModule hands a slice number to AxisRotator, which frees the last
 * slice, lets a trigger collect the next one, eases the pivot round and raises SwitchedEvent.
 * CheckAnimatorsAfterTriggerSwitch answers that event by looking at its slots or animation states,
 * and on success starts the second phase and bars further turns. Arrow switches change a state
 * number instead and stay locked until EnableArrowsEvent. Static events join these parts, so a
 * listener hears them from whichever object raises them.
 */
#include "form/modules/rotator_puzzle.h"

#include "form/motion.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// A turn or a step has ended.
class EventCheckAnimatorsAfterTriggerSwitch final : public Component {
public:
    // Turn() raises this once the pivot has settled. IncremenetAnimatorTrigger::Switch() does not
    // raise it, so a stepped animation has to report its end through the hook.
    static inline Event<> SwitchedEvent;

    static void Describe(Schema<EventCheckAnimatorsAfterTriggerSwitch>& s) {
        s.Hook("Switched", SwitchedEvent);
    }
};

class PublicFlashIndestructibleSymbolEvent final : public Component {
public:
    // Rotate() raises this at the start of a turn, and the slots answer by setting "Flash" on
    // their animators.
    static inline Event<> FlashIndestructibleSymbolEvent;

    static void Describe(Schema<PublicFlashIndestructibleSymbolEvent>& s) {
        s.Hook("FlashIndestructibleSymbol", FlashIndestructibleSymbolEvent);
    }
};

}  // namespace

// A slot, lit while a symbol stands in it.
class SimbolModuleCheckTrigger final : public PresenceTrigger<AnimatorDriver> {
public:
    static void Describe(Schema<SimbolModuleCheckTrigger>& s) { s.Inherit<AnimatorDriver>(); }

    bool Activated() const { return presence.IsStaying(); }

private:
    static bool IsSymbol(const Collider& other) {
        // Layer and tag must both match, so ordinary pieces that sweep through a slot during a
        // turn do not light it.
        return other.Self().Layer() == Layers::kIndestructible && other.Self().HasTag("IndestructibleSymbol");
    }

    void OnEnable() override {
        Listen(PublicFlashIndestructibleSymbolEvent::FlashIndestructibleSymbolEvent,
               [this] { animator->SetBool("Flash", true); });
        // A slot shown again starts out empty, and a symbol standing in it has to be noticed anew.
        presence = {};
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsSymbol(other)) PresenceTrigger::OnTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override {
        // The same filter is needed here as on entry, or any other piece resting in the slot would
        // keep it lit.
        if (IsSymbol(other)) presence.Stay();
    }
    void OnOccupied() override { animator->SetBool("On", true); }
    void OnVacated() override { animator->SetBool("On", false); }
};

namespace {

const Registered<RotatorModule, AxisRotator, SimbolModuleCheckTrigger, CheckAnimatorsAfterTriggerSwitch,
                 IncremenetAnimatorTrigger, ColliderIncrementAnimator, EventCheckAnimatorsAfterTriggerSwitch,
                 PublicFlashIndestructibleSymbolEvent, PublicEnableArrowsEvent>
    types;

}  // namespace

void AxisRotator::SelfCollideTrigger::Describe(Schema<SelfCollideTrigger>& s) {
    s.Field("collider", &SelfCollideTrigger::collider).Required();
    s.Field("Rotation", &SelfCollideTrigger::Rotation);
    s.Field("RotatorsTransform", &SelfCollideTrigger::RotatorsTransform);
}

void AxisRotator::Describe(Schema<AxisRotator>& s) {
    s.Field("Rotator", &AxisRotator::Rotator).Required();
    s.Field("RotationSpeed", &AxisRotator::RotationSpeed);
    s.Field("SelfCollideTriggers", &AxisRotator::SelfCollideTriggers);
    s.Field("randomPlaySound", &AxisRotator::randomPlaySound).Required();
    s.Hook("RotateTrigger", &AxisRotator::RotateTrigger);
    s.Hook("SetCantRotate", &AxisRotator::SetCantRotate);
}

void AxisRotator::RotateTrigger(int TriggerNum) {
    // The number comes from level data. With three slices, 0 to 2 are accepted, and anything else
    // is logged and changes nothing.
    if (TriggerNum < 0 || TriggerNum >= std::ssize(SelfCollideTriggers))
        return Log("{} has no slice {}", Self().Path(), TriggerNum);
    // A request during a turn is dropped, not queued.
    if (!CanRotate || turning) return;
    // Set before the routine starts: it refuses further turns, tells Rotate and Turn which slice
    // to use, and survives hiding so that OnEnable can resume.
    turning = TriggerNum;
    Restart(IERotate, Rotate());
}

// Takes up a turn that hiding cut short.
void AxisRotator::OnEnable() {
    // Once the pieces are gripped only the turning is resumed, since Rotate would release them
    // halfway round. Before that the whole pickup is repeated, sound and shake included.
    if (turning && !IERotate.IsRunning()) Restart(IERotate, gripped ? Turn() : Rotate());
}

Routine AxisRotator::Rotate() {
    randomPlaySound->RandomPlay();
    // The old slice must be let go and the pivot squared before new pieces are hung on it, or they
    // would start from the last turn's angle.
    Release();
    PublicShakeEvent::ShakeForm1Event.Raise();
    PublicFlashIndestructibleSymbolEvent::FlashIndestructibleSymbolEvent.Raise();
    co_await NextStep();

    const SelfCollideTrigger& slice = SelfCollideTriggers[*turning];
    // The trigger is on for a single step. Pieces overlapping it reach OnTriggerEnter, which hangs
    // them on the pivot.
    slice.collider->SetEnabled(true);
    if (slice.RotatorsTransform) slice.RotatorsTransform->SetParent(Rotator);
    co_await NextStep();
    slice.collider->SetEnabled(false);
    // Set only when the pickup is complete, so that an interruption before this point repeats it.
    gripped = true;
    co_await Turn();
}

Routine AxisRotator::Turn() {
    // Release left the pivot unrotated, so Rotation is both the final angle and the amount turned.
    const Quat target = FromEuler(SelfCollideTriggers[*turning].Rotation);
    co_await SettleRotation(Rotator, target, RotationSpeed, Ends::Snap(kTurnTolerance));
    // The turn is marked as over before the event goes out, so listeners find the rotator free
    // again.
    turning.reset();
    gripped = false;
    EventCheckAnimatorsAfterTriggerSwitch::SwitchedEvent.Raise();
}

// The pivot is squared with its parent, not the world, so the form may stand at any angle.
void AxisRotator::Release() {
    for (const SelfCollideTrigger& slice : SelfCollideTriggers) slice.collider->SetEnabled(false);
    // The pieces leave the pivot before it is squared below. Done the other way round, squaring
    // would carry the finished slice back.
    for (Object* piece : Rotator->Children()) piece->SetParent(&Self());
    Rotator->SetLocalRotation(kNoRotation);
}

void RotatorModule::Describe(Schema<RotatorModule>& s) {
    s.Inherit<AnimatorDriver>();
    s.Field("axisRotator", &RotatorModule::axisRotator).Required();
    s.Field("TriggerNum", &RotatorModule::TriggerNum);
    s.Field("randomPlaySound", &RotatorModule::randomPlaySound).Required();
    s.Hook("Switch", &RotatorModule::Switch);
}

void RotatorModule::Switch() {
    // The enabled animator serves as the lock. It is set even if the rotator refuses the request,
    // so a shot during another turn still spends this switch.
    if (animator->IsEnabled()) return;
    animator->SetEnabled(true);
    axisRotator->RotateTrigger(TriggerNum);
    randomPlaySound->RandomPlay();
}

void IncremenetAnimatorTrigger::Describe(Schema<IncremenetAnimatorTrigger>& s) {
    s.Field("SelfAnimator", &IncremenetAnimatorTrigger::SelfAnimator).Required();
    s.Field("SwitchedAnimator", &IncremenetAnimatorTrigger::SwitchedAnimator).Required();
    s.Field("Increment", &IncremenetAnimatorTrigger::Increment);
    s.Field("Loop", &IncremenetAnimatorTrigger::Loop);
    s.Field("CanSwitch", &IncremenetAnimatorTrigger::CanSwitch);
    s.Field("randomPlaySound", &IncremenetAnimatorTrigger::randomPlaySound).Required();
    s.Field("IATs", &IncremenetAnimatorTrigger::IATs);
    // Switch is overloaded, and the lambda picks the version without arguments.
    s.Hook("Switch", [](IncremenetAnimatorTrigger& self) { self.Switch(); });
}

void IncremenetAnimatorTrigger::OnEnable() {
    Listen(PublicEnableArrowsEvent::EnableArrowsEvent, [this] { CanSwitch = true; });
}

void IncremenetAnimatorTrigger::Switch() {
    if (!CanSwitch) return;
    SelfAnimator->SetEnabled(true);

    // States run from 0 to one less than the count, and a count of 0 still gives 0. With a count
    // of 4, stepping up from 3 gives 0 when looping and 3 when not; stepping down from 0 gives 3
    // or 0.
    const int last = std::max(SwitchedAnimator->GetInt(kMaxAnimNum) - 1, 0);
    int state = SwitchedAnimator->GetInt(kAnimNum) + (Increment ? 1 : -1);
    if (state > last) state = Loop ? 0 : last;
    if (state < 0) state = Loop ? last : 0;
    SwitchedAnimator->SetInt(kAnimNum, state);
    randomPlaySound->RandomPlay();

    // The lock falls even when the state was held at an end. Only directly linked triggers are
    // locked, not those linked to them in turn.
    CanSwitch = false;
    for (IncremenetAnimatorTrigger* linked : IATs) {
        if (linked) linked->CanSwitch = false;
    }
}

void IncremenetAnimatorTrigger::Switch(bool increment, bool loop) {
    // The direction is stored even if the trigger is locked, and a later Switch() without
    // arguments uses it.
    Increment = increment;
    Loop = loop;
    Switch();
}

void ColliderIncrementAnimator::Describe(Schema<ColliderIncrementAnimator>& s) {
    s.Field("incremenetAnimatorTrigger", &ColliderIncrementAnimator::incremenetAnimatorTrigger).Required();
    s.Field("Increment", &ColliderIncrementAnimator::Increment);
    s.Field("Loop", &ColliderIncrementAnimator::Loop);
    s.Hook("Switch", &ColliderIncrementAnimator::Switch);
}

void ColliderIncrementAnimator::Switch() { incremenetAnimatorTrigger->Switch(Increment, Loop); }

void CheckAnimatorsAfterTriggerSwitch::ChecedAnimator::Describe(Schema<ChecedAnimator>& s) {
    s.Field("animator", &ChecedAnimator::animator).Required();
    s.Field("AnimNum", &ChecedAnimator::AnimNum);
}

void CheckAnimatorsAfterTriggerSwitch::Describe(Schema<CheckAnimatorsAfterTriggerSwitch>& s) {
    s.Inherit<AnimatorDriver>();
    s.Field("axisRotator", &CheckAnimatorsAfterTriggerSwitch::axisRotator);
    s.Field("ChecedAnimators", &CheckAnimatorsAfterTriggerSwitch::ChecedAnimators);
    s.Field("SimbolModuleCheckTriggers", &CheckAnimatorsAfterTriggerSwitch::SimbolModuleCheckTriggers);
    s.Hook("FormSwitchedEvent", FormSwitched);
}

void CheckAnimatorsAfterTriggerSwitch::OnEnable() {
    Listen(EventCheckAnimatorsAfterTriggerSwitch::SwitchedEvent, &CheckAnimatorsAfterTriggerSwitch::Check);
}

bool CheckAnimatorsAfterTriggerSwitch::IsSolved() const {
    // Slots take precedence: if there are any, the animation states are not consulted. A null slot
    // counts as unfilled, so it keeps the puzzle unsolved.
    if (!SimbolModuleCheckTriggers.empty())
        return std::ranges::all_of(SimbolModuleCheckTriggers,
                                   [](auto slot) { return slot && slot->Activated(); });
    // With both lists empty this is true, and the first event counts as a solution.
    return std::ranges::all_of(ChecedAnimators, [](const ChecedAnimator& wanted) {
        return wanted.animator->GetInt(kAnimNum) == wanted.AnimNum;
    });
}

void CheckAnimatorsAfterTriggerSwitch::Check() {
    if (!IsSolved()) return;
    animator->SetBool("Phase2", true);
    if (axisRotator) axisRotator->SetCantRotate();
    // Stopping the animators holds them in the solved state.
    for (const ChecedAnimator& checked : ChecedAnimators) checked.animator->SetEnabled(false);
}

}  // namespace game
