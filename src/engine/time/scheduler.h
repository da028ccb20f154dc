#pragma once

#include <array>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine routine;
    std::string name;
    // The innermost suspended coroutine and what it waits for.
    std::coroutine_handle<> resumeAt;
    const Wait* wait = nullptr;
    int64_t askedInFrame = 0;
    bool running = true;
    bool executing = false;

    // One that is executing runs on to its next wait.
    void Stop();
};

// Resumes waiting routines at their moment of the frame, in the order they asked.
class Scheduler {
public:
    // Starting takes two calls so that the routine can already be stopped while it first runs.
    static RoutineHandle Prepare(Routine routine, std::string_view name);
    static void Begin(RoutineHandle handle) { Run(*handle.state_); }
    void Enqueue(RoutineState& state, Moment moment);
    void Resume(Moment moment);

private:
    using Queue = std::vector<std::shared_ptr<RoutineState>>;

    static void Run(RoutineState& state);
    static bool IsDue(const RoutineState& state, Moment moment);

    std::array<Queue, 3> queues_;
};

}  // namespace engine
