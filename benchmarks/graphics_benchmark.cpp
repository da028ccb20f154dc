/*
 * Measures a frame at three depths: stepping and composing a turning scene, drawing that scene as
 * well, and drawing a level in full or low graphics. Show prepares and turns the scene for the
 * first two. TimeFrames holds the offscreen window and the renderer for the last two and takes the
 * step as a function, so that each benchmark decides what changes between frames.
 */
#include "allocations.h"
#include "engine/data/files.h"
#include "engine/graphics/compositor.h"
#include "engine/scene/scene_loader.h"
#include "platform/gl/gl_renderer.h"
#include "platform/window/window.h"
#include "presentation/screen/fps_checker.h"
#include "sizes.h"
#include "support/stage.h"

namespace {

using namespace engine;

constexpr int kWarmUpFrames = 600;

// Modules of three shapes in five looks.
std::string Crowd(benchmark::State& state) {
    // Six of the pattern's ten letters are the plain box, and the other four looks have one each.
    // The text goes in as an argument and not as a format string, so its braces stay single while
    // those below are doubled.
    constexpr std::string_view kLooks =
        "pattern: oosoo#oogp, legend: {o: {MeshRenderer: {mesh: box, color: $hue}}, s: {MeshRenderer: {mesh: "
        "box, "
        "color: $guardian, mark: marks/strengthened}}, '#': {MeshRenderer: {mesh: sphere, material: dark}}, "
        "g: "
        "{MeshRenderer: {mesh: box, material: glass}}, p: {MeshRenderer: {mesh: pyramid, color: $clone}}}";
    return format(
        "children: {{Camera: {{position: [0, 0, -10], Camera: {{}}}}, Form: {{scale: 0.22, children: {}}}}}",
        Shells(state, 11, std::string(kLooks)));
}

enum class Subject { Crowd, Gallery };

// A scene in a 540×960 window whose form keeps turning.
class Show : public test::Stage {
public:
    Show(Subject subject, benchmark::State& state) {
        Screen::SetDisplaySize(540, 960);
        if (subject == Subject::Crowd)
            Open(Crowd(state));
        else
            Shared<SceneLoader>().Open({-1, "Gallery", Shared<DataFiles>().Document("graphics/gallery")});
        // Composing here too keeps whatever the compositor builds up in its first frames out of
        // the timed loop.
        for (int i = 0; i < kWarmUpFrames; ++i) TurnAndCompose();
    }

    void Turn() {
        (*this)["Form"].Rotate(FromEuler({0.5f, 1, 1.5f}));
        Frames();
    }

    void TurnAndCompose() {
        Turn();
        // Nothing reads the composed result, so it is handed to DoNotOptimize to keep the compiler
        // from dropping the work.
        benchmark::DoNotOptimize(&Shared<Compositor>().Compose());
    }
};

// The engine's share of a frame.
void Compose(benchmark::State& state, Subject subject) {
    Show show(subject, state);
    const AllocationCounter counter(state);
    for (auto _ : state) show.TurnAndCompose();
}
BENCHMARK_CAPTURE(Compose, crowd, Subject::Crowd)->Unit(benchmark::kMillisecond)->Apply(FormSizes);
BENCHMARK_CAPTURE(Compose, gallery, Subject::Gallery)->Unit(benchmark::kMillisecond)->Iterations(600);

// Each step and the drawing of what it leaves, down to the last pixel.
void TimeFrames(benchmark::State& state, const std::function<void()>& step) {
    // Declared before the renderer, so that it is destroyed after it: GL objects need their
    // context until they are released.
    const platform::Window context{platform::Window::Offscreen{}};
    platform::GlRenderer renderer;
    const auto frame = [&] {
        step();
        renderer.Render();
        renderer.Finish();
    };
    frame();  // the driver compiles its shaders on first use
    for (auto _ : state) frame();
    state.counters["draw calls"] = renderer.DrawCalls();
}

void Render(benchmark::State& state, Subject subject) {
    Show show(subject, state);
    TimeFrames(state, [&] { show.Turn(); });
}
BENCHMARK_CAPTURE(Render, crowd, Subject::Crowd)->Unit(benchmark::kMillisecond)->Apply(FormSizes);
BENCHMARK_CAPTURE(Render, gallery, Subject::Gallery)->Unit(benchmark::kMillisecond)->Iterations(200);

// A level as a player sees it, in full and after a slow device has been switched to low graphics.
constexpr int kMeasuredLevel = 181;
constexpr float kSlowFrame = 0.1f;
constexpr int kMostSlowFrames = 2000;

void Level(benchmark::State& state, bool low) {
    test::Stage stage;
    Screen::SetDisplaySize(540, 960);
    stage.Load(Scenes::NameOf(kMeasuredLevel));
    // Has to be listening before the slow frames begin, or the switch would go uncounted.
    const test::Tally switched(game::FPSChecker::FastGraphics);
    // Without `low` no pass is made. With it, frames of 0.1 seconds go on until the tally leaves
    // zero, for at most 2,000 frames, or 200 seconds at that length.
    for (int i = 0; low && !switched.count && i < kMostSlowFrames; ++i) stage.engine.Frame(kSlowFrame);
    // Going on would time full graphics under the name of low.
    if (low && !switched.count) return state.SkipWithError("the level never switched to low graphics");

    TimeFrames(state, [&] { stage.Frames(); });
    state.counters["frames a second"] = Time::FrameRate();
}
BENCHMARK_CAPTURE(Level, full, false)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(Level, low, true)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
