/*
 * Runs the way out of a scene as one routine: fade, hold, final delay, normal time, load.
 * LeaveOnce guards the entry, BlackScreen_ keeps the order, and FadeToBlack drives Darken, which
 * sets overlay and sound together. The derived class chooses the clock of the waits through its
 * flags, while the fade itself keeps to real time.
 */
#include "core/flow/scene_exit.h"

#include "core/easing.h"
#include "core/progress/upgrade_manager.h"
#include "core/time/time_scale.h"

namespace game {
namespace {

constexpr Ends kBlackEnds = Ends::Snap(0.005f).AfterStep();
constexpr float kHoldSeconds = 0.1f;

}  // namespace

void SceneExit::Describe(Schema<SceneExit>& s) {
    s.Field("BlackScreen", &SceneExit::BlackScreen);
    s.Field("BlackScreenSVG", &SceneExit::BlackScreenSVG);
    s.Field("ExpDeltaTime", &SceneExit::ExpDeltaTime);
    s.Field("SilenceMixer", &SceneExit::SilenceMixer);
    s.Field("SilenceStart", &SceneExit::SilenceStart);
    s.Field("FinalDelay", &SceneExit::FinalDelay);
}

void SceneExit::LeaveOnce(std::function<void()> load, Event<>* fading) {
    // The exchange tests and sets the flag in one go, and nothing here clears it, so a second
    // request is dropped along with its load.
    if (!std::exchange(Presed, true)) Start(BlackScreen_(std::move(load), fading));
}

Routine SceneExit::BlackScreen_(std::function<void()> load, Event<>* fading) {
    soundOff = UpgradeManager::IsSoundOff();
    if (BlackScreen || BlackScreenSVG) {
        if (fading) fading->Raise();
        co_await FadeToBlack();
    }
    if (waitsFinalDelay && waitsInGameTime) co_await Seconds(FinalDelay);
    if (waitsFinalDelay && !waitsInGameTime) co_await RealSeconds(FinalDelay);
    // Only after the waits, since those in game time depend on the scale that was in force, and
    // before the load.
    SetTimeScale(1);
    load();
}

Routine SceneExit::FadeToBlack() {
    const auto darken = [this](float opacity) { Darken(opacity); };
    // The pace is e divided by ExpDeltaTime, about 2.72 at 1 and 1.36 at 2, so the value must be
    // above 0.
    co_await EaseWith(0.0f, 1, Pace::Real(std::numbers::e_v<float> / ExpDeltaTime), darken,
                      fadesFromFrameEnd ? kBlackEnds.FromFrameEnd() : kBlackEnds);
    // Multiplying by the scale cancels it out: at 0.5 this waits 0.05 game seconds, which last 0.1
    // real ones.
    if (waitsInGameTime)
        co_await Seconds(Time::Scale() * kHoldSeconds);
    else
        co_await RealSeconds(kHoldSeconds);
}

void SceneExit::Darken(float opacity) {
    ShowOverlay(opacity);
    // Tests for a missing value, not for false: a derived class may call Darken without
    // BlackScreen_, and then the first step reads the setting.
    if (!soundOff) soundOff = UpgradeManager::IsSoundOff();
    if (!SilenceMixer || opacity <= SilenceStart || *soundOff) return;
    // With a start of 0.75 and a power of 4, opacity 0.875 is halfway and gives 0.5^4, a sixteenth
    // of the silent level; opacity 1 gives all of it.
    Mixer::SetLevel(Mixer::kSilentLevel * std::pow(InverseLerp(SilenceStart, 1, opacity), silencePower));
}

void SceneExit::ShowOverlay(float opacity) {
    const auto show = [opacity](auto& overlay) {
        // Set before the overlay is activated, so that it does not appear with an old opacity.
        overlay.color.a = opacity;
        overlay.Self().SetActive(true);
    };
    if (BlackScreen)
        show(*BlackScreen);
    else if (BlackScreenSVG)
        show(*BlackScreenSVG);
}

}  // namespace game
