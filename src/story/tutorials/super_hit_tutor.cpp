/*
 * Grants the super strike at creation, announces it on the first frame, and then moves the
 * lesson's step on from the interface canvas's events. Hooks, called by name, show and hide
 * objects, set the game state and fill the adrenaline meter. The two paths meet in OnStrike: the
 * end of a super load moves the step, while a flag raised earlier by a hook decides whether that
 * strike also swaps the interface for the next one.
 */
#include "story/tutorials/super_hit_tutor.h"

#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "interface/interface_canvas.h"
#include "presentation/if_present.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

const Registered<SuperHitTutor> types;

// No event handled here moves the counter on from 0; NextButton can.
enum { kFirstShot = 1, kSecondShot, kHold, kRelease };

void SetGameState(GameManager::GameStates state) {
    if (GameManager::Instance) GameManager::Instance->GameState = state;
}

}  // namespace

void SuperHitTutor::Describe(Schema<SuperHitTutor>& s) {
    using Self = SuperHitTutor;
    s.Inherit<Tutorial>();
    s.Field("dialogueInterface", &Self::dialogueInterface).Required();
    s.Field("interfaceCanvas", &Self::interfaceCanvas).Required();
    s.Field("InCenterObject", &Self::InCenterObject).Required();
    s.Field("ICOBigCircle", &Self::ICOBigCircle);
    s.Field("GlitchPoint", &Self::GlitchPoint);
    s.Field("NextInterface", &Self::NextInterface);

    s.Hook("InCenterEnable", &Self::InCenterEnable);
    s.Hook("InCenterDisable", [](Self& self) { self.InCenterObject->SetActive(false); });
    s.Hook("FadeGlitchPoint", &Self::FadeGlitchPoint);
    s.Hook("ActivateGlitchPoint", &Self::ActivateGlitchPoint);
    s.Hook("Win", [] { SetGameState(GameManager::GameStates::Win); });
    s.Hook("SetRunState", [] { SetGameState(GameManager::GameStates::Run); });
    s.Hook("AdrenalineTutorialStart", [](Self& self) { self.interfaceCanvas->AdrenalineTutorialStart(); });
    s.Hook("AdrenalineTutorialAddPoint",
           [](Self& self) { self.interfaceCanvas->AdrenalineTutorialAddPoint(1); });
    s.Hook("AdrenalineTutorialEnd", [](Self& self) { self.interfaceCanvas->AdrenalineTutorialEnd(); });
    // Only marks the wish. The swap itself waits for the next strike, in OnStrike.
    s.Hook("NeedShoeNextInterface", [](Self& self) { self.bNeedShoeNextInterface = true; });
}

void SuperHitTutor::OnCreate() {
    UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::SuperHit, true);
}

void SuperHitTutor::OnEnable() {
    AdvanceOn(InterfaceCanvas::InCenterEvent, kFirstShot, kSecondShot);
    // Starting a super load also passes the two shot steps, so a player who holds early is not
    // stuck there. At kHold (3) a plain shot no longer counts and only the load leads on to
    // kRelease (4).
    AdvanceOn(InterfaceCanvas::StartLoadSuperInCenterEvent, kFirstShot, kSecondShot, kHold);
    Listen(InterfaceCanvas::EndLoadSuperInCenterEvent, &SuperHitTutor::OnStrike);
}

void SuperHitTutor::OnFirstFrame() {
    // Announced only now, since nobody is listening yet while a scene is being created.
    SetAdditionalUpgradesVector.Raise();
    dialogueInterface->Activate();
}

void SuperHitTutor::OnStrike() {
    AdvanceFrom({kRelease});
    // Lowering the flag while reading it makes one call of the hook good for one swap. The swap
    // does not depend on the step, whose result is ignored above.
    if (!std::exchange(bNeedShoeNextInterface, false)) return;
    ShowIfPresent(NextInterface);
    SetInput(false);
    interfaceCanvas->Self().SetActive(false);
}

void SuperHitTutor::InCenterEnable() {
    InCenterObject->SetActive(true);
    HideIfPresent(ICOBigCircle);
}

void SuperHitTutor::FadeGlitchPoint() {
    if (GlitchPoint) GlitchPoint->SetBool("Fade", true);
}

void SuperHitTutor::ActivateGlitchPoint() {
    if (GlitchPoint) GlitchPoint->Self().SetActive(true);
}

}  // namespace game
