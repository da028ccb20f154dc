/*
 * The constructor splits the line once into a deque, and each call that reads takes its words off
 * it, so the order of calls decides who gets which word.
 */
#include "drive/words.h"

#include <iomanip>
#include <sstream>

#include "engine/base/strings.h"
#include "hand/failure.h"

namespace drive {
namespace {

constexpr float kLongestWait = 24 * 60 * 60;

}  // namespace

Words::Words(const std::string& line) {
    std::istringstream in(line);
    // Blanks are skipped before the peek, so # counts only where a word starts: a#b stays one
    // word.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words_.push_back(word);
}

void Words::ExpectEnd() const {
    if (!Empty()) throw Failure("unexpected '{}'", words_.front());
}

std::string Words::Next(std::string_view what) {
    if (Empty()) throw Failure("expected {}", what);
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string Words::Last(std::string_view what) {
    // Turns [a b 5] into [5 a b], so that Next takes the last word.
    if (!Empty()) std::ranges::rotate(words_, words_.end() - 1);
    return Next(what);
}

std::string Words::Rest(std::string_view what) {
    std::string name = Next(what);
    while (!Empty()) name += " " + Next(what);
    return name;
}

float Words::Number(std::string_view what, float least, float most) {
    const std::string word = Next(what);
    const auto number = engine::ParseNumber<float>(word);
    // A NaN fails both comparisons and is refused.
    if (number && *number >= least && *number <= most) return *number;
    throw Failure("expected {} from {:.0f} to {:.0f}, not '{}'", what, least, most, word);
}

float Words::Seconds() { return Number("seconds", 0, kLongestWait); }

std::optional<float> Words::TrailingSeconds() {
    if (words_.size() < 2 || !engine::ParseNumber<float>(words_.back())) return {};
    // A one-word line of its own lets Seconds check the range.
    return Words(Last("seconds")).Seconds();
}

}  // namespace drive
