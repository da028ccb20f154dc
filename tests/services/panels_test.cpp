/*
 * Drives the rating card, the screenshot notice, the test panel, links and the QB helpers through
 * taps, keys and component hooks, then reads the outcome from shared state. Sharing keeps the
 * addresses, posts and pictures that were sent, LoadSave the stored marks, Time the scale, and
 * Scenes announces a request for another scene. Tests that need a level open kLevel on a HubStage
 * with one extra child, so that launching and winning are at hand; the others make do with a bare
 * Stage. Taps and checks often follow a wait, because the cards and notices take time to come and
 * go.
 */
#include "core/flow/public_next_level.h"
#include "core/hub_stage.h"
#include "core/progress/load_save.h"
#include "engine/input/input_feed.h"
#include "services/qb/permission_manager.h"
#include "services/qb/utilities.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The closing dot belongs to the scene's name.
const std::string kLevel = "11_OracleV.0.1.";

// The two cases are neighbours: three stars open an address with a mail subject, four a web
// address.
TEST(Rating, SendsThePleasedToTheStoreAndOthersToTheMailboxAndAsksNoMore) {
    const std::pair<int, std::string> cases[] = {{3, "&subject=CALVORINTH%20"}, {4, "https://"}};
    for (const auto& [stars, address] : cases) {
        HubStage stage;
        stage.OpenLevel(kLevel, "", "  Rate: services/rate_on_win");
        stage.Win();
        stage.Wait(0.5f);
        // The list below must hold exactly one address, so Send before a star is chosen may not
        // open one as well.
        stage.Tap("RateCanvas/Panel/Send");
        // The star objects count from zero: three stars is Star2, four is Star3.
        stage.Tap(format("RateCanvas/Panel/Star{}", stars - 1));
        stage.Tap("RateCanvas/Panel/Send");
        EXPECT_THAT(Sharing::Get().recordedUrls, ElementsAre(HasSubstr(address)));
        EXPECT_EQ(LoadSave::LoadInt("GameRated"), stars);

        // The wait gives the first card time to go, since the search by name would find it too.
        // With a mark stored, even a direct request must bring up no new card.
        stage.Wait(0.5f);
        stage.Call("Rate/RequestStoreReview.RequestStoreReview_");
        EXPECT_EQ(Object::FindByName("RateCanvas"), nullptr);
    }
}

// The store page of a copy whose address is no web page is never opened, so the player is asked again.
TEST(Rating, CountsOnlyOnceSomethingHasOpened) {
    HubStage stage;
    // Star4 is the fifth star and takes the way to the store, whose address here is of the market
    // scheme.
    stage.AddFile("addresses",
                  "{store: market://details, support: a@b.example, copy: c@d.example, "
                  "privacy: https://p.example, terms: https://t.example}");
    stage.OpenLevel(kLevel, "", "  Rate: services/rate_on_win");
    stage.Win();
    stage.Wait(0.5f);
    stage.Tap("RateCanvas/Panel/Star4");
    stage.Tap("RateCanvas/Panel/Send");
    EXPECT_THAT(Sharing::Get().recordedUrls, ElementsAre());
    // Zero is the mark under which the card is still offered on the way to the next level.
    EXPECT_EQ(LoadSave::LoadInt("GameRated"), 0);
}

TEST(Screenshot, HoldsTheGameUntilItsNoticeIsClosed) {
    HubStage stage;
    stage.OpenLevel(kLevel, "", "  Shot: {base: services/screenshot, PublicNativeShare: }");
    stage.Call("Shot/SocialPanel.MakeScreenshot");
    stage.Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    stage.Tap("Shot/Notice/Panel/Continue");
    // This wait begins with the scale at zero, so closing the notice cannot depend on scaled time.
    stage.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);

    stage.Call("Shot/PublicNativeShare.Share");
    // No frame runs between Share and this check, so the post has to be made within the call. The
    // assertion also guards the at(0) below.
    ASSERT_EQ(Sharing::Get().recordedPosts.size(), 1u) << "at once";
    // The names differ in one capital: the first picture is the panel's, the second the share's.
    EXPECT_THAT(Sharing::Get().recordedScreenshots, ElementsAre("Screenshot.png", "screenshot.png"));
    EXPECT_THAT(Sharing::Get().recordedPosts.at(0).text, HasSubstr("\nhttps://"));
}

TEST(TestPanel, WinsOnlyInFlightSwitchesSoundAndOpensChapters) {
    using enum GameManager::GameStates;
    HubStage stage;
    stage.OpenLevel(kLevel, "", "  TestPanel: services/test_panel");
    stage.hand.Press(Key::BackQuote);
    stage.Wait(0.5f);
    stage.Tap("TestWin");
    // Before the launch the tap leaves the state alone; the same tap in flight wins.
    EXPECT_EQ(stage.Hub().GetGameState(), Lounch);
    stage.Launch();
    stage.Tap("TestWin");
    EXPECT_EQ(stage.Hub().GetGameState(), Win);

    stage.Tap("TestSound");
    EXPECT_EQ(Mixer::Level(), Mixer::kSilentLevel);
    EXPECT_EQ(stage.Get<Text>("TestPanel/Commands/TestSound/Label").text, "Sound OFF");
    // The key works the same switch as the button. Level 0 is the sound switched on, silence is
    // kSilentLevel.
    stage.hand.Press(Key::Digit1);
    EXPECT_EQ(Mixer::Level(), 0);

    int asked = 0;
    const Connection watch = Scenes::RequestedEvent.Connect([&](int scene) { asked = scene; });
    stage.Tap("TestCage");
    EXPECT_EQ(Scenes::NameOf(asked), "114_CageV.0.6.");
    // The jump also moves progress to one past the scene asked for: 114 is opened, 115 is stored.
    EXPECT_EQ(LoadSave::LoadInt("UnlokcedLevel"), 115);
}

// A key and a shake in one frame toggle the panel twice, and the shake starts its second of rest.
TEST(TestPanel, AKeyAndAShakeTogetherToggleTwice) {
    HubStage stage;
    stage.OpenLevel(kLevel, "", "  TestPanel: services/test_panel");
    const Animator& panel = stage.Get<Animator>("TestPanel");
    stage.Wait(1.5f);
    InputFeed& feed = Shared<InputFeed>();
    // Key and shake are both laid in the feed before the same Frames call. Off, on and off again
    // leaves ON false.
    feed.KeyDown(Key::BackQuote);
    feed.acceleration = {3, 0, 0};
    stage.Frames();
    feed.acceleration = {0, -1, 0};
    feed.KeyUp(Key::BackQuote);
    EXPECT_FALSE(panel.GetBool("ON"));
    // Half a second lies within the shake's second of rest, so the next shake must not count. If
    // it did, a single toggle would leave ON true.
    stage.Wait(0.5f);
    feed.acceleration = {3, 0, 0};
    stage.Frames();
    feed.acceleration = {0, -1, 0};
    EXPECT_FALSE(panel.GetBool("ON"));
}

TEST(Utilities, ThePermissionFacadeAsksThePlatformWhetherItIsSupported) {
    for (const bool supported : {false, true}) {
        Stage stage;
        // The desktop is the one that supports permissions here and the handheld the one that does
        // not, so an answer guessed from a handheld device would be wrong in both turns.
        Device::Get().kind = supported ? DeviceKind::Desktop : DeviceKind::Handheld;
        Permissions::Get().supported = supported;
        EXPECT_EQ(QB::PermissionManager::IsPlatformSupported(), supported);
    }
}

TEST(Utilities, TolerateOrNameWhatIsAbsent) {
    using namespace QB::CollectionExtensions;
    Stage stage;
    const std::vector<std::string> words{"a1", "b1", "a2"};
    // The first element of each key is kept: the keys are a, b, a, so a2 is dropped.
    EXPECT_THAT(DistinctBy(words, [](const std::string& word) { return word[0]; }), ElementsAre("a1", "b1"));
    // ForEach treats a missing action as an argument error, while InvokeSafe takes an empty
    // function as nothing to do.
    EXPECT_THROW(ForEach(&words, nullptr), std::invalid_argument);
    EXPECT_NO_THROW(QB::ActionExtension::InvokeSafe(std::function<void(int)>(), 1));
    EXPECT_THROW(QB::ScriptableHelper::Load<Prefab>("nothing", ""), std::runtime_error);
}

TEST(Utilities, DistinctKeysAreTakenAsTheSequenceIsWalked) {
    std::vector<std::string> words{"a1", "b1", "a2"};
    int keys = 0;
    const auto distinct = QB::CollectionExtensions::DistinctBy(words, [&](const std::string& word) {
        ++keys;
        return word[0];
    });
    // Nothing has been walked, so no key has been taken. The sequence refers to words instead of
    // holding a copy, which is why c1, added next, turns up in both walks.
    EXPECT_EQ(keys, 0);
    words.push_back("c1");
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<std::string> seen;
        for (const std::string& word : distinct) seen.push_back(word);
        EXPECT_THAT(seen, ElementsAre("a1", "b1", "c1")) << walk;
    }
    // A kept element's key is taken twice, a skipped one's once.
    EXPECT_EQ(keys, 2 * (2 + 2 + 1 + 2));
}

TEST(Rating, AsksOnTheWayToTheNextLevelUntilRated) {
    for (const int rated : {0, 3}) {
        Stage stage;
        LoadSave::SaveInt("GameRated", rated);
        stage.Open(
            "children: {Rate: {RequestStoreReview: , RequestStoreReviewOnNextLevel: {requestStoreReview: "
            ".}}}");
        stage.Frames();
        // Raising the event by hand spares the test a won level. With a mark of 3 stored, the card
        // must stay away.
        PublicNextLevel::NextLevelEvent.Raise();
        stage.Frames();
        EXPECT_EQ(Object::FindByName("RateCanvas") != nullptr, rated == 0) << rated;
    }
}

TEST(Rating, AStoresOwnPromptIsOnlyLogged) {
    // Capture begins before the stage is built, so that words logged while the scene starts are
    // caught too.
    testing::internal::CaptureStderr();
    Stage stage("children: {Ask: {StartRequestReview: }}");
    stage.Frames();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("iOSReviewRequest"));
    EXPECT_EQ(Object::FindByName("RateCanvas"), nullptr);
}

// OpenURL takes its address from a field, OpenUrl from the argument of the call. Both are tried
// with an accepted scheme and a refused one, and a refused address leaves no record.
TEST(Links, OpenWellFormedAddressesOnly) {
    Stage stage(R"(
children:
  Store: {OpenURL: {URL: "https://quillbern.example/calvorinth"}}
  Bad: {OpenURL: {URL: "file:///etc/passwd"}}
  Any: {OpenUrl: }
)");
    stage.Frames();
    stage.Call("Store/OpenURL.OpenURL_");
    stage.Call("Bad/OpenURL.OpenURL_");
    stage.Call("Any/OpenUrl.OpenURL(mailto:support@quillbern.example)");
    stage.Call("Any/OpenUrl.OpenURL(javascript:alert)");
    EXPECT_THAT(Sharing::Get().recordedUrls,
                ElementsAre("https://quillbern.example/calvorinth", "mailto:support@quillbern.example"));
}

}  // namespace
}  // namespace test
