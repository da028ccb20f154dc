/*
 * Works out a track's value at a given time and stores it in a parameter or in a field of the
 * target. NoteRest and Begin must come before Write, which builds on the values they note. Write
 * turns the state's time into the track's own, counts the keys passed, and then either blends
 * between keys and fades, or assigns a key's value whole.
 */
#include "engine/animation/channel.h"

#include <algorithm>

#include "engine/animation/player.h"
#include "engine/base/strings.h"

namespace engine::animation {

void Channel::Begin(const Player& player) {
    found_ = Current(player);
    // Forgetting the settled count makes the next Write store its value even if no further key has
    // passed.
    settledAt_ = kUnsettled;
}

void Channel::Write(Player& player, float time, float length, bool loop, float weight) {
    const bool ended = time >= length;
    time = (track_->reversed ? length - time : time) - delay_;
    // Early in a loop a delayed target's time is below zero, so it is wrapped back into the clip.
    if (loop && delay_ > 0) time = Repeat(time, length);
    // Taking the delay off again must not leave the last key a rounding error away.
    if (ended && !loop && !track_->reversed) time = kInfinity;

    const auto& keys = track_->keys;
    // A key exactly at the time counts as passed: with keys at 0, 0.5 and 1, a time of 0.5 gives
    // 2.
    const size_t passed = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    // Before the first key and after the last the value stands still, unless a fade is under way.
    // A track that does not blend never counts as moving, so it stores once each time the count
    // changes.
    const bool moving = track_->blends && (weight < 1 || (passed > 0 && passed < keys.size()));
    if (!moving && passed == settledAt_) return;
    settledAt_ = moving ? kUnsettled : passed;
    if (track_->blends) {
        Store(player, Faded(Sample(passed, time), weight));
    } else if (passed > 0) {
        Store(player, keys[passed - 1]);
    }
}

Vec4 Channel::Current(const Player& player) const {
    if (track_->parameter) return Vec4(static_cast<float>(player.Get(*track_->parameter)));
    return track_->blends && target_ ? track_->field->GetChannels(target_.GetEntity()) : Vec4(0);
}

Vec4 Channel::ValueOf(const Key& key) const {
    Vec4 value = key.value;
    if (track_->mode == Track::Mode::Added) value += rest_;
    if (track_->mode == Track::Mode::Multiplied) value *= rest_;
    // Components marked as found take the value noted by Begin in place of the key's, one by one.
    return glm::mix(value, found_, glm::bvec4(key.found));
}

Vec4 Channel::Sample(size_t keysPassed, float time) const {
    const auto& keys = track_->keys;
    if (keysPassed == 0) return ValueOf(keys.front());
    if (keysPassed == keys.size()) return ValueOf(keys.back());
    const Key& from = keys[keysPassed - 1];
    const Key& to = keys[keysPassed];
    const Vec4 start = ValueOf(from);
    // The ease belongs to the key being approached. With linear keys 0 at time 0 and 10 at time 2,
    // a time of 0.5 gives 2.5.
    return start + (ValueOf(to) - start) * Eased(to.ease, InverseLerp(from.time, to.time, time));
}

Vec4 Channel::Faded(Vec4 value, float weight) {
    if (weight >= 1) return value;
    // A fade out of a spin turns the short way instead of unwinding it.
    if (weight == 0 && Split(track_->address.member, '.').first == "rotation") {
        // The adjusted start stays in found_, so the later steps of the fade use it too.
        for (int axis = 0; axis < 3; ++axis)
            found_[axis] = value[axis] + DeltaAngle(value[axis], found_[axis]);
    }
    return Lerp(found_, value, Eased(Ease::Smooth, weight));
}

void Channel::Store(Player& player, Vec4 value) const {
    if (track_->parameter) player.Set(*track_->parameter, value.x);
    if (target_) track_->field->SetChannels(target_.GetEntity(), value);
}

void Channel::Store(Player& player, const Key& key) const {
    if (!target_) return Store(player, key.value);
    const FieldPath& field = *track_->field;
    field.Write(target_.GetEntity(), [&](void* value) { field.Type().Assign(value, key.boxed.get()); });
}

}  // namespace engine::animation
