#include <benchmark/benchmark.h>

#include <chrono>

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/temporary_folder.h"
#include "support/stage.h"

namespace {

using namespace game;
using Upgrades = UpgradeManager::Upgrades;
using Strike = void (*)(Vureru& avatar, Object& module);

constexpr int kBlastFrames = 90;

constexpr std::string_view kLevel = R"(
base: level/oracle
set:
  Shaker/Form:
    layout: {item: modules/regular, shell: {count: 1000, radius: 4}}
)";

// The dearest frame of a fully upgraded ability, with its wave, striking a form of 1,000 modules.
void WorstFrame(benchmark::State& state, Strike strike) {
    for (auto _ : state) {
        // Every broken module is written to the saved game, so that must be a real one.
        const platform::TemporaryFolder folder;
        test::Stage stage;
        Preferences::Provide<platform::PreferenceFile>(folder.Path() / "preferences.db");
        stage.Open(kLevel);
        for (const Upgrades upgrade : {Upgrades::Super_Radius, Upgrades::Electro_Radius})
            UpgradeManager::SetUpgradesVector(upgrade, true);
        stage.Wait(1);
        Vureru& avatar = *GameManager::Instance->OriginalGlitch()->Get<Vureru>();
        Object& module = *stage["Shaker/Form"].Child(0);
        avatar.Self().SetPosition(kUp / 2.0f);

        std::chrono::duration<double> worst{};
        for (int frame = 0; frame < kBlastFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0) {
                strike(avatar, module);
                Vureru::WaweEvent.Raise(avatar, module);
            }
            stage.Frames();
            worst = std::max<decltype(worst)>(worst, std::chrono::steady_clock::now() - start);
        }
        state.SetIterationTime(worst.count());
        state.counters["left"] =
            double(std::ranges::count_if(stage["Shaker/Form"].Children(), &Object::IsActive));
    }
}

void SuperBlast(Vureru& avatar, Object&) { Vureru::SuperHitEvent.Raise(avatar); }
void ElectricChain(Vureru& avatar, Object& module) { Vureru::ElectricHitEvent.Raise(avatar, module); }

BENCHMARK_CAPTURE(WorstFrame, SuperBlast, SuperBlast)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorstFrame, ElectricChain, ElectricChain)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
