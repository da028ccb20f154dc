/*
 * Runs the launch pad, from the press that places the avatar to the release that sends it off.
 * GlitchStartLounch holds the avatar at the finger, OnFrame then draws the aim and bends the
 * sound's pitch, and either GlitchLounched or CancelAim ends it. StartLounch is true during
 * aiming, and those later steps do nothing without it. The pad hides once the launch and its own
 * animation are both over.
 */
#include "avatar/start_zone.h"

#include "avatar/stream.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "services/play_reports.h"

namespace game {
namespace {

const Registered<StartZone> types;

// A release nearer to the avatar than this has no direction of its own.
constexpr float kShortestAim = 0.01f;

void ReportLevelStart() {
    // The keys are read by position, as speed, dexterity and power, so at least three must be
    // present.
    const auto& keys = GameManager::GetLevelStats().Discoverie;
    Analytics::Get().Send("Level_Start", {{"Passed", IsScenePassed()},
                                          {"Difficulty", DifficultyName()},
                                          {"Level", GameManager::Instance->GetAnaliticLevelNumber()},
                                          {"Has_Key_Speed", keys[0]},
                                          {"Has_Key_Dexterity", keys[1]},
                                          {"Has_Key_Power", keys[2]}});
}

}  // namespace

void StartZone::Describe(Schema<StartZone>& s) {
    s.Field("image", &StartZone::image).Required();
    s.Field("animator", &StartZone::animator).Required();
    s.Field("AnimatorStartZone", &StartZone::AnimatorStartZone).Required();
    s.Field("PS", &StartZone::PS).Required();
    s.Field("LR", &StartZone::LR).Required();
    s.Field("GlitchPoint", &StartZone::GlitchPoint).Required();
    s.Field("GlitchPointInterface", &StartZone::GlitchPointInterface).Required();
    s.Field("GlitchPointAnimator", &StartZone::GlitchPointAnimator).Required();
    s.Field("AS", &StartZone::AS).Required();
    s.Field("Lvl_start_loop", &StartZone::Lvl_start_loop);
    s.Field("Lvl_start", &StartZone::Lvl_start);
    s.Field("Lvl_start_pitch", &StartZone::Lvl_start_pitch);
    s.Field("StartPitch", &StartZone::StartPitch);
    s.Field("FactorPitch", &StartZone::FactorPitch);
    s.Hook("SetCanLounch", &StartZone::SetCanLounch);
    s.Hook("GlitchStartLounch", &StartZone::GlitchStartLounch);
    s.Hook("GlitchLounched", &StartZone::GlitchLounched);
    s.Hook("SVGGlitchAnimationEnd", &StartZone::SVGGlitchAnimationEnd);
}

void StartZone::OnEnable() {
    // A launch turns the touch target off, so it is turned on again whenever the pad comes back.
    image->SetTouchTarget(true);
    bGlitchLounched = bSVGGlitchAnimationEnd = false;
    Listen(Vureru::GlitchDiedEvent, &StartZone::CancelAim);
    Listen(GameManager::LoseEvent, [this] { Self().SetActive(false); });
}

void StartZone::GlitchStartLounch() {
    // A press is refused while a second finger is down or until CanLounch is set again, since each
    // accepted press uses it up.
    if (!CanLounch || Input::Touches().size() > 1 || !GameManager::Instance) return;
    _Glitch = GameManager::Instance->OriginalGlitch();
    if (!_Glitch) return;

    animator->SetBool("Disable", true);
    Start(StopHint());
    StartLounch = true;
    // Listeners hear this before the avatar is placed and shown.
    GlitchStartLounchEvent.Raise();
    PlaceGlitch();
    AS->loop = true;
    AS->PlayClip(Lvl_start_loop);
    CanLounch = false;
}

// The flag is held back until the animator is initialised and can take it.
Routine StartZone::StopHint() {
    while (!AnimatorStartZone->IsInitialised()) co_await NextFrame();
    AnimatorStartZone->SetBool("StartZoneTutorialStop", true);
}

void StartZone::PlaceGlitch() {
    const Vec3 point = FingerPoint();
    _Glitch->SetPosition(point);
    // Made kinematic before it is shown, so that physics cannot move it off the finger.
    if (Body* body = _Glitch->Get<Body>()) body->SetKinematic(true);
    _Glitch->SetActive(true);

    PS->Self().SetParent(nullptr, false);
    // Both ends start at the same point, so the stream has no length until the finger moves.
    StretchStream(*PS, point, point);
    PS->Self().SetActive(true);

    // StopAiming left the marker without a parent, so it is taken back here for the new aim.
    GlitchPoint->SetParent(&Self());
    GlitchPoint->SetPosition(point);
    GlitchPoint->Reshow();
}

void StartZone::OnFrame() {
    if (!StartLounch || !_Glitch) return;
    const Vec3 glitch = _Glitch->Position(), finger = FingerPoint();
    const float distance = Distance(glitch, finger);
    LR->SetEnabled(distance > 0);
    LR->SetEnds(finger, glitch);
    StretchStream(*PS, glitch, finger);
    constexpr float kArrowTurn = -90;
    GlitchPointInterface->SetRotation(AboutZ(HeadingAt(finger - glitch, kDegreesPerRadian) + kArrowTurn));
    // Pitch rises with the pull: with StartPitch 1 and FactorPitch 0.1, a distance of 5 gives 1.5.
    AS->pitch = StartPitch + distance * FactorPitch;
}

void StartZone::GlitchLounched() {
    if (!StartLounch || !_Glitch) return;
    GlitchLounchedEvent.Raise();
    // Aiming ends before the launch, so an avatar's death from here on finds nothing to cancel and
    // leaves the launch sound playing.
    StopAiming();
    // Where the avatar sets off, wherever the pad has gone meanwhile.
    GlitchPoint->SetPosition(_Glitch->Position());
    LaunchGlitch();
    AS->loop = false;
    AS->pitch = Lvl_start_pitch;
    AS->PlayClip(Lvl_start);
    image->SetTouchTarget(false);
    bGlitchLounched = true;
    HideIfFinished();
    ReportLevelStart();
}

void StartZone::LaunchGlitch() {
    Body* body = _Glitch->Get<Body>();
    if (!body) return;
    // The finger sets the direction, not the speed. From (0, 0) to (3, 4) the direction is (0.6,
    // 0.8), so a GlitchSpeed of 10 gives (6, 8). A plain tap goes upward instead, at most 45
    // degrees to either side.
    Vec2 aim = FingerPoint() - _Glitch->Position();
    if (Length(aim) < kShortestAim) aim = {Random::Range(-1.0f, 1.0f), 1};
    body->SetKinematic(false);
    body->SetVelocity(Flat(Normalized(aim) * GameManager::Instance->GlitchSpeed));
}

void StartZone::CancelAim() {
    if (!StartLounch) return;
    StopAiming();
    AS->Stop();
}

// The marker stays behind to fade.
void StartZone::StopAiming() {
    StartLounch = false;
    GlitchPoint->SetParent(nullptr);
    GlitchPointAnimator->SetBool("Fade", true);
    // The stream was detached for aiming; it is hidden and then put back under the pad for the
    // next press.
    PS->Self().SetActive(false);
    PS->Self().SetParent(&Self(), false);
}

void StartZone::SVGGlitchAnimationEnd() {
    bSVGGlitchAnimationEnd = true;
    HideIfFinished();
}

void StartZone::HideIfFinished() {
    // The launch and the animation may finish in either order, so both callers come here and the
    // later one hides the pad.
    if (bGlitchLounched && bSVGGlitchAnimationEnd) Self().SetActive(false);
}

}  // namespace game
