/*
 * Looks texts up by group, subgroup and id and checks which language answers, from the stored
 * choice through the device's language down to English, and what is shown when no text is found.
 * The starting cases set the stored or the device's language before the first lookup. A later
 * choice goes through the chooser's popup, which has to store it and refresh the labels already on
 * the stage. The last test is of a diagnostic line on the error stream.
 */
#include <filesystem>
#include <fstream>

#include "core/localisation/localize_text.h"
#include "engine/data/files.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace game;

std::string SignIn() { return LocalizeText::GetText("Google", "Account", "SignIn"); }

TEST(Localisation, StartsInTheStoredLanguageOrTheDevicesOrEnglish) {
    const struct {
        std::optional<Preferences::Value> stored;
        std::string device, text;
    } cases[] = {{{}, "Dutch", "Aanmelden"},
                 {{}, "Klingon", "Sign in"},
                 {"Dutch", "English", "Aanmelden"},
                 {7, "Dutch", "Aanmelden"},
                 {"", "English", "Sign in"},
                 {"Torn", "English", "Sign in"},
                 {"../LocalizationFiles/Dutch", "English", "Sign in"}};
    for (const auto& c : cases) {
        Stage stage;
        Device::Get().language = c.device;
        // An empty optional leaves the preference unset, which is a different case from the stored
        // empty string. The 7 is no text, so the device's Dutch answers, while the path to Dutch
        // must not be followed and ends in English.
        if (c.stored) Preferences::Set("Language", *c.stored);
        EXPECT_EQ(SignIn(), c.text) << &c - cases;
    }
}

TEST(Localisation, SaysNothingOfABrokenDocument) {
    Stage stage;
    Preferences::SetString("Language", "Torn");
    testing::internal::CaptureStderr();
    EXPECT_EQ(SignIn(), "Sign in");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// With no document at all, each lookup looks for one again.
TEST(Localisation, WithoutAnyDocumentEachLookupLooksAgain) {
    Stage stage;
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "no_texts";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "LocalizationFiles");
    // Fresh data folders hold nothing but the one added here, so the first lookup finds no
    // English.xml and the second finds the one written in between.
    Shared<DataFiles>() = DataFiles();
    Shared<DataFiles>().AddFolder(folder);
    EXPECT_EQ(SignIn(), "ERROR");
    // The unnamed stream closes at the end of the statement, so the whole document is on disk
    // before the next lookup.
    std::ofstream(folder / "LocalizationFiles/English.xml")
        << R"(<Text><group id="Google"><group id="Account"><string id="SignIn">In</string></group></group></Text>)";
    EXPECT_EQ(SignIn(), "In");
}

TEST(Localisation, IdsAreComparedLiterally) {
    Stage stage;
    LocalizeTextAsset::LanguageChoosed("Dutch");
    EXPECT_EQ(LocalizeText::GetText("Google", "Account", "It's"), "Zo is het");
    EXPECT_EQ(LocalizeText::GetText("Google", "Account", "signin"), "ERROR");
    // Pasted into a quoted query this id would match every string; compared literally it matches
    // none.
    EXPECT_EQ(LocalizeText::GetText("Google", "Account", "x' or '1'='1"), "ERROR");
}

TEST(Localisation, ChoosingRefreshesHiddenTextsAndABadChoiceChangesNothing) {
    Stage stage(R"(
children:
  Screen:
    base: ui/canvas
    children:
      Chooser: services/languages
      Line: {base: ui/label, LocalizeText: Google/Account/SignIn}
)");
    const Text& line = stage.Get<Text>("Screen/Line");
    EXPECT_EQ(line.text, "Sign in");
    // Hidden before the choice, so the refresh has to reach inactive objects too.
    line.Self().SetActive(false);

    // Dutch goes first, so that the broken Torn and the absent Klingon have something to spoil.
    for (const std::string language : {"Dutch", "Torn", "Klingon"}) {
        stage.Call("Screen/Chooser/LanguagePopup.SetLanguage(" + language + ")");
        stage.Frames(2);
        EXPECT_EQ(line.text, "Aanmelden") << language;
        EXPECT_EQ(Preferences::GetString("Language"), "Dutch") << language;
    }

    stage.Tap("Screen/Chooser/English");
    stage.Frames(2);
    EXPECT_EQ(line.text, "Sign in");
    EXPECT_TRUE(stage.Get<Animator>("Screen/Chooser/English").GetBool("On"));
}

TEST(Localisation, OnlyACheckOfTheDataRefusesAMissingText) {
    constexpr std::string_view kScene = "children: {Sign: {WorldText: , LocalizeText: No/Such/Text}}";
    Stage stage(kScene);
    EXPECT_EQ(stage.Get<WorldText>("Sign").text, "ERROR");
    LocalizeTextAsset::RefuseMissingTexts();
    EXPECT_THAT(stage.ErrorOf(kScene), ::testing::HasSubstr("no text No/Such/Text"));
}

TEST(Localisation, TheDevicesLanguageIsShownWhateverThePlayerChose) {
    Device::Get().language = "Korean";
    Preferences::SetString("Language", "German");
    Stage stage("children: {Name: {Text: , Langu: {text: .}}}");
    stage.Frames();
    EXPECT_EQ(stage.Get<Text>("Name").text, "Korean");
    Device::Get().language = "French";
    stage.Frames();
    EXPECT_EQ(stage.Get<Text>("Name").text, "French");
}

TEST(Diagnostics, ALineForEachFrameSaysHowManyFingersAreDown) {
    Stage stage("children: {Count: {Temp: }}");
    stage.Frames();
    testing::internal::CaptureStderr();
    stage.hand.Down(At(0.5f, 0.5f));
    stage.Frames();
    const std::string said = testing::internal::GetCapturedStderr();
    stage.hand.Up();
    EXPECT_THAT(said, testing::HasSubstr("1\n"));
}

}  // namespace
}  // namespace test
