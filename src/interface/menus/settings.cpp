// The settings pages. A switch only flips its stored flag: whatever a setting governs reads it for itself.

#include "core/localisation/localize_text.h"
#include "core/progress/upgrade_manager.h"
#include "engine/graphics/filtering.h"
#include "presentation/sound/enable_sounds_event.h"
#include "services/addresses.h"
#include "services/notification_manager.h"

namespace game {
namespace {

using Setting = UpgradeManager::AdditionalUpgrades;

// The common part of the on/off settings. A subclass names its flag and says whether a set flag
// means on. IsOn hides that difference from the label and from whatever the subclass does after a
// flip.
class SettingSwitch : public Component {
public:
    // Both write to the same text.
    Ref<LocalizeText> LTON, LTOFF;

    static void Describe(Schema<SettingSwitch>& s) {
        s.Field("LTON", &SettingSwitch::LTON).Required();
        s.Field("LTOFF", &SettingSwitch::LTOFF).Required();
    }

protected:
    // Most flags are set when their setting is off, so that an empty store means the usual choice.
    explicit SettingSwitch(Setting flag, bool onWhenSet = false) : flag(flag), onWhenSet(onWhenSet) {}

    // For SoundOff, onWhenSet is false, so an unset flag gives false == false and the sound is on.
    // For ThreeDTouchOn, an unset flag gives false == true, which is off.
    bool IsOn() const { return UpgradeManager::GetAdditionalUpgradeFlag(flag) == onWhenSet; }
    void WriteLabel() { (IsOn() ? LTON : LTOFF)->SetText(); }

    void Flip() {
        // Inverts the raw flag rather than IsOn, so the same line serves flags of either sense.
        // The label must come after it, as it reads the flag back.
        UpgradeManager::SetAdditionalUpgradesVector(flag, !UpgradeManager::GetAdditionalUpgradeFlag(flag));
        WriteLabel();
    }

private:
    // The label is written as the switch starts, after each press and at each language chosen while it shows.
    void OnEnable() override { Listen(LocalizeTextAsset::LanguageChoosedEvent, &SettingSwitch::WriteLabel); }
    void OnFirstFrame() override { WriteLabel(); }

    Setting flag;
    bool onWhenSet;
};

class MenuSoundButton final : public SettingSwitch {
public:
    // The speaker, drawn with its waves or struck through as the label says.
    Ref<Image> Icon;
    Asset<Picture> OnIcon, OffIcon;

    MenuSoundButton() : SettingSwitch(Setting::SoundOff) {}

    static void Describe(Schema<MenuSoundButton>& s) {
        s.Inherit<SettingSwitch>();
        s.Field("Icon", &MenuSoundButton::Icon);
        s.Field("OnIcon", &MenuSoundButton::OnIcon);
        s.Field("OffIcon", &MenuSoundButton::OffIcon);
        s.Hook("SwitchSound", &MenuSoundButton::SwitchSound);
        s.Hook("RephreshButton", &MenuSoundButton::RephreshButton);
    }

    void SwitchSound() {
        // The flip has to come first, because RephreshButton takes everything it applies from the
        // stored flag.
        Flip();
        RephreshButton();
    }

    // Applies the stored flag to the label, the icon, the mixer and the sound event without
    // changing it, so a repeated call leads to the same state.
    void RephreshButton() {
        WriteLabel();
        if (Icon) Icon->picture = IsOn() ? OnIcon : OffIcon;
        // Restarting drops a glide that is still under way. Otherwise two quick presses would
        // leave two routines pulling the level towards opposite ends.
        Restart(IESetMixerVol, SetMixerVol(IsOn() ? 0 : Mixer::kSilentLevel));
        IsOn() ? EnableSoundsEvent::SoundOn() : EnableSoundsEvent::SoundOff();
    }

private:
    static constexpr float kGlideRate = 5;
    static constexpr float kCloseEnough = 1;  // decibels

    // Replaces the base's version, which would write the label alone. RephreshButton writes it
    // too, so nothing is lost by not calling the base.
    void OnFirstFrame() override { RephreshButton(); }

    // Glides in the game's first moments, and switches at once ever after.
    static Routine SetMixerVol(float level) {
        // The routine ends within one decibel of the target and leaves the level there, without a
        // last write of the exact value.
        while (std::abs(Mixer::Level() - level) > kCloseEnough) {
            // The share of the remaining way is 5 times the running clock, not the length of a
            // frame. A clock of 0.1 gives 0.5, half of what is left, and a clock of 0.2 gives 1,
            // all of it.
            Mixer::SetLevel(Lerp(Mixer::Level(), level, kGlideRate * Time::UnscaledNow()));
            co_await FrameEnd();
        }
    }

    RoutineHandle IESetMixerVol;
};

class NotificationMenuButton final : public SettingSwitch {
public:
    NotificationMenuButton() : SettingSwitch(Setting::NotificationOff) {}

    static void Describe(Schema<NotificationMenuButton>& s) {
        s.Inherit<SettingSwitch>();
        s.Hook("SwitchNotification", &NotificationMenuButton::SwitchNotification);
        // The hook only rewrites the label and leaves the reminders as they are. The method is
        // named through this class because C++ refuses &SettingSwitch::WriteLabel here, the member
        // being protected.
        s.Hook("UpdateNotif", &NotificationMenuButton::WriteLabel);
    }

    void SwitchNotification() {
        Flip();
        // IsOn already gives the new state here, so turning the setting on books a reminder and
        // turning it off calls NotificationOff.
        IsOn() ? NotificationManager::RemindTomorrow() : NotificationManager::NotificationOff();
    }
};

class VibrationMenuButton final : public SettingSwitch {
public:
    VibrationMenuButton() : SettingSwitch(Setting::VibrationOff) {}

    static void Describe(Schema<VibrationMenuButton>& s) {
        s.Inherit<SettingSwitch>();
        // This setting needs nothing beyond the flag and the label, so the hook goes straight to
        // the base's Flip.
        s.Hook("SwitchVibration", &VibrationMenuButton::Flip);
        s.Hook("UpdateVibration", &VibrationMenuButton::WriteLabel);
    }
};

class ThreeDTouchMenuButton final : public SettingSwitch {
public:
    // The one switch here whose set flag means on, so an empty store leaves it off.
    ThreeDTouchMenuButton() : SettingSwitch(Setting::ThreeDTouchOn, /*onWhenSet=*/true) {}

    static void Describe(Schema<ThreeDTouchMenuButton>& s) {
        s.Inherit<SettingSwitch>();
        s.Hook("Switch3DTouch", &ThreeDTouchMenuButton::Flip);
        s.Hook("Update3DT", &ThreeDTouchMenuButton::WriteLabel);
    }
};

// How finely the picture is drawn, kept for later runs. The window and the logical screen stay as they are.
class ResolutionPanel final : public Component {
public:
    Ref<Text> Res, Aniso, AA;
    Ref<Slider> slider;

    static void Describe(Schema<ResolutionPanel>& s) {
        using P = ResolutionPanel;
        s.Field("Res", &P::Res).Required();
        s.Field("Aniso", &P::Aniso).Required();
        s.Field("AA", &P::AA).Required();
        s.Field("slider", &P::slider).Required();
        s.Hook("SetResolutionButton", &P::SetResolutionButton);
        // The slider's value is passed on as the share itself, so its range has to be set in
        // shares, with 1 for the finest.
        s.Hook("SetResSlider", [](P& self) { self.SetResolutionButton(self.slider->value); });
        s.Hook("SetAAButton", &P::SetAAButton);
        s.Hook("SwitchAniso", &P::SwitchAniso);
    }

    // A share of the finest there is.
    void SetResolutionButton(float share) {
        // The list is empty until the first frame fills it, and stays so if no resolution is
        // reported. Calling back() on it would then be undefined behaviour.
        if (resolutions.empty()) return;
        // Relies on the list ending with the finest resolution. With 1920 by 1080 last, a share of
        // 0.5 asks for 960 by 540. The share is not clamped.
        const int width = Scaled(resolutions.back().width, share);
        const int height = Scaled(resolutions.back().height, share);
        Screen::SetResolution(width, height);
        // Read back after the change, so the text can show the share, then the size really drawn,
        // then the size asked for.
        const Resolution drawn = Screen::RenderSize();
        Res->text = format("{:g} - {}X{} / {}X{}", share, drawn.width, drawn.height, width, height);
    }

    // Multiplies the number of samples.
    void SetAAButton(float factor) {
        // Zero cannot be multiplied up, so a factor above 1 starts from the fewest samples, and
        // any other factor leaves zero alone. Going down by 0.5, a count of 2 asks for 1, and a
        // count of 1 asks for 0, since the half is cut off.
        if (Screen::AntiAliasing() != 0)
            Screen::SetAntiAliasing(Scaled(Screen::AntiAliasing(), factor));
        else if (factor > 1)
            Screen::SetAntiAliasing(kFewestSamples);
        WriteQuality();
    }

    void SwitchAniso() {
        const auto mode = static_cast<size_t>(Shared<Filtering>().anisotropy);
        // Steps to the next mode and wraps round after the last: from 2, ForceEnable, (2 + 1) % 3
        // gives 0, Disable.
        Screen::SetAnisotropy(static_cast<Filtering::Anisotropy>((mode + 1) % kAnisotropyNames.size()));
        WriteQuality();
    }

private:
    static constexpr int kFewestSamples = 2;
    // Indexed by the value of Filtering::Anisotropy and also used as the number of modes, so it
    // must keep the order and the length of that enumeration.
    static constexpr std::array kAnisotropyNames{"Disable", "Enable", "ForceEnable"};

    static int Scaled(int count, float factor) {
        // The cast drops the fraction: 1125 times 0.5 is 562.5 and becomes 562.
        return static_cast<int>(static_cast<float>(count) * factor);
    }

    void OnFirstFrame() override {
        resolutions = Screen::SupportedResolutions();
        // The pixels really drawn: a window smaller than the logical screen draws fewer than asked for.
        const Resolution drawn = Screen::RenderSize();
        Res->text = format("{}X{}", drawn.width, drawn.height);
        WriteQuality();
    }

    void WriteQuality() {
        // Both values are read back from where they are in force, not remembered from the press,
        // so the labels show what really applies.
        Aniso->text = kAnisotropyNames[static_cast<size_t>(Shared<Filtering>().anisotropy)];
        AA->text = format("AA:{}", Screen::AntiAliasing());
    }

    std::vector<Resolution> resolutions;
};

// Who made the game, and where to turn.
class InfoPopup final : public Component {
public:
    Ref<Text> Version, Developer, Publisher, TechSupport, Privacy, Terms, Copyright;

    static void Describe(Schema<InfoPopup>& s) {
        s.Field("Version", &InfoPopup::Version).Required();
        s.Field("Developer", &InfoPopup::Developer).Required();
        s.Field("Publisher", &InfoPopup::Publisher).Required();
        s.Field("TechSupport", &InfoPopup::TechSupport).Required();
        s.Field("Privacy", &InfoPopup::Privacy).Required();
        s.Field("Terms", &InfoPopup::Terms).Required();
        s.Field("Copyright", &InfoPopup::Copyright).Required();
    }

private:
    static std::string Line(std::string_view id) { return LocalizeText::GetText("Info", "InfoPanel", id); }

    static std::string LineWithLink(std::string_view id, std::string_view address) {
        // The eight digits are red, green, blue and alpha, and FF at the end makes the address
        // opaque. The tag only colours the text and does not make it open anything.
        return format("{}\n<color=#4388B9FF>{}</color>", Line(id), ConfiguredAddress(address));
    }

    // The lines are fetched anew each time the popup is shown, so a language chosen in between
    // appears at the next showing.
    void OnEnable() override {
        Version->text = format("{} {}", Line("Version"), Device::Get().version);
        Developer->text = Line("Developer");
        Publisher->text = Line("Publisher");
        TechSupport->text = format("{}\n{}\n{}", Line("TechSupport"), ConfiguredAddress("support"),
                                   ConfiguredAddress("copy"));
        Privacy->text = LineWithLink("Privacy", "privacy");
        Terms->text = LineWithLink("Terms", "terms");
        Copyright->text = Line("Copyright");
    }
};

const Registered<MenuSoundButton, NotificationMenuButton, VibrationMenuButton, ThreeDTouchMenuButton,
                 ResolutionPanel, InfoPopup>
    types;

}  // namespace
}  // namespace game
