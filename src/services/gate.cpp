// The first scene. Nothing else runs until the player has consented (where that may be required), the game
// may read its data, and that data is there.

#include "core/progress/load_save.h"
#include "services/qb/permission_manager.h"

namespace game {
namespace {

constexpr std::string_view kConsentGiven = "GDRP";
constexpr const char* kStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
// For the platform to get on with what it was asked.
constexpr float kPatience = 0.5f;

// None if the platform has no downloader, or one that cannot be asked.
ExpansionFile* Downloader(const std::string& publicKey) {
    ExpansionFile& downloader = ExpansionFile::Get();
    if (!downloader.present) return nullptr;
    downloader.publicKey = publicKey;
    return downloader.available ? &downloader : nullptr;
}

class PrivacyPolicyDialogue final : public Component {
public:
    // The consent dialog. It cannot be dismissed, only confirmed.
    Ref<Object> dialog;
    Ref<Toggle> toggle;
    Ref<Button> Confirm;

    Ref<Object> RequestPermissionRationale, RequestButton, SettingsButton;
    Ref<Object> RestartDialogue;
    std::string PublicKey;

    static void Describe(Schema<PrivacyPolicyDialogue>& s) {
        using Gate = PrivacyPolicyDialogue;
        s.Field("dialog", &Gate::dialog).Required();
        s.Field("toggle", &Gate::toggle).Required();
        s.Field("Confirm", &Gate::Confirm).Required();
        s.Field("RequestPermissionRationale", &Gate::RequestPermissionRationale).Required();
        s.Field("RequestButton", &Gate::RequestButton).Required();
        s.Field("SettingsButton", &Gate::SettingsButton).Required();
        s.Field("RestartDialogue", &Gate::RestartDialogue).Required();
        s.Field("PublicKey", &Gate::PublicKey);
        s.Hook("ToggleStateUpdated", &Gate::ToggleStateUpdated);
        // Each leads on once the platform allows it; with the player's consent stored, it goes by itself.
        s.Hook("Completed", &Gate::Completed).LeadsOn();
        s.Hook("RequestPermissionRationaleButton", &Gate::RequestPermissionRationaleButton).LeadsOn();
        s.Hook("OpenNativeSettings", &Gate::OpenNativeSettings).LeadsOn();
        s.Hook("RestartButton", &Gate::RequestPermissionDialog).LeadsOn();
    }

    void ToggleStateUpdated() { Confirm->interactable = toggle->IsOn(); }

    void Completed() {
        LoadSave::SaveInt(kConsentGiven, 1);
        RequestPermissionDialog();
    }

    void RequestPermissionRationaleButton() {
        firstReqiest = false;
        QB::PermissionManager::RequestPermission(kStoragePermission,
                                                 {this, &PrivacyPolicyDialogue::OnPermissionGranted},
                                                 {this, &PrivacyPolicyDialogue::OnPermissionDenied});
    }

    Routine OpenNativeSettings() {
        QB::PermissionManager::OpenNativeSettings();
        co_await Seconds(kPatience);
        RequestPermissionDialog();
    }

private:
    void OnFirstFrame() override {
        if (LoadSave::LoadInt(kConsentGiven) == 1) return RequestPermissionDialog();
        Consent::Get().CheckRegion({this, &PrivacyPolicyDialogue::CheckEEARegionCallback});
    }

    // Being outside is not stored: the device may travel.
    void CheckEEARegionCallback(Region region) {
        if (region == Region::Outside) return RequestPermissionDialog();
        dialog->SetActive(true);
        ToggleStateUpdated();
    }

    void RequestPermissionDialog() {
        const bool granted = QB::PermissionManager::IsPermissionGranted(kStoragePermission);
        RequestPermissionRationale->SetActive(!granted);
        if (granted) return CheckOBB();
        // Once the platform has stopped asking, only its settings can help.
        const bool refusedForGood =
            !firstReqiest && !QB::PermissionManager::ShouldShowRequestPermissionRationale(kStoragePermission);
        RequestButton->SetActive(!refusedForGood);
        SettingsButton->SetActive(refusedForGood);
    }

    void OnPermissionGranted(const std::string&) { CheckOBB(); }

    void OnPermissionDenied(const std::string& permission) {
        Log("Permission denied: {}", permission);
        RequestPermissionDialog();
    }

    void CheckOBB() { Restart(CheckOBBCoroutine_Handler, CheckOBBCoroutine()); }

    // Keeps trying for as long as the file can be fetched.
    Routine CheckOBBCoroutine() {
        for (bool canFetch = true; canFetch;) {
            GameServices::Get().SignIn();
            co_await Seconds(kPatience);
            ExpansionFile* downloader = Downloader(PublicKey);
            canFetch = downloader && Device::Get().internetReachable && GameServices::Get().SignedIn();
            if (canFetch) {
                if (downloader->folder && !downloader->mainFile) downloader->Fetch();
                co_await Seconds(kPatience);
            }
            if (downloader && downloader->mainFile && (downloader->folder || canFetch)) {
                Scenes::Load(Scenes::ActiveIndex() + 1);
                co_return;
            }
            RestartDialogue->SetActive(true);
        }
    }

    bool firstReqiest = true;
    RoutineHandle CheckOBBCoroutine_Handler;
};

// Starts fetching whatever part of the game's data is missing, and waits for nothing.
class DownloadObb final : public Component {
public:
    std::string PublicKey;

    static void Describe(Schema<DownloadObb>& s) { s.Field("PublicKey", &DownloadObb::PublicKey); }

private:
    void OnCreate() override {
        // Where there is nothing to ask there is nothing to say.
        if (!ExpansionFile::Get().present) return;
        ExpansionFile* downloader = Downloader(PublicKey);
        if (!downloader) return LogLine("Downloader OBB is NOT available");
        if (!downloader->folder) return LogLine("External storage is not available!");
        Log("Main file: {}; patch file: {}", downloader->mainFile.value_or("none").string(),
            downloader->patchFile.value_or("none").string());
        if (!downloader->mainFile || !downloader->patchFile) downloader->Fetch();
    }
};

// Does nothing: the gate asks for the permission itself.
class RequestPermission final : public Component {};

const Registered<PrivacyPolicyDialogue, DownloadObb, RequestPermission> types;

}  // namespace
}  // namespace game
