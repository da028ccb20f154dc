// Whatever shows the difficulty. None of these stores it: each reads it afresh whenever it changes.

#include "avatar/start_zone.h"
#include "core/localisation/localize_text.h"
#include "core/progress/upgrade_manager.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// The views below ask this at each repaint. There are two states: with the NormalMod flag unset,
// the difficulty is hardcore.
bool IsNormal() { return UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod); }

// The face of a button that switches the difficulty.
class DifficultButton final : public Component {
public:
    // Circuit, Circuit2, Glow and SelectorGlow may be left out of the data, so they are tested
    // before use; Icon is required.
    Ref<Image> Icon, Circuit, Circuit2, Glow, SelectorGlow;
    Ref<Text> Mode;
    Asset<Picture> HadrcoreIcon, NormalIcon;
    Color HadrcoreColor, NormalColor, HadrcoreColorGlow, NormalColorGlow;
    Ref<LocalizeText> HardcoreLocalizeText, NormalLocalizeText;
    Ref<PlaySound> playSound;
    Ref<Animator> animator;

    static void Describe(Schema<DifficultButton>& s) {
        using B = DifficultButton;
        s.Field("Icon", &B::Icon).Required();
        s.Field("Circuit", &B::Circuit);
        s.Field("Circuit2", &B::Circuit2);
        s.Field("Mode", &B::Mode).Required();
        s.Field("Glow", &B::Glow);
        s.Field("SelectorGlow", &B::SelectorGlow);
        s.Field("HadrcoreIcon", &B::HadrcoreIcon);
        s.Field("HadrcoreColor", &B::HadrcoreColor);
        s.Field("HadrcoreColorGlow", &B::HadrcoreColorGlow);
        s.Field("HardcoreLocalizeText", &B::HardcoreLocalizeText).Required();
        s.Field("NormalIcon", &B::NormalIcon);
        s.Field("NormalColor", &B::NormalColor);
        s.Field("NormalColorGlow", &B::NormalColorGlow);
        s.Field("NormalLocalizeText", &B::NormalLocalizeText).Required();
        s.Field("playSound", &B::playSound).Required();
        s.Field("animator", &B::animator).Required();
    }

private:
    static constexpr int kNormalSound = 0;
    static constexpr int kHardcoreSound = 1;

    void OnEnable() override {
        // Sound and shake belong to the event and not to OnEnable, so opening the menu paints the
        // button silently. The flag must be written before the event is raised, since the handler
        // reads it afresh.
        Listen(ChangeDifficulty::DifficulryChangedEvent, [this] {
            UpdateIcon();
            playSound->PlaySoundNimber(IsNormal() ? kNormalSound : kHardcoreSound);
            if (!IsNormal()) animator->SetBool("Shake", true);
        });
        // Both labels answer a change of language by writing to the one text, so have the last word.
        Listen(LocalizeTextAsset::LanguageChoosedEvent, &DifficultButton::WriteLabel);
        UpdateIcon();
    }

    void OnFirstFrame() override { UpdateIcon(); }

    void UpdateIcon() {
        const bool normal = IsNormal();
        const Color color = normal ? NormalColor : HadrcoreColor;
        const Color glow = normal ? NormalColorGlow : HadrcoreColorGlow;
        Icon->picture = normal ? NormalIcon : HadrcoreIcon;
        Icon->color = Mode->color = color;
        for (Image* circuit : {Circuit, Circuit2}) {
            // Takes the new hue but keeps the circuit's own alpha, so one drawn at 0.3 stays at
            // 0.3. Glow takes its colour whole, alpha included.
            if (circuit) circuit->color = color.WithAlpha(circuit->color.a);
        }
        if (Glow) Glow->color = glow;
        // Only the hue is meant to show later: each repaint makes this glow fully transparent,
        // even if it was visible.
        if (SelectorGlow) SelectorGlow->color = glow.WithAlpha(0);
        WriteLabel();
    }

    // Calls SetText on the label of the current difficulty alone; calling the other one afterwards
    // would leave the wrong mode on the button.
    void WriteLabel() { (IsNormal() ? NormalLocalizeText : HardcoreLocalizeText)->SetText(); }
};

// Says what the current difficulty means.
class DifficultyInfo final : public Component {
public:
    Ref<Object> OutlineHardcore, OutlineNormal, LaserText;

    static void Describe(Schema<DifficultyInfo>& s) {
        s.Field("OutlineHardcore", &DifficultyInfo::OutlineHardcore).Required();
        s.Field("OutlineNormal", &DifficultyInfo::OutlineNormal).Required();
        s.Field("LaserText", &DifficultyInfo::LaserText).Required();
    }

private:
    void OnEnable() override {
        Listen(ChangeDifficulty::DifficulryChangedEvent, &DifficultyInfo::Check);
        // The event tells only of changes, so the state at opening has to be read once here.
        Check();
    }

    // One outline is on at a time, and the laser text goes with hardcore.
    void Check() {
        OutlineNormal->SetActive(IsNormal());
        OutlineHardcore->SetActive(!IsNormal());
        LaserText->SetActive(!IsNormal());
    }
};

// The choice offered before a launch. It stays until the avatar has left the pad.
class SelectDifficultyPanel final : public Component {
public:
    Ref<Animator> SelectDifficultyAnimator, HardcoreButtonAnimator, NormalButtonAnimator;

    static void Describe(Schema<SelectDifficultyPanel>& s) {
        s.Field("SelectDifficultyAnimator", &SelectDifficultyPanel::SelectDifficultyAnimator).Required();
        s.Field("HardcoreButtonAnimator", &SelectDifficultyPanel::HardcoreButtonAnimator).Required();
        s.Field("NormalButtonAnimator", &SelectDifficultyPanel::NormalButtonAnimator).Required();
    }

private:
    void OnEnable() override {
        Listen(ChangeDifficulty::DifficulryChangedEvent, &SelectDifficultyPanel::CheckAnimators);
        // Waits for GlitchLounchedEvent, whereas SelectDifficultyDisableStartZone hides the
        // difficulty's description already at GlitchStartLounchEvent.
        Listen(StartZone::GlitchLounchedEvent, [this] { SelectDifficultyAnimator->SetBool("Off", true); });
        CheckAnimators();
    }

    void CheckAnimators() {
        // Off goes to the difficulty that is not in force: in normal mode the hardcore button gets
        // true and the normal one false.
        HardcoreButtonAnimator->SetBool("Off", IsNormal());
        NormalButtonAnimator->SetBool("Off", !IsNormal());
    }
};

// Keeps the launch pad away until a finger has lifted, so that the touch that chooses does not also launch.
class SelectDifficultyDisableStartZone final : public Component {
public:
    // May be missing from the data, so both places that switch it test for it first.
    Ref<Object> Startzone;
    Ref<Animator> DifficultyInfo;

    static void Describe(Schema<SelectDifficultyDisableStartZone>& s) {
        s.Field("Startzone", &SelectDifficultyDisableStartZone::Startzone);
        s.Field("DifficultyInfo", &SelectDifficultyDisableStartZone::DifficultyInfo).Required();
    }

private:
    void OnEnable() override {
        Listen(StartZone::GlitchStartLounchEvent, [this] { DifficultyInfo->SetTrigger("Hide"); });
        if (Startzone) Startzone->SetActive(false);
        // Notes that the pad is owed back. It is set at each enabling because GiveBackPad clears
        // it.
        needActiveStartZone = true;
    }

    void OnFrame() override {
        if (Input::PointerReleased()) GiveBackPad();
    }

    // Closing the panel before a finger has lifted must not leave the pad switched off.
    void OnDisable() override { GiveBackPad(); }

    void GiveBackPad() {
        // The exchange clears the flag as it reads it, so the pad is switched on once per
        // enabling. Later releases, and an OnDisable after one, do nothing and cannot bring back a
        // pad that something else has since hidden.
        if (std::exchange(needActiveStartZone, false) && Startzone) Startzone->SetActive(true);
    }

    bool needActiveStartZone = true;
};

const Registered<DifficultButton, DifficultyInfo, SelectDifficultyPanel, SelectDifficultyDisableStartZone>
    types;

}  // namespace
}  // namespace game
