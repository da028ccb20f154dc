// What a state can do to its own animator as it is entered or left.

#include "core/animator_driver.h"
#include "presentation/animators/start_animator_event.h"

namespace game {
namespace {

// The shared half of the setters below: a parameter's name and the value to give it. Each subclass
// chooses the moment, entering or leaving, and the setter that fits the type.
template <class Parameter>
class ParameterSetter : public StateBehaviour {
public:
    std::string Name;
    // A value left out of the data is false for a boolean and 0 for an integer.
    Parameter Value{};

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("Name", &ParameterSetter::Name).Required();
        s.Field("Value", &ParameterSetter::Value);
    }
};

class SetBoolOnStart final : public ParameterSetter<bool> {
    void OnEnter(Animator& animator) override { animator.SetBool(Name, Value); }
};

class SetBoolOnExit final : public ParameterSetter<bool> {
    // The value is written on the way out, so it does not affect the animator while the state
    // runs.
    void OnExit(Animator& animator) override { animator.SetBool(Name, Value); }
};

class SetIntOnStart final : public ParameterSetter<int> {
    void OnEnter(Animator& animator) override { animator.SetInt(Name, Value); }
};

class SetIntOnExit final : public ParameterSetter<int> {
    void OnExit(Animator& animator) override { animator.SetInt(Name, Value); }
};

// Both bounds can come up.
class SetIntRandom final : public StateBehaviour {
public:
    int min = 0;
    int max = 2;
    std::string IntName;

    static void Describe(Schema<SetIntRandom>& s) {
        s.Field("min", &SetIntRandom::min);
        s.Field("max", &SetIntRandom::max);
        s.Field("IntName", &SetIntRandom::IntName).Required();
    }

private:
    // `Random::Range` leaves out its upper bound for integers, hence the added one: the defaults 0
    // and 2 give 0, 1 or 2.
    void OnEnter(Animator& animator) override { animator.SetInt(IntName, Random::Range(min, max + 1)); }
};

class SetSpeed final : public StateBehaviour {
public:
    float Speed = 0;

    static void Describe(Schema<SetSpeed>& s) {
        s.Field("Speed", &SetSpeed::Speed);
        s.Shorthand("Speed");
    }

private:
    // The speed belongs to the whole animator, and this behaviour does not put it back when the
    // state is left, so later states keep it until something else changes it.
    void OnEnter(Animator& animator) override { animator.speed = Speed; }
};

class SetAnimNum final : public StateBehaviour {
public:
    int AnimNum = 0;

    static void Describe(Schema<SetAnimNum>& s) {
        s.Field("AnimNum", &SetAnimNum::AnimNum);
        s.Shorthand("AnimNum");
    }

private:
    // Written on leaving, so the state does not disturb the number it was chosen by, and the new
    // one is there for what follows.
    void OnExit(Animator& animator) override { animator.SetInt(kAnimNum, AnimNum); }
};

class SetDandomBoolClockwise final : public StateBehaviour {
    // Each exit draws again, with about even chances; exactly 0.5 counts as false. The parameter's
    // name is fixed here, so the animator needs a boolean called "Clockwise".
    void OnExit(Animator& animator) override { animator.SetBool("Clockwise", Random::Value() > 0.5f); }
};

// Only a marker.
class SetStartPos final : public StateBehaviour {};

const Registered<SetBoolOnStart, SetBoolOnExit, SetIntOnStart, SetIntOnExit, SetIntRandom, SetSpeed,
                 SetAnimNum, SetDandomBoolClockwise, SetStartPos, StartAnimatorEvent>
    types;

}  // namespace

void StartAnimatorEvent::Describe(Schema<StartAnimatorEvent>& s) {
    // Not marked as required, unlike the parameter names above.
    s.Field("EventString", &StartAnimatorEvent::EventString);
    s.Shorthand("EventString");
}

}  // namespace game
