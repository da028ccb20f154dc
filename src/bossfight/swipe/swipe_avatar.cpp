/*
 * Turns the orbit with the finger and runs the avatar through hits, death, revival and victory.
 * While docked, the avatar is a child of the orbit; Launch frees it and sends it at the origin,
 * and ComeBack waits until it is outside the circle, then docks it again. Both kinds of hit run on
 * IEnumeratorHit, so a new one replaces the old and Die can stop either. Two flags remember which
 * started hit still owes its end event.
 */
#include "bossfight/swipe/swipe_avatar.h"

#include "avatar/input_manager.h"
#include "bossfight/swipe/boss_core.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/view.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

constexpr int kDeathSound = 0, kRequestSound = 1;

constexpr float kHitSpeed = 30, kWinHitSpeed = 10;
constexpr float kSimpleHitScale = 0.8f, kWinHitScale = 0.4f;
constexpr float kLeadIn = 0.5f;
constexpr float kApproachPace = 2;
// The avatar is back once it is this far outside its circle.
constexpr float kBeyondOrbit = 0.01f;

// The angle eases back until it is within a tenth of a degree, and is left there.
constexpr float kAnglePace = 5;
constexpr Ends kAngleEnds = Ends::Within(0.1f);
constexpr float kGlowPace = 2;

// How far the figure leans back from throwing downward, when level with the core and when below it.
constexpr float kLevelLean = 22, kLowLean = 60;

const Registered<GlitchBossFight, Glitch_GlitchBossFight> types;

// A drag step is far shorter than a turn, so one turn taken off or put on brings the sum back.
float IntoATurn(float angle) {
    constexpr float kTurn = 360;
    // 350 plus a step of 15 is 365, which becomes 5; 5 less 15 is -10, which becomes 350.
    if (angle >= kTurn) return angle - kTurn;
    return angle < 0 ? angle + kTurn : angle;
}

}  // namespace

void Glitch_GlitchBossFight::OnTriggerEnter(Collider& other) {
    if (other.Self().Layer() == Layers::kLethal) GlitchDiedEvent.Raise();
}

void GlitchBossFight::Describe(Schema<GlitchBossFight>& s) {
    using C = GlitchBossFight;
    s.Inherit<FightAvatar>();
    s.Field("Vureru", &C::Vureru).Required();
    s.Field("ShineIn", &C::ShineIn).Required();
    s.Field("DeathPanelObject", &C::DeathPanelObject).Required();
    s.Field("InCenter", &C::InCenter).Required();
    s.Field("GlitchCollider", &C::GlitchCollider).Required();
    s.Field("GlitchRigidbody", &C::GlitchRigidbody).Required();
    s.Field("NormalTrail", &C::NormalTrail).Required();
    s.Field("FightGlow", &C::FightGlow).Required();
    s.Field("WinGlow", &C::WinGlow).Required();
    s.Field("DeathCountText", &C::DeathCountText).Required();
    s.Field("Koef", &C::Koef);
    s.Field("Pow", &C::Pow);
    s.Field("MinNextSimleHitCount", &C::MinNextSimleHitCount);
    s.Field("MaxNextSimleHitCount", &C::MaxNextSimleHitCount);
    s.Field("Angle", &C::Angle);
}

void GlitchBossFight::OnEnable() {
    Listen(InputManager::InputBeganEvent, [this] {
        Mowable = true;
        Stop(IEReturnAngle);
    });
    Listen(InputManager::InputContinuesEvent, [this](const InputManager::InputEventArgs& drag) {
        if (Mowable) MoweObject(drag.OldPosition, drag.CurrentPosition);
    });
    Listen(BossFightCore::HitEvent, &GlitchBossFight::RequestHit);
    Listen(BossFightCore::WinHitEvent, [this] { Restart(IEnumeratorHit, WinHit()); });
    Listen(BossFightCore::WinBossEvent, &GlitchBossFight::Win);
    Listen(Glitch_GlitchBossFight::GlitchDiedEvent, &GlitchBossFight::Die);
    Listen(DeathPanel::DeathPanelDasableEvent, &GlitchBossFight::Revive);
}

void GlitchBossFight::OnFirstFrame() {
    DrawNextSimpleHit();
    // Taken while the avatar still sits in its starting place: Dock puts it back at this local
    // position, and ComeBack measures its return against this distance from the origin.
    startLocalPosition = Vureru->LocalPosition();
    orbitRadius = Length(Vureru->Position());
}

void GlitchBossFight::MoweObject(Vec2 previous, Vec2 current) {
    const Vec2 centre = RequireCamera().WorldToScreen(Self().Position());
    const float radians = SignedAngle(previous - centre, current - centre) * kRadiansPerDegree;
    // With Pow at 0 the distance would not matter, and a Koef of about 57.3 would then turn the
    // orbit exactly as far as the finger circles.
    TurnTo(IntoATurn(Angle + radians * Koef * std::pow(Distance(centre, current), Pow)));
}

void GlitchBossFight::TurnTo(float angle) {
    Angle = angle;
    Self().SetRotation(AboutZ(angle));
}

void GlitchBossFight::Dock() {
    GlitchRigidbody->SetKinematic(true);
    Vureru->SetParent(&Self());
    Vureru->SetLocalPosition(startLocalPosition);
}

void GlitchBossFight::RequestHit() {
    playSound->PlaySoundNimber(kRequestSound);
    // With a drawn count of 2, the first request leaves the counter at 1 and the second marks a
    // slowed hit. The mark must be set before Hit starts, since Hit picks its branch at once.
    if (++SimleHitCount == NextSimleHitCount) {
        DrawNextSimpleHit();
        bSimpleHit = true;
    }
    Restart(IEnumeratorHit, Hit());
}

void GlitchBossFight::DrawNextSimpleHit() {
    SimleHitCount = 0;
    NextSimleHitCount = Random::Range(MinNextSimleHitCount, MaxNextSimleHitCount);
}

Routine GlitchBossFight::Hit() {
    // The flag stays set through the lead-in, so that a death in that time can tell that
    // EndSimpleHitEvent is still owed.
    if (bSimpleHit) {
        GameManager::Instance->WinHitPause(true, kSimpleHitScale);
        StartSimpleHitEvent.Raise(*Vureru);
        ShowMan(false);
        co_await Seconds(kLeadIn);

        EndSimpleHitEvent.Raise(*Vureru);
        bSimpleHit = false;
        GameManager::Instance->WinHitPause(false, kWinHitScale);
    } else {
        ShakeFormEvent.Raise(*Vureru);
    }
    Launch(kHitSpeed);
    co_await ComeBack();
}

Routine GlitchBossFight::WinHit() {
    Mowable = false;
    bWinApproach = true;
    StartWinHitEvent.Raise(*Vureru);
    GameManager::Instance->WinHitPause(true, kWinHitScale);
    ShowMan(true);
    ShineOut->SetActive(false);
    // An earlier flight may have been cut short by this hit, so the avatar is caught wherever it
    // is and drawn toward its docked place. Pace 2 over 0.5 seconds closes roughly 63 per cent of
    // the gap, so the launch can start short of that place.
    GlitchRigidbody->SetKinematic(true);
    Vureru->SetParent(&Self());
    for (float left = kLeadIn; left > 0;) {
        Vureru->SetLocalPosition(
            Lerp(Vureru->LocalPosition(), startLocalPosition, kApproachPace * Time::Delta()));
        left -= Time::Delta();
        co_await FrameEnd();
    }

    Launch(kWinHitSpeed);
    GameManager::Instance->WinHitPause(false, kWinHitScale);
    bWinApproach = false;
    EndWinHitEvent.Raise(*Vureru);
    SizeShines(true);
    co_await ComeBack();
    Mowable = true;
}

// Leaves the orbit before flying, so that a drag cannot swing the avatar off its course. From (3,
// 4) at speed 30 the velocity is (-18, -24).
void GlitchBossFight::Launch(float speed) {
    HideFigure();
    ShineIn->SetActive(false);
    ShineOut->Reshow();
    Vureru->SetParent(nullptr);
    GlitchRigidbody->SetKinematic(false);
    GlitchRigidbody->SetVelocity(-Normalized(Vureru->Position()) * speed);
}

Routine GlitchBossFight::ComeBack() {
    while (Length(Vureru->Position()) <= orbitRadius + kBeyondOrbit) co_await FrameEnd();
    // The orbit turns to where the avatar came out while it is still unparented; docking first
    // would overwrite the position that gives the heading.
    TurnTo(Heading(Vureru->Position()));
    Dock();
}

void GlitchBossFight::ShowMan(bool forWinHit) {
    const Vec2 at = Vureru->Position();
    const bool mirrored = at.x <= 0;
    // At (4, 1) the avatar counts as level and the figure turns by -22 degrees; at (-1, -3) it is
    // below and mirrored, which gives 60; at (1, 3) it stays straight.
    const bool level = 2 * std::abs(at.y) < std::abs(at.x);
    const float lean = level ? kLevelLean : at.y > 0 ? 0 : kLowLean;
    Man->SetRotation(AboutZ(mirrored ? lean : -lean));
    ShowFigure(forWinHit, mirrored);
    ShineIn->SetActive(true);
}

void GlitchBossFight::Die() {
    HideFigure();
    playSound->PlaySoundNimber(kDeathSound);
    Stop(IEnumeratorHit);
    GameManager::Instance->Pause(false);
    // The stopped routine can no longer raise its end event, so it is raised here, and clearing
    // the flag keeps it from being raised twice.
    if (std::exchange(bSimpleHit, false)) EndSimpleHitEvent.Raise(*Vureru);
    if (std::exchange(bWinApproach, false)) EndWinHitEvent.Raise(*Vureru);
    Mowable = false;

    DeathCountText->text = std::to_string(++DeathCount);
    DeathPanelObject->SetActive(true);
    // The button's own animation brings these back.
    for (Image* image : InCenter->GetAllInChildren<Image>(true)) image->color.a = 0;
    PutOut();
    Death->SetActive(true);
    // Eases a plain number, not a direction: from 350 it runs down through 180 toward 0 instead of
    // going the short way up to 360.
    Restart(IEReturnAngle, Ease(Angle, 0, kAnglePace, kAngleEnds));
}

void GlitchBossFight::Revive() {
    Mowable = true;
    Death->SetActive(false);
    Dock();
    Vureru->SetActive(true);
    NormalShine->Play();
    NormalTrail->Play();
    GlitchCollider->SetEnabled(true);
    InCenter->SetActive(true);
}

void GlitchBossFight::Win() {
    PutOut();
    Death->SetActive(false);
    // Ends as soon as either glow is within the tolerance, leaving both where they then stand.
    Start(FadeTogether(FightGlow, 0, WinGlow, 1, kGlowPace, Ends::Within(kEaseTolerance)));
}

// The avatar goes dark where it is, off the orbit and out of reach.
void GlitchBossFight::PutOut() {
    for (Object* object : {InCenter, ShineIn, ShineOut}) object->SetActive(false);
    NormalShine->Stop();
    NormalTrail->Stop();
    GlitchCollider->SetEnabled(false);
    GlitchRigidbody->SetKinematic(true);
    Vureru->SetParent(nullptr);
}

}  // namespace game
