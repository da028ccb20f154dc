/*
 * Exercises the services around a game: preferences, consent and permissions, sign-in and scores,
 * sharing, the calendar and the clock. Replies arrive through callbacks while frames run, so a
 * test makes its requests, runs the Stage and then looks at what was heard. Other results are read
 * straight from the service, such as the addresses that Sharing has recorded. The calendar test
 * needs no Stage, as it just converts between text and dates.
 */
#include "support/stage.h"

namespace test {
namespace {

using testing::ElementsAre;

// Each key is stored with one type, so another type is either a number written another way or damage.
TEST(Services, APreferenceOfAnotherTypeReadsAsTheNumberItPlainlyIsOrTheStoreIsSetAside) {
    // Also the index into `fallbacks`, so both must keep the order Int, Float, Text.
    enum Read { Int, Float, Text };
    // A number is accepted when nothing is lost: 12.0 reads as the int 12, but 12.5 has a fraction
    // and 3e9 lies beyond the int range of 2147483647. A stored number never reads as text.
    const struct {
        Preferences::Value stored;
        Read read;
        std::optional<Preferences::Value> plainly;  // none: set aside
    } cases[] = {
        {"12", Int, 12},     {12.0f, Int, 12},  {"-7", Int, -7},      {"12.0", Int, 12},
        {12.5f, Int, {}},    {"12.5", Int, {}}, {"ten", Int, {}},     {3e9f, Int, {}},
        {"", Int, {}},       {3, Float, 3.0f},  {"0.5", Float, 0.5f}, {"inf", Float, {}},
        {"half", Float, {}}, {3, Text, {}},     {0.5f, Text, {}},     {"English", Text, "English"},
    };
    const Preferences::Value fallbacks[] = {-1, -1.0f, "-"};
    for (const auto& [stored, read, plainly] : cases) {
        Stage stage;
        // A witness for the whole store: it disappears when a damaged "key" makes the store be set
        // aside, and stays otherwise.
        Preferences::SetInt("other", 1);
        Preferences::Set("key", stored);
        SCOPED_TRACE(std::visit([](const auto& held) { return format("'{}'", held); }, stored) +
                     format(" read as {}", fallbacks[read].index()));
        // Each branch is wrapped in a Value to give the conditional one common type.
        const Preferences::Value got = read == Int ? Preferences::Value(Preferences::GetInt("key", -1))
                                       : read == Float
                                           ? Preferences::Value(Preferences::GetFloat("key", -1))
                                           : Preferences::Value(Preferences::GetString("key", "-"));
        // No fallback equals an expected value in the table, so a refused read cannot pass for a
        // successful one.
        EXPECT_EQ(got, plainly.value_or(fallbacks[read]));
        EXPECT_EQ(Preferences::Has("other"), plainly.has_value()) << "set aside";
    }
}

// The region's reply makes a second request from inside its callback, and that answer comes in a
// later frame still. The reply that belongs to `leaves` is dropped, since its object is destroyed
// before any frame runs.
TEST(Services, RepliesComeOnceInALaterFrameAndOnlyToTheLiving) {
    Stage stage;
    std::vector<std::string> heard;
    Object& stays = Object::Create("Stays");
    Object& leaves = Object::Create("Leaves");
    const Reply<std::string> granted(&stays, [&](const std::string& name) { heard.push_back(name); });
    const Reply<std::string> denied(&stays, [&](const std::string&) { heard.push_back("denied"); });

    Consent::Get().CheckRegion({&leaves, [&](Region) { heard.push_back("the dead"); }});
    Consent::Get().CheckRegion({&stays, [&](Region) {
                                    heard.push_back("region");
                                    Permissions::Get().Request("storage", granted, denied);
                                }});
    leaves.DestroyNow();
    EXPECT_THAT(heard, ElementsAre());
    stage.Frames();
    EXPECT_THAT(heard, ElementsAre("region"));
    stage.Frames(3);
    EXPECT_THAT(heard, ElementsAre("region", "storage"));
}

TEST(Services, SigningInIsHeardOnceAndOnlyTheBestScoreIsKept) {
    Stage stage;
    GameServices& services = GameServices::Get();
    // Made before SignIn so that it hears the event; two calls in a row must raise it once.
    const Tally logins(services.LoginSucceeded);
    services.Unlock("Wisdom");
    services.SignIn();
    services.SignIn();
    EXPECT_FALSE(services.SignedIn());
    stage.Frames(2);
    EXPECT_TRUE(services.SignedIn());
    EXPECT_EQ(logins.count, 1);
    EXPECT_TRUE(services.IsUnlocked("Wisdom"));
    EXPECT_FALSE(services.IsUnlocked("Neuro"));

    // The middle score does not fit in 32 bits, and the lower one after it must not replace it.
    for (const std::int64_t score : {7L, 5'000'000'000L, 9L}) services.ReportScore(score, "modules");
    EXPECT_EQ(services.BestScore("modules"), 5'000'000'000);
}

TEST(Services, OnlyHarmlessAddressesAndFileNamesGetOut) {
    Stage stage;
    Sharing& sharing = Sharing::Get();
    // The escape works on UTF-8 bytes, so é becomes %C3%A9. A raw & would begin another field of
    // the address.
    const std::string mail = "mailto:a@example.org?subject=" + Sharing::EscapeUrl("A (é) & b+c");
    for (const std::string url : {"file:///etc/passwd", "http://example.org", "--help", "", "https://a b",
                                  "https://a\n`id`", "https://example.org/?a=1", mail.c_str()}) {
        sharing.OpenUrl(url);
    }
    EXPECT_THAT(sharing.recordedUrls,
                ElementsAre("https://example.org/?a=1",
                            "mailto:a@example.org?subject=A%20%28%C3%A9%29%20%26%20b%2Bc"));
    // The folders are dropped and the ending is replaced by .png.
    EXPECT_EQ(sharing.SaveScreenshot("../../preferences.db"), "preferences.png");
}

// A date without a time means midnight, and the date's parts may be short or joined by dashes.
// Refused are 29 February outside a leap year, month 257, which would turn into 1 if cut to eight
// bits, hour 24, half a time and trailing characters.
TEST(Services, TheCalendarReadsWhatItWritesAndRefusesTheRest) {
    EXPECT_EQ(Calendar::Format(Calendar::Parse("2024/02/29 23:05:09").value()), "2024/02/29 23:05:09");
    EXPECT_EQ(Calendar::Format(Calendar::Parse("2019-6-1").value()), "2019/06/01 00:00:00");
    for (const char* text : {"", "soon", "2023/02/29", "2024/257/01", "2024/01/01 24:00:00", "2024/01/01 10",
                             "2024/01/01 10:00:00x", "-1/01/01", "99999999999/01/01"}) {
        EXPECT_FALSE(Calendar::Parse(text)) << text;
    }
}

// The stopwatch adds up its two runs of 1 s and 0.5 s and leaves out the second in between. The
// clock counts all 2.5 s from 23:59:58, and the half second left over is not printed.
TEST(Services, TheSimulatedClockRunsInRealTimeWhateverTheTimeScale) {
    Stage stage;
    Time::SetScale(0);
    Clock::Get().SetLocalTime(*Calendar::Parse("2031/12/31 23:59:58"));
    Stopwatch watch;
    watch.Start();
    stage.Wait(1);
    watch.Stop();
    stage.Wait(1);
    watch.Start();
    stage.Wait(0.5f);
    EXPECT_NEAR(watch.Milliseconds(), 1500, 1);
    EXPECT_EQ(Calendar::Format(Calendar::Now()), "2032/01/01 00:00:00");
}

}  // namespace
}  // namespace test
