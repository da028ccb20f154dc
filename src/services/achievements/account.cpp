// The player's side of the game services: signing in, and the screen that lists the achievements.

#include "core/localisation/localize_text.h"
#include "services/report_achievement.h"

namespace game {
namespace {

// Shows the achievements a page at a time.
class AchievementsScreen final : public Component {
public:
    // Set each time a screen is enabled. ShowLiderBoard reads it and creates the prefab only while
    // this is empty, so repeated requests do not stack screens.
    static inline Ref<AchievementsScreen> Instance;

    std::vector<std::string> Achievements;
    // One page of them. Each has the texts Title and Hint, and the children Earned and Locked.
    std::vector<Ref<Object>> Rows;
    Ref<Text> Count, Score, Page;
    Ref<Image> Progress;

    static void Describe(Schema<AchievementsScreen>& s) {
        s.Field("Achievements", &AchievementsScreen::Achievements).Required();
        s.Field("Rows", &AchievementsScreen::Rows).Required();
        s.Field("Count", &AchievementsScreen::Count).Required();
        s.Field("Score", &AchievementsScreen::Score).Required();
        s.Field("Page", &AchievementsScreen::Page).Required();
        s.Field("Progress", &AchievementsScreen::Progress).Required();
        s.Hook("Turn", &AchievementsScreen::Turn);
    }

    // Round from the last page to the first.
    void Turn(int pages) {
        // Needs at least one row and one achievement, since both counts end up as divisors. The
        // page count rounds up: 25 achievements on 10 rows give (25 + 9) / 10 = 3 pages.
        const int rows = static_cast<int>(Rows.size());
        const int pageCount = (static_cast<int>(Achievements.size()) + rows - 1) / rows;
        // The remainder of a negative number is negative or zero in C++, so pageCount is added
        // before the last modulo. From page 0 of 3, Turn(-1) gives (0 - 1 + 3) % 3 = 2, the last
        // page.
        page = (page + pages % pageCount + pageCount) % pageCount;
        Page->text = format("{} / {}", page + 1, pageCount);
        for (int i = 0; i < rows; ++i) ShowRow(*Rows[i], page * rows + i);
    }

private:
    static constexpr std::string_view kTexts = "Achievements";

    static bool IsEarned(const std::string& name) { return GameServices::Get().IsUnlocked(name); }

    // Checks the same table, parts and names that ShowRow later looks up, so a new achievement
    // needs both a Title and a Hint.
    void Validate() override {
        for (const std::string& name : Achievements) {
            LocalizeTextAsset::Verify(kTexts, "Title", name);
            LocalizeTextAsset::Verify(kTexts, "Hint", name);
        }
    }

    void OnEnable() override {
        Instance = this;
        // Moves the earned names to the front and keeps the listed order within each group; the
        // distance to the split is the number earned. With B and D earned, A B C D becomes B D A C
        // and earned is 2. The member itself is reordered, and Turn pages through that order until
        // the next enabling sorts it again.
        const auto earned =
            std::stable_partition(Achievements.begin(), Achievements.end(), IsEarned) - Achievements.begin();
        Count->text = format("{} / {}", earned, Achievements.size());
        Progress->SetFill(static_cast<float>(earned) / static_cast<float>(Achievements.size()));
        Score->text = format("{} {}", LocalizeText::GetText(kTexts, "Screen", "Score"),
                             GameServices::Get().BestScore(ReportAchievement::kLeaderboard));
        // Moves by no pages, which draws the rows for the order just made. Nothing resets the page
        // number on enabling.
        Turn(0);
    }

    void ShowRow(Object& row, int index) const {
        // Hidden before the bounds check, so rows past the end of a short last page stay hidden.
        // With 25 achievements on 10 rows, page index 2 fills five rows, and indices 25 to 29
        // return early.
        row.SetActive(false);
        if (index >= std::ssize(Achievements)) return;
        const std::string& name = Achievements[index];
        for (const char* part : {"Title", "Hint"})
            row.Find(part)->Get<Text>()->text = LocalizeText::GetText(kTexts, part, name);
        row.Find("Earned")->SetActive(IsEarned(name));
        row.Find("Locked")->SetActive(!IsEarned(name));
        row.SetActive(true);
    }

    int page = 0;
};

// Signs in if need be and asks for the achievements. Where the platform has no screen for them, it opens
// ours.
class ShowLiderBoard final : public Component {
public:
    static void Describe(Schema<ShowLiderBoard>& s) {
        s.Hook("OnLeaderboard", &ShowLiderBoard::OnLeaderboard);
    }

    void OnLeaderboard() { Restart(LeaderboardCoroutineHandler, Show()); }

private:
    void OnEnable() override {
        Listen(GameServices::Get().ScreenRequested, [] {
            if (!AchievementsScreen::Instance) Asset<Prefab>::Named("services/achievements")->Create();
        });
    }

    // Signing in does not finish within the call, so the routine polls once it has asked. It waits
    // as long as that takes, and asks for the achievements only when signed in.
    static Routine Show() {
        GameServices& services = GameServices::Get();
        if (!services.SignedIn()) {
            services.SignIn();
            co_await Until([&services] { return services.SignedIn(); });
        }
        services.ShowAchievements();
    }

    RoutineHandle LeaderboardCoroutineHandler;
};

// The button that signs in and out. Its colour tells the state and its label what a press would do.
class GoogleSignInOut final : public Component {
public:
    Ref<Image> SVGImage;
    Ref<Text> text;
    // Named after the state, unlike the texts: SignIn is the colour shown while signed in, whereas
    // SignInText is the label shown while signed out.
    Color SignIn, SignOut;

    static void Describe(Schema<GoogleSignInOut>& s) {
        s.Field("SVGImage", &GoogleSignInOut::SVGImage).Required();
        s.Field("text", &GoogleSignInOut::text).Required();
        s.Field("SignIn", &GoogleSignInOut::SignIn);
        s.Field("SignOut", &GoogleSignInOut::SignOut);
        s.Hook("SightInOut", &SightInOut);
    }

    static void SightInOut() {
        GameServices& services = GameServices::Get();
        services.SignedIn() ? services.SignOut() : services.SignIn();
    }

private:
    void OnEnable() override {
        // The event covers only later changes of language, so the texts are also read once here,
        // before OnFrame needs them.
        Listen(LocalizeTextAsset::LanguageChoosedEvent, &GoogleSignInOut::ReadTexts);
        ReadTexts();
    }

    void ReadTexts() {
        SignInText = LocalizeText::GetText("Google", "Account", "SignIn");
        SignOutText = LocalizeText::GetText("Google", "Account", "SignOut");
    }

    // Polls the state, because SightInOut only makes the request and the sign-in may also come
    // from elsewhere, such as ShowLiderBoard.
    void OnFrame() override {
        const bool signedIn = GameServices::Get().SignedIn();
        SVGImage->color = signedIn ? SignIn : SignOut;
        text->text = signedIn ? SignOutText : SignInText;
    }

    std::string SignInText, SignOutText;
};

const Registered<AchievementsScreen, ShowLiderBoard, GoogleSignInOut> types;

}  // namespace
}  // namespace game
