// Texts that a scene finds by its own name, and the countdown of the last cell.

#include "core/localisation/localize_text.h"
#include "core/scene_name.h"

namespace game {
namespace {

constexpr std::string_view kPhrases = "GlitchPhrases";

// A word that holds another comes before it.
constexpr std::array<std::string_view, 13> kChapterWords{
    "OracleReborn", "Oracle",   "Guardian", "Ghost",     "JokPrincess", "Joker", "Cage",
    "Warrior",      "Princess", "Titan",    "Scientist", "Mother",      "Core"};

// The first of these words in the scene's name; empty if it has none.
std::string_view FirstInSceneName(std::span<const std::string_view> words) {
    const auto found = std::ranges::find_if(words, SceneNameHas);
    return found == words.end() ? "" : *found;
}

// The Vureru's thought after the level that the scene is named for.
class ScanaGlitchPhrase final : public Component {
public:
    Ref<Text> text;
    std::string ClassId{kPhrases};

    static void Describe(Schema<ScanaGlitchPhrase>& s) {
        s.Field("text", &ScanaGlitchPhrase::text);
        s.Field("ClassId", &ScanaGlitchPhrase::ClassId);
    }

private:
    void OnEnable() override { Listen(LocalizeTextAsset::LanguageChoosedEvent, &ScanaGlitchPhrase::Show); }
    void OnFirstFrame() override { Show(); }

    void Show() {
        const std::string_view word = FirstInSceneName(kChapterWords);
        const std::string_view group = word == "JokPrincess" ? "JokerPrincess" : word;
        if (text) text->text = LocalizeTextAsset::GetText(ClassId, group, FirstInSceneName(kVersionMarks));
    }
};

// The name and the story of one of the reborn Oracle's cores.
class OracleRebornDescription final : public Component {
public:
    Ref<Text> description, Title;
    Ref<LocalizeText> localizeText;
    std::string ClassId{kPhrases};
    std::string GroupId = "OracleReborn";

    static void Describe(Schema<OracleRebornDescription>& s) {
        s.Field("Description", &OracleRebornDescription::description).Required();
        s.Field("Title", &OracleRebornDescription::Title).Required();
        s.Field("localizeText", &OracleRebornDescription::localizeText);
        s.Field("ClassId", &OracleRebornDescription::ClassId);
        s.Field("GroupId", &OracleRebornDescription::GroupId);
    }

private:
    static constexpr size_t kCores = 10;

    void OnEnable() override {
        Listen(LocalizeTextAsset::LanguageChoosedEvent, [this] { Show(""); });
    }
    void OnFirstFrame() override { Show("<size=32>\n</size>"); }

    void Show(std::string_view gap) {
        const std::string_view mark = FirstInSceneName(std::span(kVersionMarks).first(kCores));
        Title->text = LocalizeText::GetText(ClassId, GroupId, format("CoreTitle{}", mark));
        description->text = format("<size=54><color=#FDC533FF>{}</color></size>\n{}{}", Title->text, gap,
                                   LocalizeText::GetText(ClassId, GroupId, format("Core{}", mark)));
    }
};

// The Angel's last line, over the time that is left until a date.
class FinalSceneTimeSheet final : public Component {
public:
    Ref<LocalizeText> localizeText;
    Ref<WorldText> textMesh;
    int TargetYear = 0, TargetMonth = 0, TargetDay = 0;

    static void Describe(Schema<FinalSceneTimeSheet>& s) {
        s.Field("localizeText", &FinalSceneTimeSheet::localizeText);
        s.Field("textMesh", &FinalSceneTimeSheet::textMesh).Required();
        s.Field("TargetYear", &FinalSceneTimeSheet::TargetYear);
        s.Field("TargetMonth", &FinalSceneTimeSheet::TargetMonth);
        s.Field("TargetDay", &FinalSceneTimeSheet::TargetDay);
    }

private:
    void OnEnable() override { Listen(LocalizeTextAsset::LanguageChoosedEvent, &FinalSceneTimeSheet::Read); }

    void OnFirstFrame() override {
        TargetDate = Calendar::Date(TargetYear, TargetMonth, TargetDay);
        if (!TargetDate) Log("There is no date {}-{}-{}", TargetYear, TargetMonth, TargetDay);
        Read();
        LogLine(str);
    }

    void OnFrame() override {
        textMesh->text = TargetDate ? str + '\n' + Countdown(*TargetDate - Calendar::Now()) : str;
    }

    void Read() { str = LocalizeText::GetText(kPhrases, "FinalCellScene", "Angel"); }

    // Hundreds of days, days, hours, minutes, seconds and hundredths. Past the date each has its own minus.
    static std::string Countdown(std::chrono::milliseconds left) {
        using namespace std::chrono_literals;
        std::string groups;
        for (const auto unit : std::initializer_list<decltype(left)>{2400h, 24h, 1h, 1min, 1s, 10ms}) {
            const auto count = left / unit;
            groups += format("{}{}{:02}", groups.empty() ? "" : ":", count < 0 ? "-" : "", std::abs(count));
            left %= unit;
        }
        return groups;
    }

    std::string str;
    std::optional<DateTime> TargetDate;
};

const Registered<ScanaGlitchPhrase, OracleRebornDescription, FinalSceneTimeSheet> types;

}  // namespace
}  // namespace game
