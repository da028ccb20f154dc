// The wall clock, which the time scale does not touch: the local date and time, and stopwatches.
// The plain form is simulated. It starts on a fixed morning and moves with the engine's frames, so
// a seed and the inputs still fix a run.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/service.h"

namespace engine {

// Local time, to be used with the standard calendar: `Calendar::Now() + std::chrono::hours(24)`.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class Clock : public Service<Clock> {
public:
    virtual DateTime LocalTime() const;
    // Seconds since some fixed moment; never goes back.
    virtual double SteadySeconds() const;

    // Moves the simulated calendar, forward or back; it runs on from there.
    void SetLocalTime(DateTime now) { start_ += now - LocalTime(); }

private:
    DateTime start_ = std::chrono::local_days(std::chrono::year(2030) / 3 / 1) + std::chrono::hours(9);
};

struct Calendar {
    static DateTime Now() { return Clock::Get().LocalTime(); }
    // The midnight that begins that day, if there is such a day.
    static std::optional<DateTime> Date(int year, int month, int day);

    // "2030/03/01 09:00:00", in every locale.
    static std::string Format(DateTime moment);
    // Reads what `Format` writes. The time may be left out, and the date may use dashes.
    static std::optional<DateTime> Parse(std::string_view text);
};

// Adds up the real time between each `Start` and `Stop`.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart();

    double Seconds() const;
    int Milliseconds() const;

private:
    double counted_ = 0;
    std::optional<double> runningSince_;
};

}  // namespace engine
