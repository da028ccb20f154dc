/*
 * Keeps count of days since release and first run, of time played, and of a video allowance that
 * refills at noon. The first instance outlives its scene; its StartUp waits for the release date,
 * then Init sends the session's properties and restores the allowance. Going to the background or
 * quitting runs Quit, which stores the moment and any running countdown and books the time played.
 */
#include "services/some_class.h"

#include "core/progress/load_save.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kFirstDay = "FirstDay";
constexpr std::string_view kQuitTime = "QuitTime";
constexpr std::string_view kQuitTimerSecondsLeft = "QuitTimerSecondsLeft";
constexpr std::string_view kRewardedVideoLeft = "RewardedVideoLeft";

// Cut towards zero: 47 hours make 1 day, and a moment a few hours ahead makes 0.
template <class Unit>
int WholeSince(DateTime moment) {
    return static_cast<int>(chrono::duration_cast<Unit>(Calendar::Now() - moment).count());
}

DateTime NoonAfter(DateTime moment) {
    constexpr chrono::hours kHalfDay(12);
    // The first noon strictly after the moment. 10:00 moves to 22:00, falls back to midnight and
    // gives noon the same day; 12:00 moves to midnight and gives noon the day after.
    return chrono::floor<chrono::days>(moment + kHalfDay) + kHalfDay;
}

std::optional<DateTime> StoredDate(std::string_view key) {
    return Calendar::Parse(Preferences::GetString(key));
}
void StoreNow(std::string_view key) { Preferences::SetString(key, Calendar::Format(Calendar::Now())); }

const Registered<SomeClass> types;

}  // namespace

void SomeClass::Describe(Schema<SomeClass>& s) {
    s.Field("dateOfRelease", &SomeClass::dateOfRelease);
    s.Field("rewardedVideoCount", &SomeClass::rewardedVideoCount);
    s.Field("rewardedTimerSeconds", &SomeClass::rewardedTimerSeconds);
}

void SomeClass::OnCreate() {
    // Its scene has been loaded again.
    if (Instance) return Self().Destroy();
    Instance = this;
    Self().Persist();
    SrartPlayedTime = Clock::Get().SteadySeconds();
    Analytics::Get().Start();
    Start(StartUp());
}

// Held for as long as the release date is empty, as scene data may fill it in later; one left out is none.
Routine SomeClass::StartUp() {
    while (dateOfRelease && dateOfRelease->empty()) co_await NextFrame();
    // An empty optional compares below 0, so neither a missing date nor one in the future is sent.
    if (const auto days = DaysSinceRelease(); days >= 0)
        Analytics::Get().SetUserPropertyOnce("cohort_day", *days);
    Init();
}

void SomeClass::Init() {
    if (!StoredDate(kFirstDay)) StoreNow(kFirstDay);
    const DateTime firstDay = StoredDate(kFirstDay).value_or(Calendar::Now());
    // Held at 0 in case the calendar was set back before the first day.
    Analytics::Get().SetUserProperty("played_days", std::max(WholeSince<chrono::days>(firstDay), 0));
    RestoreAllowance();
    Analytics::Get().AddToUserProperty("played_sessions", 1);
    Analytics::Get().Send("Start_Session");
}

std::optional<int> SomeClass::DaysSinceRelease() const {
    const std::optional<DateTime> release = Calendar::Parse(dateOfRelease.value_or(""));
    return release ? std::optional(WholeSince<chrono::days>(*release)) : std::nullopt;
}

void SomeClass::ResetCohortDay() {
    if (const auto days = DaysSinceRelease()) Analytics::Get().SetUserProperty("cohort_day", *days);
    Analytics::Get().SetUserProperty("played_time", 0);
}

// Measured on the clock that only runs on: the calendar may be set back, or forward by any span, as the
// game plays, and neither is play.
void SomeClass::AddPlayedTime() {
    const double played = isAway ? 0 : Clock::Get().SteadySeconds() - SrartPlayedTime;
    // Casting a double beyond the range of int is undefined, hence the limit before the cast.
    const int seconds = static_cast<int>(std::min<double>(played, std::numeric_limits<int>::max()));
    Analytics::Get().AddToUserProperty("played_time", seconds);
    LoadSave::AddInt(Keys::kPlayedTime, seconds);
    SrartPlayedTime = Clock::Get().SteadySeconds();
}

void SomeClass::Quit() {
    StoreNow(kQuitTime);
    if (rewardedVideoTimerEnumerator.IsHeld())
        LoadSave::SaveInt(kQuitTimerSecondsLeft, rewardedTimerSecondsLeft);
    AddPlayedTime();
}

void SomeClass::OnQuit() { Quit(); }

void SomeClass::OnBackground(bool inBackground) {
    // Quit must run before isAway is set, or the time played up to now would count as 0. Once
    // away, a quit adds nothing, as that time is already booked.
    if (inBackground) Quit();
    isAway = inBackground;
    SrartPlayedTime = Clock::Get().SteadySeconds();
}

void SomeClass::RestoreAllowance() {
    noon = NoonAfter(Calendar::Now());
    rewardedVideoLeft = rewardedVideoCount;
    const std::optional<DateTime> left = StoredDate(kQuitTime);
    // Left at 13:00 on Monday, the allowance stands until noon on Tuesday: back at 11:00 the saved
    // count applies, back at 12:30 it is full.
    if (!left || Calendar::Now() > NoonAfter(*left)) return;
    rewardedVideoLeft = Preferences::GetInt(kRewardedVideoLeft, rewardedVideoCount);
    if (Preferences::Has(kQuitTimerSecondsLeft)) RestartTimer(LoadSave::LoadInt(kQuitTimerSecondsLeft));
}

chrono::milliseconds SomeClass::GetTimeLeftToRestart() {
    const chrono::milliseconds span = noon - Calendar::Now();
    if (span.count() < 0) {
        // Noon and count change before the event, so listeners read the full count and the next
        // call does not refill again.
        noon = NoonAfter(Calendar::Now());
        rewardedVideoLeft = rewardedVideoCount;
        RewardedCounterRestarted.Raise();
    }
    return span;
}

void SomeClass::RestartTimer(int seconds) { Restart(rewardedVideoTimerEnumerator, CountDown(seconds)); }

void SomeClass::StartTimer(int seconds) {
    // Leaves a running countdown alone, where RestartTimer would start it over.
    if (!rewardedVideoTimerEnumerator.IsHeld()) RestartTimer(seconds);
}

Routine SomeClass::CountDown(int seconds) {
    timerState = TimerState::started;
    // The count lives in a member so that Quit can save it midway; 0 or less ends at once.
    for (rewardedTimerSecondsLeft = seconds; rewardedTimerSecondsLeft > 0; --rewardedTimerSecondsLeft)
        co_await Seconds(1);
    timerState = TimerState::ended;
    RewardedTimerEnde.Raise();
}

}  // namespace game
