// What the trick modules, told apart by their tags, do to the avatar.

#include "form/modules/trick_modules.h"

#include "avatar/vureru.h"
#include "core/game_manager.h"

namespace game {
namespace {

constexpr float kPortalRest = 0.1f;
constexpr float kLaserFieldDelay = 0.25f;
constexpr int kDecoysPerModule = 2;
// A spring looks all round for something lethal: a ray every so many radians, this far.
constexpr float kSpringRayStep = 0.1f;
constexpr float kSpringRange = 50;

Routine LaserField(Ref<Object> module) {
    co_await Seconds(kLaserFieldDelay);
    if (module) GameManager::Instance->InstanciateTriggerLaserField(*module);
}

}  // namespace

// These act on touch, whatever the avatar carries and however it flies. Only a stop module lets an avatar go
// whose end is already shown: nothing would free it again, and the aiming stick would stay up over the end.
void Vureru::ReactToState(Collider& module) {
    const std::string& tag = module.Self().Tag();
    if (tag == "StopGlitchModule" && (IsLaunched() || !HasEnded())) StopGlitch(module.Self());
    if (tag == "CellExplodeModule") CatchInCell(module);
    if (tag == "GlitchShieldModule") RaiseShield();
    if (tag == "DestroyByLaser") DestroyByLaserHited();
}

// These act when their trigger is entered, or when a bare avatar would have broken them.
void Vureru::ReactToKind(Object& module) {
    const auto announce = [&](Event<Vureru&, Object&>& event) {
        PlayHit(&event == &HitReturnSecureEvent ? ClipHitReturnSecure : ClipHitNonstandart);
        event.Raise(*this, module);
    };
    if (module.HasTag("ReturnSecureModule")) {
        announce(HitReturnSecureEvent);
    } else if (module.HasTag("GrowingModule")) {
        announce(HitGrowingEvent);
    } else if (module.HasTag("GravityModule")) {
        announce(HitGravityEvent);
    } else if (module.HasTag("SpringModule")) {
        announce(HitSpringEvent);
        SpringAtLethal();
    } else if (module.HasTag("BlackHoleModule")) {
        announce(HitBlackHoleEvent);
        MeetLethal(CurDeathType);
    } else if (module.HasTag("PortalModule")) {
        announce(HitPortalEvent);
        if (IsMain()) JumpThrough(module);
    } else if (module.HasTag("RamifyingRegularModule") || module.HasTag("RamifyingModule")) {
        announce(module.HasTag("RamifyingModule") ? HitRamifyingEvent : HitRamifyingRegularEvent);
        Hub().IncrementDataDestroyed(1);
        module.SetActive(false);
    } else if (module.HasTag("CloneGlitchModule")) {
        // Decoys are born inside the module and meet it at once: they would breed without end, and, heard,
        // end one another as they are born.
        if (ClassGlitch == ClassesGlitch::VisualCopy) return;
        announce(HitCloneGlitchEvent);
        for (int i = 0; i < kDecoysPerModule; ++i) MakeVisualCopy(module.Position());
    } else if (module.HasTag("LaserFieldModule")) {
        if (auto* mesh = module.Get<ChangeModuleMesh>()) mesh->Chage();
        announce(HitLaserFieldEvent);
        Start(LaserField(module));
    } else if (module.HasTag("LaserRayModule")) {
        announce(HitLaserRayEvent);
        Hub().InstanciateLaserRay(module);
    }
}

void Vureru::StopGlitch(Object& module) {
    ModuleStopedGlitch = module;
    if (std::exchange(bDeceleratedOfSpeed, true)) return;
    // Should the module vanish before the player has aimed, the avatar flies on as it came.
    AimingEndVelocity = Velocity();
    DeceleratedOfSpeedEvent.Raise(*this);
    Own<Body>().SetKinematic(true);
}

void Vureru::EndStopHold() {
    ReleaseFromStop();
    Aim->SetActive(false);
}

// A shot from the hold leaves the arrow as the stick left it.
void Vureru::ReleaseFromStop() {
    bDeceleratedOfSpeed = false;
    DeceleratedOfSpeedEndEvent.Raise(*this);
    Release(AimingEndVelocity);
}

void Vureru::AimingDragEvent(Vec2 direction) {
    Aim->SetRotation(AboutZ(SignedAngle(kUp, direction)));
    Aim->SetActive(true);
}

void Vureru::AimingEndDragEvent(Vec2 direction) {
    if (!bDeceleratedOfSpeed) return;
    Aim->SetActive(false);
    AimingEndVelocity = Flat(Normalized(direction) * Hub().GlitchSpeed);
    InCenterEvent();
}

void Vureru::CatchInCell(Collider& cell) {
    if (BonusGlitch == BonusesGlitch::Death || std::exchange(CellExplodeCatched, true)) return;
    AimingEndVelocity = Velocity();
    ModuleCellExplode = cell;
    Own<Body>().SetKinematic(true);
    Capsule->Self().SetActive(false);
}

void Vureru::LeaveCell() {
    CellExplodeCatched = false;
    ModuleCellExplode = nullptr;
    Capsule->Self().SetActive(true);
}

void Vureru::FollowHolders() {
    if (bDeceleratedOfSpeed) {
        const bool holds = ModuleStopedGlitch && ModuleStopedGlitch->IsActive();
        holds ? Self().SetPosition(Flat(ModuleStopedGlitch->Position())) : EndStopHold();
    }
    if (!CellExplodeCatched) return;
    if (CellHolds()) {
        Self().SetPosition(Flat(ModuleCellExplode->Self().Position()));
    } else if (!HasEnded()) {
        LeaveCell();
        if (!bGlitchStoped) Release(AimingEndVelocity);
    }
}

// A trap opened in the frame it caught the avatar stays open, and would hold it for good.
bool Vureru::CellHolds() const {
    if (!ModuleCellExplode || !ModuleCellExplode->IsRunning()) return false;
    const auto* trap = ModuleCellExplode->Self().Get<CellExplode>();
    return !trap || trap->Shuts();
}

// Lethal solids let every avatar through until the shield's animation has run out.
void Vureru::RaiseShield() {
    bShield = bShieldModule = true;
    Physics::SetLayersMeet(Layers::kAvatar, Layers::kLethal, false);
    Shield->Reshow();
}

void Vureru::DisableGlitchShield() {
    bShield = bShieldModule = false;
    Physics::SetLayersMeet(Layers::kAvatar, Layers::kLethal, true);
}

void Vureru::SpringAtLethal() {
    for (float angle = 0; angle < 2 * kPi; angle += kSpringRayStep) {
        const Vec3 direction = Flat(Direction(angle * kDegreesPerRadian));
        const auto hit = Physics::Raycast({Self().Position(), direction}, kSpringRange);
        if (!hit || hit->object->Layer() != Layers::kLethal) continue;
        CanShowKillTrajectory.Raise(*this, *hit->object, hit->object->Position());
        return Fly(direction, Hub().GlitchSpeed);
    }
}

// Arriving enters the other portal, so the one just left must rest or it would take the avatar back.
void Vureru::JumpThrough(const Object& entrance) {
    std::vector<const Object*> exits;
    for (PortalModule& portal : PortalModules) {
        if (portal.gameObject == &entrance) {
            Restart(portal.IERest, Cooldown(kPortalRest));
        } else if (portal.gameObject && portal.gameObject->IsActive() && !portal.IERest.IsRunning()) {
            exits.push_back(portal.gameObject);
        }
    }
    if (exits.empty()) return;
    Capsule->Self().SetActive(false);
    Self().SetPosition(Flat(Vec2(Random::Pick(exits)->Position()), Self().Position().z));
    Capsule->Self().SetActive(true);
}

}  // namespace game
