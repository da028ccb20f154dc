/*
 * Runs the game one frame at a time, in a fixed order: time first, then input, the physics steps
 * that are due, the components' frames, animation, late frames, drawing and the end of the frame.
 * The systems are reached through Shared, and the shared Timeline carries the clock between them,
 * so AdvanceTime has to come before anything that reads it. Data folders and the random seed are
 * set on construction, before the first frame.
 */
#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/data/files.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_feed.h"
#include "engine/physics/simulation.h"
#include "engine/run.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/ui/pointers.h"

namespace engine {
namespace {

// After a stall the game carries on where it was instead of leaping ahead. Real time is counted whole, so
// that what measures the device or waits on the clock sees the stall.
constexpr float kLongestFrame = 0.1f;
constexpr int kMostStepsPerFrame = 64;

}  // namespace

Engine::Engine(const Options& options) {
    for (const auto& folder : options.dataFolders) Shared<DataFiles>().AddFolder(folder);
    Shared<RandomStream>() = RandomStream(options.seed);
}

Engine::~Engine() {
    Shared<World>().Clear();
    detail::EndRun();
}

void Engine::Frame(float seconds) {
    World& world = Shared<World>();
    Scheduler& routines = Shared<Scheduler>();

    AdvanceTime(seconds);

    if (Screen::TakeShapeChange()) Screen::ShapeChangedEvent.Raise();
    Shared<Replies>().Deliver();
    Shared<InputFeed>().BeginFrame();
    Shared<Pointers>().Dispatch();
    world.CallFirstFrames();

    StepPhysics();

    world.CallFrames();
    routines.Resume(Moment::Frame);

    Shared<physics::Simulation>().Glide();  // again, for bodies that have just been made to jump
    Shared<AnimationSystem>().Advance();
    world.CallLateFrames();
    Shared<AnimationSystem>().PoseNewcomers();

    if (draw) draw();

    routines.Resume(Moment::FrameEnd);
    world.EndFrame();
    Shared<Audio>().Update(seconds);
    Shared<SceneLoader>().EndFrame();
}

// A stall of 0.5 s at scale 0.5 adds 0.5 to unscaledNow, but only 0.05 to `now` and to the time
// owed to physics.
void Engine::AdvanceTime(float seconds) {
    Timeline& time = Shared<Timeline>();
    ++time.frame;
    time.unscaledDelta = seconds;
    time.delta = std::min(seconds, kLongestFrame) * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    time.owed += time.delta;
}

void Engine::StepPhysics() {
    Timeline& time = Shared<Timeline>();
    const float frameDelta = time.delta;
    time.inStep = true;
    // With 0.05 owed and a step of 0.02, two steps run and 0.01 carries over. The scale is tested
    // on each round, so a step that sets it to 0 holds back the remaining ones.
    for (int steps = 0; time.scale > 0 && time.owed >= time.step; ++steps) {
        if (steps == kMostStepsPerFrame) {
            // The debt is dropped, as carrying it over would load the next frame with the same
            // work again.
            time.owed = 0;
            break;
        }
        // Code called during a step sees the step's length as its delta; the frame's own is put
        // back after the loop.
        time.delta = time.step;
        time.owed -= time.step;
        Shared<World>().CallSteps();
        Shared<physics::Simulation>().Step(time.delta);
        Shared<Scheduler>().Resume(Moment::Step);
    }
    time.inStep = false;
    time.delta = frameDelta;
    Shared<physics::Simulation>().Glide();
}

void Engine::SetFocus(bool focused) { Shared<World>().TellAll(&Component::OnFocus, focused); }

void Engine::SetInBackground(bool inBackground) {
    Shared<World>().TellAll(&Component::OnBackground, inBackground);
}

void Engine::AnnounceQuit() { Shared<World>().TellAll(&Component::OnQuit); }

}  // namespace engine
