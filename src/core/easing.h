#pragma once

// The game's one way of moving a value toward a target: each frame closes a share of the gap, and once
// within a tolerance the value is set exactly. Start these routines, or await them from your own:
//
//     co_await FadeTo(Glow, 0, 2);                                  // opacity, at 2 gaps a second
//     Restart(IEVolume, Ease(Source, &AudioSource::volume, 1, Pace::Real(10)));
//     co_await Ease(Angle, 0, 5, 0.1f);                             // one of the component's own members
//     co_await EaseWith(pitch, 1, 3, [this](float p) { SetPitch(p); });
//
// The first step is taken at once and the later ones at frame ends. A routine whose subject is missing or
// destroyed just ends.

#include <type_traits>

#include "core/game.h"

namespace game {

inline constexpr float kEaseTolerance = 0.01f;

// How much of the remaining gap one frame closes. A plain number is a rate per scaled second.
class Pace {
public:
    constexpr Pace(float perSecond) : Pace(perSecond, &Time::Delta) {}
    // Whatever the time scale.
    static constexpr Pace Real(float perSecond) { return {perSecond, &Time::UnscaledDelta}; }
    static constexpr Pace PerFrame(float share) { return {share, nullptr}; }

    float Share() const { return Clamp01(clock_ ? rate_ * clock_() : rate_); }

private:
    constexpr Pace(float rate, float (*clock)()) : rate_(rate), clock_(clock) {}

    float rate_;
    float (*clock_)();
};

inline float Gap(float a, float b) { return std::abs(a - b); }
template <int N>
float Gap(Vec<N> a, Vec<N> b) {
    return Distance(a, b);
}
// In degrees.
inline float Gap(Quat a, Quat b) { return Angle(a, b); }
// Of the channel that differs most.
inline float Gap(Color a, Color b) {
    return std::max({Gap(a.r, b.r), Gap(a.g, b.g), Gap(a.b, b.b), Gap(a.a, b.a)});
}

// One frame of an ease, for loops that move several things together. True once the value has arrived.
template <class T>
bool Approach(T& value, std::type_identity_t<T> target, Pace pace, float tolerance = kEaseTolerance) {
    const bool arrived = Gap(value, target) <= tolerance;
    value = arrived ? target : Lerp(value, target, pace.Share());
    return arrived;
}

// The value must outlive the routine, as a member of the component that runs it does.
template <class T>
Routine Ease(T& value, std::type_identity_t<T> target, Pace pace, float tolerance = kEaseTolerance) {
    while (!Approach(value, target, pace, tolerance)) co_await FrameEnd();
}

// A field of another component.
template <class Subject, class Owner, class T>
Routine Ease(Ref<Subject> subject, T Owner::*field, std::type_identity_t<T> target, Pace pace,
             float tolerance = kEaseTolerance) {
    while (subject && !Approach((*subject).*field, target, pace, tolerance)) co_await FrameEnd();
}

// What a getter and a setter give access to: `Ease(Knob, &Object::LocalScale, &Object::SetLocalScale, ...)`.
template <class Subject, class Owner, class T>
Routine Ease(Ref<Subject> subject, T (Owner::*get)() const, void (Owner::*set)(T),
             std::type_identity_t<T> target, Pace pace, float tolerance = kEaseTolerance) {
    while (subject) {
        T value = ((*subject).*get)();
        const bool arrived = Approach(value, target, pace, tolerance);
        ((*subject).*set)(value);
        if (arrived) co_return;
        co_await FrameEnd();
    }
}

// Hands each new value to `apply`, the exact target last.
template <class T, class Apply>
Routine EaseWith(T value, std::type_identity_t<T> target, Pace pace, Apply apply,
                 float tolerance = kEaseTolerance) {
    while (!Approach(value, target, pace, tolerance)) {
        apply(value);
        co_await FrameEnd();
    }
    apply(target);
}

// The colour of a renderer, an image or a text.
template <class Colored>
Routine TintTo(Ref<Colored> subject, Color color, Pace pace, float tolerance = kEaseTolerance) {
    return Ease(subject, &Colored::color, color, pace, tolerance);
}

// Its opacity alone.
template <class Colored>
Routine FadeTo(Ref<Colored> subject, float alpha, Pace pace, float tolerance = kEaseTolerance) {
    while (subject && !Approach(subject->color.a, alpha, pace, tolerance)) co_await FrameEnd();
}

}  // namespace game
