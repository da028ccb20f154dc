#pragma once

// The avatar: a glowing body that flies at constant speed, breaks modules and is shot at the core. The main
// avatar is the one on GameManager::OriginalGlitch(); during a clone wave even its class is Clone.
//
// Its private part is listed by the file that holds it. A cooldown is a running routine rather than a flag,
// so hiding the avatar cannot leave one stuck.

#include "avatar/vureru_events.h"
#include "avatar/vureru_parts.h"
#include "core/progress/upgrade_manager.h"

namespace game {

class GameManager;
class GravityModuleScript;

class Vureru final : public Component, public VureruEvents, public VureruLooks, public VureruSounds {
public:
    static constexpr size_t MaxNumberGravityInForm = 500;
    static constexpr size_t MaxNumberActivePortalInForm = 500;

    // An assignment takes effect on the avatar's next frame.
    BonusesGlitch BonusGlitch = BonusesGlitch::Non;
    LaunchAndCrazyGlitches LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;
    ClassesGlitch ClassGlitch = ClassesGlitch::Original;

    // The solid body, the volume that burns with Fire, and the burning path of the super strike.
    Ref<CapsuleCollider> Capsule, fireTrigger;
    Ref<BoxCollider> BoxFireTriger;

    float HitInCenterDelay = 0.6f;
    bool TPGlitch = false;                  // leaves by one side of the field and comes in by the other
    GapEnum Gap = GapEnum::Right;           // the side crossed last
    float GravityDeltaVelocityKoef = 0.5f;  // the share of what gravity did to the speed that a step keeps
    float MaxElectricCooldown = 0.3f;
    // So many contacts, of which one is forgotten every BouncingDelay, bring a slow motion.
    int MaxBounsingCount = 4;
    float BouncingDelay = 0.02f, ZoomBouncingDelay = 0.3f;
    // Which of the blocked shots is shown in slow motion; the upper bound is never drawn.
    int MinNextSimleHitCount = 2, MaxNextSimleHitCount = 4;

    // For others to read.
    bool bGlitchStoped = false;        // waiting for a shot to take off
    bool bInCenterFlyNow = false;      // flying one
    bool bDeceleratedOfSpeed = false;  // held by a stop module
    bool CellExplodeCatched = false;   // held by a cell
    bool bBouncing = false;
    bool bShield = false;
    bool Berserk = false;

    static void Describe(Schema<Vureru>& s);

    bool IsMain() const;
    bool IsLaunched() const { return LaunchAndCrazyGlitch != LaunchAndCrazyGlitches::DontLounch; }
    bool IsCrazy() const { return LaunchAndCrazyGlitch == LaunchAndCrazyGlitches::Crazy; }
    bool HasEnded() const {
        return BonusGlitch == BonusesGlitch::Death || BonusGlitch == BonusesGlitch::InCore;
    }
    // Whether nothing stands between here and the core; the same for the way the avatar is already flying.
    bool CheckInCore() const;
    bool GlitchTriggerCheckInCore() const;

    void SetGlitchTP(bool TP) { TPGlitch = TP; }
    void SetHitInCenterDelay(float Delay) { HitInCenterDelay = Delay; }
    void DisableGlitchShield();
    // A fire volume has burnt a module.
    void FireHit();
    void HitrdLaser() { MeetLethal(DeathType::Laser); }
    void DestroyByLaserHited() { ActiveHitlensFlare(false); }

private:
    using Upgrades = UpgradeManager::Upgrades;

    // vureru.cpp: the life cycle and the two ends.
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    static GameManager& Hub();
    static Routine Cooldown(float seconds);
    static void CollideWithBreakables(bool collide);
    void SetUpMain();
    void OnLaunched();
    void OnLevelEnd();
    void OnFormSwitched();
    void Kill();
    void Die();
    void AnnounceDeath();
    void EnterCore();
    void DropEverything();
    void Discard(float delay);

    bool bAllUnlock = false;
    DeathType CurDeathType = DeathType::Laser;

    // flight/flight.cpp
    void OnStep() override;
    void OnFrame() override;
    Vec3 Velocity() const { return Own<Body>().Velocity(); }
    Vec3 ToCore() const;
    void Fly(Vec3 direction, float speed);
    void FlyAnywhere();
    void Release(Vec3 velocity);
    void FeelGravity();
    void KeepInField();
    void FollowScreenShape();
    void JumpTo(Vec2 point);
    void CheckBounsing();
    void EndBouncing();
    Routine StartDecrementBouncingCount();
    Routine StartBounsingSlowAndZoom();
    Routine Invulnerability(float time);
    // For scene data: hide the avatar, or change its flight state, after a while.
    Routine DisableGlitch(float _time);
    Routine SetLaunchAndCrazy(float _time, LaunchAndCrazyGlitches LACG);

    Vec2 DeathPos{0};       // half of the field
    float cruiseSpeed = 0;  // the hub's, when the screen's shape was last heard of
    Vec2 ZClipingPlans{0};
    std::vector<Ref<GravityModuleScript>> GravityModules;
    Vec3 PrevVelocity = kZero, CurVelociti = kZero;
    int BouncingCount = 0;
    RoutineHandle IEBouncingSlow, IEBouncingDecay;

    // flight/contacts.cpp
    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool MeetLethal(DeathType cause);
    void HitEdge(const Contact& contact);
    Color EdgeColor() const;
    void HitModule(const Contact& contact);
    void HitNearModule(Object& module);
    Routine BreakNearestModule();
    void HitedRegularModule(Object& module);
    void HitedStrengthenedModule(Object& module);
    void TouchCore(Object& core);
    void PutOutBurningBox();
    void LeaveContact(int layer);
    void EnterCoreZone();
    void LeaveCoreZone();

    Ref<Object> NearHitedModule;
    int EdgeBeats = 0, EdgeBeats2 = 0;  // square hits in a row; all hits since the last push
    int RecoletaSimleHit = 0;           // bounces still hastened by the last shot
    int RecoilRestSteps = 0;
    bool RandomizeRecolateFlag = false;
    bool CheckGlitchNearCore = false, bBonusInTrigger = false, bBouncingInTrigger = false;
    RoutineHandle IEHitNearModule, IECoreHitCooldown;

    // flight/trick_modules.cpp
    struct PortalModule {
        Ref<Object> gameObject;
        RoutineHandle IERest;
    };

    void ReactToState(Collider& module);
    void ReactToKind(Object& module);
    void StopGlitch(Object& module);
    void EndStopHold();
    void ReleaseFromStop();
    void CatchInCell(Collider& cell);
    void LeaveCell();
    void FollowHolders();
    bool CellHolds() const;
    void AimingDragEvent(Vec2 direction);
    void AimingEndDragEvent(Vec2 direction);
    void RaiseShield();
    void SpringAtLethal();
    void JumpThrough(const Object& entrance);

    std::vector<PortalModule> PortalModules;
    Ref<Object> ModuleStopedGlitch;
    Ref<Collider> ModuleCellExplode;
    Vec3 AimingEndVelocity = kZero;  // what the avatar leaves a hold with
    bool bShieldModule = false;

    // shots/shots.cpp
    void ListenForShots();
    void InCenterEvent();
    void Halt();
    void ClassifyShot();
    void ResetNextSimleHitCount();
    bool SeesCore(Vec3 direction, float range, LayerMask layers) const;
    Routine HitInCenter(float time);
    void ActiveInCenterShineOut();
    void EndBigShot();
    void ShootAtCore();
    Routine IEFinalHitEvent();
    void StartLoadSuperInCenter();
    void ExitLoadSuperInCenter();
    void CompleteSuperLoad();
    void EndLoadPose(Event<Vureru&>& event, const AudioClipSlass& clip);
    Routine DelayStartWinHitEvent();
    Routine EndLoadSuperInCenter();
    Routine StartBerserc();
    void EndBerserk();

    int SimleHitCount = 0, NextSimleHitCount = 0;
    bool WinHit = false, bSimpleHit = false;
    bool bInCenterRedy = false, bFinalHitEvent = false, canStartBerserc = false;
    RoutineHandle _HitInCenter, IEEdgeGrace, IEDelayStartWinHitEvent, IEEndLoadSuperInCenter, IEStartBerserc;

    // abilities/abilities.cpp
    // An ability lasts for a time or, where its duration is 0, for one use.
    struct Charge {
        float Time = 0;
        int Count = 0;

        void Add(float duration);
        // False once nothing is left.
        bool Drain();
    };
    struct Charges {
        Charge electric, fire, information, clone, crazy, super;
    };

    void ListenForAbilities();
    bool HasUpgrade(Upgrades upgrade) const;
    Charge* ChargeOf(BonusesGlitch bonus);
    void TakeBonus(BonusesGlitch bonus, float duration);
    void TakeElectric();
    void TakeFire();
    void TakeCrazy();
    void CutCrazyShort();
    void DrainCharges();
    void StrikeWithAbility(const Contact& contact);
    void TryActivateElectrickEvent(const Contact& contact);

    Charges charges;
    float ElectricCooldown = 0;
    bool FirstFireHited = false;

    // abilities/clones.cpp
    void ListenForClones();
    void TakeClone();
    void CloneGlitchBonuseEvent();
    void StartWave();
    void EndWave();
    void DrainCloneTime();
    void CloneGlitchDied(Vureru& dead);
    Routine CheckAfterClonDeath();
    void MakeClone(Vec3 velocity);
    void MakeVisualCopy(Vec3 position);
    Vureru& Duplicate(ClassesGlitch role, Vec3 position);
    void Inherit(const Vureru& maker);
    void RenewLooks();
    Routine KillAfter(float seconds);

    // looks/looks.cpp
    enum class FlareState { Still, Flying, SuperReady };
    struct Look;

    std::optional<Look> LookOf(BonusesGlitch bonus);
    Color BrightColorOf(BonusesGlitch bonus);
    void SetStartColors();
    void SetColors(Color glow, Color flare, float hitFlareDelay = 0);
    void ChangeBonus();
    void ActiveteEffect();
    void PutOn(const Look& look);
    void TakeOffLook();
    Routine TakeOffLater(BonusesGlitch worn);
    void TakeOff(std::optional<BonusesGlitch> worn);
    void UpdateCrazyLook();
    void PauseCurEffect();
    void PlayCurEffect();
    Routine GapTrailPos(Ref<Object> look);
    void SetFlareState(FlareState state);
    void FollowSuperLoad(FlareState state);
    Routine SetHitlensFlareColor(float delay, Color color);
    void ActiveHitlensFlare(bool Bright);
    // The burst stays out for so many seconds of game time.
    static constexpr float kHitFlashSeconds = 2;
    void Flash(Particles& flash, Vec3 position, float seconds = kHitFlashSeconds);
    void FlashAlong(Particles& flash);
    void Replay(Particles& flash, float seconds);
    void LeaveBehind(Object& effect);
    void Stow(Object& effect);
    void StowLater(Object& effect, float seconds);
    Routine DisableEffect(float time, Ref<Object> effect);
    std::vector<Object*> LooseEffects() const;

    BonusesGlitch PrevBonusGlitch = BonusesGlitch::Non;
    LaunchAndCrazyGlitches PrevLaunchAndCrazyGlitch = LaunchAndCrazyGlitches::DontLounch;
    std::optional<BonusesGlitch> WornLook = BonusesGlitch::Non;
    bool EffectDeactivated = false;  // a super load keeps the avatar bare, and even its death waiting
    std::map<const Object*, RoutineHandle> IEDisableEffect;
    RoutineHandle IEsetHitlensFlareColor;

    // looks/figure.cpp
    void ShowMan(bool ShowForWinHit);
    void HideMan();
    void SizeShines(bool small);
    void PoseMan(float size);
    void DressMan();

    // looks/sounds.cpp
    void ListenForSounds();
    void PlayClip(const AudioClipSlass& AC, AudioSource& AS);
    void PlayHit(const AudioClipSlass& clip);
    void AnnounceAsMain(Event<Vureru&>& event, const AudioClipSlass& clip);

    RoutineHandle IEPlayClipCooldown;
};

}  // namespace game
