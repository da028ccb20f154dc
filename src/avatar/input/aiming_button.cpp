/*
 * Turns drags on a stick into offsets and raises them as events, with swipe input switched off
 * meanwhile. StartDrag fixes the centre, Drag measures the pointer from it and keeps the result,
 * and EndDrag sends the last offset kept and hides the stick.
 */
#include "avatar/input/aiming_button.h"

#include "avatar/input_manager.h"
#include "core/game_manager.h"
#include "presentation/motion/return_to_local_center.h"

namespace game {
namespace {

const Registered<AimingButton> types;

// The share of the finger's travel that the knob follows.
constexpr float kKnobFollow = 0.2f;

void AllowSwipes(bool allow) {
    const GameManager* hub = GameManager::Instance;
    if (hub && hub->inputManager) hub->inputManager->InputIsActive = allow;
}

}  // namespace

void AimingButton::Describe(Schema<AimingButton>& s) {
    s.Needs<Widget>();
    s.Field("CenterSegment", &AimingButton::CenterSegment).Required();
    s.Field("publicReturnToLocalCenter", &AimingButton::publicReturnToLocalCenter).Required();
    s.Field("maxRadius", &AimingButton::maxRadius);
    s.Hook("StartDrag", &AimingButton::StartDrag);
    s.Hook("Drag", &AimingButton::Drag);
    s.Hook("EndDrag", &AimingButton::EndDrag);
}

void AimingButton::StartDrag() {
    bDragging = true;
    AllowSwipes(false);
    Center = Own<Widget>().ScreenCentre();
}

void AimingButton::Drag() {
    // With maxRadius at 70, a pointer 200 from the centre moves the knob 40; from 350 on it stays
    // at 70.
    OffsetPos = ClampLength((Input::Pointer() - Center) * kKnobFollow, maxRadius);
    CenterSegment->SetAt(OffsetPos);
    DragEvent.Raise(OffsetPos);
}

void AimingButton::EndDrag() {
    // Cleared before the object is turned off below, so OnDisable finds no drag left to end.
    bDragging = false;
    AllowSwipes(true);
    publicReturnToLocalCenter->ReturnToLocalCenter();
    EndDragEvent.Raise(OffsetPos);
    Self().SetActive(false);
}

// Hidden under the finger, the stick never hears the release.
void AimingButton::OnDisable() {
    const GameManager* hub = GameManager::Instance;
    if (std::exchange(bDragging, false) && hub && hub->GetGameState() == GameManager::GameStates::Run)
        AllowSwipes(true);
}

}  // namespace game
