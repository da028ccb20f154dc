/*
 * Plays the panel of a won level, counting the earned experience into the player's level,
 * revealing three keys and then showing the buttons. StartAnim sets off AnimProgress, which awaits
 * each stage in turn and stores the experience only after the last key. CountUp works on LVL,
 * CurEXP, RecEXP and totalExp, and hands over to LevelUp whenever the bar fills. DoubleExp is
 * refused until that first run has stored its result, then uses the same count again for the
 * second helping. Separate routines rewrite the coloured numbers while their texts fade.
 */
#include "interface/result/final_panel.h"

#include "core/game_manager.h"
#include "core/localisation/localize_text.h"
#include "core/progress/exp_manager.h"
#include "interface/interface_canvas.h"
#include "interface/menus/pause_menu.h"
#include "interface/result/guardian_popup.h"
#include "services/report_achievement.h"

namespace game {
namespace {

constexpr float kFirstLevelExp = 700;
constexpr float kExpGrowth = 1.2f;
constexpr float kBeatSeconds = 0.5f;
constexpr std::string_view kLevelNumberColor = "FDC533";

// These are levels as LVL counts them, from 0, while the title shows one more: 9 is reached when
// the player sees level 10.
constexpr std::array<std::pair<int, std::string_view>, 3> kLevelAchievements{
    {{9, "Red pill and blue pill"}, {14, "I never asked for this"}, {19, "Deus ex machina"}}};

// Clamping keeps the result to two digits, and the cast cuts off the fraction: 0.5 gives 127,
// written 7F.
std::string Hex(float channel) { return format("{:02X}", static_cast<int>(Clamp01(channel) * 255)); }

// A tag's alpha replaces its text's, so it is given the text's own whenever it is written.
std::string Colored(int number, std::string_view rgb, float alpha) {
    return format("<color=#{}{}>{}</color>", rgb, Hex(alpha), number);
}

const Registered<FinalPanel> types;

}  // namespace

void FinalPanel::Describe(Schema<FinalPanel>& s) {
    using P = FinalPanel;
    s.Field("invokeFocusLostMenuButton", &P::invokeFocusLostMenuButton);
    s.Field("activateGuardianPopup", &P::activateGuardianPopup).Required();
    s.Field("FinalPanelAnim", &P::FinalPanelAnim).Required();
    s.Field("Achievement1", &P::Achievement1).Required();
    s.Field("Achievement2", &P::Achievement2).Required();
    s.Field("Achievement3", &P::Achievement3).Required();
    s.Field("UserLVLTitle", &P::UserLVLTitle).Required();
    s.Field("UserLVLValue", &P::UserLVLValue).Required();
    s.Field("UserLVLLine", &P::UserLVLLine).Required();
    s.Field("UserLvlLineAnimator", &P::UserLvlLineAnimator).Required();
    s.Field("CoreFilesTitle", &P::CoreFilesTitle).Required();
    s.Field("CoreFilesValue", &P::CoreFilesValue).Required();
    s.Field("CoreFilesLine", &P::CoreFilesLine).Required();
    s.Field("CoreFilesLineAnimator", &P::CoreFilesLineAnimator).Required();
    s.Field("RevardedVideoButtonContainer", &P::RevardedVideoButtonContainer);
    s.Field("DoubleExpParticlesContainer", &P::DoubleExpParticlesContainer);
    s.Field("ColoredImages", &P::ColoredImages);
    s.Field("CurrentColor", &P::CurrentColor);
    s.Field("OracleColor", &P::OracleColor);
    s.Field("GuardianColor", &P::GuardianColor);
    s.Field("GhostColor", &P::GhostColor);
    s.Field("JokerColor", &P::JokerColor);
    s.Field("WariorColor", &P::WariorColor);
    s.Field("PrincessColor", &P::PrincessColor);
    s.Field("MotherColor", &P::MotherColor);
    // The chapters' targets are registered from the rules table, so a chapter added there brings
    // its field along.
    for (const ChapterRules& chapter : kChapterRules) s.Field(chapter.targetName, chapter.target);

    s.Hook("StartAnim", &P::StartAnim);
    s.Hook("DisableAnimPause", &P::DisableAnimPause);
    s.Hook("DoubleExp", &P::DoubleExp);
    s.Hook("EndAnimation", &P::EndAnimation);
    s.Hook("A", [](P&, int) {});
}

// Player levels stop where this still fits an integer.
int FinalPanel::GetExp(int lvl) {
    // The experience needed to leave a level, cut to a whole number: 700 at level 0, 840 at level
    // 1 and 1741 at level 5.
    return static_cast<int>(kFirstLevelExp * std::pow(kExpGrowth, static_cast<float>(lvl)));
}

void FinalPanel::OnEnable() {
    if (invokeFocusLostMenuButton) invokeFocusLostMenuButton->canInvoke = false;
    if (RevardedVideoButtonContainer) RevardedVideoButtonContainer->SetActive(false);
    Listen(LocalizeTextAsset::LanguageChoosedEvent, &FinalPanel::ReadTitles);
    Listen(InterfaceCanvas::NextLevelEvent, [this] {
        FinalPanelAnim->SetBool("Hide", true);
        CoreFilesLineAnimator->SetBool("Hide", true);
        // The animators fade the texts, but the tagged numbers keep the alpha they were written
        // with, so they must be rewritten until both texts are clear.
        Start(RichTextASlpha());
    });
}

void FinalPanel::OnDisable() {
    // Undoes what OnEnable did, so that losing focus can click the menu button again.
    if (invokeFocusLostMenuButton) invokeFocusLostMenuButton->canInvoke = true;
}

void FinalPanel::OnFirstFrame() {
    SetUpChapter();
    ReadTitles();
    LVL = ExpManager::GetCurLVL();
    totalExp = CurEXP = ExpManager::GetCurExp();
    // Level-ups eat into RecEXP during the count. The other copy keeps the whole reward for
    // doubling and for the report.
    AddedEXPForWatchingVideos = RecEXP = static_cast<int>(ExpManager::GetRecExp());
    // This writes the title as well, so it has to come before the write that makes the number
    // clear.
    DrawUserLVL();
    // The number stays clear until a count or the title's fade-in writes it again.
    WriteTitle(0);
}

void FinalPanel::WriteTitle(float alpha) {
    UserLVLTitle->text = format("{} {}", localizeUserLVLTitle, Colored(LVL + 1, kLevelNumberColor, alpha));
}

void FinalPanel::WriteCoreFiles() {
    if (!CurPart) return;
    const std::string chapterColor = Hex(CurrentColor.r) + Hex(CurrentColor.g) + Hex(CurrentColor.b);
    // The count is padded to two digits, so 3 of 30 reads 03/30, with the 30 in the chapter's
    // colour.
    CoreFilesValue->text =
        format("{:02}/{}", iDiscoverieNum, Colored(KeyTarget(), chapterColor, CoreFilesValue->color.a));
}

// The tags follow their texts' alphas while those fade: the file's value as it comes in, both as they go.
Routine FinalPanel::CoreFilesProgress() {
    while (CoreFilesValue->color.a != 1) {
        WriteCoreFiles();
        co_await FrameEnd();
    }
}

Routine FinalPanel::RichTextASlpha() {
    while (CoreFilesValue->color.a > 0 || UserLVLTitle->color.a > 0) {
        WriteTitle();
        WriteCoreFiles();
        co_await FrameEnd();
    }
}

void FinalPanel::ReadTitles() {
    CoreFilesTitle->text = LocalizeText::GetText("Interface", "Menu", "CoreFiles");
    // Only stored here. It reaches the screen with the next WriteTitle.
    localizeUserLVLTitle = LocalizeText::GetText("Interface", "Menu", "UserLVL");
}

void FinalPanel::StartAnim() {
    // A second call would start another count over the same totals.
    if (IEAnimProgress.IsHeld()) return;
    IEAnimProgress = Start(AnimProgress());
    Start(CoreFilesProgress());
    DecideGuardianPopup();
}

Routine FinalPanel::AnimProgress() {
    co_await CountUp();
    // Waits for an alpha of exactly 1, so the fade-in has to land on that value before the keys
    // can follow.
    while (UserLVLTitle->color.a != 1) {
        WriteTitle();
        co_await FrameEnd();
    }
    co_await Seconds(kBeatSeconds);

    const std::array icons{Achievement1, Achievement2, Achievement3};
    for (int key = 0; key < std::ssize(icons); ++key) {
        co_await RevealKey(key, icons[key]);
        co_await Seconds(kBeatSeconds);
    }

    // Storing comes before doubling is allowed, because IEDoubleExp raises RecEXP, and a later
    // Bank would store the extra experience a second time.
    Bank();
    mayDouble = true;
    EndAnimation();
    const GameManager& hub = *GameManager::Instance;
    Analytics::Get().Send("Level_End", {{"Level", hub.GetAnaliticLevelNumber()},
                                        {"Result", "Win"},
                                        {"Duration", hub.LastDuration()},
                                        {"Exp", AddedEXPForWatchingVideos}});
}

Routine FinalPanel::CountUp() {
    // Adds one point a frame, so 300 points take at least 300 frames. LevelUp changes both parts
    // of the target, which is why it is worked out anew each time round.
    while (totalExp < CurEXP + RecEXP) {
        if (++totalExp >= GetExp(LVL)) co_await LevelUp();
        DrawUserLVL();
        co_await FrameEnd();
    }
}

Routine FinalPanel::LevelUp() {
    // Taken before LVL changes. At level 0 with CurEXP 600 and RecEXP 250, the 700 needed use up
    // 100 of the reward: addedExp grows by 100, RecEXP falls to 150, and the next level starts
    // from 0. Both sums need the old CurEXP, so it is cleared after them.
    const int needed = GetExp(LVL);
    totalExp = needed;
    addedExp += needed - CurEXP;
    RecEXP += CurEXP - needed;
    CurEXP = totalExp = 0;
    LVL = ExpManager::LVLup(static_cast<float>(RecEXP));
    WriteTitle();

    UserLvlLineAnimator->SetEnabled(true);
    UserLvlLineAnimator->SetTrigger("LevelUp");
    for (const auto& [level, achievement] : kLevelAchievements) {
        if (LVL == level) ReportAchievement::Report(achievement);
    }
    AnimPause = true;
    // The count stands still until AnimPause is cleared. The keys, the storing and the buttons all
    // wait behind this.
    co_await Until([this] { return !AnimPause; });
}

void FinalPanel::Bank() {
    ExpManager::AddCurEXP(RecEXP);
    // Clears the stored reward so that it is not added again. The member RecEXP keeps its value,
    // as CountUp still measures its target by it.
    ExpManager::SetRecEXP(0);
}

void FinalPanel::DoubleExp() {
    // The exchange shuts the gate in the same step that tests it, so a double press starts one
    // count. It opens again when that count is done.
    if (std::exchange(mayDouble, false)) Start(IEDoubleExp());
}

Routine FinalPanel::IEDoubleExp() {
    if (DoubleExpParticlesContainer) DoubleExpParticlesContainer->SetActive(false);
    // Stored at once, since the player is free to leave while it is counted.
    ExpManager::AddCurEXP(AddedEXPForWatchingVideos);
    // Moves the target on from where the count stopped. With CurEXP 100 and RecEXP 50 the bar
    // stands at 150, and 50 more make it run on to 200.
    RecEXP += AddedEXPForWatchingVideos;
    const int levelBefore = LVL;

    UserLvlLineAnimator->SetEnabled(true);
    UserLvlLineAnimator->SetBool("DoubleExp", true);
    co_await CountUp();
    UserLvlLineAnimator->SetBool("DoubleExp", false);
    // Without a level-up, the sum stored at the start already covers the whole count. After one,
    // RecEXP holds what was left over for the new level.
    if (LVL != levelBefore) Bank();
    co_await Seconds(kBeatSeconds);
    EndAnimation();
    mayDouble = true;
}

void FinalPanel::EndAnimation() {
    if (RevardedVideoButtonContainer) RevardedVideoButtonContainer->SetActive(false);
    FinalPanelAnim->SetBool("ShowButtons", true);
}

void FinalPanel::DrawUserLVL() {
    Vec3 scale = UserLVLLine->LocalScale();
    // The casts avoid an integer division, which would give 0 for a partly filled bar: 350 of 700
    // gives a scale of 0.5.
    scale.x = static_cast<float>(totalExp) / static_cast<float>(GetExp(LVL));
    UserLVLLine->SetLocalScale(scale);
    // What went into finished levels plus the progress in this one. After a level-up that used
    // 100, a totalExp of 30 shows +130, so the figure does not drop back with the bar.
    UserLVLValue->text = format("+{} EXP", addedExp + totalExp - CurEXP);
    WriteTitle();
}

}  // namespace game
