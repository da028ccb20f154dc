#include <sys/resource.h>

#include <chrono>
#include <ostream>

#include "drive/bot/bot.h"
#include "drive/play.h"
#include "engine/scene/scene_loader.h"
#include "platform/gl/gl_renderer.h"

namespace drive {
namespace {

// The software renderer makes a long scene slow to measure, and this many frames tell enough.
constexpr size_t kMostDrawnFrames = 1800;

double Milliseconds(FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, size_t percent) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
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
    const double firstPicture = Milliseconds(draw);
    const double load = Milliseconds([&] { Shared<SceneLoader>().Open(Shared<SceneLoader>().Active()); });

    std::vector<double> simulation, drawing, drawCalls;
    bool left = false;
    const Connection watch = Scenes::LoadedEvent.Connect([&] { left = true; });
    session.aroundFrame = [&](FunctionRef<void()> frame) {
        const double simulated = Milliseconds(frame);
        if (left) return;
        simulation.push_back(simulated);
        if (drawing.size() == kMostDrawnFrames) return;
        drawing.push_back(Milliseconds(draw));
        drawCalls.push_back(renderer.DrawCalls());
    };
    PlayScene(session);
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
        {"draw_calls_median", Percentile(drawCalls, 50)},
        {"draw_calls_most", Percentile(drawCalls, 100)},
        {"peak_memory_mb", PeakMegabytes()},
    };
    for (const auto& [name, value] : figures) out << format("{} {:.4g}\n", name, value);
}

}  // namespace drive
