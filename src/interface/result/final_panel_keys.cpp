// FinalPanel: the level's keys, the chapter's file that they fill, and the achievements for collecting them.

#include "core/game_manager.h"
#include "core/progress/exp_manager.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "interface/result/final_panel.h"
#include "interface/result/guardian_popup.h"
#include "services/report_achievement.h"

namespace game {
namespace {

// Indexed by the same key number as Discoverie and StartDiscoverie. Its size also sets how many
// keys KeysIn expects from a level.
constexpr std::array<const char*, 3> kKeyTypes{"Speed", "Dexterity", "Power"};
constexpr int kEarlyChapters = 4;

int KeysHeld(int chapter) { return SaveLoadStats::GetPartStat(chapter).DiscoverieNum; }
// The most keys a chapter can give, three for each level: 10 levels would make 30. This is
// separate from the chapter's target, which can be lower.
int KeysIn(int chapter) { return kChapters[chapter].levelCount * static_cast<int>(kKeyTypes.size()); }

using P = FinalPanel;

}  // namespace

// In the order of kChapters.
const std::array<P::ChapterRules, 9> P::kChapterRules{{
    {&P::OracleColor, "UnlockAchievementOrecleNum", &P::UnlockAchievementOrecleNum, "Ask the Oracle"},
    {&P::GuardianColor, "UnlockAchievementGuardianNum", &P::UnlockAchievementGuardianNum, "The Keeper"},
    {&P::GhostColor, "UnlockAchievementGhostNum", &P::UnlockAchievementGhostNum, "Hack the hacker"},
    {&P::JokerColor, "UnlockAchievementJokPrincessNum", &P::UnlockAchievementJokPrincessNum, "This is a lie"},
    {&P::JokerColor, "UnlockAchievementCageNum", &P::UnlockAchievementCageNum, {}, false},
    {&P::JokerColor, "UnlockAchievementJokerNum", &P::UnlockAchievementJokerNum, "These Masks..."},
    {&P::WariorColor, "UnlockAchievementWarriorNum", &P::UnlockAchievementWarriorNum, "It Never Changes"},
    {&P::PrincessColor, "UnlockAchievementPrincessNum", &P::UnlockAchievementPrincessNum, "Who am I?"},
    {&P::MotherColor, "UnlockAchievementMotherNum", &P::UnlockAchievementMotherNum, "Let this world burn!"},
}};

// CurPart has to be set before the colour, the text and the bar are worked out, since KeyTarget
// and the rules depend on it. Outside the chapters CurrentColor keeps the value it had.
void FinalPanel::SetUpChapter() {
    for (size_t key = 0; key < StartDiscoverie.size(); ++key)
        StartDiscoverie[key] = LoadSave::LoadInt(Keys::kDiscoverie[key]) == 1;
    CurPart = ChapterOf(Scenes::ActiveName());
    if (CurPart) CurrentColor = this->*kChapterRules[*CurPart].color;
    for (Image* image : ColoredImages) image->color = CurrentColor.WithAlpha(image->color.a);
    // Starts from the count held before this level's win, so that AddCoreFilesProgress can add the
    // new keys one by one.
    iDiscoverieNum = GameManager::Instance->StartPartStats.DiscoverieNum;
    WriteCoreFiles();
    DrawCoreFiles(static_cast<float>(iDiscoverieNum));
}

// Compares the keys held now with those held at the start. With a target of 25, going from 24 to
// 25 is earned now and lets the popup open by itself; going from 25 to 26 is not, and the bar is
// shown as full at once.
void FinalPanel::DecideGuardianPopup() {
    if (!CurPart || !kChapterRules[*CurPart].hasGuardian || KeysHeld(*CurPart) < KeyTarget()) return;
    const bool earnedNow = GameManager::Instance->StartPartStats.DiscoverieNum < KeyTarget();
    activateGuardianPopup->SetHaveNewAchievement(earnedNow);
    if (earnedNow) return;
    CoreFilesLineAnimator->SetEnabled(true);
    CoreFilesLineAnimator->SetBool("Full", true);
}

// A missing key sets neither flag, a key held before the level sets "Unloced", and a new one sets
// "Light". Only a new key goes on to the file and the experience.
Routine FinalPanel::RevealKey(int key, Ref<Animator> icon) {
    const bool held = GameManager::GetLevelStats().Discoverie[key];
    const bool isNew = held && !StartDiscoverie[key];
    icon->Self().SetActive(true);
    icon->SetBool("Unloced", held && !isNew);
    icon->SetBool("Light", isNew);
    if (!isNew) co_return;

    Analytics::Get().Send("Get_Key", {{"Level", GameManager::Instance->GetAnaliticLevelNumber()},
                                      {"Key_Type", kKeyTypes[key]}});
    // The bar fills alongside the experience count, as only CountUp is awaited here.
    Restart(IEAddCoreFilesProgress, AddCoreFilesProgress());
    ExpManager::AddRecEXP(ExpManager::AchievementCost);
    // The same amount goes into the level's total, so that a later doubling covers the keys too.
    AddedEXPForWatchingVideos += static_cast<int>(ExpManager::AchievementCost);
    RecEXP = static_cast<int>(ExpManager::GetRecExp());
    co_await CountUp();
}

// The bar grows by one key in a second.
Routine FinalPanel::AddCoreFilesProgress() {
    // The count rises before anything reads it: the achievements, the text and the bar below all
    // expect the new key to be included.
    ++iDiscoverieNum;
    ReportKeyAchievements();
    // Outside the chapters a key still fills the first chapter's records, but no file is shown for it.
    if (!CurPart) co_return;
    if (iDiscoverieNum >= KeyTarget()) CoreFilesLineAnimator->SetEnabled(true);
    WriteCoreFiles();
    for (float progress = 0; progress < 1;) {
        // Capped at 1 so that the last frame lands on a whole key. For key 25 of 25 the bar runs
        // from 24/25, or 0.96, to exactly 1.
        progress = std::min(progress + Time::Delta(), 1.0f);
        DrawCoreFiles(static_cast<float>(iDiscoverieNum - 1) + progress);
        co_await FrameEnd();
    }
}

void FinalPanel::ReportKeyAchievements() const {
    const int filled = CurPart.value_or(GameManager::Instance->PartNumber());
    const std::string_view forThisChapter = kChapterRules[filled].achievement;
    if (!forThisChapter.empty() && iDiscoverieNum == KeysIn(filled))
        ReportAchievement::Report(forThisChapter);

    // Begins with the count shown on this screen, which rises key by key, while KeysHeld reads the
    // chapter's stats. Outside the chapters the target is 0, so this condition holds from the
    // start.
    bool earlyFiles = iDiscoverieNum >= KeyTarget();
    bool lateFiles = true;
    bool everyKey = true;
    for (int chapter = 0; chapter < std::ssize(kChapterRules); ++chapter) {
        // A chapter without an achievement, the Cage, holds back none of the three collections.
        if (kChapterRules[chapter].achievement.empty()) continue;
        const int held = KeysHeld(chapter);
        (chapter < kEarlyChapters ? earlyFiles : lateFiles) &= held >= this->*kChapterRules[chapter].target;
        // Needs each counted chapter's full number of keys, where the line above needs only its
        // target.
        everyKey &= held == KeysIn(chapter);
    }
    // The achievement's id has a Cyrillic letter in it.
    if (earlyFiles) ReportAchievement::Report("Information \u0441ollector");
    if (earlyFiles && lateFiles) ReportAchievement::Report("Mysteries of the past");
    if (everyKey) ReportAchievement::Report("Keymaster");
}

// Only the x scale changes, as the share of the target reached: 10 keys of 25 give 0.4.
void FinalPanel::DrawCoreFiles(float keys) {
    Vec3 scale = CoreFilesLine->LocalScale();
    scale.x = InverseLerp(0, static_cast<float>(KeyTarget()), keys);
    CoreFilesLine->SetLocalScale(scale);
}

}  // namespace game
