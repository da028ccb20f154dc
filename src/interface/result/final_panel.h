#pragma once

#include "core/game.h"

namespace game {

class ActivateGuardianPopup;
class InvokeFocusLostButton;

// The result of a won level. It pours the level's experience into the player's bar a point a frame, waiting
// at each level-up for an upgrade to be chosen; then it reveals the three keys, each new one worth more
// experience and a step of the chapter's file; and only then banks what is left and shows its buttons.
class FinalPanel final : public Component {
public:
    static void Describe(Schema<FinalPanel>& s);

    // The experience needed to pass that player level.
    static int GetExp(int lvl);

    // Not before the hub has counted the keys, two frames after the win.
    void StartAnim();
    // Lets the count go on after a level-up.
    void DisableAnimPause() { AnimPause = false; }
    // Grants the level's experience again, once the first count is banked and no other doubling counts.
    void DoubleExp();
    void EndAnimation();

private:
    static constexpr int kDefaultKeyTarget = 25;

    struct ChapterRules {
        Color FinalPanel::*color;
        const char* targetName;
        int FinalPanel::*target;
        // For holding all its keys. A chapter without one counts toward no collection.
        std::string_view achievement;
        // Whose file a full bar opens; the Cage's has nobody's.
        bool hasGuardian = true;
    };
    static const std::array<ChapterRules, 9> kChapterRules;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    // final_panel.cpp
    void ReadTitles();
    void WriteTitle(float alpha);
    void WriteTitle() { WriteTitle(UserLVLTitle->color.a); }
    void WriteCoreFiles();
    Routine CoreFilesProgress();
    Routine RichTextASlpha();
    Routine AnimProgress();
    Routine CountUp();
    Routine LevelUp();
    void Bank();
    Routine IEDoubleExp();
    void DrawUserLVL();

    // final_panel_keys.cpp
    void SetUpChapter();
    int KeyTarget() const { return CurPart ? this->*kChapterRules[*CurPart].target : 0; }
    void DecideGuardianPopup();
    Routine RevealKey(int key, Ref<Animator> icon);
    Routine AddCoreFilesProgress();
    void ReportKeyAchievements() const;
    void DrawCoreFiles(float keys);

    Ref<InvokeFocusLostButton> invokeFocusLostMenuButton;
    Ref<ActivateGuardianPopup> activateGuardianPopup;
    Ref<Animator> FinalPanelAnim, Achievement1, Achievement2, Achievement3;
    Ref<Animator> UserLvlLineAnimator, CoreFilesLineAnimator;
    Ref<Text> CoreFilesTitle, CoreFilesValue, UserLVLTitle, UserLVLValue;
    Ref<Object> CoreFilesLine, UserLVLLine;
    Ref<Object> RevardedVideoButtonContainer, DoubleExpParticlesContainer;
    std::vector<Ref<Image>> ColoredImages;

    Color CurrentColor;
    Color OracleColor, GuardianColor, GhostColor, JokerColor, WariorColor, PrincessColor, MotherColor;
    // The keys that complete each chapter's file.
    int UnlockAchievementOrecleNum = kDefaultKeyTarget, UnlockAchievementGuardianNum = kDefaultKeyTarget,
        UnlockAchievementGhostNum = kDefaultKeyTarget, UnlockAchievementJokPrincessNum = kDefaultKeyTarget,
        UnlockAchievementCageNum = kDefaultKeyTarget, UnlockAchievementJokerNum = kDefaultKeyTarget,
        UnlockAchievementWarriorNum = kDefaultKeyTarget, UnlockAchievementPrincessNum = kDefaultKeyTarget,
        UnlockAchievementMotherNum = kDefaultKeyTarget;

    // The keys of this level held when it was entered.
    std::array<bool, 3> StartDiscoverie{};
    // None in a scene outside the chapters.
    std::optional<int> CurPart;
    int iDiscoverieNum = 0;
    RoutineHandle IEAddCoreFilesProgress;

    std::string localizeUserLVLTitle;
    int LVL = 0;
    // The bar counts from CurEXP up to CurEXP + RecEXP, and stands at totalExp.
    int CurEXP = 0, RecEXP = 0, totalExp = 0;
    // Counted into player levels already left behind on this screen.
    int addedExp = 0;
    // All that the level has earned, its keys included.
    int AddedEXPForWatchingVideos = 0;
    bool AnimPause = false;
    bool mayDouble = false;
    RoutineHandle IEAnimProgress;
};

}  // namespace game
