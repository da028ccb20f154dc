// Components through which scenes award the achievements of the story.

#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "form/core.h"
#include "interface/interface_canvas.h"
#include "services/report_achievement.h"

namespace game {
namespace {

using Alias = std::pair<std::string_view, std::string_view>;

// Data may give a platform's id instead of a name. The two reporters disagree about two of them.
constexpr Alias kCommonAliases[] = {
    {"grp.calvorinth.Cage_passed", "Chapter IV-I"},
    {"grp.calvorinth.Princess_passed1", "No Way Back"},
    {"grp.calvorinth.Princess_passed2", "Fusion!"},
    {"grp.calvorinth.End1", "Calvomind"},
    {"grp.calvorinth.End2", "Brave New World"},
    {"grp.calvorinth.allkeys5", "These Masks..."},
    {"grp.calvorinth.Guardian_passed", "Data compression"},
    {"grp.calvorinth.Ghost_passed", "Go through"},
    {"grp.calvorinth.JokerPrincess_passed", "Speed of light"},
    {"grp.calvorinth.deathonlevel3", "Annihilation"},
};
constexpr Alias kSingleAliases[] = {{"grp.calvorinth.Oracle_passed", "Army of clones"},
                                    {"grp.calvorinth.deathonlevel4", "Electron"}};
// Has no entry for deathonlevel4, so the list reporter passes that id on unchanged.
constexpr Alias kListAliases[] = {{"grp.calvorinth.Oracle_passed", "Electron"}};

// Looks the id up in the reporter's own table first, then in the common one. Text found in neither
// is taken to be a name already and is reported as it stands. The translation is written back into
// the caller's field, so a later call starts from the name. No name on the right of a table is
// also an id on the left of one; keep it so, or the second pass would translate the result of the
// first.
void TranslateAndReport(std::string& id, std::span<const Alias> ownAliases) {
    for (const auto aliases : {ownAliases, std::span<const Alias>(kCommonAliases)}) {
        const auto alias = std::ranges::find(aliases, id, &Alias::first);
        if (alias != aliases.end()) id = alias->second;
    }
    ReportAchievement::Report(id);
}

// The hook "A", which all the reporters take and ignore.
void DoNothing(bool) {}

// Reports one achievement fixed in the scene's data, whenever its hook is called.
class PublicReportAchievement final : public Component {
public:
    std::string AchievementID;

    static void Describe(Schema<PublicReportAchievement>& s) {
        s.Field("AchievementID", &PublicReportAchievement::AchievementID).Required();
        s.Shorthand("AchievementID");
        s.Hook("ReportAchievement_", &PublicReportAchievement::ReportAchievement_);
        s.Hook("A", &DoNothing);
    }

    void ReportAchievement_() { TranslateAndReport(AchievementID, kSingleAliases); }
};

// Reports one of several achievements, which the caller of the hook picks by its position in the
// list. Reordering the list in the data therefore changes what existing calls award.
class PublicReportAchievementsList final : public Component {
public:
    struct Achievement {
        std::string AchievementID;

        static void Describe(Schema<Achievement>& s) {
            s.Field("AchievementID", &Achievement::AchievementID).Required();
            s.Shorthand("AchievementID");
        }
    };

    std::vector<Achievement> Achievements;

    static void Describe(Schema<PublicReportAchievementsList>& s) {
        s.Field("Achievements", &PublicReportAchievementsList::Achievements);
        s.Shorthand("Achievements");
        s.Hook("ReportAchievement_", &PublicReportAchievementsList::ReportAchievement_);
        s.Hook("A", &DoNothing);
    }

    void ReportAchievement_(int i) {
        // An index outside the list, negative ones included, is ignored. std::ssize keeps the
        // comparison signed.
        if (i >= 0 && i < std::ssize(Achievements))
            TranslateAndReport(Achievements[i].AchievementID, kListAliases);
    }
};

class CheckJokerQuestionsReportAchievement final : public Component {
public:
    static void Describe(Schema<CheckJokerQuestionsReportAchievement>& s) {
        s.Hook("CheckJokerQuestions", &CheckJokerQuestionsReportAchievement::CheckJokerQuestions);
        s.Hook("A", &DoNothing);
    }

    // Call it after each answer: it awards nothing until all three answers are stored as positive,
    // so the order in which they are given does not matter.
    Routine CheckJokerQuestions() {
        // The last answer may be stored later in this frame.
        co_await FrameEnd();
        if (std::ranges::all_of(kAnswers, [](const char* key) { return LoadSave::LoadInt(key) > 0; }))
            ReportAchievement::Report("Wisdom");
    }

private:
    // The keys under which the answers are stored. They must match the writer's spelling exactly.
    static constexpr std::array kAnswers{"TrueJokerAnswer1", "TrueJokerAnswer2", "TrueJokerAnswer3"};
};

// For wounding the core in an attempt without clones.
class Achievement_three_one final : public Component {
public:
    static void Describe(Schema<Achievement_three_one>& s) { s.Hook("A", &DoNothing); }

private:
    // The flag follows the attempt: a clone bonus clears it and losing sets it again. So a bonus
    // followed by a hit on the core reports nothing, while a bonus, a loss and then a hit reports
    // the achievement. Each further hit with the flag still set reports it again.
    void OnEnable() override {
        Listen(InterfaceCanvas::CloneGlitchBonuseEvent, [this] { GetAchievement_without_clone = false; });
        Listen(GameManager::LoseEvent, [this] { GetAchievement_without_clone = true; });
        Listen(Core::CoreHitedEvent, [this] {
            if (GetAchievement_without_clone) ReportAchievement::Report("Three on one");
        });
    }

    // Starts true, so the first attempt counts without a loss before it.
    bool GetAchievement_without_clone = true;
};

// For reaching the end of a chapter.
class GetOracleAchievement final : public Component {
public:
    // Handed to ReportChapter as it is. Data that leaves it out reports chapter 0.
    int PartNum = 0;

    static void Describe(Schema<GetOracleAchievement>& s) {
        s.Field("PartNum", &GetOracleAchievement::PartNum);
    }

private:
    // Being present in a scene that runs is enough to award the chapter; no hook has to be called.
    void OnFirstFrame() override { ReportAchievement::ReportChapter(PartNum); }
};

const Registered<PublicReportAchievement, PublicReportAchievementsList, CheckJokerQuestionsReportAchievement,
                 Achievement_three_one, GetOracleAchievement>
    types;

}  // namespace
}  // namespace game
