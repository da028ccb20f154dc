/*
 * Reads one track of a state into keys in order of time. Aim goes first, because whether the
 * target is a parameter or a field, and of which type, decides how ReadKey takes each value.
 * ReadTime brings the ways of writing a time down to seconds within the state's length.
 */
#include "engine/animation/track.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/data/values.h"

namespace engine::animation {
namespace {

// Sets what the track drives, and returns the type of its values.
const ValueType& Aim(Track& track, std::span<const Parameter> parameters) {
    std::string_view path = track.name.Text();
    if (path.ends_with('+') || path.ends_with('*')) {
        track.mode = path.ends_with('+') ? Track::Mode::Added : Track::Mode::Multiplied;
        path = Trim(path.substr(0, path.size() - 1));
    }
    // Parameters are looked up first, so one hides a field of the same name.
    track.parameter = FindNamed(parameters, path);
    if (track.parameter) {
        const Parameter& parameter = parameters[*track.parameter];
        // Int and flag parameters step from key to key instead of blending.
        track.blends = parameter.kind == Parameter::Kind::Float;
        return parameter.IsNumber() ? ValueTypeOf<float>() : ValueTypeOf<bool>();
    }
    if (!Contains(path, ".") && !DescriptionOf<Object>().FindField(path)) {
        track.name.Fail("'{}' is no setting of a state, no parameter, no behaviour and no field", path);
    }
    track.address = Address::Parse(path, track.name);
    const ValueType& type =
        track.field.emplace(*track.address.description, track.address.member, track.name).Type();
    track.blends = type.ChannelCount() > 0;
    return type;
}

Key ReadKey(const Track& track, const ValueType& type, float time, const Node& text, Ease usualEase) {
    // A value that can't blend is not searched for an ease, so its text stays whole.
    const auto [value, ease] = track.blends ? SplitEase(text, usualEase) : std::pair(text, Ease::Step);
    Key key{time, ease};
    if (track.blends && value.IsScalar() && value.Text() == "now") {
        // `found` marks, channel by channel, what comes from the value already there; `now` marks
        // them all.
        key.found = Vec4(1);
    } else if (track.parameter && type.ChannelCount() == 0) {
        key.value.x = value.Bool() ? 1 : 0;
    } else {
        key.boxed = type.Make();
        type.Read(key.boxed.get(), value, {});
        key.value = type.GetChannels(key.boxed.get());
        // As everywhere in data, [x, y] leaves z alone.
        if (type.ChannelCount() == 3 && value.IsList() && value.Items().size() == 2) key.found.z = 1;
    }
    return key;
}

}  // namespace

// With a length of 2, "50%" gives 1. Without a length only 0 and "end" pass, and both give 0.
float ReadTime(const Node& time, float length) {
    const std::string_view text = time.Text();
    if (text == "end") return length;
    const bool percent = text.ends_with('%');
    const auto number = ParseNumber<float>(text.substr(0, text.size() - percent));
    // Written this way round so that NaN is refused as well.
    if (!number || !(*number >= 0)) time.Expected("a time: seconds, a percentage or 'end'");
    if (percent && length == 0) time.Fail("a percentage needs the state to have a 'length'");
    const float seconds = percent ? *number / 100 * length : *number;
    if (seconds > length) time.Fail("{} is past the state's length of {}", text, length);
    return seconds;
}

Track Track::Read(const Node::Entry& entry, std::span<const Parameter> parameters, float length, Ease ease) {
    Track track{.name = entry.key};
    const ValueType& type = Aim(track, parameters);
    if (track.mode != Mode::Absolute && (!track.blends || track.parameter)) {
        entry.key.Fail("+ and * are for fields that hold a number, a vector or a colour");
    }

    if (entry.value.IsMap()) {
        for (const auto& [time, value] : entry.value.Entries()) {
            track.keys.push_back(ReadKey(track, type, ReadTime(time, length), value, ease));
        }
        if (track.keys.empty()) entry.key.Fail("a track needs a key");
        // Keys may be written in any order. Two at the same moment, such as "50%" and "1" in a
        // length of 2, keep the order they were written in.
        std::ranges::stable_sort(track.keys, {}, &Key::time);
    } else {
        const auto values = entry.value.IsScalar() ? SplitText(entry.value, " > ") : std::vector{entry.value};
        if (values.size() > 1 && length == 0) entry.key.Fail("'a > b' needs the state to have a 'length'");
        for (size_t i = 0; i < values.size(); ++i) {
            // 'a > b > c' over a length of 2 puts keys at 0, 1 and 2. The first share is fixed at
            // 0, as a single value would divide by 0.
            const float share = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(values.size() - 1);
            track.keys.push_back(ReadKey(track, type, share * length, values[i], ease));
        }
    }
    // A lone later key gets one before it made of found values, so there is something to blend
    // from.
    if (track.blends && track.keys.size() == 1 && track.keys[0].time > 0) {
        track.keys.insert(track.keys.begin(), Key{.found = Vec4(1)});
    }
    return track;
}

}  // namespace engine::animation
