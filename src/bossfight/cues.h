#pragma once

// A fight lives mostly in its animation data. These carry cues between the two: events into the parameters
// of a state machine, and a clip's hooks into events. Machines reset their one-shot flags themselves.

#include "core/animator_driver.h"
#include "presentation/if_present.h"

namespace game {

class CuedAnimator : public AnimatorDriver {
protected:
    template <class Value = bool, class... Args>
    void SetOn(Event<Args...>& event, std::string_view parameter, Value value = true) {
        Listen(event, [this, parameter, value] { Set(parameter, value); });
    }

    void PassOn(Event<int>& event, std::string_view parameter) {
        Listen(event, [this, parameter](int number) { Set(parameter, number); });
    }
};

// A hook that raises the event with its one argument.
template <class T>
void RelayNumber(Schema<T>& s, const char* hook, Event<int>& event) {
    s.Hook(hook, [&event](T&, int number) { event.Raise(number); });
}

// Turns an object about z and leaves its tilt alone.
inline void SetLocalTurn(Object& object, float angle) {
    object.SetLocalEuler(Flat(object.LocalEuler(), angle));
}

}  // namespace game
