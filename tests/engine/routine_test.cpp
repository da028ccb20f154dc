/*
 * Pins down in which frame each kind of wait lets a routine go on, and what stopping, hiding or
 * restarting does to it. The routines of Runner write notes that end in the current frame number,
 * so one expected list checks order and timing together. The fixture gives each test a new stage
 * with a Runner on object A. A test starts routines, runs frames and then compares the notes.
 */
#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;

class Runner final : public Component {
public:
    std::vector<std::string> notes;
    RoutineHandle handle;
    std::function<void()> onStep;

    void Note(std::string_view what) { notes.push_back(format("{} {}", what, Time::Frame())); }

    // Name and arguments are taken by value because the routine's frame keeps them across its
    // waits; references to the caller's temporaries would dangle after the first one.
    template <class Pause, class... Args>
    Routine Twice(std::string name, Args... args) {
        co_await Pause(args...);
        Note(name);
        co_await Pause(args...);
        Note(name);
    }

    Routine Nested() {
        Note("begin");
        co_await Twice<NextFrame>("inner");
        co_await Until([] { return Time::Frame() >= 5; });
        Note("end");
    }

    Routine Interrupt(std::function<void()> interruption) {
        co_await NextFrame();
        interruption();
        Note("ran on");
        co_await NextFrame();
        Note("survived");
    }

private:
    void OnStep() override {
        if (onStep) onStep();
    }
};

const Registered<Runner> types;

struct Routines : testing::Test {
    Stage stage{"children: {A: {Runner: }}"};
    Runner& runner = stage.Get<Runner>("A");
};

// A wait of 0.05 s ends in frame 3, and the second, counted from there, in frame 6. Within a frame
// the order is fixed as well: in frame 2 the step comes first, then the timed wait, then the
// frame's end. Steps do not come with every frame, hence 2 and 4.
TEST_F(Routines, EachWaitEndsInTheRightFrame) {
    runner.Start(runner.Twice<Seconds>("scaled", 0.05f));
    runner.Start(runner.Twice<FrameEnd>("end"));
    runner.Start(runner.Twice<Seconds>("zero", 0.0f));
    runner.Start(runner.Twice<NextStep>("step"));
    stage.Frames(8);
    EXPECT_THAT(runner.notes, ElementsAre("zero 1", "end 1", "step 2", "zero 2", "end 2", "scaled 3",
                                          "step 4", "scaled 6"));
}

// At scale 0 neither the scaled wait nor the step ends in 20 frames, while a wait of zero seconds
// still takes one frame and real seconds run on.
TEST_F(Routines, StoppedTimeHoldsOnlyScaledWaits) {
    Time::SetScale(0);
    runner.Start(runner.Twice<Seconds>("scaled", 0.01f));
    runner.Start(runner.Twice<NextStep>("step"));
    runner.Start(runner.Twice<Seconds>("zero", 0.0f));
    runner.Start(runner.Twice<RealSeconds>("real", 0.04f));
    stage.Frames(20);
    EXPECT_THAT(runner.notes, ElementsAre("zero 1", "zero 2", "real 3", "real 6"));
}

// "begin 0" is written inside Restart, before any frame has run. Disabling the component does not
// stop the routine, and the handle stays held after its end.
TEST_F(Routines, NestRunAtOnceAndStayHeld) {
    runner.Restart(runner.handle, runner.Nested());
    runner.SetEnabled(false);
    EXPECT_TRUE(runner.handle.IsRunning());
    stage.Frames(8);
    EXPECT_THAT(runner.notes, ElementsAre("begin 0", "inner 1", "inner 2", "end 5"));
    EXPECT_TRUE(runner.handle.IsHeld());
    EXPECT_FALSE(runner.handle.IsRunning());
}

// A routine cannot be cut off in the middle of its own code, so "ran on" is still written, but the
// wait after it never returns and "survived" is missing. Frame numbers grow from round to round,
// so just the start of the note is compared.
TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    const std::function<void()> interruptions[] = {
        [&] { runner.Stop(runner.handle); },
        [&] { runner.Stop("name"); },
        [&] { runner.StopRoutines(); },
        [&] { runner.Restart(runner.handle, runner.Twice<Seconds>("late", 100.0f)); },
        [&] { runner.Self().Reshow(); },
    };
    for (const auto& interruption : interruptions) {
        runner.notes.clear();
        runner.handle = runner.Start(runner.Interrupt(interruption), "name");
        stage.Frames(3);
        EXPECT_THAT(runner.notes, ElementsAre(testing::StartsWith("ran on")));
    }
}

// Nested writes "begin" before its first wait, so empty notes prove that its body was never
// entered.
TEST_F(Routines, NothingStartsOnAHiddenObject) {
    runner.Self().SetActive(false);
    EXPECT_FALSE(runner.Start(runner.Nested()).IsHeld());
    EXPECT_THAT(runner.notes, ElementsAre());
}

TEST_F(Routines, StepsRereadScaleAndLengthAndAreCapped) {
    int steps = 0;
    runner.onStep = [&] {
        ++steps;
        Time::SetScale(0);
    };
    // Steps this short would come many times in a frame, but the first one sets the scale to 0 and
    // ends them at once.
    Time::SetStep(0.001f);
    stage.Frames(3);
    EXPECT_EQ(steps, 1);

    runner.onStep = [&] { ++steps; };
    Time::SetScale(1);
    // A length of zero would fit into a frame without end; the count, which includes the one step
    // from before, must stay below 100.
    Time::SetStep(0);
    stage.Frames();
    EXPECT_THAT(steps, testing::AllOf(testing::Gt(10), testing::Lt(100)));
}

}  // namespace
}  // namespace test
