#pragma once

// A routine is a coroutine that a component runs across frames:
//
//     Routine Blink(float seconds) {   // arguments by value: the caller is gone after the first wait
//         Lamp->SetActive(true);
//         co_await Seconds(seconds);
//         co_await FadeOut();          // another routine, as part of this one
//     }
//
// Write routines as functions, never as lambdas with captures, which would dangle. Every wait but
// FrameEnd and NextStep lasts at least until the next frame.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    Frame await_suspend(Frame caller) {
        frame_.promise() = {caller.promise().state, caller};
        return frame_;
    }
    void await_resume() {}

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// Names a started routine. It stays held after the routine has ended or been stopped, until cleared.
class RoutineHandle {
public:
    bool IsHeld() const { return state_ != nullptr; }
    bool IsRunning() const;
    void Stop() const;
    void Clear() { state_.reset(); }

private:
    friend class Scheduler;
    friend class Component;

    std::shared_ptr<RoutineState> state_;
};

// When in a frame waiting routines are looked at.
enum class Moment { Step, Frame, FrameEnd };

class Wait {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    explicit Wait(Moment moment) : moment_(moment) {}
    ~Wait() = default;

private:
    friend class Scheduler;
    virtual bool IsOver() const { return true; }

    Moment moment_;
};

struct NextFrame final : Wait {
    NextFrame() : Wait(Moment::Frame) {}
};

struct NextStep final : Wait {
    NextStep() : Wait(Moment::Step) {}
};

// The end of this frame; asked for at the end of a frame, the end of the next.
struct FrameEnd final : Wait {
    FrameEnd() : Wait(Moment::FrameEnd) {}
};

class TimedWait : public Wait {
protected:
    TimedWait(const double& clock, float seconds);
    ~TimedWait() = default;

private:
    bool IsOver() const override { return *clock_ >= deadline_; }

    const double* clock_;
    double deadline_;
};

// Scaled seconds.
struct Seconds final : TimedWait {
    explicit Seconds(float seconds);
};

struct RealSeconds final : TimedWait {
    explicit RealSeconds(float seconds);
};

template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : Wait(Moment::Frame), condition_(std::move(condition)) {}

private:
    bool IsOver() const override { return static_cast<bool>(condition_()); }

    Condition condition_;
};

}  // namespace engine
