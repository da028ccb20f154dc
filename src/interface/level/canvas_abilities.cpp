// InterfaceCanvas: the abilities' locks and cooldowns, and the button that opens their menu.

#include "avatar/vureru.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "interface/level/abilities.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

constexpr std::string_view kLastUsedKey = "LastUsedBonuse";
// The local height that OpenedBonuseMenu slides the in-centre button to, keeping its x and z.
// BonuseMenuDisabledEvent sends it back to StartPosInCenter.
constexpr float kHiddenInCenterY = -1500;

// The glow's swell aims past its goal so that it arrives at speed.
constexpr float kGlowOvershoot = 1.5f;
constexpr float kGlowSwellRate = 2;
constexpr float kGlowSettleRate = 5;
constexpr float kGlowSettled = 0.01f;

// An empty jokerKey marks an ability that cannot be lost here, and it is tested first, so no save
// is read under an empty key. Otherwise a saved value of 1 or more means lost, but just in scenes
// whose name has "Joker".
bool IsLostToJoker(const AbilityRules& rules) {
    return !rules.jokerKey.empty() && SceneNameHas("Joker") && LoadSave::LoadInt(rules.jokerKey) >= 1;
}

// True while the original avatar has a class other than Original. With no avatar, or one without a
// Vureru, the answer is false and the clone press goes through.
bool IsCloneWaveUnderWay() {
    const Object* avatar = GameManager::Instance->OriginalGlitch();
    const Vureru* vureru = avatar ? avatar->Get<Vureru>() : nullptr;
    return vureru && vureru->ClassGlitch != Vureru::ClassesGlitch::Original;
}

}  // namespace

void InterfaceCanvas::AbilityLook::Describe(Schema<AbilityLook>& s) {
    s.Field("Icon", &AbilityLook::Icon).Required();
    s.Field("Tint", &AbilityLook::Tint);
    s.Field("Glow", &AbilityLook::Glow);
}

void InterfaceCanvas::DescribeAbilities(Schema<InterfaceCanvas>& s) {
    using C = InterfaceCanvas;
    s.Field("BonusesPanel", &C::BonusesPanel).Required();
    s.Field("TVOSBonusesPanel", &C::TVOSBonusesPanel);
    s.Field("AbilitiesPanel", &C::AbilitiesPanel).Required();
    s.Field("AbilitiesPanelTutorial", &C::AbilitiesPanelTutorial);
    s.Field("AbPanelAdrenalineButton", &C::AbPanelAdrenalineButton).Required();
    s.Field("CloneDiedPanel", &C::CloneDiedPanel).Required();
    s.Field("OpenBonuseMenuButton", &C::OpenBonuseMenuButton).Required();
    s.Field("OpenBonuseCircle", &C::OpenBonuseCircle).Required();
    s.Field("OpenBonuseGlow", &C::OpenBonuseGlow).Required();
    s.Field("OpenBonuseImage", &C::OpenBonuseImage).Required();
    s.Field("BonuseMenuPlaySound", &C::BonuseMenuPlaySound).Required();
    s.Field("AbilityLooks", &C::AbilityLooks);
    s.Field("Points", &C::Points).Required();
    s.Field("NormalColor", &C::NormalColor);
    s.Field("ActiveAbilitieTitle", &C::ActiveAbilitieTitle);
    s.Field("DeactiveAbilitieTitle", &C::DeactiveAbilitieTitle);
    s.Field("NormalScale", &C::NormalScale);
    s.Field("ImageScale", &C::ImageScale);
    s.Field("CircleScale", &C::CircleScale);

    s.Hook("OpenedBonuseMenu", &C::OpenedBonuseMenu);
    s.Hook("ClosedBonuseMenu", CloseBonuseMenuEvent);
    s.Hook("ResetAllCoolDowns", &C::ResetAllCoolDowns);
    s.Hook("Press", &C::Press);
    for (const AbilityRules& rules : AllAbilities())
        s.Hook(rules.pressHook, [bonus = rules.bonus](C& canvas) { canvas.Press(bonus); });
}

// Reads bAdrenaline, so SetUpInCenter has to run first. The access settled here is what
// UseLastBonuse, ResetAllCoolDowns and the clone check go by later.
void InterfaceCanvas::SetUpAbilities() {
    // Whoever has fused with the Princess meets the Mother with every power.
    bAllUnlock = SceneNameHas("Mother") && LoadSave::LoadInt(Keys::kUnitPrincess) > 0;
    for (const AbilityRules& rules : AllAbilities())
        StateOf(rules.bonus).access = bAllUnlock || (rules.IsReached() && !IsLostToJoker(rules));

    for (AbilityButton* button : Self().GetAllInChildren<AbilityButton>(true)) {
        button->ShowUpgrades(bAllUnlock && button->Bonus, ActiveAbilitieTitle, DeactiveAbilitieTitle);
        if (!button->Bonus) continue;
        Ability& ability = StateOf(*button->Bonus);
        button->SetLocked(!ability.access);
        // ShowCharge uses Circle without testing it, so a button that has none stays off the list.
        // It still gets its lock, but a charge does not touch it.
        if (button->Circle) ability.buttons.emplace_back(button);
    }
    AbPanelAdrenalineButton->SetLocked(!bAdrenaline);
    OpenBonuseMenuButton->Self().SetActive(false);
    BonusesPanel->SetActive(false);
}

void InterfaceCanvas::OpenedBonuseMenu() {
    BonusesPanel->SetActive(true);
    OpenBonuseMenuEvent.Raise();
    SlideInCenter({StartPosInCenter.x, kHiddenInCenterY, StartPosInCenter.z});
}

// Tests neither access nor charging, so a caller such as UseLastBonuse has to check both first.
void InterfaceCanvas::Press(EnumBonuses bonus) {
    if (bonus == EnumBonuses::Cl) {
        if (IsCloneWaveUnderWay()) return;
        // Cleared before the new charge starts, because the end of that charge reads it. Left true
        // from the last clone, it would make the ability ready while the new clone still lives.
        CloneGlitchDiedAfterCloneBonus = false;
    }
    Restart(StateOf(bonus).cooldown, Charge(bonus));
    Fire(bonus);
}

void InterfaceCanvas::Fire(EnumBonuses bonus) {
    RulesOf(bonus).fired.Raise();
    // The enum's value is what gets saved, and UseLastBonuse takes it as an index into abilities,
    // so reordering the enum would change what existing saves mean.
    LoadSave::SaveInt(kLastUsedKey, static_cast<int>(bonus));
}

void InterfaceCanvas::UseLastBonuse() {
    const int last = Preferences::GetInt(kLastUsedKey, -1);
    // Nothing saved gives -1, which ends here. The upper bound matters as well, since the stored
    // number goes straight into an array index.
    if (last < 0 || last >= kAbilityCount) return;
    // Demonstrations and earlier games leave their mark too, so the ability may well be locked.
    if (!abilities[last].access || abilities[last].charging) return;
    Press(static_cast<EnumBonuses>(last));
    BonuseMenuPlaySound->PlaySoundNimber(last + 1);
}

// Last to first, so that the first ability's charge is the one that the open button is left showing.
void InterfaceCanvas::ResetAllCoolDowns() {
    for (int i = kAbilityCount - 1; i >= 0; --i) {
        const AbilityRules& rules = AllAbilities()[i];
        Ability& ability = abilities[i];
        if (!ability.access) continue;
        // A charge left running would go on drawing its share over an ability that has just been
        // made ready.
        Stop(ability.cooldown);
        if (bAllUnlock || UpgradeManager::GetUpgradeFlag(rules.availableOnStart))
            MakeReady(rules.bonus);
        else
            ability.cooldown = Start(Charge(rules.bonus));
    }
}

Routine InterfaceCanvas::Charge(EnumBonuses bonus) {
    const AbilityRules& rules = RulesOf(bonus);
    Ability& ability = StateOf(bonus);
    for (AbilityButton* button : ability.buttons) button->SetUsable(false);
    ability.charging = true;
    CheckCooldown();

    const bool fast = bAllUnlock || UpgradeManager::GetUpgradeFlag(rules.FastRegeneration());
    const float duration = (*GameManager::Instance).*(fast ? rules.fastCooldown : rules.cooldown);
    // Time counts just in frames where the charge can be seen: with a duration of 20, 5 visible
    // seconds give 5 / 20 = 0.25, however long it was hidden in between. A duration of 0 skips the
    // loop, and the division with it.
    for (float elapsed = 0; elapsed < duration;) {
        if (IsChargeVisible()) {
            elapsed += Time::Delta();
            ShowCharge(bonus, elapsed / duration);
            OpenBonuseCircle->SetFill(elapsed / duration);
        }
        co_await FrameEnd();
    }

    // The charge may end before the clone dies. The circles are then full but the buttons stay
    // unusable until ChekClonesNum runs the same check. charging must be false by now, or the
    // check would return at once.
    if (bonus == EnumBonuses::Cl) {
        ShowCharge(bonus, 1);
        ability.charging = false;
        CheckClonesAndActiveBonuse();
    } else {
        // MakeReady clears charging, so it goes first: the two calls after it look for the first
        // ability still charging and would otherwise find this one.
        MakeReady(bonus);
        CheckCooldown();
        GlowOpenBonuseMenuButton(bonus);
    }
}

// Between attempts nothing shows the charge, and it stands still.
bool InterfaceCanvas::IsChargeVisible() const {
    return OpenBonuseMenuButton->Self().IsActive() || BonusesPanel->IsActive() ||
           (TVOSBonusesPanel && TVOSBonusesPanel->IsActive());
}

void InterfaceCanvas::ShowCharge(EnumBonuses bonus, float share) {
    for (AbilityButton* button : StateOf(bonus).buttons) button->Circle->SetFill(share);
}

void InterfaceCanvas::MakeReady(EnumBonuses bonus) {
    ShowCharge(bonus, 1);
    for (AbilityButton* button : StateOf(bonus).buttons) button->SetUsable(true);
    RulesOf(bonus).ready.Raise();
    StateOf(bonus).charging = false;
}

// The clone ability needs both a full charge and the death of its last clone. Modules make clones too, and
// their death must not open a locked button.
void InterfaceCanvas::CheckClonesAndActiveBonuse() {
    const Ability& clone = StateOf(EnumBonuses::Cl);
    if (!clone.access || clone.charging || !CloneGlitchDiedAfterCloneBonus) return;
    MakeReady(EnumBonuses::Cl);
    CheckCooldown();
    GlowOpenBonuseMenuButton(EnumBonuses::Cl);
}

// Clones is read at the frame's end, not at the call. The panel appears whatever the check
// decides, so also when the ability is locked or still charging.
Routine InterfaceCanvas::ChekClonesNum() {
    co_await FrameEnd();
    if (GameManager::Instance->Clones != 0) co_return;
    CloneGlitchDiedAfterCloneBonus = true;
    CheckClonesAndActiveBonuse();
    CloneDiedPanel->SetActive(true);
}

std::optional<EnumBonuses> InterfaceCanvas::FirstCharging() const {
    const auto found = std::ranges::find_if(abilities, &Ability::charging);
    if (found == abilities.end()) return std::nullopt;
    return static_cast<EnumBonuses>(found - abilities.begin());
}

// AbilityLooks is indexed by the enum's value without a check, so it needs an entry for each
// ability, in enum order.
void InterfaceCanvas::CheckCooldown() {
    const auto first = FirstCharging();
    OpenBonuseImage->picture = first ? AbilityLooks[static_cast<size_t>(*first)].Icon : Points;
}

void InterfaceCanvas::GlowOpenBonuseMenuButton(EnumBonuses bonus) {
    // The open button shows the first ability still charging, so a later one gets no glow: while 0
    // charges, 2 becoming ready passes unseen, but 0 becoming ready glows even while 2 charges.
    if (const auto first = FirstCharging(); first && *first < bonus) return;
    Restart(IEGlowOpenBonuseMenuButton_, Glow(AbilityLooks[static_cast<size_t>(bonus)]));
}

Routine InterfaceCanvas::Glow(AbilityLook look) {
    const auto size = [this] { return OpenBonuseImage->Self().LocalScale(); };
    const float startSize = size().x;
    const auto approach = [&](Vec3 target, float rate) {
        OpenBonuseImage->Self().SetLocalScale(Lerp(size(), target, Time::Delta() * rate));
        // With NormalScale.x at 1 and ImageScale.x at 1.2, a size of 1.1 gives 0.1 / 0.2 = 0.5, so
        // the circle's scale and the tint are halfway too. ImageScale.x must differ from 1.
        const float swell = (size().x - NormalScale.x) / (ImageScale.x - 1);
        OpenBonuseCircle->Self().SetLocalScale(NormalScale + swell * (CircleScale - NormalScale));
        OpenBonuseCircle->color = OpenBonuseImage->color = Lerp(NormalColor, look.Tint, swell);
        // In step with the swell from where it began, so past the colour's alpha as the icon overshoots.
        const float lit = (size().x - startSize) / (ImageScale.x - startSize);
        OpenBonuseGlow->color = look.Glow.WithAlpha(look.Glow.a * lit);
    };

    while (size().x < ImageScale.x) {
        approach(ImageScale * kGlowOvershoot, kGlowSwellRate);
        co_await FrameEnd();
    }
    while (size().x > NormalScale.x + kGlowSettled) {
        approach(NormalScale, kGlowSettleRate);
        co_await FrameEnd();
    }
    // The loop above ends slightly over the resting size, where a trace of glow is still lit.
    OpenBonuseGlow->color.a = 0;
}

}  // namespace game
