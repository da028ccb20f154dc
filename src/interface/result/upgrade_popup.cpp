// The reward for a level-up: a choice between the next upgrades of two groups picked at random.

#include "core/localisation/localize_text.h"
#include "interface/level/abilities.h"
#include "interface/result/final_panel.h"
#include "services/report_achievement.h"

namespace game {
namespace {

// The groups offered only once reached. The core's regeneration is not among them, because
// GetAvailableAbilitys adds it without that condition.
constexpr std::array kOfferingOrder{EnumBonuses::Cl, EnumBonuses::El, EnumBonuses::Fi,
                                    EnumBonuses::In, EnumBonuses::Cr, EnumBonuses::Su};

// The upgrade's name serves as more than a label: Deal builds text ids from it and the analytics
// send it, so renaming an upgrade changes both.
std::string NameOf(Upgrades upgrade) { return ValueTypeOf<Upgrades>().Show(&upgrade); }
std::string Words(std::string_view id) { return LocalizeText::GetText("Interface", "AbilityScreen", id); }

// The next step of every group that the player has reached and not finished.
std::vector<Upgrades> GetAvailableAbilitys() {
    std::vector<Upgrades> available;
    // Adds at most one upgrade for a group, the first step not yet owned. If step 0 is owned and
    // step 1 is not, step 1 is offered; if all are owned, nothing is added.
    const auto addNextOf = [&](Upgrades first) {
        for (int step = 0; step < kUpgradesPerGroup; ++step) {
            const Upgrades upgrade = UpgradeAfter(first, step);
            // Clone_ is passed over even when it is not owned, so it never becomes an offer.
            if (upgrade == Upgrades::Clone_ || UpgradeManager::GetUpgradeFlag(upgrade)) continue;
            return available.push_back(upgrade);
        }
    };
    addNextOf(Upgrades::HitCore_Regeneration1);
    for (const EnumBonuses bonus : kOfferingOrder) {
        if (RulesOf(bonus).IsReached()) addNextOf(RulesOf(bonus).availableOnStart);
    }
    return available;
}

// Takes the drawn upgrade out of the deck, so the two cards can't offer the same one. An empty
// deck gives Null, which Deal treats as no card.
Upgrades DrawFrom(std::vector<Upgrades>& deck) {
    if (deck.empty()) return Upgrades::Null;
    const auto place = deck.begin() + Random::Range(0, static_cast<int>(deck.size()));
    const Upgrades drawn = *place;
    deck.erase(place);
    return drawn;
}

// Deals a new pair of offers each time it is enabled. Choosing a card only marks it; the upgrade
// is granted in ButtonPressed, and the DisablePause hook then lets FinalPanel count on.
class UpgradePopup final : public Component {
public:
    struct Card {
        // Its animator takes "Chosed".
        Ref<Widget> Improve;
        Ref<Text> Title, Description;
        Ref<Image> Icon;
        // Where OnEnable puts the card back, since a card may have been moved since it was last
        // shown.
        Vec2 home{0};
        Upgrades offer = Upgrades::Null;

        static void Describe(Schema<Card>& s) {
            s.Field("Improve", &Card::Improve).Required();
            s.Field("Title", &Card::Title).Required();
            s.Field("Description", &Card::Description).Required();
            s.Field("Icon", &Card::Icon).Required();
        }
    };

    // The icons are drawn in one colour, and take their group's.
    struct GroupLook {
        Asset<Picture> Icon;
        Color Tint;

        static void Describe(Schema<GroupLook>& s) {
            s.Field("Icon", &GroupLook::Icon).Required();
            s.Field("Tint", &GroupLook::Tint);
        }
    };

    Ref<Animator> animator;
    Ref<FinalPanel> finalPanel;
    Ref<Text> TextImproveOnesAbility;
    Card Left, Right;
    // In the order of the upgrades' bits.
    std::array<GroupLook, InterfaceCanvas::kAbilityCount + 1> Groups;

    static void Describe(Schema<UpgradePopup>& s) {
        using P = UpgradePopup;
        s.Field("animator", &P::animator).Required();
        s.Field("finalPanel", &P::finalPanel).Required();
        s.Field("TextImproveOnesAbility", &P::TextImproveOnesAbility).Required();
        s.Field("Left", &P::Left);
        s.Field("Right", &P::Right);
        s.Field("Groups", &P::Groups);
        s.Hook("LeftChosedAbility", [](P& popup) { popup.Choose(popup.Left); });
        s.Hook("RightChosedAbility", [](P& popup) { popup.Choose(popup.Right); });
        s.Hook("ButtonPressed", &P::ButtonPressed);
        s.Hook("DisablePause", [](P& popup) { popup.finalPanel->DisableAnimPause(); });
        s.Hook("A", [](P&, int) {});
    }

private:
    void OnEnable() override {
        // Wherever a card stands off the middle is its home.
        for (Card* card : {&Left, &Right}) {
            if (card->Improve->At().x != 0) card->home = card->Improve->At();
        }
        std::vector<Upgrades> deck = GetAvailableAbilitys();
        // Has to be read before dealing, because each draw shortens the deck.
        const bool alone = deck.size() == 1;
        TextImproveOnesAbility->text = Words(deck.empty() ? "NoImprovements"
                                             : alone      ? "ImproveAbility"
                                                          : "ImproveOnesAbility");
        // Left is dealt first, so a lone offer always falls to it and Right is hidden.
        Deal(Left, DrawFrom(deck));
        Deal(Right, DrawFrom(deck));
        // Replaces the choice left from an earlier showing. With an empty deck it becomes Null,
        // and ButtonPressed then grants nothing.
        ChosedUpgrade = Left.offer;
        if (Left.offer == Upgrades::Null) return;
        if (alone) {
            // A lone offer stands in the middle from now on.
            Left.home.x = 0;
            SetChosed(Left, true);
        } else {
            Right.Improve->SetAt(Right.home);
            // Left is chosen beforehand, so pressing the button without picking a card takes the
            // left offer.
            Choose(Left);
        }
        Left.Improve->SetAt(Left.home);
    }

    void Deal(Card& card, Upgrades upgrade) {
        card.offer = upgrade;
        // A card with no offer is hidden, and its old texts and icon are left as they were.
        card.Improve->Self().SetActive(upgrade != Upgrades::Null);
        if (upgrade == Upgrades::Null) return;
        const std::string name = NameOf(upgrade);
        // Whole-number division gives every step of a group the same look. If a group had three
        // steps, upgrades 3, 4 and 5 would all use Groups[1].
        const GroupLook& look = Groups[static_cast<int>(upgrade) / kUpgradesPerGroup];
        card.Icon->picture = look.Icon;
        card.Icon->color = look.Tint;
        // The title uses only the part before the underscore and the description the full name:
        // HitCore_Regeneration1 gives "Title_HitCore" and "Description_HitCore_Regeneration1".
        card.Title->text = Words(format("Title_{}", Split(name, '_').first));
        card.Description->text = Words("Description_" + name);
    }

    void Choose(const Card& choice) {
        ChosedUpgrade = choice.offer;
        // Cards are compared by address, so the argument must be Left or Right itself; a copy
        // would leave both unmarked.
        for (const Card* card : {&Left, &Right}) SetChosed(*card, card == &choice);
    }

    static void SetChosed(const Card& card, bool chosen) {
        // The animator is looked up on the card's own object and may be absent, in which case the
        // choice still counts but isn't shown.
        if (auto* face = card.Improve->Self().Get<Animator>()) face->SetBool("Chosed", chosen);
    }

    void ButtonPressed() {
        if (ChosedUpgrade != Upgrades::Null) UpgradeManager::SetUpgradesVector(ChosedUpgrade, true);
        // Checked after the grant, so the upgrade just taken counts. It needs the first upgrade of
        // each ability, not the finished groups.
        if (std::ranges::all_of(AllAbilities(), UpgradeManager::GetUpgradeFlag,
                                &AbilityRules::availableOnStart))
            ReportAchievement::Report("Diversification");
        animator->SetBool("Hide", true);
        Analytics::Get().Send("Player_Level_Up", {{"Ability_Improvement_to_Choose_1", NameOf(Left.offer)},
                                                  {"Ability_Improvement_to_Choose_2", NameOf(Right.offer)},
                                                  {"Chosen_Ability_Improvement", NameOf(ChosedUpgrade)}});
    }

    Upgrades ChosedUpgrade = Upgrades::Null;
};

// Switching the object on is all it takes to start a choice, as UpgradePopup deals its cards in
// OnEnable.
class ActivateUpgradePopup final : public Component {
public:
    Ref<Object> UpgradePopup;

    static void Describe(Schema<ActivateUpgradePopup>& s) {
        s.Field("UpgradePopup", &ActivateUpgradePopup::UpgradePopup).Required();
        s.Hook("ShowUpgradePopup", [](ActivateUpgradePopup& self) { self.UpgradePopup->SetActive(true); });
    }
};

const Registered<UpgradePopup, ActivateUpgradePopup> types;

}  // namespace
}  // namespace game
