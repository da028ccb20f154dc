/*
 * Measures how fast a scene loads, simulates and draws, and checks that reloading it leaves no
 * event subscribers behind. Bench loads the scene, hooks itself around the frames that PlayScene
 * takes, gathers samples there and prints one figure per line at the end. Soak has no player: it
 * reloads the scene over and over and compares the subscriber count with an early one.
 */
#include <malloc.h>
#include <sys/resource.h>

#include <ctime>
#include <ostream>

#include "drive/bot/bot.h"
#include "drive/play.h"
#include "engine/graphics/compositor.h"
#include "engine/scene/scene_loader.h"
#include "hand/failure.h"
#include "platform/gl/gl_renderer.h"

namespace drive {
namespace {

// Every frame is drawn, as in the game, but timing them all would make a long scene slow to measure, and a
// sample tells enough.
constexpr size_t kFramesPerTimed = 10;
// At one frame in ten, the samples are full after 3000 frames; later frames are still drawn, but
// untimed.
constexpr size_t kMostTimedFrames = 300;

constexpr int kReloads = 200;
constexpr int kFramesPerReload = 10;
constexpr double kMegabyte = 1024 * 1024;

double Now(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Work on one thread is timed by that thread's own clock, which a busy computer does not stretch.
double Milliseconds(FunctionRef<void()> work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    const double start = Now(clock);
    work();
    return Now(clock) - start;
}

double HeapMegabytes() {
    // Large blocks that malloc maps on their own are not part of uordblks, so hblkhd is added.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

void Reload() { Shared<SceneLoader>().Open(Shared<SceneLoader>().Active()); }

double Percentile(std::vector<double> samples, size_t percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // The index rounds down and stays in range: 300 samples give index 149 for 50, 296 for 99 and
    // 299, the largest, for 100.
    return samples[(samples.size() - 1) * percent / 100];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Bench(Session& session, std::ostream& out) {
    platform::GlRenderer& renderer = session.Renderer();
    const auto draw = [&] {
        renderer.Render();
        renderer.Finish();
    };
    const double firstLoad = Milliseconds([&] { session.Start(); });
    // The thread's own clock would miss the time spent waiting in Finish, so pictures are timed by
    // the wall clock.
    const double firstPicture = Milliseconds(draw, CLOCK_MONOTONIC);
    const double load = Milliseconds([] { Reload(); });

    std::vector<double> simulation, drawing, drawingOnAllCores, drawCalls, overdraw;
    bool left = false;
    const Connection watch = Scenes::LoadedEvent.Connect([&] { left = true; });
    session.aroundFrame = [&](FunctionRef<void()> frame) {
        const double simulated = Milliseconds(frame);
        // The frame in which a scene loads is dropped, like those after it, so they do not blur
        // the figures.
        if (left) return;
        simulation.push_back(simulated);
        if (simulation.size() % kFramesPerTimed != 0 || drawing.size() == kMostTimedFrames) return draw();
        const auto timedDraw = [&] { drawing.push_back(Milliseconds(draw, CLOCK_MONOTONIC)); };
        // Two clocks run around the same draw: the inner one takes the elapsed time, the outer one
        // the processor time of all threads.
        drawingOnAllCores.push_back(Milliseconds(timedDraw, CLOCK_PROCESS_CPUTIME_ID));
        drawCalls.push_back(renderer.DrawCalls());
        overdraw.push_back(renderer.Overdraw());
    };
    PlayScene(session);
    // The hook refers to locals of this function, so it must not outlive them.
    session.aroundFrame = nullptr;

    const std::pair<const char*, double> figures[] = {
        {"first_load_ms", firstLoad},
        {"first_picture_ms", firstPicture},
        {"load_ms", load},
        {"frames", static_cast<double>(simulation.size())},
        {"simulation_median_ms", Percentile(simulation, 50)},
        {"simulation_p99_ms", Percentile(simulation, 99)},
        {"drawing_median_ms", Percentile(drawing, 50)},
        {"drawing_p99_ms", Percentile(drawing, 99)},
        {"drawing_cpu_median_ms", Percentile(drawingOnAllCores, 50)},
        {"draw_calls_median", Percentile(drawCalls, 50)},
        {"draw_calls_most", Percentile(drawCalls, 100)},
        {"screens_shaded_median", Percentile(overdraw, 50)},
        {"screens_shaded_most", Percentile(overdraw, 100)},
        {"peak_memory_mb", PeakMegabytes()},
    };
    for (const auto& [name, value] : figures) out << format("{} {:.4g}\n", name, value);
}

void Soak(Session& session, std::ostream& out) {
    const auto reload = [&](int times) {
        for (int i = 0; i < times; ++i) {
            Reload();
            session.Frames(kFramesPerReload);
            Shared<Compositor>().Compose();
        }
        out << format("subscribers {} heap_mb {:.2f}\n", EventBase::SubscriptionCount(), HeapMegabytes());
        return EventBase::SubscriptionCount();
    };
    session.Start();
    // Two reloads come first, so that subscriptions made once and kept do not count as growth. The
    // heap is printed but not compared.
    const size_t before = reload(2);
    if (reload(kReloads) > before) throw Failure("subscribers pile up in {}", Scenes::ActiveName());
}

}  // namespace drive
