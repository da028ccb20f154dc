/*
 * Parks suspended coroutines in one queue per moment of the frame and resumes them from there.
 * Prepare ties a routine to its state, Begin runs it to its first wait, await_suspend queues the
 * state again, and Resume later runs the entries that are due. A queue entry shares ownership of
 * the state, while the promise points back with a raw pointer.
 */
#include "engine/time/scheduler.h"

#include "engine/time/time.h"

namespace engine {

void RoutineState::Stop() {
    running = false;
    // A coroutine frame must not be destroyed while it runs, so an executing routine keeps its
    // frame until Run calls Stop again.
    if (!executing) routine = {};
}

bool RoutineHandle::IsRunning() const { return state_ && state_->running; }

void RoutineHandle::Stop() const {
    if (state_) state_->Stop();
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.resumeAt = frame;
    state.wait = this;
    state.askedInFrame = Time::Frame();
    Shared<Scheduler>().Enqueue(state, moment_);
}

// Frame lengths are floats, so a wait of a whole number of frames may otherwise miss by a rounding.
constexpr double kDeadlineSlack = 1e-6;

TimedWait::TimedWait(const double& clock, float seconds)
    : Wait(Moment::Frame), clock_(&clock), deadline_(clock + seconds - kDeadlineSlack) {}

Seconds::Seconds(float seconds) : TimedWait(Shared<Timeline>().now, seconds) {}

RealSeconds::RealSeconds(float seconds) : TimedWait(Shared<Timeline>().unscaledNow, seconds) {}

RoutineHandle Scheduler::Prepare(Routine routine, std::string_view name) {
    const auto state = std::make_shared<RoutineState>();
    routine.frame_.promise().state = state.get();
    state->resumeAt = routine.frame_;
    state->routine = std::move(routine);
    state->name = name;
    RoutineHandle handle;
    handle.state_ = state;
    return handle;
}

void Scheduler::Enqueue(RoutineState& state, Moment moment) {
    queues_[static_cast<size_t>(moment)].push_back(state.shared_from_this());
}

void Scheduler::Resume(Moment moment) {
    Queue& queue = queues_[static_cast<size_t>(moment)];
    // The count is taken up front, so a routine that queues itself again while running waits for
    // the next call.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        if (!queue[i]->running) {
            queue[i].reset();
        } else if (IsDue(*queue[i], moment)) {
            // Moved out first, as Run may push to this queue and reallocate it.
            const auto state = std::move(queue[i]);
            Run(*state);
        }
    }
    std::erase(queue, nullptr);
}

bool Scheduler::IsDue(const RoutineState& state, Moment moment) {
    return moment != Moment::Frame || (state.askedInFrame < Time::Frame() && state.wait->IsOver());
}

void Scheduler::Run(RoutineState& state) {
    state.executing = true;
    state.resumeAt.resume();
    state.executing = false;
    if (!state.running || state.routine.frame_.done()) state.Stop();
}

}  // namespace engine
