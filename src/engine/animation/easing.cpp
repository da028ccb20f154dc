/*
 * Shapes progress between two keys and reads the name of the shape from data. SplitEase separates
 * the name from a key's value with the help of FindEase, and Eased later applies the result.
 */
#include "engine/animation/easing.h"

#include "engine/base/strings.h"
#include "engine/maths/maths.h"

namespace engine {
namespace {

// A word's place in NamesOf becomes the enum value, `out` being number 2, so the names and the
// enumerators must stay in the same order.
std::optional<Ease> FindEase(std::string_view name) {
    int index = 0;
    for (std::string_view rest = NamesOf(Ease{}); !rest.empty(); rest = Split(rest, ' ').second, ++index) {
        if (Split(rest, ' ').first == name) return static_cast<Ease>(index);
    }
    return std::nullopt;
}

float Windup(float t) {
    constexpr float kPull = 1.7f;  // Dips a tenth below the start.
    return t * t * ((kPull + 1) * t - kPull);
}

// A swing of `halfTurns` that dies away by the end.
float Ringing(float t, float halfTurns) { return std::pow(1 - t, 3.0f) * std::cos(t * halfTurns * kPi); }

}  // namespace

float Eased(Ease ease, float t) {
    // Both ends are exact for every ease, whatever rounding the formulas bring. It also lets Step
    // jump to 1 once t gets there.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Smooth: return (1 - std::cos(t * kPi)) / 2;
        case Ease::Snap: return 1 - std::pow(1 - t, 5.0f);
        // Windup run backward from the end, so the dip below the start becomes an overshoot past
        // 1.
        case Ease::Back: return 1 - Windup(1 - t);
        case Ease::Windup: return Windup(t);
        case Ease::Elastic: return 1 - Ringing(t, 5.5f);
        // The absolute value folds the swing so that it never passes 1, and squaring t brings the
        // bounces closer together.
        case Ease::Bounce: return 1 - std::abs(Ringing(t * t, 3.5f));
        case Ease::Step: return 0;
    }
    return t;
}

std::pair<Node, Ease> SplitEase(const Node& value, Ease otherwise) {
    if (value.IsScalar()) {
        const std::string_view text = value.Text();
        const size_t space = text.rfind(' ');
        const auto ease = space == text.npos ? std::nullopt : FindEase(text.substr(space + 1));
        if (ease) return {value.WithText(std::string(Trim(text.substr(0, space)))), *ease};
    } else if (value.IsList() && value.Items().size() > 1 && value.Items().back().IsScalar()) {
        const auto items = value.Items();
        if (const auto ease = FindEase(items.back().Text())) {
            // `[3, out]` becomes the plain value 3, while `[0, 2, out]` stays a list, `[0, 2]`.
            return {items.size() == 2 ? items[0] : value.WithItems({items.begin(), items.end() - 1}), *ease};
        }
    }
    return {value, otherwise};
}

}  // namespace engine
