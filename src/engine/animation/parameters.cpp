/*
 * Turns the text of parameter defaults and conditions into data that can be tested by comparing
 * numbers. Condition::Read splits a text at its `or`s, then its `and`s, and each term other than
 * `end` becomes a Test that names its parameter by index. Holds therefore needs its values in the
 * same order as the parameters given to Read.
 */
#include "engine/animation/parameters.h"

#include <algorithm>
#include <cmath>

#include "engine/base/strings.h"

namespace engine::animation {
namespace {

size_t ParameterNamed(std::string_view name, std::span<const Parameter> parameters, const Node& where) {
    const auto index = FindNamed(parameters, name);
    if (!index) where.Fail("there is no parameter '{}'", name);
    return *index;
}

void AddFlagTest(Condition& condition, const Node& term, std::span<const Parameter> parameters) {
    std::string_view name = term.Text();
    const bool negated = name.starts_with("not ") || name.starts_with('!');
    // "not Hide" is cut at its space and "!Hide" after its sign; both leave "Hide".
    if (negated) name = Trim(name.substr(name.starts_with('!') ? 1 : name.find(' ')));
    const size_t index = ParameterNamed(name, parameters, term);
    if (parameters[index].IsNumber()) term.Fail("'{0}' is a number: compare it, as in '{0} == 1'", name);
    // A flag is kept as 0 or 1 and compared with 0, so `Hide` passes on greater and `not Hide` on
    // equal.
    condition.tests.push_back({index, 0, false, negated, !negated});
    // Only a trigger that is asked for gets used up by the transition; `not Fire` leaves it as it
    // is.
    if (parameters[index].kind == Parameter::Kind::Trigger && !negated) condition.triggers.push_back(index);
}

void AddComparison(Condition& condition, const Node& term, std::span<const Parameter> parameters) {
    constexpr std::string_view kSigns = "=!<>";
    constexpr std::string_view kOperators[] = {"==", "!=", "<", "<=", ">", ">="};
    const std::string_view text = term.Text();
    const size_t first = text.find_first_of(kSigns);
    // The sign runs from the first sign character to the last, so a second comparison in the same
    // term makes it match no operator and is refused.
    const size_t after = text.find_last_of(kSigns) + 1;
    const std::string_view sign = text.substr(first, after - first);
    if (std::ranges::count(kOperators, sign) == 0) term.Expected("a comparison by == != < <= > or >=");

    const size_t index = ParameterNamed(Trim(text.substr(0, first)), parameters, term);
    const Parameter& parameter = parameters[index];
    if (!parameter.IsNumber()) term.Fail("'{0}' is no number: write '{0}' or 'not {0}'", parameter.name);
    const Node number = term.WithText(std::string(Trim(text.substr(after))));
    const double operand = parameter.kind == Parameter::Kind::Int ? double(number.Int()) : number.Float();
    const bool unequal = sign == "!=";
    // "<=" sets less and equal, "!=" sets less and greater, and "==" sets equal alone.
    condition.tests.push_back({index, operand, unequal || sign[0] == '<', !unequal && sign.back() == '=',
                               unequal || sign[0] == '>'});
}

}  // namespace

Parameter Parameter::Read(const Node::Entry& entry) {
    const std::string& name = entry.key.Text();
    const std::string& text = entry.value.Text();
    if (text == "trigger") return {name, Kind::Trigger, 0};
    if (text == "true" || text == "false") return {name, Kind::Bool, text == "true" ? 1.0 : 0.0};
    // Int is tried before Float, because a whole number would pass as either.
    if (const auto whole = ParseNumber<int>(text)) return {name, Kind::Int, double(*whole)};
    if (!ParseNumber<float>(text)) entry.value.Expected("true, false, a number or 'trigger'");
    return {name, Kind::Float, entry.value.Float()};
}

// Flags become 0 or 1, and an Int rounds halves away from zero: 2.5 becomes 3.
double Parameter::Fit(double value) const {
    if (!IsNumber()) return value != 0;
    return kind == Kind::Int ? std::round(value) : value;
}

std::vector<Condition> Condition::Read(const Node& text, std::span<const Parameter> parameters) {
    std::vector<Condition> alternatives;
    for (const Node& alternative : SplitText(text, " or ")) {
        Condition& condition = alternatives.emplace_back();
        for (const Node& term : SplitText(alternative, " and ")) {
            // This adds no test, so a condition of `end` alone passes Holds at any time and the
            // caller must look at `atEnd`.
            if (term.Text() == "end") {
                condition.atEnd = true;
            } else if (term.Text().find_first_of("=<>") == std::string::npos) {
                AddFlagTest(condition, term, parameters);
            } else {
                AddComparison(condition, term, parameters);
            }
        }
    }
    return alternatives;
}

bool Condition::Holds(std::span<const double> values) const {
    return std::ranges::all_of(tests, [&](const Test& test) {
        const double value = values[test.parameter];
        return value < test.operand ? test.less : value > test.operand ? test.greater : test.equal;
    });
}

// Gives at least one piece, even for empty text. The separator must not be empty, since each turn
// moves on by its length.
std::vector<Node> SplitText(const Node& text, std::string_view separator) {
    std::vector<Node> pieces;
    for (std::string_view rest = text.Text();;) {
        const size_t at = rest.find(separator);
        pieces.push_back(text.WithText(std::string(Trim(rest.substr(0, at)))));
        if (at == rest.npos) return pieces;
        rest.remove_prefix(at + separator.size());
    }
}

}  // namespace engine::animation
