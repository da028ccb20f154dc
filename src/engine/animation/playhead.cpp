/*
 * Carries one layer through a frame. Each turn of Advance fires a due event, takes a transition or
 * starts a lap, and only when none of these is left does MoveOn spend time. Enter and JumpTo set
 * the clock, the next event and the pose flag that those steps share. The player's count of
 * interruptions ends the loop when a hook resets the run.
 */
#include "engine/animation/playhead.h"

#include "engine/animation/player.h"

namespace engine::animation {
namespace {

// States that hand over to each other in a circle get this many turns before the frame goes on.
constexpr int kMostTurnsAtOneMoment = 32;
// A loop run this many times in one frame skips the rest of the frame's whole laps, events and all: a fast
// speed on a short loop would otherwise hold the frame for ever.
constexpr int kMostLapsAtOnce = 8;
// Eighteen sixtieths should reach 0.3, however they round.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Playhead::Playhead(const Layer& layer, const Scope& scope)
    : layer_(&layer), spent_(layer.any.size()), current_(layer.start) {
    states_.reserve(layer.states.size());
    for (const State& state : layer.states) states_.emplace_back(state, scope);
}

// Counts whole laps too: two and a half laps give 2.5. A state without length counts as finished.
float Playhead::NormalisedTime() const {
    return Current().length > 0 ? static_cast<float>(Elapsed() / Current().length) : 1;
}

// The next event, the pose flag and the fade are left to Enter, which StartIfNeeded calls once
// `started_` is false.
void Playhead::Reset() {
    std::fill(spent_.begin(), spent_.end(), false);
    current_ = layer_->start;
    started_ = false;
    laps_ = time_ = 0;
}

void Playhead::Rearm(std::span<const double> values) {
    for (size_t i = 0; i < spent_.size(); ++i)
        spent_[i] = spent_[i] && layer_->any[i].condition.Holds(values);
}

void Playhead::Enter(Player& player, Animator& animator, size_t state, float fade) {
    // Null on the first entry, so no OnExit runs for a state that was never entered. A state that
    // enters itself gets both OnExit and OnEnter.
    const BoundState* left = std::exchange(started_, true) ? &Current() : nullptr;
    BoundState& entered = states_[state];
    current_ = state;
    laps_ = time_ = 0;
    nextEvent_ = 0;
    posed_ = false;
    // A clip ends on its exact last values, however long a fade was asked for.
    fade_ = entered.state->loop || entered.length == 0 ? fade : std::min(fade, entered.length);

    player.NoteRestOnce();
    for (Channel& channel : entered.channels) channel.Begin(player);
    // Behaviours come last: they may enter another state or reset the player, and nothing set here
    // may overwrite that.
    if (left) {
        for (const auto& behaviour : left->behaviours) behaviour->OnExit(animator);
    }
    for (const auto& behaviour : entered.behaviours) behaviour->OnEnter(animator);
}

void Playhead::StartIfNeeded(Player& player, Animator& animator) {
    if (started_) return;
    // The first state is not entered a second time because a transition also leads there.
    for (size_t i = 0; i < spent_.size(); ++i) {
        const Transition& transition = layer_->any[i];
        if (transition.to != layer_->start || !player.Meets(transition.condition)) continue;
        spent_[i] = true;
        player.UseTriggers(transition.condition);
    }
    Enter(player, animator, layer_->start);
}

void Playhead::Seek(Player& player, Animator& animator, float normalisedTime) {
    StartIfNeeded(player, animator);
    JumpTo(double{normalisedTime} * Current().length);
}

// In a loop of length 2, an elapsed 3 is lap 1 at time 1, and -0.5 is lap -1 at time 1.5. Without
// a loop, time stops at 0.
void Playhead::JumpTo(double elapsed) {
    const BoundState& bound = Current();
    laps_ = bound.state->loop ? std::floor(elapsed / bound.length) : 0;
    time_ = std::max(0.0, elapsed - laps_ * bound.length);
    // Passes over the events up to and including the new time without firing them.
    for (nextEvent_ = 0; TakeDueEvent();) continue;
    fade_ = 0;
    posed_ = false;
}

void Playhead::Advance(Player& player, Animator& animator, double seconds) {
    // Read before the first state is entered, as its OnEnter may already interrupt.
    const unsigned interruptions = player.Interruptions();
    const auto interrupted = [&] { return player.Interruptions() != interruptions; };
    StartIfNeeded(player, animator);
    for (int turns = 0, laps = 0; !interrupted(); ++turns) {
        // `turns` counts steps taken while time stands still, and goes back to 0 when it moves.
        // Giving up drops the rest of the frame.
        if (turns == kMostTurnsAtOneMoment) return ReportCircling(animator);
        // Taken first: an event still fires if the pose of its moment hides the object.
        const Action* event = TakeDueEvent();
        if (!posed_) Pose(player);
        if (event) (*event)();
        // Starts over after an event, so that others due at the same time fire before a transition
        // is looked for.
        if (event || interrupted() || TakeTransition(player, animator)) continue;

        const double rate = double{animator.speed} * Current().state->speed;
        // Comes after the transitions, so one that waits for `end` can leave a loop before its
        // time returns to 0.
        if (StartNextLap()) {
            if (++laps == kMostLapsAtOnce) seconds = SkipWholeLaps(seconds, rate);
            continue;
        }
        // Also stops at a speed of 0, before MoveOn divides by the rate.
        if (seconds * rate == 0 || !std::isfinite(seconds * rate)) return;
        seconds = MoveOn(seconds, rate);
        turns = 0;
    }
}

void Playhead::ReportCircling(const Animator& animator) {
    if (std::exchange(reportedCircling_, true)) return;
    Log("the animator of '{}' goes round in circles at '{}'", animator.Self().Path(), StateName());
}

const Action* Playhead::TakeDueEvent() {
    const BoundState& bound = Current();
    // An event at time 0 is due as soon as the state is entered. The index moves on before the
    // hook runs, so the hook can't meet the same event again.
    const bool due = nextEvent_ < bound.events.size() && bound.EventTime(nextEvent_) <= time_;
    return due ? &bound.events[nextEvent_++] : nullptr;
}

void Playhead::Pose(Player& player) {
    posed_ = true;
    BoundState& bound = states_[current_];
    const float time = std::min(static_cast<float>(time_), bound.length);
    // With a fade of 0.4, the weight at 0.1 is 0.25. Elapsed includes laps, so a fade can outlast
    // a short loop; afterwards the weight passes 1.
    const float weight = fade_ > 0 ? static_cast<float>(Elapsed() / fade_) : 1;
    for (Channel& channel : bound.channels)
        channel.Write(player, time, bound.length, bound.state->loop, weight);
}

bool Playhead::TakeTransition(Player& player, Animator& animator) {
    const auto take = [&](const Transition& transition) {
        player.UseTriggers(transition.condition);
        Enter(player, animator, transition.to, transition.fade);
        return true;
    };
    for (size_t i = 0; i < spent_.size(); ++i) {
        if (spent_[i] || !player.Meets(layer_->any[i].condition)) continue;
        // Marked before UseTriggers, which re-arms: a used trigger makes the condition lapse and
        // clears the mark, so the next firing is taken.
        spent_[i] = true;
        return take(layer_->any[i]);
    }
    const bool ended = time_ >= Current().length;
    for (const Transition& transition : Current().state->transitions) {
        if ((ended || !transition.condition.atEnd) && player.Meets(transition.condition))
            return take(transition);
    }
    return false;
}

bool Playhead::StartNextLap() {
    if (!Current().state->loop || time_ < Current().length) return false;
    ++laps_;
    time_ = 0;
    nextEvent_ = 0;
    posed_ = false;
    return true;
}

// Expects to be at the start of a lap. With 1.1 ahead and a length of 0.25, four laps are counted
// and 0.1 is left, divided by the rate to give seconds.
double Playhead::SkipWholeLaps(double seconds, double rate) {
    const double ahead = seconds * rate;
    const double length = Current().length;
    if (!(ahead > length) || !std::isfinite(ahead)) return seconds;
    laps_ += std::floor(ahead / length);
    return std::fmod(ahead, length) / rate;
}

double Playhead::MoveOn(double seconds, double rate) {
    const BoundState& bound = Current();
    const double reach = time_ + seconds * rate;
    // Running backwards takes the whole step in one jump, firing no events and ending any fade.
    if (reach < time_) {
        JumpTo(Elapsed() + seconds * rate);
        return 0;
    }
    // Once the end has been posed and the fade is over, the pose is kept and not written again.
    posed_ = time_ >= bound.length && time_ >= fade_;
    const double moment = nextEvent_ < bound.events.size() ? bound.EventTime(nextEvent_) : bound.length;
    const bool arrives = time_ < moment && reach + kTimeTolerance >= moment;
    time_ = arrives ? moment : reach;
    // From 0.2 at rate 2, 0.25 seconds reach 0.7; stopping at 0.3 leaves 0.4, or 0.2 seconds.
    // Arriving by tolerance can leave less than nothing, hence the floor of 0.
    return std::max(0.0, reach - time_) / rate;
}

}  // namespace engine::animation
