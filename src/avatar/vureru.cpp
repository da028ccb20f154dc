#include "avatar/vureru.h"

#include "avatar/field_depth.h"
#include "avatar/input/aiming_button.h"
#include "avatar/start_zone.h"
#include "core/debug_string.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "core/vibration.h"
#include "core/view.h"
#include "form/modules/trick_modules.h"
#include "form/switch_forms.h"
#include "services/quillbern_interface.h"

namespace game {
namespace {

constexpr float kLaunchShieldSeconds = 0.5f;
// How long an ended avatar's effects get to die away, and how long a dead clone stays to be heard.
constexpr float kEffectsLinger = 1;
constexpr float kCloneLinger = 1.1f;

// Hidden ones too: a level's later forms are not shown yet.
std::vector<Object*> AllTagged(std::string_view tag) {
    std::vector<Object*> found;
    const auto collect = [&](Object& object) {
        if (object.HasTag(tag)) found.push_back(&object);
    };
    Object::Top().Walk(collect, true);
    return found;
}

}  // namespace

GameManager& Vureru::Hub() { return *GameManager::Instance; }

bool Vureru::IsMain() const { return GameManager::Instance && Hub().OriginalGlitch() == &Self(); }

Routine Vureru::Cooldown(float seconds) { co_await Seconds(seconds); }

// For all avatars at once.
void Vureru::CollideWithBreakables(bool collide) {
    Physics::SetLayersMeet(Layers::kAvatar, Layers::kRegular, collide);
    Physics::SetLayersMeet(Layers::kAvatar, Layers::kStrengthened, collide);
}

void Vureru::OnEnable() {
    Restart(IEBouncingDecay, StartDecrementBouncingCount());
    Listen(StartZone::GlitchStartLounchEvent, [this] { BonusGlitch = BonusesGlitch::Non; });
    Listen(StartZone::GlitchLounchedEvent, &Vureru::OnLaunched);
    Listen(GameManager::LoseEvent, [this] {
        bFinalHitEvent = false;
        if (ClassGlitch != ClassesGlitch::Original) Kill();
        OnLevelEnd();
    });
    Listen(GameManager::WinEvent, [this] {
        BonusGlitch = BonusesGlitch::InCore;
        OnLevelEnd();
        LensFlareAnimator->Self().SetActive(false);
    });
    Listen(SwitchForms::FormSwitchedEvent, &Vureru::OnFormSwitched);
    Listen(QuillbernInterface::LoseEvent, [this] {
        if (IsLaunched()) Kill();
    });
    Listen(AimingButton::DragEvent, &Vureru::AimingDragEvent);
    Listen(AimingButton::EndDragEvent, &Vureru::AimingEndDragEvent);
    ListenForShots();
    ListenForAbilities();
    ListenForClones();
    ListenForSounds();
}

// Only the shield's own animation would make lethal things solid again, and it stops with its bearer.
void Vureru::OnDisable() {
    Stop(IEBouncingDecay);
    if (bShieldModule) DisableGlitchShield();
}

void Vureru::OnFirstFrame() {
    bAllUnlock = SceneNameHas("Mother") && LoadSave::LoadInt(Keys::kUnitPrincess) > 0;
    ResetNextSimleHitCount();
    if (GameManager::Instance) SetStartColors();
    ClassGlitch == ClassesGlitch::Original ? SetUpMain() : Man->SetActive(false);
    if (GameManager::Instance) cruiseSpeed = Hub().GlitchSpeed;
    ListenUntilDestroyed(Screen::ShapeChangedEvent, &Vureru::FollowScreenShape);
}

void Vureru::SetUpMain() {
    ZClipingPlans = FieldDepth();
    DeathPos = FieldHalfExtents();
    SpanDepth(*Capsule);
    SpanDepth(*fireTrigger);
    SpanDepth(*BoxFireTriger);

    for (const std::string_view tag : {"GravityModule", "BlackHoleModule"}) {
        for (const Object* module : AllTagged(tag)) {
            auto* gravity = module->Get<GravityModuleScript>();
            if (gravity && GravityModules.size() < MaxNumberGravityInForm)
                GravityModules.emplace_back(gravity);
        }
    }
    for (Object* portal : AllTagged("PortalModule")) {
        if (PortalModules.size() < MaxNumberActivePortalInForm) PortalModules.push_back({portal, {}});
    }

    if (GameManager::Instance) Hub().SetOriginalGlitch(&Self());
    if (!IsLaunched()) Self().SetActive(false);
}

void Vureru::OnLaunched() {
    SetFlareState(FlareState::Flying);
    LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::Lounched;
    CollideWithBreakables(true);
    Start(Invulnerability(kLaunchShieldSeconds));
}

void Vureru::OnLevelEnd() {
    EffectDeactivated = false;
    ExitLoadSuperInCenter();
}

// Hidden, it keeps the flight it was in until the pad lets it go, but not its bonus: it misses the press that
// would drop it, and a fire would then meet modules solid.
void Vureru::OnFormSwitched() {
    if (!IsMain()) return Kill();
    BonusGlitch = BonusesGlitch::Non;
    if (EffectDeactivated) ExitLoadSuperInCenter();
    if (IEStartBerserc.IsRunning()) EndBerserk();
    DropEverything();
    ChangeBonus();
    // Hidden, it would not hear its clones die.
    if (ClassGlitch == ClassesGlitch::Clone) EndWave();
    Self().SetActive(false);
}

// A won level stays won.
void Vureru::Kill() {
    if (BonusGlitch != BonusesGlitch::InCore) BonusGlitch = BonusesGlitch::Death;
}

// Closes whatever shot, hold or slow motion is under way, so that none of it reaches the next attempt.
void Vureru::DropEverything() {
    for (const RoutineHandle* routine : {&_HitInCenter, &IEDelayStartWinHitEvent, &IEEndLoadSuperInCenter})
        Stop(*routine);
    bGlitchStoped = bInCenterFlyNow = canStartBerserc = false;
    RecoletaSimleHit = 0;
    EndBigShot();
    HideMan();
    if (bDeceleratedOfSpeed) EndStopHold();
    LeaveCell();
    if (bBouncing) EndBouncing();
    LeaveCoreZone();
    if (bShieldModule) DisableGlitchShield();

    for (Object* part :
         {&InCenterShineIn->Self(), &BoxFireTriger->Self(), Shield.Get(), CircleAnimation.Get()})
        part->SetActive(false);
    lensFlare->SetEnabled(false);
    SetFlareState(FlareState::Still);
    Own<Body>().SetKinematic(true);
}

void Vureru::Die() {
    ExitLoadSuperInCenter();
    DropEverything();
    CollideWithBreakables(true);
    AnnounceDeath();
    LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;

    DeathCircle->color = BrightColorOf(PrevBonusGlitch).WithAlpha(1);
    LeaveBehind(*Death);
    WornLook = BonusesGlitch::Death;

    if (ClassGlitch == ClassesGlitch::VisualCopy) return Discard(0);
    if (ClassGlitch != ClassesGlitch::Clone) return;
    if (--Hub().Clones >= 0) return Discard(kCloneLinger);
    // The last of a wave dies in earnest, and stays for the next attempt.
    EndWave();
    AnnounceDeath();
    Hub().SetOriginalGlitch(&Self());
}

void Vureru::AnnounceDeath() {
    DebugString::AddText("DiedEvent");
    if (IEStartBerserc.IsHeld()) EndBerserk();
    if (ClassGlitch == ClassesGlitch::Clone) {
        PlayHit(ClipDiedClone);
        CloneGlitchDiedEvent.Raise(*this);
    } else if (ClassGlitch == ClassesGlitch::Original) {
        PlayHit(ClipDiedOriginal);
        Hub().Pause(true);
        GlitchDiedEvent.Raise(*this, CurDeathType);
    }
    Vibrate(ClassGlitch == ClassesGlitch::Original ? Impact::Heavy : Impact::Medium);
}

void Vureru::EnterCore() {
    // Lasers may win the level while a shot is still waiting in slow motion.
    const bool waiting = bGlitchStoped;
    DropEverything();
    if (waiting) Hub().Pause(false);
    PlayHit(ClipFinalHitCore);
    HitCoreEvent.Raise(*this);
    LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;
    for (Object* effect : LooseEffects()) effect->Destroy(kEffectsLinger);
    Self().Destroy(kEffectsLinger);
}

// From here on the avatar hears nothing: a press on the pad must not bring it back. Nor has it a frame of its
// own left to leave Crazy in.
void Vureru::Discard(float delay) {
    UpdateCrazyLook();
    SetEnabled(false);
    for (Object* effect : LooseEffects()) effect->Destroy(kEffectsLinger);
    Self().Destroy(delay);
}

}  // namespace game
