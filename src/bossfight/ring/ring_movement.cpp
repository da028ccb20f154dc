/*
 * Turns the ring in steps and decides when a step may happen. Touch buttons, arrow keys and clips
 * ask for one through RotateButtonDown, and Rotate then sets the new angle at once, starts the
 * step clip and bars further steps. The clip's end comes back through GlitchEndMoweToPointEvent,
 * which lifts the bar and steps again at the frame's end if the button is still held. Catches, win
 * shots, the phase flash and death each bar steps in their own way, and the last two also ease the
 * ring back to zero.
 */
#include "bossfight/ring/ring_movement.h"

#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/catching_cell.h"
#include "bossfight/ring/ring_avatar.h"
#include "core/easing.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

using Hub = BossFightManager;

constexpr float kEaseBackPace = 3;
// The ease back nears zero ever more slowly, so within this distance it jumps the rest of the way.
constexpr float kEaseBackTolerance = 0.1f;

// On the object that the step clip turns.
class BF_AnimatorLocalRotate final : public Component {
public:
    Ref<Object> LocalRotate;

    static void Describe(Schema<BF_AnimatorLocalRotate>& s) {
        s.Field("LocalRotate", &BF_AnimatorLocalRotate::LocalRotate).Required();
        s.Hook("GlitchEndMoweToPoint", &BF_AnimatorLocalRotate::GlitchEndMoweToPoint);
    }

    void GlitchEndMoweToPoint() {
        Hub::GlitchEndMoweToPointEvent.Raise();
        // Rotator has held the new angle since the step began, so the clip's own turn is dropped
        // here. The next step cannot get in before this line, although the event is raised first,
        // because IERotate waits for the end of the frame.
        LocalRotate->SetLocalRotation(kNoRotation);
    }
};

// Lets a clip hold the clockwise button.
class RotateBFGlitchFunction final : public Component {
public:
    Ref<BF_GlitchManager> bF_GlitchManager;

    static void Describe(Schema<RotateBFGlitchFunction>& s) {
        using C = RotateBFGlitchFunction;
        s.Field("BF_GlitchManager", &C::bF_GlitchManager).Required();
        s.Hook("StartRotateGlitch", [](C& self) { self.bF_GlitchManager->RotateButtonDown(true); });
        s.Hook("StopRotateGlitch", [](C& self) { self.bF_GlitchManager->RotateButtonUp(true); });
    }
};

// A rotate button that is hidden under a finger never hears it lift.
class ButtnBFRotateDisable final : public Component {
public:
    Ref<BF_GlitchManager> GlitchManager;
    Ref<Animator> Fight_interfaceAnimator;

    static void Describe(Schema<ButtnBFRotateDisable>& s) {
        s.Field("GlitchManager", &ButtnBFRotateDisable::GlitchManager).Required();
        s.Field("Fight_interfaceAnimator", &ButtnBFRotateDisable::Fight_interfaceAnimator).Required();
    }

private:
    void OnEnable() override { Fight_interfaceAnimator->SetBool("Active", false); }
    void OnDisable() override {
        // A flag left on would make the ring step again each time a step ends, with no finger on
        // the button.
        if (GlitchManager) GlitchManager->RotateButtonPressed = false;
    }
};

const Registered<BF_GlitchManager, BF_AnimatorLocalRotate, RotateBFGlitchFunction, ButtnBFRotateDisable>
    types;

}  // namespace

void BF_GlitchManager::Describe(Schema<BF_GlitchManager>& s) {
    using C = BF_GlitchManager;
    s.Field("Rotator", &C::Rotator).Required();
    s.Field("SpriteTailGlitches", &C::SpriteTailGlitches).Required();
    s.Field("GlitchInterface", &C::GlitchInterface).Required();
    s.Field("GlitchFlash", &C::GlitchFlash).Required();
    s.Field("AnimatorLocalRotate", &C::AnimatorLocalRotate).Required();
    s.Field("PhaseActiveRotator", &C::PhaseActiveRotator);
    s.Field("PhaseActiveInterface", &C::PhaseActiveInterface);
    s.Field("AngleRotator", &C::AngleRotator);
    s.Hook("RotateButtonDown", &C::RotateButtonDown);
    s.Hook("RotateButtonUp", &C::RotateButtonUp);
    s.Hook("Rotate", &C::Rotate);
    s.Hook("RotateToZero", &C::RotateToZero);
}

void BF_GlitchManager::OnEnable() {
    Listen(Hub::GlitchEndMoweToPointEvent, [this] {
        // A step clip can end after the avatar has died. It must not open the way for another step
        // then, and Revive resets both flags itself.
        if (!bAliveRotate) return;
        bCanRotate = true;
        // Called whether or not a button is held, since Rotate checks that itself. This is what
        // turns a held button into a run of steps.
        Start(IERotate());
    });
    Listen(Hub::StartPhaseEvent, &BF_GlitchManager::StartPhase);
    // The button's "Zoom" goes on when the super shot is offered and off when the avatar shows it,
    // so the two listeners work as a pair.
    Listen(Hub::AvailableSuperInCenterEvent, [this] { GlitchInterface->SetBool("Zoom", true); });
    Listen(BF_Glitch::ShowSuperInCenterEvent, [this] { GlitchInterface->SetBool("Zoom", false); });
    Listen(Hub::InterfaceOffEvent, [this] { RotateButtonPressed = false; });
    Listen(Hub::WinEvent, [this] { GlitchInterface->Self().SetActive(false); });
    ListenForBlocks();
}

void BF_GlitchManager::ListenForBlocks() {
    Listen(BF_Glitch::StartWinHitEvent, [this] { bCanRotate = false; });
    Listen(BF_Glitch::EndWinHitEvent, [this] { bCanRotate = true; });

    Listen(CellRotatorBF::GlitchCatchedEvent, [this] { GlitchCatched = true; });
    Listen(CellRotatorBF::GlitchReleasedEvent, [this] { GlitchCatched = false; });

    // The flash hides itself, and steps wait until it has.
    Listen(Hub::PhaseAnimStartEvent, [this] {
        RotateToZero();
        GlitchFlash->Self().SetActive(true);
        GlitchFlash->SetBool("Enable", true);
    });
    Listen(Hub::PhaseAnimEndEvent, [this] { GlitchFlash->SetBool("Enable", false); });

    Listen(Hub::GlitchDiedEvent, [this] {
        // Clearing bCanRotate alone would not hold, because the avatar's Die raises EndWinHitEvent
        // and the listener above sets it to true again. bAliveRotate keeps steps barred until
        // Revive.
        GlitchCatched = bCanRotate = bAliveRotate = false;
        RotateToZero();
    });
    Listen(DeathPanel::DeathPanelDasableEvent, &BF_GlitchManager::Revive);
}

void BF_GlitchManager::OnFirstFrame() {
    // Both stay hidden until StartPhase hears PhaseActiveRotator. CanStep asks for an active
    // Rotator, so input before then turns nothing.
    Rotator->SetActive(false);
    GlitchInterface->Self().SetActive(false);
}

void BF_GlitchManager::OnFrame() {
    ReadArrow(Key::Left, true, bLeftArrowPressed);
    ReadArrow(Key::Right, false, bRightArrowPressed);
}

// A key is a press of one frame, so holding it makes a single step.
void BF_GlitchManager::ReadArrow(Key key, bool clockwise, bool& pressed) {
    const bool paused = Time::Scale() == 0;
    // Acts only when the key's state differs from the remembered one. A press makes true against
    // false and calls RotateButtonDown, and the next frame makes false against true and calls
    // RotateButtonUp. A pause counts as not pressed.
    if ((Input::Pressed(key) && !paused) == pressed) return;
    pressed = !pressed;
    pressed ? RotateButtonDown(clockwise) : RotateButtonUp(clockwise);
}

void BF_GlitchManager::StartPhase(int phase) {
    // Only the exact phase shows the ring, and nothing in StartPhase hides it again, so it stays
    // for the phases that follow. A fight that starts beyond this number does not show it here.
    if (phase == PhaseActiveRotator) {
        Rotator->SetActive(true);
        GlitchInterface->Self().SetActive(true);
    }
    if (phase == PhaseActiveInterface) GlitchInterface->SetBool("Start", true);
}

void BF_GlitchManager::Revive() {
    AngleRotator = 0;
    // An ease still running from the death would write its own rotation over the one set below.
    Stop(IELerpRotator);
    Rotator->SetLocalRotation(kNoRotation);
    bCanRotate = bAliveRotate = true;
}

void BF_GlitchManager::RotateButtonDown(bool clockwise) {
    // Recorded even when no step is allowed yet, so a press made during a step takes effect when
    // that step ends, provided it is still held.
    RotateButtonPressed = true;
    RotateClockwise = clockwise;
    Rotate();
}

bool BF_GlitchManager::CanStep() const {
    // The flash is asked for its object's state and not for "Enable", so steps wait until its
    // closing animation has switched the object off.
    return bCanRotate && bAliveRotate && !GlitchCatched && Rotator->IsOwnActive() &&
           !GlitchFlash->Self().IsActive();
}

void BF_GlitchManager::Rotate() {
    if (!RotateButtonPressed || !CanStep()) return;
    // The ease back and a step both write Rotator's rotation, so the ease has to end first.
    Stop(IELerpRotator);
    // Closed before the events go out, so that a handler that asks for a rotation cannot start a
    // second step inside this one.
    bCanRotate = false;
    (RotateClockwise ? Hub::ClockwiseEvent : Hub::CounterclockwiseEvent).Raise();
    Hub::GlitchStartMoweToPointEvent.Raise();

    AnimatorLocalRotate->SetEnabled(true);
    AnimatorLocalRotate->SetBool("Clockwise", RotateClockwise);
    // A negative height mirrors the tail for counterclockwise steps, so one set of sprites serves
    // both ways.
    SpriteTailGlitches->SetLocalScale({1, RotateClockwise ? 1 : -1, 1});
    SpriteTailGlitches->Reshow();

    // Clockwise lowers the angle. From 0 such a step gives 360 less kStepAngle and not a negative
    // number, because Repeat wraps the result.
    AngleRotator = Repeat(AngleRotator + (RotateClockwise ? -kStepAngle : kStepAngle), 360);
    Rotator->SetLocalRotation(AboutZ(AngleRotator));
}

Routine BF_GlitchManager::IERotate() {
    co_await FrameEnd();
    Rotate();
}

void BF_GlitchManager::RotateToZero() {
    // Set before the ease starts, since LerpRotator takes its target from here. A step that
    // interrupts the ease also counts from zero and not from the angle it had reached.
    AngleRotator = 0;
    Restart(IELerpRotator, LerpRotator());
}

Routine BF_GlitchManager::LerpRotator() {
    StartZeroRotateEvent.Raise();
    RotateButtonPressed = true;
    co_await Ease(Rotator, &Object::LocalRotation, &Object::SetLocalRotation, AboutZ(AngleRotator),
                  kEaseBackPace, Ends::Snap(kEaseBackTolerance));
    RotateButtonPressed = false;
    EndZeroRotateEvent.Raise();
}

}  // namespace game
