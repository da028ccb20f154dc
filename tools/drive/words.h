#pragma once

#include <deque>
#include <optional>
#include <string>

namespace drive {

// One line of a script, eaten from either end. Double quotes keep blanks inside a word, and a word that
// starts with # begins a comment. Asking for what is not there is a Failure that says what was expected.
class Words {
public:
    explicit Words(const std::string& line);

    bool Empty() const { return words_.empty(); }
    void ExpectEnd() const;

    std::string Next(std::string_view what);
    std::string Last(std::string_view what);
    // All that is left, as one name.
    std::string Rest(std::string_view what);

    float Number(std::string_view what, float least, float most);
    float Seconds();
    // A number that ends the line, unless it is all that is left.
    std::optional<float> TrailingSeconds();

private:
    std::deque<std::string> words_;
};

}  // namespace drive
