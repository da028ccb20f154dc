/*
 * Times a frame of the widget gallery under constant change. The finger goes down once, before the
 * first frame, and is never lifted, so each later move is a drag; every frame then changes the
 * caption, steps the stage and composes the result.
 */
#include "allocations.h"
#include "engine/data/files.h"
#include "engine/graphics/compositor.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene_loader.h"
#include "support/stage.h"

namespace {

using namespace engine;

// Every kind of widget, while a finger drags the slider and a counter changes in each frame.
void Widgets(benchmark::State& state) {
    constexpr int kCycle = 100;
    test::Stage stage;
    Shared<SceneLoader>().Open({-1, "Gallery", Shared<DataFiles>().Document("ui/gallery")});
    Text& counter = stage.Get<Text>("Screen/Caption");
    const Vec2 grip = stage.Get<Widget>("Screen/Slider").ScreenCentre();
    Shared<InputFeed>().FingerDown(0, grip);

    int count = 0;
    const auto frame = [&] {
        count = (count + 1) % kCycle;
        counter.text = std::to_string(count);
        Shared<InputFeed>().FingerMove(0, grip + Vec2(count, 0));
        stage.Frames();
        benchmark::DoNotOptimize(&Shared<Compositor>().Compose());
    };
    // One whole cycle shows each caption from 0 to 99 and each finger offset once before timing
    // begins.
    for (int i = 0; i < kCycle; ++i) frame();

    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
}
BENCHMARK(Widgets)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
