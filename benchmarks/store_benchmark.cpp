#include <benchmark/benchmark.h>

#include "platform/desktop/preference_file.h"
#include "platform/desktop/temporary_folder.h"
#include "support/stage.h"

namespace {

using engine::Preferences;

// About what a player who has seen the credits keeps: four values for each of a hundred levels.
constexpr int kLevels = 100;

// Opening it as the game starts, every page read and checked.
void OpenStore(benchmark::State& state) {
    const platform::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const test::Stage stage;
    Preferences::Provide<platform::PreferenceFile>(file);
    for (int level = 1; level <= kLevels; ++level) {
        for (const char* stat : {"ConnectionTerminated", "DataDestroyed", "Time", "Discoverie"})
            Preferences::SetInt(fmt::format("LVL_{}_{}", level, stat), level);
    }
    Preferences::Provide<Preferences>();  // lets go of the file

    for (auto _ : state) {
        const platform::PreferenceFile store(file);
        benchmark::DoNotOptimize(store.All().size());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(file));
}
BENCHMARK(OpenStore)->Unit(benchmark::kMicrosecond);

}  // namespace
