// Electric, Fire, Information and Super are carried one at a time. Crazy is a way of flying beside them.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "form/modules/trick_modules.h"
#include "interface/interface_canvas.h"

namespace game {
namespace {

constexpr float kShieldAfterCrazy = 1;

}  // namespace

// A duration of zero marks a bonus that is counted in uses, so it adds one use. Any other duration
// adds up: 5 seconds taken with 3 left make 8.
void Vureru::Charge::Add(float duration) {
    if (duration != 0) {
        Time += duration;
    } else {
        ++Count;
    }
}

// Tells whether the charge still holds. The call that uses up the time still returns true: with
// 0.01 left and a frame of 0.02, Time becomes -0.01 and only the next call falls through to Count.
// Count may be below zero by then, as strikes lower it for timed charges too.
bool Vureru::Charge::Drain() {
    if (Time <= 0) return Count > 0;
    Time -= engine::Time::Delta();
    return true;
}

void Vureru::ListenForAbilities() {
    Listen(InterfaceCanvas::ElectricBonuseEvent, &Vureru::TakeElectric);
    Listen(InterfaceCanvas::FireBonuseEvent, &Vureru::TakeFire);
    Listen(InterfaceCanvas::CrazyBonuseEvent, &Vureru::TakeCrazy);
    Listen(InterfaceCanvas::InformationBonuseEvent,
           [this] { TakeBonus(BonusesGlitch::Information, Hub().InformationBonuseTime); });
    Listen(InterfaceCanvas::SuperBonuseEvent,
           [this] { TakeBonus(BonusesGlitch::Super, Hub().SuperBonuseTime); });
    // The bonus goes at once, whatever is left of its charge. The remainder needs no clearing
    // here, since TakeBonus empties a charge when its bonus is newly entered.
    Listen(ExplodingModule::ElectroExplodeEvent, [this] {
        if (BonusGlitch != BonusesGlitch::Electric) return;
        BonusGlitch = BonusesGlitch::Non;
        ActiveHitlensFlare(true);
    });
}

// Fused with the Princess, the avatar meets the Mother with some upgrades that were never bought.
bool Vureru::HasUpgrade(Upgrades upgrade) const {
    return bAllUnlock || UpgradeManager::GetUpgradeFlag(upgrade);
}

// Null when no ability is carried, which DrainCharges checks for. TakeBonus does not, so it must
// be given one of these four.
Vureru::Charge* Vureru::ChargeOf(BonusesGlitch bonus) {
    switch (bonus) {
        case BonusesGlitch::Electric: return &charges.electric;
        case BonusesGlitch::Fire: return &charges.fire;
        case BonusesGlitch::Information: return &charges.information;
        case BonusesGlitch::Super: return &charges.super;
        default: return nullptr;
    }
}

void Vureru::TakeBonus(BonusesGlitch bonus, float duration) {
    if (HasEnded()) return;
    Charge& charge = *ChargeOf(bonus);
    // The exchange puts the new bonus on and hands back the old one. Fire taken over Electric
    // starts from an empty charge, while Fire taken over Fire adds to what is left.
    if (std::exchange(BonusGlitch, bonus) != bonus) charge = {};
    charge.Add(duration);
}

void Vureru::TakeElectric() {
    const bool longer = HasUpgrade(Upgrades::Electro_Duration);
    TakeBonus(BonusesGlitch::Electric, longer ? Hub().ElectricBonuseUpgradedTime : Hub().ElectricBonuseTime);
    if (IsCrazy() && !HasUpgrade(Upgrades::Speed_ElectroCompatibility)) CutCrazyShort();
}

void Vureru::TakeFire() {
    const bool longer = UpgradeManager::GetUpgradeFlag(Upgrades::Fire_Duration);
    TakeBonus(BonusesGlitch::Fire, longer ? Hub().FireBonuseUpgradedTime : Hub().FireBonuseTime);
    // No upgrade lets fire and crazy flight go together, so the flight ends here and the avatar
    // keeps its course at the ordinary speed.
    if (!IsCrazy()) return;
    CutCrazyShort();
    Fly(Velocity(), Hub().GlitchSpeed);
}

void Vureru::TakeCrazy() {
    if (HasEnded()) return;
    // Only entering the flight raises the shield and empties the charge. A second bonus during the
    // flight extends it.
    if (!IsCrazy()) {
        LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::Crazy;
        bShield = true;
        charges.crazy = {};
    }
    charges.crazy.Add(HasUpgrade(Upgrades::Speed_Duration) ? Hub().CrazyBonuseUpgradedTime
                                                           : Hub().CrazyBonuseTime);
    Fly(Velocity(), Hub().CrazyGlitchSpeed);

    // The counterpart of TakeElectric and TakeFire: of two abilities that cannot go together, the
    // one taken last stays.
    const bool losesElectric =
        BonusGlitch == BonusesGlitch::Electric && !HasUpgrade(Upgrades::Speed_ElectroCompatibility);
    if (losesElectric || BonusGlitch == BonusesGlitch::Fire) BonusGlitch = BonusesGlitch::Non;
}

// The shield drops at once, whereas a flight that runs out in DrainCharges is followed by
// Invulnerability.
void Vureru::CutCrazyShort() {
    LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::Lounched;
    bShield = false;
}

void Vureru::DrainCharges() {
    // A strike only lowers the count. The bonus itself is taken off here, once its charge no
    // longer holds.
    if (Charge* carried = ChargeOf(BonusGlitch); carried && !carried->Drain())
        BonusGlitch = BonusesGlitch::Non;
    if (IsCrazy() && !charges.crazy.Drain()) {
        LaunchAndCrazyGlitch = LaunchAndCrazyGlitches::Lounched;
        Start(Invulnerability(kShieldAfterCrazy));
    }
}

// The form does the damage when it hears of these. Fire needs no contact: its trigger burns.
void Vureru::StrikeWithAbility(const Contact& contact) {
    if (BonusGlitch == BonusesGlitch::Super) {
        ActiveHitlensFlare(UpgradeManager::GetUpgradeFlag(Upgrades::Super_Radius));
        PlayHit(ClipSuperHit);
        SuperHitEvent.Raise(*this);
        --charges.super.Count;
        if (bInCenterFlyNow) SuperInCenterHitEvent.Raise(*this);
    } else if (BonusGlitch == BonusesGlitch::Information) {
        ActiveHitlensFlare(UpgradeManager::GetUpgradeFlag(Upgrades::Small_Radius));
        PlayHit(ClipInformationHit);
        InformationHitEvent.Raise(*this);
        --charges.information.Count;
    } else if (BonusGlitch == BonusesGlitch::Electric) {
        TryActivateElectrickEvent(contact);
    }
}

void Vureru::TryActivateElectrickEvent(const Contact& contact) {
    // The flare answers contacts in the later half of the cooldown as well, though they do not
    // strike. With a maximum of 1, a contact at 0.4 flares only, and one at 0.6 does nothing.
    if (ElectricCooldown <= MaxElectricCooldown / 2) ActiveHitlensFlare(HasUpgrade(Upgrades::Electro_Radius));
    if (ElectricCooldown > 0) return;
    // Set before the event is raised, so that a contact made while its listeners run cannot strike
    // again.
    ElectricCooldown = MaxElectricCooldown;
    PlayHit(ClipElectricHit);
    ElectricHitEvent.Raise(*this, contact.object);
    ElectricHitShine->Self().SetRotation(LookRotation(contact.normal, kForward));
    FlashAlong(*ElectricHitShine);
    --charges.electric.Count;
    if (bInCenterFlyNow) ElectricInCenterHitEvent.Raise(*this);
}

// Each call costs one use, but the flare, sound and event come only with the first while
// FirstFireHited stays set.
void Vureru::FireHit() {
    --charges.fire.Count;
    if (std::exchange(FirstFireHited, true)) return;
    ActiveHitlensFlare(HasUpgrade(Upgrades::Fire_Radius));
    // The emptiness check must come before the first clip is read. If that clip is already
    // playing, it is not started over.
    const bool burning =
        AS1->IsPlaying() && !ClipFireHit.audioClips.empty() && AS1->clip == ClipFireHit.audioClips[0];
    if (!burning) PlayHit(ClipFireHit);
    FireHitEvent.Raise(*this);
}

}  // namespace game
