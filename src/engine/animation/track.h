// The keys of one animated value. A track knows its target only by address, so all the animators that
// run a machine share it; each binds it to its own objects as Channels.
#pragma once

#include <optional>

#include "engine/animation/easing.h"
#include "engine/animation/parameters.h"
#include "engine/data/address.h"
#include "engine/data/field_path.h"

namespace engine::animation {

// Seconds, or else `40%` or `end` of a clip of this length.
float ReadTime(const Node& time, float length);

struct Key {
    float time = 0;
    // How the value arrives here.
    Ease ease = Ease::Linear;
    Vec4 value{0};
    // 1 in the channels that take what the target held when the state began, in place of `value`.
    Vec4 found{0};
    // In place of `value`, for a type without channels.
    std::shared_ptr<void> boxed;
};

struct Track {
    // How keys relate to the value that the target had before it was ever animated.
    enum class Mode { Absolute, Added, Multiplied };

    Node name;
    // Either a parameter, or a field at an address.
    std::optional<size_t> parameter;
    Address address;
    std::optional<FieldPath> field;

    Mode mode = Mode::Absolute;
    // If not, each key is set when its time comes.
    bool blends = false;
    bool reversed = false;
    // Seconds between the targets of a wildcard.
    float stagger = 0;
    std::vector<Key> keys;

    static Track Read(const Node::Entry& entry, std::span<const Parameter> parameters, float length,
                      Ease ease);
};

}  // namespace engine::animation
