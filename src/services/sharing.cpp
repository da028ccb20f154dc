// Screenshots and links for the world outside the game.

#include "core/game_manager.h"
#include "core/localisation/localize_text.h"
#include "services/addresses.h"

namespace game {
namespace {

class PublicNativeShare final : public Component {
public:
    // Tells the player that the picture was kept, since a desktop has no share sheet to show for it.
    Ref<Object> savedNotice;

    static void Describe(Schema<PublicNativeShare>& s) {
        s.Field("savedNotice", &PublicNativeShare::savedNotice);
        s.Hook("Share", &PublicNativeShare::Share);
    }

    Routine Share() {
        const std::string text = format("{}\n{}", LocalizeText::GetText("Share", "Share", "ShareText"),
                                        ConfiguredAddress("store"));
        const std::filesystem::path image = Sharing::Get().SaveScreenshot("screenshot");
        if (image.empty()) co_return;
        Sharing::Get().Share({image, text, /*subject=*/""});
        if (savedNotice) savedNotice->SetActive(true);
        co_await NextFrame();
    }
};

// Saves a screenshot and holds the game behind a panel. Its buttons post nothing; each just resumes play.
class SocialPanel final : public Component {
public:
    std::string ScreenshotFileName = "Screenshot.png";
    Ref<Object> Panel;

    static void Describe(Schema<SocialPanel>& s) {
        s.Field("ScreenshotFileName", &SocialPanel::ScreenshotFileName);
        s.Field("Panel", &SocialPanel::Panel).Required();
        s.Hook("MakeScreenshot", &SocialPanel::MakeScreenshot);
        s.Hook("ShowPanel", &SocialPanel::ShowPanel);
        for (const char* hook : {"ClosePanelAndReturnTime", "FaceBookButton", "TwitterButton",
                                 "InstagrammButton", "VkontakteButton"})
            s.Hook(hook, &SocialPanel::ClosePanelAndReturnTime);
    }

    void MakeScreenshot() { Restart(IEMakeScreenshot_, CaptureAndHold()); }
    void ShowPanel() { Panel->SetActive(true); }

    void ClosePanelAndReturnTime() {
        if (GameManager::Instance)
            GameManager::Instance->Pause(false);
        else
            Time::SetScale(1);
        Panel->SetActive(false);
    }

private:
    Routine CaptureAndHold() {
        Sharing::Get().SaveScreenshot(ScreenshotFileName);
        Time::SetScale(0);
        co_await FrameEnd();
        ShowPanel();
    }

    RoutineHandle IEMakeScreenshot_;
};

// Opens the page that it holds.
class OpenURL final : public Component {
public:
    std::string URL;

    static void Describe(Schema<OpenURL>& s) {
        s.Field("URL", &OpenURL::URL).Required();
        s.Hook("OpenURL_", [](OpenURL& self) { Sharing::Get().OpenUrl(self.URL); });
    }
};

// Opens the page that a button names.
class OpenUrl final : public Component {
public:
    static void Describe(Schema<OpenUrl>& s) { s.Hook("OpenURL", &Open); }

private:
    static void Open(const std::string& url) { Sharing::Get().OpenUrl(url); }
};

const Registered<PublicNativeShare, SocialPanel, OpenURL, OpenUrl> types;

}  // namespace
}  // namespace game
