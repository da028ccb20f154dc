// What the super, information and electric abilities do to the modules around a hit.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/exp_manager.h"
#include "core/progress/upgrade_manager.h"
#include "edges/static_laser_mother.h"
#include "form/center_form.h"
#include "form/modules/trick_modules.h"

namespace game {
namespace {

using Upgrades = UpgradeManager::Upgrades;

// Seconds for a blast to cross one unit.
constexpr float kBlastDelayPerUnit = 0.2f;
constexpr float kSuperRimOpacity = 0.5f;

constexpr float kVanishingShare = 0.35f;  // of the information radius
constexpr float kShrinkExponent = 1.5f;
constexpr float kShrinkSpeed = 2;
constexpr float kShrinkTolerance = 0.02f;

constexpr size_t kChainLinksPerFrame = 50;
constexpr float kUpgradedChainGlow = 1.5f;
constexpr float kChainFlashShare = 0.5f;  // of the glow's radius
constexpr float kChainDelayPerUnit = 0.4f;
constexpr float kSlowMotion = 0.5f;

constexpr std::pair<std::string_view, float> kTrickCosts[] = {
    {"ReturnSecureModule", ExpManager::ReturnSecureModuleCost},
    {"SpringModule", ExpManager::SpringModuleCost},
    {"GrowingModule", ExpManager::GrowingModuleCost},
    {"BlackHoleModule", ExpManager::BlackHoleModuleCost},
    {"GravityModule", ExpManager::GravityModuleCost},
    {"LaserFieldModule", ExpManager::LaserFieldModuleCost},
    {"LaserRayModule", ExpManager::LaserRayModuleCost},
    {"SwitcherModule", ExpManager::SwitcherModuleCost},
    {"ChangingModule", ExpManager::ChangingModuleCost},
    {"CoreLaserModule", ExpManager::CoreLaserModuleCost},
    {"IndestructibleLaserModule", ExpManager::IndestructibleLaserModuleCost},
    {"LaserMather", ExpManager::LaserMatherModuleCostCost},
};

bool IsTrick(const Object& module, std::initializer_list<std::string_view> tags) {
    return module.Layer() == Layers::kTrick && std::ranges::count(tags, module.Tag()) > 0;
}

// The three plain layers have one cost each, and tricks are told apart by tag. Anything else costs
// 0 and so earns no experience.
float CostOf(const Object& module) {
    switch (module.Layer()) {
        case Layers::kRegular: return ExpManager::RegularModulecost;
        case Layers::kStrengthened: return ExpManager::StrengthenedModuleCost;
        case Layers::kIndestructible: return ExpManager::IndestructibleModuleCost;
    }
    for (const auto& [tag, cost] : kTrickCosts) {
        if (IsTrick(module, {tag})) return cost;
    }
    return 0;
}

// Even the extended blast spares what a level cannot be won without.
bool ResistsSuper(const Object& module, bool extended) {
    if (module.Layer() == Layers::kCore) return true;
    // The plain blast spares every trick, the extended one only those tagged below.
    if (!extended) return module.Layer() == Layers::kTrick;
    return IsTrick(module, {"SwitcherModule", "CoreLaserModule", "IndestructibleLaserModule"});
}

bool ResistsInformation(const Object& module) {
    return module.Layer() == Layers::kCore || module.Layer() == Layers::kHarmlessLaser ||
           (module.Layer() == Layers::kIndestructible && module.HasTag("NonScaled")) ||
           IsTrick(module, {"NonScaled", "DestroyByLaser", "IndestructibleLaserModule"});
}

// Null for any module that is not such a laser, so callers test the result.
StaticLaserMother* LaserOf(const Object& module) {
    return IsTrick(module, {"LaserMather"}) ? module.Get<StaticLaserMother>() : nullptr;
}

// Each frame covers a share of what is left, 4% at 0.02 seconds a frame, so it slows towards the
// end and stops within the tolerance. Callers then set the exact scale. The lengths of the scales
// are compared, not each axis. It also ends if the object goes away.
Routine Resize(Ref<Object> object, Vec3 scale) {
    while (object && std::abs(Length(object->LocalScale()) - Length(scale)) > kShrinkTolerance) {
        object->SetLocalScale(Lerp(object->LocalScale(), scale, kShrinkSpeed * Time::Delta()));
        co_await FrameEnd();
    }
}

}  // namespace

void CenterForm::SuperHit(Vureru& avatar) {
    const GameManager& hub = *GameManager::Instance;
    const bool wide = UpgradeManager::GetUpgradeFlag(Upgrades::Super_Radius);
    const bool extended =
        bAllUnlock || UpgradeManager::GetUpgradeFlag(Upgrades::Super_NonStandartDestruction);
    const float radius = wide ? hub.SuperUpgradedRadius : hub.SuperRadius;
    const Vec2 centre = avatar.Self().Position();

    int points = 0;
    for (Module& module : InUse()) {
        if (!module.IsShown() || ResistsSuper(*module.gameObject, extended)) continue;
        const float distance = Distance(centre, Vec2(module.gameObject->Position()));
        if (distance >= radius) continue;
        // Counted before the next check, so a module already waiting for an earlier blast still
        // gives points but keeps its first delay.
        ++points;
        if (module.IESuperHit.IsRunning()) continue;
        Color color = hub.SuperColor;
        // The alpha falls evenly from full at the centre to half at the rim: midway it is 0.75 of
        // the colour's own.
        color.a *= Lerp(1.0f, kSuperRimOpacity, distance / radius);
        Restart(module.IESuperHit, SuperHitModule(distance * kBlastDelayPerUnit, module, color));
    }
    AddBerserkPointsEvent.Raise(points);
}

Routine CenterForm::SuperHitModule(float delay, Module& module, Color color) {
    co_await Seconds(delay);
    // Cleared as soon as the wait is over. The rest runs without another pause, so a hiding cannot
    // make ResumeInterrupted break the module twice.
    module.IESuperHit.Clear();
    if (!module.gameObject) co_return;
    Explode(*module.gameObject, color);
    // The layer is read after the delay, so a strengthened module weakened in the meantime earns
    // only a regular one's cost.
    if (const float cost = CostOf(*module.gameObject); cost > 0) ExpManager::AddRecEXP(cost);
    if (GameManager::Instance) GameManager::Instance->IncrementDataDestroyed(1);
    module.gameObject->SetActive(false);
    ScheduleRegeneration(module);
}

void CenterForm::InformationHit(Vureru& avatar) {
    const GameManager& hub = *GameManager::Instance;
    const bool wide = bAllUnlock || UpgradeManager::GetUpgradeFlag(Upgrades::Small_Radius);
    const bool lasting = bAllUnlock || UpgradeManager::GetUpgradeFlag(Upgrades::Small_Duration);
    const float radius = wide ? hub.InformationUpgradedRadius : hub.InformationRadius;
    const float duration = lasting ? hub.InformationUpgradedDurationTime : hub.InformationDurationTime;
    const Vec2 centre = avatar.Self().Position();

    for (Module& module : InUse()) {
        if (!module.IsShown() || ResistsInformation(*module.gameObject)) continue;
        const float distance = Distance(centre, Vec2(module.gameObject->Position()));
        // Past this test the radius is above zero, so it can be divided by.
        if (distance >= radius) continue;

        const float share = distance / radius;
        // Modules near the centre vanish and the others shrink less the further out they are: a
        // share of 0.25 gives 0, and 0.64 gives 0.512.
        const float factor = share < kVanishingShare ? 0 : std::pow(share, kShrinkExponent);
        module.Resized = true;
        // The shrink spreads at one second a unit, slower than the flash below, and lasts longer
        // near the centre: with a duration of 2 and a radius of 4, a module 1 unit away pauses for
        // 6 seconds.
        Restart(module.IEnumeratorInformation,
                ScaleModule(distance, module, factor, duration * (radius - distance)));

        Color color = hub.InformationColor;
        color.a *= 1 - share;
        Start(InformationExplodeModule(distance * kBlastDelayPerUnit, module.gameObject, color));
    }
}

// At a factor of 0 the module is hidden for the pause.
Routine CenterForm::ScaleModule(float delay, Module& module, float factor, float pause) {
    // The routine keeps its own reference, so its waits and resizing stay with this object even if
    // the entry is given another.
    const Ref<Object> object = module.gameObject;
    // The laser is held back from the start of the delay until StopShrink lets it go.
    if (StaticLaserMother* laser = LaserOf(*object)) laser->CantActivate();
    co_await Seconds(delay);

    const Vec3 small = module.StartLocalScale * (module.GrowFactor * factor);
    co_await Resize(object, small);
    if (!object) co_return;
    object->SetLocalScale(small);
    // One that was broken on the way down stays broken.
    module.ShrunkAway = factor == 0 && object->IsOwnActive();
    if (module.ShrunkAway) object->SetActive(false);
    co_await Seconds(pause);

    // Only a module that this routine hid is shown again.
    if (object && std::exchange(module.ShrunkAway, false)) object->SetActive(true);
    co_await Resize(object, module.StartLocalScale * module.GrowFactor);
    // This must come last, since through StopShrink it stops the handle this routine runs under.
    if (object) EndShrink(module);
}

// Finishes a shrink at once, at the size the module has grown to by now. The module must still
// exist. Showing it comes before StopShrink, which clears the flag that says it was hidden.
void CenterForm::EndShrink(Module& module) {
    if (module.ShrunkAway) module.gameObject->SetActive(true);
    module.gameObject->SetLocalScale(module.StartLocalScale * module.GrowFactor);
    StopShrink(module);
}

// Ends the shrink but leaves size and visibility as they are. Without a held handle it does
// nothing, so a laser is released only if a shrink held it back.
void CenterForm::StopShrink(Module& module) {
    if (!module.IEnumeratorInformation.IsHeld()) return;
    Cancel(module.IEnumeratorInformation);
    module.ShrunkAway = false;
    if (!module.gameObject) return;
    if (StaticLaserMother* laser = LaserOf(*module.gameObject)) laser->CanActivate();
}

Routine CenterForm::ElectricChain(Vec3 centre) {
    const GameManager& hub = *GameManager::Instance;
    const bool wide = bAllUnlock || UpgradeManager::GetUpgradeFlag(Upgrades::Electro_Radius);
    const float radius = wide ? hub.ElectricUpgradedRadius : hub.ElectricRadius;
    const float glowRadius = hub.InformationUpgradedRadius * (wide ? kUpgradedChainGlow : 1);
    const Color color = hub.ElectricColor;
    // A list keeps this iterator valid while other chains add and erase their own tallies, and
    // lets OnDisable find the tally if the chain is cut short.
    const auto tally = chains.emplace(chains.end());

    for (size_t i = 0; i < NumberModules + NumberInstModules; ++i) {
        if ((i + 1) % kChainLinksPerFrame == 0) co_await FrameEnd();
        // Clones may have gone during the wait, so the count is checked again before the entry is
        // touched.
        if (i >= NumberModules + NumberInstModules || !Modules[i].IsShown()) continue;
        Module& module = Modules[i];
        const float distance = Distance(centre, module.gameObject->Position());
        // This bounds the strike as well as the flash, so a module must be inside both this reach
        // and the electric radius to be struck. The flash keeps over half its alpha: the distance
        // is below half the glow's radius.
        if (distance >= glowRadius * kChainFlashShare) continue;

        if (module.electricDisableModule) module.electricDisableModule->ElectroHit();
        const Color faded = color.WithAlpha(color.a * (1 - distance / glowRadius));
        Start(InformationExplodeModule(distance * kBlastDelayPerUnit, module.gameObject, faded));
        if (distance < radius) Electrocute(module, distance, *tally);
    }
    ReportChain(*tally);
    // Erased once credited, so that a later hiding does not credit it again.
    chains.erase(tally);
}

void CenterForm::Electrocute(Module& module, float distance, Harvest& tally) {
    Object& object = *module.gameObject;
    const int layer = object.Layer();
    // Clones have no collider and are passed over. One that is off marks a module already struck,
    // which keeps a second chain from counting it again.
    if (!module.collider || !module.collider->IsEnabled()) return;
    if (layer != Layers::kRegular && layer != Layers::kStrengthened && layer != Layers::kIndestructible)
        return;

    // Credited before the layer changes, so a strengthened module earns its own cost. It is only
    // weakened to a regular one here, and a later chain can strike it again.
    tally.Add(object);
    if (layer == Layers::kStrengthened) {
        object.SetLayer(Layers::kRegular);
        module.SetMesh(GameManager::Instance->RegularMesh);
        return;
    }
    module.collider->SetEnabled(false);
    // In slow motion the delay for each unit is halved: 3 units away, 0.6 seconds instead of 1.2.
    const float delayPerUnit = Time::Scale() < kSlowMotion ? kBlastDelayPerUnit : kChainDelayPerUnit;
    Restart(module.IEDisable, DisableModule(distance * delayPerUnit, module));
}

// Adds no experience or points, since the chain's tally already holds them. With a delay of 0 it
// also finishes a breakage that a hiding cut short.
Routine CenterForm::DisableModule(float delay, Module& module) {
    co_await Seconds(delay);
    module.IEDisable.Clear();
    if (!module.gameObject) co_return;
    module.gameObject->SetActive(false);
    ScheduleRegeneration(module);
}

void CenterForm::ReportChain(const Harvest& tally) {
    AddBerserkPointsEvent.Raise(tally.modules);
    ExpManager::AddRecEXP(tally.exp);
    if (GameManager::Instance) GameManager::Instance->IncrementDataDestroyed(tally.modules);
}

void CenterForm::Harvest::Add(const Object& module) {
    ++modules;
    exp += CostOf(module);
}

}  // namespace game
