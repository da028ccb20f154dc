// Physics moves and bounces the avatar. Here it keeps up its speed, feels gravity and stays in the field.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/view.h"
#include "form/modules/trick_modules.h"

namespace game {
namespace {

constexpr float kBouncingTimeScale = 0.4f;

}  // namespace

void Vureru::OnStep() {
    PrevVelocity = std::exchange(CurVelociti, Velocity());
    if (IsLaunched() && !bGlitchStoped) {
        if (Near(Velocity(), kZero)) FlyAnywhere();
        if (Length(Velocity()) < Hub().GlitchSpeed) Fly(Velocity(), Hub().GlitchSpeed);
    }
    const Vec2 reach = glm::abs(Vec2(Self().Position())) / DeathPos;
    Hub().RefreshMaxGlitchPos(std::max(reach.x, reach.y));
    if (IsLaunched() && !bInCenterFlyNow && !GravityModules.empty()) FeelGravity();
    if (RecoilRestSteps > 0) --RecoilRestSteps;
}

void Vureru::OnFrame() {
    DrainCharges();
    DrainCloneTime();
    if (IsLaunched() && !HasEnded()) KeepInField();
    ChangeBonus();
    UpdateCrazyLook();
    FollowHolders();
    ElectricCooldown -= Time::Delta();
}

Vec3 Vureru::ToCore() const {
    const Object* core = Hub().GetCoreTransform();
    return (core ? core->Position() : kZero) - Self().Position();
}

void Vureru::Fly(Vec3 direction, float speed) { Own<Body>().SetVelocity(Normalized(direction) * speed); }

void Vureru::FlyAnywhere() { Fly({Random::Value(), Random::Value(), 0}, Hub().GlitchSpeed); }

void Vureru::Release(Vec3 velocity) {
    Own<Body>().SetKinematic(false);
    Own<Body>().SetVelocity(velocity);
}

// Gravity bends the path; the speed is drawn back to what it should be.
void Vureru::FeelGravity() {
    Vec2 pull{0};
    for (const GravityModuleScript* module : GravityModules) {
        if (!module || !module->Self().IsActive()) continue;
        const Vec3 centre = module->Self().Position();
        if (centre.z <= ZClipingPlans[0] || centre.z >= ZClipingPlans[1]) continue;
        const Vec2 toward = centre - Self().Position();
        const float depth = std::abs(module->GravitiRadius) - Length(toward);
        if (depth > 0) pull += Normalized(toward) * depth * module->GravitiForce;
    }
    Own<Body>().AddForce(Flat(pull));
    const float cruise = IsCrazy() ? Hub().CrazyGlitchSpeed : Hub().GlitchSpeed;
    Fly(Velocity(), std::lerp(cruise, Length(Velocity()), GravityDeltaVelocityKoef));
}

// The field's bounds and the cruising speed follow the screen's shape; a flight under way keeps its line.
void Vureru::FollowScreenShape() {
    if (ClassGlitch == ClassesGlitch::Original) {
        const Vec2 field = std::exchange(DeathPos, FieldHalfExtents());
        // It keeps its place in the field, which is as far from each side as it was.
        if (IsLaunched() && !HasEnded() && field.x > 0 && field.y > 0)
            JumpTo(Vec2(Self().Position()) * DeathPos / field);
    }
    if (!GameManager::Instance) return;
    const float speed = Hub().GlitchSpeed;
    if (IsLaunched() && !bGlitchStoped && !bInCenterFlyNow && !IsCrazy() && cruiseSpeed > 0 &&
        !Near(Velocity(), kZero))
        Fly(Velocity(), Length(Velocity()) * speed / cruiseSpeed);
    cruiseSpeed = speed;
}

// Through a corner, the side named is the upper or lower one.
void Vureru::KeepInField() {
    const Vec2 position = Self().Position();
    Vec2 kept = position;
    for (const int axis : {0, 1}) {
        if (std::abs(position[axis]) <= DeathPos[axis]) continue;
        const bool high = position[axis] > 0;
        Gap = axis == 0 ? (high ? GapEnum::Right : GapEnum::Left) : (high ? GapEnum::Top : GapEnum::Bot);
        kept[axis] = DeathPos[axis] * Sign(position[axis]) * (TPGlitch ? -1.0f : 1.0f);
    }
    if (kept == position) return;
    if (TPGlitch) return JumpTo(kept);
    Self().SetPosition(Flat(kept, Self().Position().z));
}

// A trail would draw a streak from the old place to the new.
void Vureru::JumpTo(Vec2 point) {
    PauseCurEffect();
    Self().SetPosition(Flat(point, Self().Position().z));
    for (Trail* trail : Self().GetAllInChildren<Trail>()) trail->Clear();
    PlayCurEffect();
}

Routine Vureru::StartDecrementBouncingCount() {
    while (true) {
        if (BouncingCount > 0) --BouncingCount;
        co_await Seconds(BouncingDelay);
    }
}

void Vureru::CheckBounsing() {
    if (Hub().GetGameState() == GameManager::GameStates::Bonuse) return;
    BouncingCount = std::min(BouncingCount + 1, MaxBounsingCount);
    if (BouncingCount < MaxBounsingCount) return;
    if (IsCrazy()) {
        if (bBouncing) EndBouncing();
        BouncingCount = 0;
        return;
    }
    Restart(IEBouncingSlow, StartBounsingSlowAndZoom());
    Hub().WinHitPause(true, kBouncingTimeScale);
}

Routine Vureru::StartBounsingSlowAndZoom() {
    if (!bBouncing) StartBouncingEvent.Raise(*this);
    bBouncing = true;
    CircleAnimation->SetActive(false);
    co_await Seconds(ZoomBouncingDelay);
    EndBouncing();
}

void Vureru::EndBouncing() {
    Stop(IEBouncingSlow);
    if (bInCenterRedy && BonusGlitch != BonusesGlitch::Death && !bGlitchStoped)
        CircleAnimation->SetActive(true);
    EndBouncingEvent.Raise(*this);
    if (std::exchange(bBouncingInTrigger, false)) EndBouncingInTriggerEvent.Raise(*this);
    bBouncing = false;
    Hub().WinHitPause(false, kBouncingTimeScale);
    BouncingCount = 0;
}

// Its end takes away any shield, whoever gave it.
Routine Vureru::Invulnerability(float time) {
    bShield = true;
    co_await Seconds(time);
    bShield = false;
}

Routine Vureru::DisableGlitch(float _time) {
    co_await Seconds(_time);
    Self().SetActive(false);
}

Routine Vureru::SetLaunchAndCrazy(float _time, LaunchAndCrazyGlitches LACG) {
    co_await Seconds(_time);
    if (IsLaunched()) LaunchAndCrazyGlitch = LACG;
}

}  // namespace game
