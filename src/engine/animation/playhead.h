// Where one layer of a running machine stands. Time moves from one moment that matters to the next (an
// event, the clip's end), posing at each, so a long frame does all that many short ones would. Hooks and
// behaviours may do anything to the animator meanwhile; nothing is assumed to have survived a call.
#pragma once

#include "engine/animation/bound_state.h"

namespace engine::animation {

class Playhead {
public:
    Playhead(const Layer& layer, const Scope& scope);

    std::span<BoundState> States() { return states_; }
    std::optional<size_t> FindState(std::string_view name) const { return FindNamed(layer_->states, name); }
    std::string_view StateName() const { return Current().state->name; }
    float NormalisedTime() const;

    void Reset();
    void Enter(Player& player, Animator& animator, size_t state, float fade = 0);
    void Seek(Player& player, Animator& animator, float normalisedTime);
    void Advance(Player& player, Animator& animator, double seconds);
    // Lets each any-state transition whose condition has lapsed be taken again.
    void Rearm(std::span<const double> values);

private:
    const BoundState& Current() const { return states_[current_]; }
    void StartIfNeeded(Player& player, Animator& animator);
    void ReportCircling(const Animator& animator);
    const Action* TakeDueEvent();
    void Pose(Player& player);
    bool TakeTransition(Player& player, Animator& animator);
    bool StartNextLap();
    // Returns what is left of `seconds` at the next moment that matters.
    double MoveOn(double seconds, double rate);
    // What is left of `seconds` once the whole laps in it are counted as run.
    double SkipWholeLaps(double seconds, double rate);
    void JumpTo(double elapsed);
    double Elapsed() const { return laps_ * Current().length + time_; }

    const Layer* layer_;
    std::vector<BoundState> states_;
    // For each any-state transition: taken, and its condition has held ever since.
    std::vector<bool> spent_;

    size_t current_;
    bool started_ = false;
    bool posed_ = false;
    bool reportedCircling_ = false;
    double laps_ = 0;
    // Within the lap; in a clip that does not loop it runs on past the end.
    double time_ = 0;
    size_t nextEvent_ = 0;
    float fade_ = 0;
};

}  // namespace engine::animation
