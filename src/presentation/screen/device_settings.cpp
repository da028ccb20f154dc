// Settings that a scene applies to the device as it starts, and what it leaves out on this one.

#include "avatar/remote_control.h"
#include "engine/base/log_switch.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// The first of these lasts for the whole run and keeps the screen awake; later ones remove themselves.
class DontDestroyEventSystemOnLoad final : public Component {
    static inline Ref<DontDestroyEventSystemOnLoad> instance;

    void OnFirstFrame() override {
        if (instance) return Self().Destroy();
        instance = this;
        Self().Persist();
        Device::Get().KeepAwake();
    }
};

class SetOrientation final : public Component {
    void OnFirstFrame() override { SilenceLog(); }
};

// For capturing footage.
class SetResolution final : public Component {
    static constexpr Resolution kResolution{1920, 2560};
    static constexpr int kFrameRate = 120;

    void OnFirstFrame() override {
        Screen::SetResolution(kResolution.width, kResolution.height);
        Time::SetFrameRate(kFrameRate);
    }
};

class TestSetScreen final : public Component {
    static constexpr int kFrameRate = 60;

    void OnFirstFrame() override { Time::SetFrameRate(kFrameRate); }
};

class HiddenAtStart : public Component {
    void OnFirstFrame() override { Self().SetActive(false); }
};
class DisableForMobile final : public HiddenAtStart {};
class DisableForNonPC final : public HiddenAtStart {};

// Holds another screen's remote control off while this one is shown.
class OnEnableTVOSEventDisable final : public Component {
public:
    Ref<AppleTVEvents> appleTVEvents;

    static void Describe(Schema<OnEnableTVOSEventDisable>& s) {
        s.Field("appleTVEvents", &OnEnableTVOSEventDisable::appleTVEvents);
        s.Shorthand("appleTVEvents");
    }

private:
    void OnEnable() override { EnableIfPresent(appleTVEvents, false); }
    void OnDisable() override { EnableIfPresent(appleTVEvents); }
};

// Notes for other kinds of device. Scenes may carry them; here they do nothing.
class DisableForDevices final : public Component {
public:
    std::vector<std::string> Devices;

    static void Describe(Schema<DisableForDevices>& s) { s.Field("Devices", &DisableForDevices::Devices); }
};

class SetTransformForStendAlone final : public Component {
public:
    Ref<Widget> rectTransform;
    Vec2 anchoredPosition{0}, anchorMax{0}, anchorMin{0};

    static void Describe(Schema<SetTransformForStendAlone>& s) {
        s.Field("rectTransform", &SetTransformForStendAlone::rectTransform);
        s.Field("anchoredPosition", &SetTransformForStendAlone::anchoredPosition);
        s.Field("anchorMax", &SetTransformForStendAlone::anchorMax);
        s.Field("anchorMin", &SetTransformForStendAlone::anchorMin);
    }
};

class SerTVOSCameraFrame final : public Component {
public:
    Ref<Camera> camera;

    static void Describe(Schema<SerTVOSCameraFrame>& s) { s.Field("camera", &SerTVOSCameraFrame::camera); }
};

class EnableCursorWhenEnableGO final : public Component {};
class HideMouseAndDisableEventSistem final : public Component {};

const Registered<DontDestroyEventSystemOnLoad, SetOrientation, SetResolution, TestSetScreen, DisableForMobile,
                 DisableForNonPC, OnEnableTVOSEventDisable, DisableForDevices, SetTransformForStendAlone,
                 SerTVOSCameraFrame, EnableCursorWhenEnableGO, HideMouseAndDisableEventSistem>
    types;

}  // namespace
}  // namespace game
