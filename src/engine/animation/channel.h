// A track bound to one target. It writes only while the value is changing, and once when it settles,
// so that a finished clip costs nothing and leaves its target to other code.
#pragma once

#include "engine/animation/track.h"

namespace engine::animation {

class Player;

class Channel {
public:
    // A parameter's track has no target.
    Channel(const Track& track, const Entity* target, float delay)
        : track_(&track), target_(target), delay_(delay) {}

    float Delay() const { return delay_; }
    void Remap(const Counterparts& counterparts) { RemapReference(target_, counterparts); }

    // Notes the value that + and * tracks build on.
    void NoteRest(const Player& player) { rest_ = Current(player); }
    // Notes the value that `now` and fades start from.
    void Begin(const Player& player);
    // `weight` is how far a fade has come.
    void Write(Player& player, float time, float length, bool loop, float weight);

private:
    static constexpr size_t kUnsettled = SIZE_MAX;

    Vec4 Current(const Player& player) const;
    Vec4 ValueOf(const Key& key) const;
    Vec4 Sample(size_t keysPassed, float time) const;
    Vec4 Faded(Vec4 value, float weight);
    void Store(Player& player, Vec4 value) const;
    void Store(Player& player, const Key& key) const;

    const Track* track_;
    AnyRef target_;
    float delay_;
    Vec4 rest_{0};
    Vec4 found_{0};
    // How many keys had passed when the value last came to rest.
    size_t settledAt_ = kUnsettled;
};

}  // namespace engine::animation
