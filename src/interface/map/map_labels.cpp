// What the strip says about the slot in the middle: its chapter, its version and its keys.

#include "core/progress/save_load_stats.h"
#include "interface/map/map_strip.h"
#include "interface/map/map_views.h"
#include "interface/version_label.h"

namespace game {
namespace {

using Strip = ConteinerLevelButtons;
using Guard = Strip::Guard;
using Level = Strip::Level;

constexpr float kEndOfTheMap = 30000;
// A count of keys that cannot be exceeded, for chapters whose file is not to be opened by keys.
constexpr int kNever = std::numeric_limits<int>::max();

// The look of one chapter. Caption and colour are pointers to members of the strip, which lets the
// table be constant while the objects come from the instance through this->*.
struct ChapterLook {
    Ref<map_ShowFadeName> Strip::*caption;
    Color Strip::*color;
    int keysForTheFile;
};

// The false Princess goes by the true one's name, in the Joker's colour.
constexpr std::array<ChapterLook, 10> kLooks{{
    {&Strip::Oracle, &Strip::OracleColor, 15},
    {&Strip::Guardian, &Strip::GuardianColor, 15},
    {&Strip::Ghost, &Strip::GhostColor, 20},
    {&Strip::Princess, &Strip::JokerColor, 25},
    {&Strip::Cage, &Strip::OracleColor, kNever},
    {&Strip::Joker, &Strip::JokerColor, 25},
    {&Strip::Warior, &Strip::WariorColor, 25},
    {&Strip::Princess, &Strip::PrincessColor, 12},
    {&Strip::Mother, &Strip::MotherColor, 12},
    {&Strip::Core, &Strip::MotherColor, kNever},
}};

// By Guard.
constexpr std::array kChapterOfGuard{0, 1, 2, 0, 3, 6, 5, 7, 4, 9, 8, 10};

// Counts from zero at _0_1, so it relies on the versions standing in order in the enum.
int VersionIndex(Level level) { return static_cast<int>(level) - static_cast<int>(Level::_0_1); }

// Only levels from _0_1 to _1_0 have keys, and two guards have none at all. UpdateAchievements
// relies on this before it uses the version as an index.
bool HasKeys(Strip::LVL slot) {
    const bool counted = slot.guard != Guard::OracleReborn && slot.guard != Guard::Cage;
    return counted && slot.level >= Level::_0_1 && slot.level <= Level::_1_0;
}

std::string MenuText(std::string_view id) { return LocalizeText::GetText("Interface", "Menu", id); }

void HideCaption(map_ShowFadeName* caption) {
    if (caption) caption->Hide();
}

}  // namespace

// The texts are looked up once and kept, so this has to run before SetVersion writes a label.
void ConteinerLevelButtons::OnCreate() {
    Dialog1 = MenuText("FirstDialog");
    BossFight = MenuText("BossFight");
    Tutorial = LocalizeText::GetText("Interface", "Tutorial", "Tip0");
    ComingSoon = MenuText("ComingSoon");
}

void ConteinerLevelButtons::SetVersion(bool UpdateAchievementsAnyway) {
    // Comes first because UpdateAchievements reads the FlagAcces that it sets.
    ChekLevelAccess();
    if (X() > kHalfSlot || LVLss.empty()) return ShowTip();

    // X falls as the strip moves on, and each kSlotWidth adds one to the index. The return above
    // keeps the difference from being negative, which the unsigned cast needs, and the minimum
    // holds a strip beyond its last slot on that slot.
    CurLVL = LVLss[std::min(static_cast<size_t>((kHalfSlot - X()) / kSlotWidth), LVLss.size() - 1)];
    iGuardianNum = kChapterOfGuard[static_cast<size_t>(CurLVL.guard)];
    if (iGuardianNum != iPrevGuardianNum) {
        (MaxXPos > -X() ? SetAccessibleNameEvent : SetUnavailableNameEvent).Raise();
        ShowChapter();
        // This plain label is replaced below if the version has changed too; between chapters at
        // the same version it stays, unless an update is forced.
        WriteLabel(false);
        // Stored last, because ShowChapter needs the old number to hide the old caption.
        iPrevGuardianNum = iGuardianNum;
    }
    if (CurLVL.level != iTPrevVersion || UpdateAchievementsAnyway) {
        ClickEvent.Raise();
        iTPrevVersion = CurLVL.level;
        WriteLabel(true);
        UpdateAchievements();
    }
}

bool ConteinerLevelButtons::IsPastTheEnd() const { return -X() > kEndOfTheMap; }

void ConteinerLevelButtons::ChekLevelAccess() {
    // The half slot of margin keeps the last open point accessible until the strip has moved more
    // than half a slot beyond it.
    const bool open = MaxXPos + kHalfSlot >= -X();
    // Raises an event only when access changes, not at each call.
    if (std::exchange(FlagAcces, open) != open) (open ? AccessEvent : AccessDeniedEvent).Raise();
}

// Forgets the chapter and the version, so the next slot reached counts as new in both and is
// written in full.
void ConteinerLevelButtons::ShowTip() {
    iPrevGuardianNum = kAtTheTip;
    iTPrevVersion.reset();
    Oracle->Hide();
    Version->text = Tutorial;
}

void ConteinerLevelButtons::ShowChapter() {
    // Past the end no single caption can be taken as the one showing, so the whole list is hidden
    // and no chapter look is applied.
    if (IsPastTheEnd()) {
        if (ComingS) ComingS->Self().SetActive(true);
        for (map_ShowFadeName* caption :
             {Oracle, Guardian, Ghost, Joker, Warior, Princess, Titan, Scientist, Mother})
            HideCaption(caption);
        return;
    }
    if (ComingS) ComingS->SetBool("End", true);
    // Neither of these two values stands for a row of kLooks, so both are ruled out before the
    // table is read.
    if (iPrevGuardianNum != kAtTheTip && iPrevGuardianNum != kNoChapter)
        HideCaption(this->*kLooks[iPrevGuardianNum].caption);
    if (iGuardianNum == kNoChapter) return;

    const ChapterLook& look = kLooks[iGuardianNum];
    // A chapter without a caption object still colours the icons.
    if (map_ShowFadeName* caption = this->*look.caption) caption->Show();
    for (Image* icon : {Icon1, Icon2, Icon3}) icon->color = this->*look.color;
}

void ConteinerLevelButtons::WriteLabel(bool inPlayersLanguage) {
    Version->color = IsPastTheEnd() ? LocedColor : NormColor;
    Version->text = [&]() -> std::string {
        if (IsPastTheEnd()) return ComingSoon;
        // A new chapter of no name empties the label; only a new version writes one there.
        if (iGuardianNum == kNoChapter && !inPlayersLanguage) return "";
        // Dialogue and boss fight have texts of their own and are settled before the level is
        // turned into a version number.
        if (CurLVL.level == Level::Dialogue) return Dialog1;
        if (CurLVL.level == Level::BossFight) return BossFight;
        const int version = VersionIndex(CurLVL.level);
        return inPlayersLanguage ? VersionLabel(version) : PlainVersionLabel(version);
    }();
}

void ConteinerLevelButtons::UpdateAchievements() {
    const std::array<Animator*, 4> animators{Achievement1, Achievement2, Achievement3, Achievements};
    const bool shown = FlagAcces && HasKeys(CurLVL) && !IsPastTheEnd();
    for (Animator* animator : animators) animator->SetBool("Show", shown);
    // The hidden icons keep their old locks and colour; these are written afresh when the icons
    // are next shown.
    if (!shown) return;

    // The Core's levels share the records of the first chapter.
    const int firstLevel = iGuardianNum < std::ssize(kChapters) ? kChapters[iGuardianNum].firstLevel : 0;
    const auto& held = SaveLoadStats::GetLevelStat(firstLevel + VersionIndex(CurLVL.level)).Discoverie;
    // The key number also picks the animator, so a level may hold no more keys than there are
    // animators.
    for (size_t key = 0; key < held.size(); ++key) animators[key]->SetBool("Loced", !held[key]);

    // The bound is tested first because a chapter number can lie past the table. For the third
    // row, 19 keys leave the file closed and 20 open it.
    const bool fileIsOpen =
        iGuardianNum < std::ssize(kLooks) &&
        SaveLoadStats::GetPartStat(iGuardianNum).DiscoverieNum >= kLooks[iGuardianNum].keysForTheFile;
    for (Animator* animator : animators) animator->SetBool("Yellow", fileIsOpen);
}

}  // namespace game
