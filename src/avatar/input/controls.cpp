// The rarer ways to steer a level, and two read-outs of the device's sensors.

#include "avatar/input_manager.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/vibration.h"
#include "interface/interface_canvas.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

// Opens the ability menu at a hard press, once, if the player has asked for that.
class TDTButtorn final : public Component {
public:
    Ref<Object> GO;
    Ref<InterfaceCanvas> interfaceCanvas;
    Ref<PlaySound> playSound;

    static void Describe(Schema<TDTButtorn>& s) {
        s.Field("GO", &TDTButtorn::GO).Required();
        s.Field("interfaceCanvas", &TDTButtorn::interfaceCanvas).Required();
        s.Field("playSound", &TDTButtorn::playSound).Required();
    }

private:
    void OnEnable() override {
        bLoadSuperInCenterStarted = false;
        Listen(InputManager::TDTouchEvent, &TDTButtorn::OpenMenu);
        Listen(InterfaceCanvas::StartLoadSuperInCenterEvent, [this] { bLoadSuperInCenterStarted = true; });
        Listen(Vureru::StartEnyInCenterHitEvent, [this] { bLoadSuperInCenterStarted = true; });
        Listen(Vureru::EndEnyInCenterHitEvent, [this] { bLoadSuperInCenterStarted = false; });
        // A shot cut short by a death never ends.
        Listen(GameManager::LounchEvent, [this] { bLoadSuperInCenterStarted = false; });
    }

    void OpenMenu() {
        const bool wanted =
            UpgradeManager::GetAdditionalUpgradeFlag(UpgradeManager::AdditionalUpgrades::ThreeDTouchOn);
        if (!wanted || bLoadSuperInCenterStarted) return;
        Vibrate(Impact::Light);
        GO->SetActive(true);
        GameManager::Instance->Pause(false);
        interfaceCanvas->OpenedBonuseMenu();
        playSound->PlaySoundNimber(0);
        Self().SetActive(false);
    }

    bool bLoadSuperInCenterStarted = false;
};

// Time runs on swipes: each one winds it up, and it runs down by the frame.
class MoweTimeWithSwipe final : public Component {
public:
    float Enercial = 0.99f;

    static void Describe(Schema<MoweTimeWithSwipe>& s) { s.Field("Enercial", &MoweTimeWithSwipe::Enercial); }

private:
    static constexpr float kGainPerScreenWidth = 10;

    void OnEnable() override {
        Listen(InputManager::InputContinuesEvent, [this](const InputManager::InputEventArgs& touch) {
            TimeScale += Length(touch.Swipe()) * kGainPerScreenWidth;
        });
        Listen(GameManager::RunEvent, [this] { IsRun = true; });
        Listen(GameManager::WinEvent, &MoweTimeWithSwipe::Finish);
        Listen(GameManager::LoseEvent, &MoweTimeWithSwipe::Finish);
    }

    void OnFrame() override {
        if (IsRun) Apply(TimeScale * Enercial);
    }

    void Finish() {
        IsRun = false;
        Apply(1);
    }

    void Apply(float scale) {
        GameManager::Instance->GlobalTimeScale = TimeScale = scale;
        GameManager::Instance->Pause(false);
    }

    float TimeScale = 1;
    bool IsRun = false;
};

// Moves its object by K a frame with the vertical axis.
class VerticalStickMowe final : public Component {
public:
    float K = 1;

    static void Describe(Schema<VerticalStickMowe>& s) { s.Field("K", &VerticalStickMowe::K); }

private:
    static constexpr const char* kAxis = "Vertical";

    // Nothing else names the axis, so the keys that drive it are bound here.
    void OnEnable() override {
        Input::BindAxis(kAxis, Key::Up, Key::Down);
        Input::BindAxis(kAxis, Key::W, Key::S);
    }

    void OnFrame() override {
        Self().SetLocalPosition(Self().LocalPosition() + kUp * Input::Axis(kAxis) * K);
    }
};

// Shows how hard the first finger presses, and whether the device can tell.
class ForceTouchTest final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<ForceTouchTest>& s) { s.Field("text", &ForceTouchTest::text).Required(); }

private:
    void OnFrame() override {
        if (Input::Touches().empty()) return;
        text->text =
            format("{} {}", Input::Touches()[0].pressure, Input::ReportsPressure() ? "True" : "False");
    }
};

// Shows how far the device is turned about its long side, from 0 to 2.
class Giro final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<Giro>& s) { s.Field("text", &Giro::text).Required(); }

private:
    void OnFrame() override {
        const float sine = std::sin(ToEuler(Input::Attitude()).y * kRadiansPerDegree);
        text->text = format("{}", 2 * sine * sine);
    }
};

const Registered<TDTButtorn, MoweTimeWithSwipe, VerticalStickMowe, ForceTouchTest, Giro> types;

}  // namespace
}  // namespace game
