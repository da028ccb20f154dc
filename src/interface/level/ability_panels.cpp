/*
 * Runs the ability menu and the overview of abilities. Closing the menu takes two steps:
 * BonusePanel sets a flag on the animator, and BonuseMenuDisableInAnimation later clears it, hides
 * the object and raises an event. The wheel keeps its chosen sector in its animator and turns a
 * select into a click on the matching button. The overview stops time when enabled and hands
 * control of the pace back to GameManager when disabled.
 */
#include "interface/level/ability_panels.h"

#include "avatar/remote_control.h"
#include "core/progress/exp_manager.h"
#include "interface/level/abilities.h"

namespace game {
namespace {

// One component sets this animator flag and the other clears it, so both must use the same name.
constexpr std::string_view kFade = "BonuseMenuFade";

// The ability menu as a wheel, for a remote control or a pad: a direction picks a sector, select presses it.
class TVOSBonusPanel final : public Component {
public:
    Ref<Button> Close, Electric, Clone, Information, Crazy, Super, Fire;
    Ref<Animator> animator;

    static void Describe(Schema<TVOSBonusPanel>& s) {
        s.Field("Close", &TVOSBonusPanel::Close).Required();
        s.Field("Electric", &TVOSBonusPanel::Electric).Required();
        s.Field("Clone", &TVOSBonusPanel::Clone).Required();
        s.Field("Information", &TVOSBonusPanel::Information).Required();
        s.Field("Crazy", &TVOSBonusPanel::Crazy).Required();
        s.Field("Super", &TVOSBonusPanel::Super).Required();
        s.Field("Fire", &TVOSBonusPanel::Fire).Required();
        s.Field("animator", &TVOSBonusPanel::animator).Required();
    }

private:
    // Below this tilt the last chosen sector is kept, so letting the stick return to the middle
    // does not lose the choice.
    static constexpr float kDeadZone = 0.2f;
    static constexpr int kSectors = 6;
    static constexpr float kSectorAngle = 360.0f / kSectors;
    static constexpr float kFirstSectorEnd = 150;

    // From 1 at the left, clockwise. A border belongs to the sector anticlockwise of it.
    static int SectorOf(Vec2 direction) {
        // A heading of 180 gives ceil(-0.5) = 0, sector 1; 0 gives ceil(2.5) = 3, sector 4. A
        // heading of -170 gives ceil(5.33) = 6, which the remainder wraps back to sector 1.
        const int passed = static_cast<int>(std::ceil((kFirstSectorEnd - Heading(direction)) / kSectorAngle));
        return passed % kSectors + 1;
    }

    // Reports whether the click went through, so that Select can fall back to closing. A button
    // without an image is judged by interactable alone.
    static bool TryClick(Button& button) {
        const Image* image = button.Self().Get<Image>();
        if (!button.interactable || (image && !image->IsTouchTarget())) return false;
        button.Click();
        return true;
    }

    void OnFrame() override {
        const Vec2 axis{Input::Axis("Horizontal"), Input::Axis("Vertical")};
        if (Length(axis) > kDeadZone) animator->SetInt("BonuseNum", SectorOf(axis));
        // Reads the sector back from the animator, so a select works on frames without any
        // direction, using the last one given.
        if (Input::Pressed(Key::PadSelect) || Input::PointerPressed()) Select(animator->GetInt("BonuseNum"));
    }

    void Select(int sector) const {
        // The order is that of the sectors, clockwise from the left; moving an entry makes a
        // direction fire another ability.
        const std::array buttons{Electric, Clone, Information, Crazy, Super, Fire};
        // Sector 0, or an ability that is locked or otherwise not clickable, closes the menu
        // instead. The range test comes first and guards the index.
        if (sector < 1 || sector > kSectors || !TryClick(*buttons[sector - 1])) TryClick(*Close);
    }
};

// Lists a screen's focus tables. It does nothing with them.
class EmableCursorAndDisableAppleTvInterfaceEventForPC final : public Component {
public:
    std::vector<Ref<AppleTVInerfaceEvent>> AppleTVInerfaceEventObjekts;

    static void Describe(Schema<EmableCursorAndDisableAppleTvInterfaceEventForPC>& s) {
        s.Field("AppleTVInerfaceEventObjekts",
                &EmableCursorAndDisableAppleTvInterfaceEventForPC::AppleTVInerfaceEventObjekts);
    }
};

const Registered<BonusePanel, BonuseMenuDisableInAnimation, AbilitiesPanel, TVOSBonusPanel,
                 EmableCursorAndDisableAppleTvInterfaceEventForPC>
    types;

}  // namespace

void BonusePanel::Describe(Schema<BonusePanel>& s) {
    s.Needs<Animator>();
    s.Hook("BonuseMenuFade", &BonusePanel::BonuseMenuFade);
    s.Hook("BonusePanelOpened", BonusePanelOpenedEvent);
}

// Changes only the animator; the menu stays active while it fades.
void BonusePanel::BonuseMenuFade() { Own<Animator>().SetBool(kFade, true); }

void BonusePanel::OnFirstFrame() {
    for (AbilityButton* button : Self().GetAllInChildren<AbilityButton>(true)) {
        // Entries for the in-centre shot have no ability to look up, and the text is optional. The
        // figure written is the regular cooldown, not the fast one.
        if (button->Bonus && button->CooldownText)
            button->CooldownText->text =
                format("{}", (*GameManager::Instance).*RulesOf(*button->Bonus).cooldown);
    }
}

void BonuseMenuDisableInAnimation::Describe(Schema<BonuseMenuDisableInAnimation>& s) {
    s.Needs<Animator>();
    s.Hook("BonuseMenuDisable", &BonuseMenuDisableInAnimation::BonuseMenuDisable);
}

void BonuseMenuDisableInAnimation::BonuseMenuDisable() {
    // Cleared while the object is still active, so that the menu does not open next time with the
    // fade already requested. The event comes last, when the menu is hidden.
    Own<Animator>().SetBool(kFade, false);
    Self().SetActive(false);
    BonuseMenuDisabledEvent.Raise();
}

void AbilitiesPanel::Describe(Schema<AbilitiesPanel>& s) { s.Field("LVL", &AbilitiesPanel::LVL).Required(); }

void AbilitiesPanel::OnEnable() {
    // The stored level counts from zero: 4 is shown as 5.
    LVL->text = std::to_string(ExpManager::GetCurLVL() + 1);
    Time::SetScale(0);
    AbilitiesPanelOpenedEvent.Raise();
}

// Back to the ability menu's crawl; but a hub that goes with its scene must not slow the next one.
void AbilitiesPanel::OnDisable() {
    if (GameManager::Instance && !GameManager::Instance->Self().IsDying()) GameManager::Instance->Pause(true);
}

}  // namespace game
