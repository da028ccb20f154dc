// What a plain contact does to the form. What it does to the touched module is the avatar's business.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "form/center_form.h"
#include "form/motion.h"

namespace game {
namespace {

// Shares of the information radius, over which the neighbours of a broken module flash and fade.
constexpr float kFlashReach = 0.3f, kFlashFadeReach = 0.6f;
// This is seconds per unit of distance, so a module two units from the avatar flashes 0.4 seconds
// after the hit and the flash spreads outwards.
constexpr float kFlashDelayPerUnit = 0.2f;
constexpr Color kRegenerationColor{1, 0, 0, 1};

constexpr int kClonesPerHit = 3;
constexpr float kCloneScatter = 3;

constexpr float kWaveDelay = 0.08f;
// Once a wave's remaining impulse is no longer than this, the module stops being pushed and starts
// its way home.
constexpr float kSpentImpulse = 0.1f;
constexpr float kWaveSnap = 0.05f, kSlowWaveSnap = 0.01f;
// In slow motion one second of Time::Delta counts as thirty wave steps, so a frame of 1/60 second
// moves a module by half a step.
constexpr float kSlowWaveStepsPerSecond = 30;

constexpr float kNudgeSpeed = 12, kNudgeReturnSpeed = 4;
constexpr float kNudgeTolerance = 0.1f;

Routine FormOffset(Vec3 offset, Ref<Object> part, Vec3 home, float tolerance) {
    // The offset is taken from where the part stands now, not from its home, so a nudge that
    // interrupts another carries on without a jump.
    co_await DriftTo(part, part->Position() + offset, kNudgeSpeed, Ends::Within(kNudgeTolerance));
    co_await SettleAt(part, home, kNudgeReturnSpeed, Ends::Snap(tolerance));
}

}  // namespace

void CenterForm::HitRegular(Vureru& avatar, Object& object) {
    KnockedOut(object);

    const GameManager& hub = *GameManager::Instance;
    const Vec2 centre = avatar.Self().Position();
    for (const Module& module : InUse()) {
        // Broken modules are passed over, because they are hidden but keep their entries.
        if (!module.IsShown()) continue;
        const float distance = Distance(centre, Vec2(module.gameObject->Position()));
        if (distance >= hub.InformationRadius * kFlashReach) continue;
        Color color = hub.NormalColor;
        // The fade reaches twice as far as the flash, so opacity falls from full at the avatar to
        // about half at the cut-off (1 - 0.3 / 0.6) and never to nothing.
        color.a *= 1 - distance / (hub.InformationRadius * kFlashFadeReach);
        Start(InformationExplodeModule(distance * kFlashDelayPerUnit, module.gameObject, color));
    }
}

void CenterForm::KnockedOut(Object& object) {
    // An object without an entry in the form is ignored.
    if (Module* module = EntryOf(object)) ScheduleRegeneration(*module);
}

void CenterForm::ScheduleRegeneration(Module& module) {
    const Object* parent = module.gameObject->Parent();
    // It is the layer of the parent that makes a module regenerate, not the module's own. A module
    // knocked out again before its time is up starts the whole wait anew.
    if (Regeneration && !win && parent && parent->Layer() == Layers::kRegenerating)
        Restart(module.IEnumeratorRegeneration, Regenerate(module));
}

Routine CenterForm::Regenerate(Module& module) {
    co_await Seconds(TimeRegeneration);
    // The handle is cleared before the check below, so the early return leaves it cleared too.
    module.IEnumeratorRegeneration.Clear();
    // During the wait the object may have been destroyed, or a restart may have shown the module
    // already; neither case may flash or raise the event.
    if (!module.gameObject || module.IsShown()) co_return;
    module.SetShown(true);
    GameManager::Instance->InstanciateExplode(module.gameObject, kRegenerationColor);
    ModuleRegeneratedEvent.Raise(*module.gameObject);
}

void CenterForm::ReturnSecure() {
    if (win) return;
    for (Module& module : SceneModules()) {
        // Here the module's own layer decides, unlike in regeneration, and only hidden modules are
        // touched.
        if (module.gameObject && !module.IsShown() && module.gameObject->Layer() == Layers::kIndestructible)
            module.SetShown(true);
    }
}

void CenterForm::RamifyIntoRegular(Object& origin) {
    for (int i = 0; i < kClonesPerHit; ++i) {
        // The struck module is both the pattern and the place. The first null means the form is
        // full, so further tries in this loop are pointless.
        Module* clone = SpawnClone(origin, origin);
        if (!clone) return;
        // The copy takes after its origin, whatever kind that was, so layer and mesh are both set
        // to turn it into a regular module.
        clone->gameObject->SetLayer(Layers::kRegular);
        clone->SetMesh(GameManager::Instance->RegularMesh);
        GameManager::Instance->IncrementDataDestroyed(1);
    }
}

void CenterForm::RamifyIntoTemplates(Object& origin) {
    if (HitRamifyingPrefabs.empty()) return;
    for (int i = 0; i < kClonesPerHit; ++i) {
        // A pattern is drawn afresh for each clone, and an empty slot in the list just yields one
        // clone fewer. On a full form the call returns null and nothing happens.
        if (const Object* pattern = Random::Pick(HitRamifyingPrefabs)) SpawnClone(*pattern, origin);
    }
}

CenterForm::Module* CenterForm::SpawnClone(const Object& pattern, const Object& origin) {
    // The total stays below the maximum: with a limit of 100, the 99th module is still made and
    // the next is refused.
    if (NumberModules + NumberInstModules + 1 >= MaxNumberModulesInForm) return nullptr;
    const auto scatter = [] { return Random::Range(-kCloneScatter, kCloneScatter); };

    // The clone gets the origin's parent, which is what lets the origin's local rotation, scale
    // and position be used unchanged.
    Object& clone = pattern.Copy(origin.Parent());
    clone.SetLocalRotation(origin.LocalRotation());
    clone.SetLocalScale(origin.LocalScale());
    clone.SetLocalPosition(origin.LocalPosition() + Vec3{scatter(), scatter(), scatter()});
    clone.SetActive(true);
    Module& entry = AddEntry(clone);
    // The count must rise with every entry added, since DestroyNextInstModule uses it to find the
    // last clone in Modules.
    ++NumberInstModules;
    return &entry;
}

// 1.1 cubed is a hair above 1.331 in single precision, so a module swells twice and not three times.
void CenterForm::Grow(Object& object) {
    Module* module = EntryOf(object);
    if (!module) return;
    module->GrowFactor *= GameManager::Instance->GrowFactor;
    // Resized tells RestartForm which modules to bring back to size. It is false again once the
    // factor passes the maximum, as the module is then at its starting size anyway.
    module->Resized = module->GrowFactor <= GameManager::Instance->MaxGrowFactor;
    if (!module->Resized) module->GrowFactor = 1;
    // The scale is always worked out from the starting one, so repeated hits don't pile up
    // rounding errors.
    object.SetLocalScale(module->StartLocalScale * module->GrowFactor);
}

void CenterForm::Wave(Vureru& avatar) {
    const GameManager& hub = *GameManager::Instance;
    const float radius = hub.WaweHitRadius;
    const Vec2 centre = avatar.Self().Position();
    for (Module& module : InUse()) {
        // A module still riding an earlier wave is left alone until it is home again.
        if (!module.IsShown() || module.IEnumeratorWawe.IsRunning()) continue;
        const Vec2 away = Vec2(module.gameObject->Position()) - centre;
        const float distance = Length(away);
        if (distance > radius) continue;

        const float nearness = radius - distance / radius;
        const Vec3 push = Flat(Normalized(away)) * (nearness * nearness * hub.WaweStrength);
        // Whatever is left of an earlier impulse damps the new push: a remainder 0.1 long divides
        // it by 1.1.
        module.WaweImpulse += push / (Length(module.WaweImpulse) + 1);
        // WaweExtensionSpeed acts as seconds per unit, so a larger value makes the wave spread
        // more slowly. At 0.1, a module two units away starts after 0.28 seconds.
        Restart(module.IEnumeratorWawe,
                StartImpulseModule(distance * hub.WaweExtensionSpeed + kWaveDelay, module));
    }
}

// A wave keeps pace with the physics, but in slow motion it moves every frame so as not to stutter.
Routine CenterForm::StartImpulseModule(float delay, Module& module) {
    co_await Seconds(delay);
    // The object may be destroyed between steps, so it is checked and fetched anew on each pass.
    while (module.gameObject) {
        const GameManager& hub = *GameManager::Instance;
        Object& object = *module.gameObject;
        // Slow motion can begin or end in mid-wave, so the pace and speeds are chosen again at
        // every step.
        const bool slow = Time::Scale() < 1;
        const float pace = slow ? Time::Delta() * kSlowWaveStepsPerSecond : 1;
        const Vec3 back = module.StartLocalPosition - object.LocalPosition();

        if (Length(module.WaweImpulse) > kSpentImpulse) {
            const Vec3 step = module.WaweImpulse * ((slow ? hub.PauseWaweSpeed : hub.PlayWaweSpeed) * pace);
            // What the module moves is taken off the impulse, so the steps shrink: a share of 0.2
            // leaves 0.8 of the impulse, then 0.64.
            module.WaweImpulse -= step;
            object.Move(step);
        } else if (Length(back) >= (slow ? kSlowWaveSnap : kWaveSnap)) {
            // Each step covers a share of the way still left and would never quite arrive, hence
            // the snap to the exact start below.
            const float share = (slow ? hub.PauseReturnSpeed : hub.PlayReturnSpeed) * pace;
            object.SetLocalPosition(object.LocalPosition() + back * share);
        } else {
            object.SetLocalPosition(module.StartLocalPosition);
            break;
        }

        if (slow) {
            co_await FrameEnd();
        } else {
            co_await NextStep();
        }
    }
    module.IEnumeratorWawe.Clear();
}

void CenterForm::NudgeParts(Object& object, Vec3 offset) {
    const Module* module = EntryOf(object);
    if (!module) return;
    for (const int index : module->PartOffsetIndex) {
        PartOffset& part = PartOffset_[index];
        // A new nudge replaces the one still running on the same part, and each part settles
        // within its own delta.
        if (part.Part)
            Restart(part.IEPartOffset, FormOffset(offset, part.Part, part.StartPosition, part.delta));
    }
}

void CenterForm::Explode(Object& object, Color color) const {
    if (FastGraphicsFlag) {
        GameManager::Instance->InstanciateEasyExplode(&object, color);
    } else {
        GameManager::Instance->InstanciateExplode(&object, color);
    }
}

Routine CenterForm::InformationExplodeModule(float delay, Ref<Object> object, Color color) {
    co_await Seconds(delay);
    // The object may have been destroyed during the delay, in which case there is no flash.
    if (object) Explode(*object, color);
}

}  // namespace game
