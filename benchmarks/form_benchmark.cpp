#include <benchmark/benchmark.h>

#include <chrono>

#include "allocations.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "form/center_form.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/temporary_folder.h"
#include "sizes.h"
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

// Long enough for each form to have come on and begun its spin.
constexpr int kEntranceFrames = 120;
// Apart, so that no two forms reach into each other.
constexpr float kFormSpacing = 12;

// Turning forms of regular modules. A form holds at most a thousand, so more make several forms.
std::string SpinningForms(benchmark::State& state) {
    return Groups(state, CenterForm::MaxNumberModulesInForm, [](int form, int count) {
        return format(
            "Shaker {}: {{base: form/shaker, position: [{}, 0], children: {{Form: {{RotationObject: "
            "{{RotatelMode_: {{Vector: [0.3, 1, 0], Angle: 40}}}}, layout: {{item: modules/regular, shell: "
            "{{count: {}, radius: 4}}}}}}}}}}",
            form, kFormSpacing * float(form), count);
    });
}

// A frame of forms left to spin: their own components and the engine's share of moving their modules.
void FrameOfSpinningForms(benchmark::State& state) {
    test::Stage stage(format("children: {}", SpinningForms(state)));
    stage.Frames(kEntranceFrames);
    {
        const AllocationCounter counter(state);
        for (auto _ : state) stage.Frames();
    }
    const Object& form = stage["Shaker 0/Form"];
    const Quat before = form.Rotation();
    stage.Frames();
    state.counters["degrees a frame"] = Angle(before, form.Rotation());
    state.counters["shown"] = double(std::ranges::count_if(form.Children(), &Object::IsActive));
}
BENCHMARK(FrameOfSpinningForms)->Unit(benchmark::kMicrosecond)->Apply(FormSizes);

}  // namespace
