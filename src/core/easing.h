#pragma once

// The game's one way of moving a value toward a target: each frame closes a share of the gap until the value
// is within a tolerance. Start these routines, or await them from your own:
//
//     co_await FadeTo(Glow, 0, 2);                                  // opacity, at 2 gaps a second
//     Restart(IEVolume, Ease(Source, &AudioSource::volume, 1, Pace::Real(10)));
//     co_await Ease(Angle, 0, 5, Ends::Snap(0.1f));                 // set to 0 once within 0.1
//     co_await FadeTo(Glow, 0, 3, Ends::Within(0.1f));              // left where it is once within 0.1
//     co_await EaseWith(pitch, 1, 3, [this](float p) { SetPitch(p); });
//
// By default the value is set exactly once within the tolerance, arrival is tested before each step, and the
// first step is taken at once, the later ones at frame ends; `Ends` says otherwise. A routine whose subject
// is missing or destroyed just ends.

#include <optional>
#include <type_traits>

#include "core/game.h"

namespace game {

inline constexpr float kEaseTolerance = 0.01f;
// Closer than this, two values count as equal.
inline constexpr float kAlmostEqual = 1e-5f;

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

// When an ease stops and how it starts. A tolerance is always named, so that it cannot pass for a rate.
class Ends {
public:
    constexpr Ends() = default;
    // Once within the tolerance the value is set to the target.
    static constexpr Ends Snap(float tolerance = kEaseTolerance) { return Ends(tolerance); }
    // Once within the tolerance the value is left where it is.
    static constexpr Ends Within(float tolerance) {
        Ends ends(tolerance);
        ends.snaps_ = false;
        return ends;
    }

    // Arrival is tested after each step, so the last step and what follows the ease share a frame.
    constexpr Ends AfterStep() const { return With(&Ends::afterStep_); }
    // The first step waits for the end of the frame.
    constexpr Ends FromFrameEnd() const { return With(&Ends::fromFrameEnd_); }
    // Of a colour, only the opacity counts toward arrival; all four channels still move.
    constexpr Ends OnAlpha() const { return With(&Ends::onAlpha_); }
    // Of a number, one that already stands beyond the target, above it or below it, has arrived too.
    constexpr Ends Rising() const { return With(&Ends::rising_); }
    constexpr Ends Falling() const { return With(&Ends::falling_); }

    float Tolerance() const { return tolerance_; }
    bool Snaps() const { return snaps_; }
    bool TestsAfterStep() const { return afterStep_; }
    bool StartsAtFrameEnd() const { return fromFrameEnd_; }
    bool OnAlphaOnly() const { return onAlpha_; }
    bool OnlyRises() const { return rising_; }
    bool OnlyFalls() const { return falling_; }

private:
    constexpr explicit Ends(float tolerance) : tolerance_(tolerance) {}
    constexpr Ends With(bool Ends::*flag) const {
        Ends ends = *this;
        ends.*flag = true;
        return ends;
    }

    float tolerance_ = kEaseTolerance;
    bool snaps_ = true, afterStep_ = false, fromFrameEnd_ = false, onAlpha_ = false;
    bool rising_ = false, falling_ = false;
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

template <class T>
bool Arrived(const T& value, const T& target, Ends ends) {
    if constexpr (std::is_same_v<T, Color>) {
        if (ends.OnAlphaOnly()) return Gap(value.a, target.a) <= ends.Tolerance();
    }
    if constexpr (std::is_same_v<T, float>) {
        if (ends.OnlyRises()) return value >= target - ends.Tolerance();
        if (ends.OnlyFalls()) return value <= target + ends.Tolerance();
    }
    return Gap(value, target) <= ends.Tolerance();
}

// One frame of an ease, for loops that move several things together; when to start is theirs. True once the
// value has arrived.
template <class T>
bool Approach(T& value, std::type_identity_t<T> target, Pace pace, Ends ends = {}) {
    bool arrived = !ends.TestsAfterStep() && Arrived(value, target, ends);
    if (!arrived) {
        value = Lerp(value, target, pace.Share());
        arrived = ends.TestsAfterStep() && Arrived(value, target, ends);
    }
    if (arrived && ends.Snaps()) value = target;
    return arrived;
}

// The loop of every ease: `arrived` tests, and lands a snapping ease; `step` closes a share of the gap.
template <class Test, class Step>
Routine Steps(Ends ends, Test arrived, Step step) {
    if (!ends.TestsAfterStep()) {
        if (ends.StartsAtFrameEnd()) co_await FrameEnd();
        while (!arrived()) {
            step();
            co_await FrameEnd();
        }
        co_return;
    }
    if (ends.StartsAtFrameEnd()) {
        if (arrived()) co_return;
        co_await FrameEnd();
    }
    for (step(); !arrived(); step()) co_await FrameEnd();
}

// One value. `get` gives it, or nothing once its subject is gone.
template <class T, class Get, class Set>
Routine Steps(T target, Pace pace, Ends ends, Get get, Set set) {
    co_await Steps(
        ends,
        [&] {
            const std::optional<T> value = get();
            if (!value) return true;
            if (!Arrived(*value, target, ends)) return false;
            if (ends.Snaps()) set(target);
            return true;
        },
        [&] {
            if (const std::optional<T> value = get()) set(Lerp(*value, target, pace.Share()));
        });
}

// The value must outlive the routine, as a member of the component that runs it does.
template <class T>
Routine Ease(T& value, std::type_identity_t<T> target, Pace pace, Ends ends = {}) {
    return Steps<T>(
        target, pace, ends, [&value] { return std::optional<T>(value); }, [&value](T now) { value = now; });
}

// A field of another component.
template <class Subject, class Owner, class T>
Routine Ease(Ref<Subject> subject, T Owner::*field, std::type_identity_t<T> target, Pace pace,
             Ends ends = {}) {
    return Steps<T>(
        target, pace, ends,
        [subject, field] { return subject ? std::optional<T>((*subject).*field) : std::nullopt; },
        [subject, field](T now) { (*subject).*field = now; });
}

// What a getter and a setter give access to: `Ease(Knob, &Object::LocalScale, &Object::SetLocalScale, ...)`.
template <class Subject, class Owner, class T>
Routine Ease(Ref<Subject> subject, T (Owner::*get)() const, void (Owner::*set)(T),
             std::type_identity_t<T> target, Pace pace, Ends ends = {}) {
    return Steps<T>(
        target, pace, ends,
        [subject, get] { return subject ? std::optional<T>(((*subject).*get)()) : std::nullopt; },
        [subject, set](T now) { ((*subject).*set)(now); });
}

// What two free functions give access to: `Ease(&Time::Scale, &Time::SetScale, 0, ...)`.
template <class T>
Routine Ease(T (*get)(), void (*set)(T), std::type_identity_t<T> target, Pace pace, Ends ends = {}) {
    return Steps<T>(
        target, pace, ends, [get] { return std::optional<T>(get()); }, set);
}

// Hands each new value to `apply`; a snapping ease hands over the exact target last.
template <class T, class Apply>
Routine EaseWith(T value, std::type_identity_t<T> target, Pace pace, Apply apply, Ends ends = {}) {
    co_await Steps<T>(
        target, pace, ends, [&value] { return std::optional<T>(value); },
        [&value, &apply](T now) {
            value = now;
            apply(now);
        });
}

// The colour of a renderer, an image or a text.
template <class Colored>
Routine TintTo(Ref<Colored> subject, Color color, Pace pace, Ends ends = {}) {
    return Ease(subject, &Colored::color, color, pace, ends);
}

// Its opacity alone.
template <class Colored>
Routine FadeTo(Ref<Colored> subject, float alpha, Pace pace, Ends ends = {}) {
    return Steps<float>(
        alpha, pace, ends,
        [subject] { return subject ? std::optional<float>(subject->color.a) : std::nullopt; },
        [subject](float now) { subject->color.a = now; });
}

// Two opacities that move together while neither has arrived.
template <class A, class B>
Routine FadeTogether(Ref<A> a, float alphaA, Ref<B> b, float alphaB, Pace pace, Ends ends) {
    co_await Steps(
        ends,
        [&] {
            if (!a || !b) return true;
            if (!Arrived(a->color.a, alphaA, ends) && !Arrived(b->color.a, alphaB, ends)) return false;
            if (ends.Snaps()) {
                a->color.a = alphaA;
                b->color.a = alphaB;
            }
            return true;
        },
        [&] {
            if (!a || !b) return;
            a->color.a = Lerp(a->color.a, alphaA, pace.Share());
            b->color.a = Lerp(b->color.a, alphaB, pace.Share());
        });
}

}  // namespace game
