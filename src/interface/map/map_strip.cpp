// How the strip moves. What it says about where it stands is in map_labels.cpp.

#include "interface/map/map_strip.h"

#include "core/easing.h"
#include "interface/map/map_views.h"
#include "services/some_class.h"

namespace game {
namespace {

constexpr float kUnitsPerScreenHeight = 2000;
constexpr float kDriftDecay = 100;  // of the units a frame, each second
constexpr float kSnapRate = 5;

const Registered<ConteinerLevelButtons> types;

}  // namespace

void ConteinerLevelButtons::LVL::Describe(Schema<LVL>& s) {
    s.Field("guard", &LVL::guard);
    s.Field("level", &LVL::level);
}

void ConteinerLevelButtons::Describe(Schema<ConteinerLevelButtons>& s) {
    using C = ConteinerLevelButtons;
    s.Field("LVLss", &C::LVLss);
    s.Field("MaxXPos", &C::MaxXPos);
    s.Field("StartLocedXPos", &C::StartLocedXPos);
    s.Field("LocedXPos", &C::LocedXPos);
    s.Field("DampingFactor", &C::DampingFactor);
    s.Field("SwipeFactor", &C::SwipeFactor);
    s.Field("Koef", &C::Koef);

    s.Field("Version", &C::Version).Required();
    s.Field("NormColor", &C::NormColor);
    s.Field("LocedColor", &C::LocedColor);
    s.Field("ComingS", &C::ComingS);
    s.Field("mapGuardianPopup", &C::mapGuardianPopup).Required();

    s.Field("Achievement1", &C::Achievement1).Required();
    s.Field("Achievement2", &C::Achievement2).Required();
    s.Field("Achievement3", &C::Achievement3).Required();
    s.Field("Achievements", &C::Achievements).Required();
    s.Field("Icon1", &C::Icon1).Required();
    s.Field("Icon2", &C::Icon2).Required();
    s.Field("Icon3", &C::Icon3).Required();

    s.Field("OracleColor", &C::OracleColor);
    s.Field("GuardianColor", &C::GuardianColor);
    s.Field("GhostColor", &C::GhostColor);
    s.Field("JokerColor", &C::JokerColor);
    s.Field("WariorColor", &C::WariorColor);
    s.Field("PrincessColor", &C::PrincessColor);
    s.Field("MotherColor", &C::MotherColor);

    s.Field("Oracle", &C::Oracle).Required();
    s.Field("Guardian", &C::Guardian);
    s.Field("Ghost", &C::Ghost);
    s.Field("Joker", &C::Joker);
    s.Field("Warior", &C::Warior);
    s.Field("Princess", &C::Princess);
    s.Field("Titan", &C::Titan);
    s.Field("Scientist", &C::Scientist);
    s.Field("Mother", &C::Mother);
    s.Field("Cage", &C::Cage);
    s.Field("Core", &C::Core);

    s.Hook("OpenGuardPopup", &C::OpenGuardPopup);
}

void ConteinerLevelButtons::OnEnable() {
    Listen(InputManager::InputBeganEvent, [this] {
        // The speed of the last drag is dropped, so a tap that catches a drifting strip does not
        // send it on again. Halt comes before StartMoweEvent, so listeners hear the end of a
        // caught snap before the new move begins.
        DeltaSwipe = 0;
        Halt();
        StartMoweEvent.Raise();
    });
    Listen(InputManager::InputContinuesEvent, &ConteinerLevelButtons::Control);
    Listen(InputManager::InputEndedEvent,
           [this] { Restart(IEnumeratorInercialMowe, InercialMowe(DeltaSwipe)); });
    BookPlayedTime();
}

void ConteinerLevelButtons::OnDisable() { BookPlayedTime(); }

// Moves the strip sideways only and does not check the stops; the callers here clamp or test x
// first.
void ConteinerLevelButtons::SetStartPosition(float x) {
    Vec3 position = Self().LocalPosition();
    position.x = x;
    Self().SetLocalPosition(position);
}

void ConteinerLevelButtons::OpenGuardPopup() {
    mapGuardianPopup->Self().SetActive(true);
    mapGuardianPopup->ShowGuardInfo(iGuardianNum);
}

void ConteinerLevelButtons::Halt() {
    Stop(IEnumeratorInercialMowe);
    // A snap cut short still raises EndAlignmentEvent, while a drift cut short raises nothing and
    // starts no snap.
    if (!IEnumeratorSetPos.IsRunning()) return;
    Stop(IEnumeratorSetPos);
    EndAlignmentEvent.Raise();
}

void ConteinerLevelButtons::Control(const InputManager::InputEventArgs& touch) {
    Halt();
    const float rightward = -touch.Swipe().y;
    // Old motion fades over DampingFactor seconds: with 0.1 and a frame of 0.02, 0.8 of the drift
    // is kept. A frame longer than DampingFactor keeps none; without the max the drift would turn
    // round.
    const float kept = std::max(DampingFactor - Time::Delta(), 0.0f) / DampingFactor;
    DeltaSwipe = DeltaSwipe * kept + rightward * Time::Delta() * SwipeFactor;
    const float dragged = X() + Koef * rightward * Screen::Aspect() * kUnitsPerScreenHeight;
    // Positions are negated distances, so the far stop is the lower bound: by default x stays
    // between -29567 and 383.
    SetStartPosition(Clamp(dragged, -LocedXPos, -StartLocedXPos));
    SetVersion(false);
}

Routine ConteinerLevelButtons::InercialMowe(float swipe) {
    // The step that would pass a stop is not taken, so the strip halts inside it. At 50 frames a
    // second the swipe loses 2 units a frame, so one of 40 fades out in 20 frames.
    while (swipe != 0 && IsWithinStops(X() + swipe)) {
        SetStartPosition(X() + swipe);
        swipe = MoveTowards(swipe, 0, kDriftDecay * Time::Delta());
        SetVersion(false);
        co_await FrameEnd();
    }
    EndMoweEvent.Raise();
    // Rounds to the nearest slot: x = -700 is -2.73 slots, which gives slot 3 at -768.
    Restart(IEnumeratorSetPos, SetPos(kSlotWidth * std::round(X() / kSlotWidth)));
}

Routine ConteinerLevelButtons::SetPos(float target) {
    // With the default stops the nearest slot is within them: 383 rounds to 256, and -29567 to
    // -29440. Other stops can leave it outside, and then the strip stays where it drifted and no
    // EndAlignmentEvent follows.
    if (!IsWithinStops(target)) co_return;
    // An ease in floats stalls a few steps of precision short of its target, farther the farther along the
    // map, so waiting for equality would never end the snap. Close enough, it lands on the slot.
    constexpr float kCloseEnough = 0.1f;
    // The target is the slot already nearest, so the middle slot does not change on the way and
    // SetVersion is not called.
    const auto place = [this](float x) { SetStartPosition(x); };
    co_await EaseWith(X(), target, kSnapRate, place, Ends::Snap(kCloseEnough));
    EndAlignmentEvent.Raise();
}

}  // namespace game
