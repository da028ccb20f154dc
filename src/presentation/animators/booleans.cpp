// Components that write one boolean of an animator, each at its own moment.

#include "core/animator_driver.h"
#include "core/debug_string.h"
#include "core/game_manager.h"

namespace game {
namespace {

// Holds the name and value to write; the subclasses differ only in what calls `Apply`.
class BoolSetter : public AnimatorDriver {
public:
    std::string BoolName;
    bool BoolValue = false;

    // A template, because each subclass passes a schema of its own type.
    template <class T>
    static void Describe(Schema<T>& s) {
        AnimatorDriver::Describe(s);
        s.Field("BoolName", &BoolSetter::BoolName).Required();
        s.Field("BoolValue", &BoolSetter::BoolValue);
    }

protected:
    void Apply() { Set(BoolName, BoolValue); }
};

class SetAnimatorBool final : public BoolSetter {
public:
    static void Describe(Schema<SetAnimatorBool>& s) {
        BoolSetter::Describe(s);
        // This one has no moment of its own and writes when its hook is called.
        s.Hook("SetAnimatorBool_", &SetAnimatorBool::Apply);
    }
};

class SetAnimatorBoolOnStart final : public BoolSetter {
    void OnFirstFrame() override { Apply(); }
};

class SetAnimBoolAfterLose final : public BoolSetter {
    // A loss announced before this was enabled is not heard.
    void OnEnable() override { Listen(GameManager::LoseEvent, &SetAnimBoolAfterLose::Apply); }
};

class SetBoolAnimatorTriggerConstant final : public BoolSetter {
    // The collider is not looked at, so whatever enters the trigger causes the write.
    void OnTriggerEnter(Collider&) override { Apply(); }
};

class SwitchAnimState final : public AnimatorDriver {
public:
    std::string BoolParameterName;

    static void Describe(Schema<SwitchAnimState>& s) {
        AnimatorDriver::Describe(s);
        s.Field("BoolParameterName", &SwitchAnimState::BoolParameterName).Required();
        s.Hook("SwitchBoolParameter", &SwitchAnimState::SwitchBoolParameter);
    }

    // The caller gives the value, so only the parameter's name is kept as data.
    void SwitchBoolParameter(bool value) { Set(BoolParameterName, value); }
};

// Hiding resets an animator. This puts one remembered boolean back whenever the object returns.
class AnimatorSetPrevBoolOnEnable final : public AnimatorDriver {
public:
    std::string BoolName;
    bool PrevAnimBool = false;
    // While true, the next enabling writes nothing and leaves the animator at its own starting
    // state. Data that set it to false make even the first showing write `PrevAnimBool`.
    bool FirstEnable = true;

    static void Describe(Schema<AnimatorSetPrevBoolOnEnable>& s) {
        using T = AnimatorSetPrevBoolOnEnable;
        AnimatorDriver::Describe(s);
        s.Field("BoolName", &T::BoolName).Required();
        s.Field("PrevAnimBool", &T::PrevAnimBool);
        s.Field("FirstEnable", &T::FirstEnable);
        s.Hook("SetBool", &T::SetBool);
        s.Hook("SetBoolTrue", &T::SetBoolTrue);
        s.Hook("SetBoolFalse", &T::SetBoolFalse);
    }

    // Nothing here saves the value on hiding, so this must be called while the animator still
    // holds it.
    void SetBool() { PrevAnimBool = GetBool(BoolName); }
    // This and `SetBoolFalse` change only what is remembered; the animator gets it at the next
    // enabling.
    void SetBoolTrue() { PrevAnimBool = true; }
    void SetBoolFalse() { PrevAnimBool = false; }

private:
    void OnEnable() override {
        if (std::exchange(FirstEnable, false)) return;
        Set(BoolName, PrevAnimBool);
        DebugString::AddText(format("{}", PrevAnimBool));
    }
};

// Flips its own animator's "Top" every so often. The count waits while any of the listed animators is
// running.
class SwitchAnimatorTop final : public AnimatorDriver {
public:
    std::vector<Ref<Animator>> AnimatorsList;
    bool CellActive = false;
    float Delay = 10;

    static void Describe(Schema<SwitchAnimatorTop>& s) {
        s.Field("AnimatorsList", &SwitchAnimatorTop::AnimatorsList);
        s.Field("CellActive", &SwitchAnimatorTop::CellActive);
        s.Field("Delay", &SwitchAnimatorTop::Delay);
    }

private:
    void OnFirstFrame() override {
        // `Describe` leaves out the driver's own fields, so the animator is taken from this
        // object, and before the routine starts using it.
        animator = Self().Get<Animator>();
        Start(FlipForEver());
    }

    Routine FlipForEver() {
        // With a `Delay` of 10 and no listed animator running, the first flip comes after about
        // ten seconds and the next ten seconds later. The count lives in the routine, so a new
        // `Delay` is taken up only after a flip.
        for (float left = Delay;;) {
            // Tested before the listed animators are, so a count that has run out still flips on
            // the next frame, even if one of them has started by then.
            if (left <= 0) {
                Set("Top", !GetBool("Top"));
                left = Delay;
            }
            // Worked out afresh each frame, so a value from data lasts only until the first pass.
            // Empty entries are passed over, and with an empty list the count never waits.
            CellActive = std::ranges::any_of(AnimatorsList, [](Animator* a) { return a && a->IsEnabled(); });
            if (!CellActive) left -= Time::Delta();
            co_await FrameEnd();
        }
    }
};

const Registered<SetAnimatorBool, SetAnimatorBoolOnStart, SetAnimBoolAfterLose,
                 SetBoolAnimatorTriggerConstant, SwitchAnimState, AnimatorSetPrevBoolOnEnable,
                 SwitchAnimatorTop>
    types;

}  // namespace
}  // namespace game
