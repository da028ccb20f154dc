/*
 * The first frame takes one of two paths: if the flag is stored, the listed objects are hidden at
 * once; otherwise Measure runs every frame until the average has stayed low for too long.
 * SwitchToFastGraphics then lowers the settings and stores the flag. goodFPS carries the verdict
 * from Measure to OnDestroy.
 */
#include "presentation/screen/fps_checker.h"

#include "core/progress/load_save.h"
#include "presentation/if_present.h"

namespace game {
namespace {

constexpr int kFullRate = 60;
constexpr int kReducedRate = 30;
constexpr float kReducedResolution = 0.85f;

constexpr float kNewestFrameWeight = 0.01f;
constexpr float kHighestAverage = 100;
constexpr float kGoodAverage = 28;
constexpr float kPlayableAverage = 15;
constexpr float kPatienceSeconds = 10;

bool IsFastGraphicsStored() { return LoadSave::LoadInt(Keys::kFastGraphics) != 0; }

const Registered<FPSChecker> types;

}  // namespace

void FPSChecker::Describe(Schema<FPSChecker>& s) {
    s.Field("FastGraphicDisableObjects", &FPSChecker::FastGraphicDisableObjects);
    s.Shorthand("FastGraphicDisableObjects");
    s.Hook("DisableFastGraphicDisableObjects", &FPSChecker::DisableFastGraphicDisableObjects);
}

void FPSChecker::DisableFastGraphicDisableObjects() { ShowAll(FastGraphicDisableObjects, false); }

void FPSChecker::OnFirstFrame() {
    if (IsFastGraphicsStored())
        DisableFastGraphicDisableObjects();
    else
        Start(Measure());
}

// The lowered resolution stays; the rest gets another chance.
void FPSChecker::OnDestroy() {
    // goodFPS also stays true when Measure never ran, so a scene that began with the flag stored
    // passes this test. One that has just switched does not, and its reduced settings stay.
    if (!goodFPS || !IsFastGraphicsStored()) return;
    Screen::SetQuality(Screen::kHighQuality);
    Time::SetFrameRate(kFullRate);
    GoodGraphics.Raise();
}

Routine FPSChecker::Measure() {
    float average = kFullRate;
    float slowSeconds = 0;
    for (;;) {
        const float frame = Time::UnscaledDelta();
        // A running average in which each frame weighs 1%: from 60, one frame of 0.1 seconds (10 a
        // second) gives 59.5. At a steady 10 it takes about 230 frames to fall below 15. The cap
        // keeps a very short frame from lifting the average out of reach.
        average = std::min(Lerp(average, 1 / frame, kNewestFrameWeight), kHighestAverage);
        if (average < kGoodAverage) goodFPS = false;
        // One frame with the average back at 15 or more starts the count again.
        slowSeconds = average < kPlayableAverage ? slowSeconds + frame : 0;
        if (slowSeconds > kPatienceSeconds) co_return SwitchToFastGraphics();
        co_await NextFrame();
    }
}

void FPSChecker::SwitchToFastGraphics() {
    const auto reduced = [](int pixels) { return static_cast<int>(pixels * kReducedResolution); };
    // Read before anything is changed. 1080 by 1920 becomes 918 by 1632, with fractions cut off.
    const auto [width, height] = Screen::CurrentResolution();
    Screen::SetQuality(Screen::kLowQuality);
    Screen::SetResolution(reduced(width), reduced(height));
    Time::SetFrameRate(kReducedRate);
    // Stored before the event, so a listener that reads the flag finds it set.
    LoadSave::SaveInt(Keys::kFastGraphics, 1);
    FastGraphics.Raise();
    DisableFastGraphicDisableObjects();
}

}  // namespace game
