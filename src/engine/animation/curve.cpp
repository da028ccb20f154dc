/*
 * Reads a curve's keys from data into points sorted by time, then finds the two points around a
 * given time and eases between them.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/maths/maths.h"

namespace engine {

Curve Curve::FromData(const Node& node) {
    Curve curve;
    for (const auto& [key, value] : node.Entries()) {
        if (key.Text() == "loop") {
            curve.loop_ = value.Bool();
        } else {
            const auto [number, ease] = SplitEase(value, Ease::Linear);
            curve.points_.push_back({key.Float(), number.Float(), ease});
        }
    }
    std::ranges::stable_sort(curve.points_, {}, &Point::time);
    if (curve.loop_ && (!curve || curve.points_.back().time <= 0)) node.Fail("a loop needs a key after 0");
    return curve;
}

float Curve::Evaluate(float time) const {
    if (points_.empty()) return 0;
    // FromData has made sure that a loop's last time is above 0, so it can serve as the period.
    if (loop_) time = Repeat(time, points_.back().time);
    const auto to = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (to == points_.begin()) return to->value;
    const auto from = to - 1;
    if (to == points_.end()) return from->value;
    // For `{0: 0, 0.1: 1 out}`, a time of 0.05 is halfway, which `out` turns into 0.75.
    return std::lerp(from->value, to->value, Eased(to->ease, InverseLerp(from->time, to->time, time)));
}

}  // namespace engine
