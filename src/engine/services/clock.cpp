/*
 * Simulates a clock on the engine's timeline, converts dates to and from text, and adds up
 * stopwatch spans. Local time is a movable start plus the steady seconds. Stopwatches read only
 * the steady seconds, so setting the calendar does not disturb them.
 */
#include "engine/services/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "engine/time/time.h"

namespace engine {

namespace chrono = std::chrono;

DateTime Clock::LocalTime() const {
    // DateTime counts whole milliseconds, so 1.2346 seconds after 09:00:00 becomes 09:00:01.235.
    return start_ + chrono::round<chrono::milliseconds>(chrono::duration<double>(SteadySeconds()));
}

double Clock::SteadySeconds() const { return Shared<Timeline>().unscaledNow; }

std::optional<DateTime> Calendar::Date(int year, int month, int day) {
    // The standard types wrap what is out of their range instead of refusing it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
    const auto date = chrono::year(year) / month / day;
    // Catches days that a month lacks: 2030/2/30 passes the ranges above and is refused here.
    if (!date.ok()) return {};
    return chrono::local_days(date);
}

std::string Calendar::Format(DateTime moment) {
    // Floor rounds down for moments before 1970 as well, so the time of day is not negative.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
    // Each entry lists the characters allowed before the field of the same index; the first field
    // has none.
    constexpr std::array<std::string_view, 6> kSeparatorsBefore = {"", "/-", "/-", " ", ":", ":"};
    std::array<unsigned short, 6> fields = {};
    size_t count = 0;
    for (; count < fields.size() && !text.empty(); ++count) {
        if (count > 0) {
            if (kSeparatorsBefore[count].find(text.front()) == std::string_view::npos) return {};
            text.remove_prefix(1);
        }
        // For an unsigned field this accepts no sign or leading space, and a number too large is
        // an error, so -1 and 70000 are refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[count]);
        if (error != std::errc()) return {};
        text.remove_prefix(end - text.data());
    }
    const auto [year, month, day, hour, minute, second] = fields;
    const auto date = Date(year, month, day);
    // 2030/03/01 fills three fields and means midnight; 2030/03/01 09:00 fills five and is
    // refused, as is any text left over.
    const bool whole = text.empty() && (count == 3 || count == 6);
    if (!whole || !date || hour > 23 || minute > 59 || second > 59) return {};
    return *date + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

void Stopwatch::Start() {
    // A second Start keeps the first moment, so the time already running is not lost.
    if (!runningSince_) runningSince_ = Clock::Get().SteadySeconds();
}

void Stopwatch::Stop() {
    // Seconds must be read while runningSince_ is still set, or the current span would be missing.
    counted_ = Seconds();
    runningSince_.reset();
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::Seconds() const {
    return counted_ + (runningSince_ ? Clock::Get().SteadySeconds() - *runningSince_ : 0);
}

int Stopwatch::Milliseconds() const {
    // Held at the largest int, since casting a greater double would be undefined.
    return static_cast<int>(std::min<double>(Seconds() * 1000, std::numeric_limits<int>::max()));
}

}  // namespace engine
