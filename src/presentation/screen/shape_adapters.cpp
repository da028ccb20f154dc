// Presets for screens of other shapes than a phone's. Each is applied once, as its object starts.

#include "core/debug_string.h"

namespace game {
namespace {

constexpr float kWideAspect = 1;
constexpr float kTallAspect = 0.5f;

void Pose(Object* object, Vec3 position, Quat rotation, Vec3 scale) {
    if (!object) return;
    object->SetLocalPosition(position);
    object->SetLocalRotation(rotation);
    object->SetLocalScale(scale);
}

void Place(Widget& widget, Anchors anchors, Vec2 at) {
    widget.SetAnchors(anchors);
    widget.SetAt(at);
}

// Compares whole numbers only: every upright screen counts as 0, and 16:9 as 1.
class WideAspectAdapter : public Component {
public:
    float MaxAspectRatio = kWideAspect;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("MaxAspectRatio", &WideAspectAdapter::MaxAspectRatio);
    }

private:
    void OnFirstFrame() final {
        if (std::floor(Screen::Aspect()) >= MaxAspectRatio) Adapt();
    }

    virtual void Adapt() = 0;
};

class DisableForWideAspect final : public WideAspectAdapter {
    void Adapt() override { Self().SetActive(false); }
};

class SetAngleForWideAspect final : public WideAspectAdapter {
public:
    Quat angle = kNoRotation;

    static void Describe(Schema<SetAngleForWideAspect>& s) {
        WideAspectAdapter::Describe(s);
        s.Field("Angle", &SetAngleForWideAspect::angle);
    }

private:
    void Adapt() override { Self().SetRotation(angle); }
};

class SetDeltaSizeForWideAspect final : public WideAspectAdapter {
public:
    Ref<Widget> rectTransform;
    Vec2 sizeDelta{0};

    static void Describe(Schema<SetDeltaSizeForWideAspect>& s) {
        WideAspectAdapter::Describe(s);
        s.Field("rectTransform", &SetDeltaSizeForWideAspect::rectTransform);
        s.Field("sizeDelta", &SetDeltaSizeForWideAspect::sizeDelta);
    }

private:
    void Adapt() override {
        if (rectTransform) rectTransform->SetSizeDelta(sizeDelta);
    }
};

// Lets touches through the faint parts of an image.
class SetAlphaHitTestMinimumThresholdFoeWideAspect final : public WideAspectAdapter {
public:
    Ref<Image> image;

    static void Describe(Schema<SetAlphaHitTestMinimumThresholdFoeWideAspect>& s) {
        WideAspectAdapter::Describe(s);
        s.Field("image", &SetAlphaHitTestMinimumThresholdFoeWideAspect::image).Required();
    }

private:
    static constexpr float kHitAlpha = 0.5f;

    void Adapt() override {
        if (image) image->hitAlpha = kHitAlpha;
    }
};

// Another place and size for a widget.
class WidgetPreset : public Component {
public:
    Ref<Widget> rectTransform;
    Vec2 Position{0}, sizeDelta{0}, Min{0}, Max{0};

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("rectTransform", &WidgetPreset::rectTransform);
        s.Field("Position", &WidgetPreset::Position);
        s.Field("sizeDelta", &WidgetPreset::sizeDelta);
        s.Field("Min", &WidgetPreset::Min);
        s.Field("Max", &WidgetPreset::Max);
    }

protected:
    void ApplyToWidget() {
        if (!rectTransform) return;
        rectTransform->SetSizeDelta(sizeDelta);
        Place(*rectTransform, {Min, Max}, Position);
    }
};

class SetRectTransformForIphineX final : public WidgetPreset {
    void OnFirstFrame() override {
        if (Screen::Aspect() <= kTallAspect) ApplyToWidget();
    }
};

class SetTransformForWideAspect final : public WidgetPreset {
public:
    float MaxAspectRatio = kWideAspect;
    Ref<Object> transform;
    Vec3 LocalPos = kZero, LocalScale = kOne;
    Quat LocalRotation = kNoRotation, RTLocalRotation = kNoRotation;

    static void Describe(Schema<SetTransformForWideAspect>& s) {
        using T = SetTransformForWideAspect;
        WidgetPreset::Describe(s);
        s.Field("MaxAspectRatio", &T::MaxAspectRatio);
        s.Field("transform", &T::transform);
        s.Field("LocalPos", &T::LocalPos);
        s.Field("LocalRotation", &T::LocalRotation);
        s.Field("LocalScale", &T::LocalScale);
        s.Field("RTLocalRotation", &T::RTLocalRotation);
    }

private:
    void OnFirstFrame() override {
        DebugString::AddText(format("AspectRatio{}", Screen::Aspect()));
        if (Screen::Aspect() < MaxAspectRatio) return;
        Pose(transform, LocalPos, LocalRotation, LocalScale);
        ApplyToWidget();
        if (rectTransform) rectTransform->Self().SetLocalRotation(RTLocalRotation);
    }
};

// The same, but a widget keeps its size and rotation.
class SetPosIfHDScreen final : public Component {
public:
    float LimitAspect = kWideAspect;
    Ref<Object> transform;
    Vec3 localPos = kZero, localScale = kOne;
    Quat localRot = kNoRotation;
    Ref<Widget> rectTransform;
    Vec2 anchorMin{0}, anchorMax{0}, anchoredPosition{0};

    static void Describe(Schema<SetPosIfHDScreen>& s) {
        s.Field("LimitAspect", &SetPosIfHDScreen::LimitAspect);
        s.Field("transform", &SetPosIfHDScreen::transform);
        s.Field("localPos", &SetPosIfHDScreen::localPos);
        s.Field("localScale", &SetPosIfHDScreen::localScale);
        s.Field("localRot", &SetPosIfHDScreen::localRot);
        s.Field("rectTransform", &SetPosIfHDScreen::rectTransform);
        s.Field("anchorMin", &SetPosIfHDScreen::anchorMin);
        s.Field("anchorMax", &SetPosIfHDScreen::anchorMax);
        s.Field("anchoredPosition", &SetPosIfHDScreen::anchoredPosition);
    }

private:
    void OnFirstFrame() override {
        if (Screen::Aspect() < LimitAspect) return;
        Pose(transform, localPos, localRot, localScale);
        if (rectTransform) Place(*rectTransform, {anchorMin, anchorMax}, anchoredPosition);
    }
};

class SetClippingPlanesWithAspect final : public Component {
public:
    Ref<Camera> camera;
    float WideNear = 0, WideFar = 0;
    float NormalNear = 0, NormalFar = 0;
    float NarrowNear = 0, NarrowFar = 0;

    static void Describe(Schema<SetClippingPlanesWithAspect>& s) {
        using T = SetClippingPlanesWithAspect;
        s.Field("camera", &T::camera).Required();
        s.Field("WideNear", &T::WideNear);
        s.Field("WideFar", &T::WideFar);
        s.Field("NormalNear", &T::NormalNear);
        s.Field("NormalFar", &T::NormalFar);
        s.Field("NarrowNear", &T::NarrowNear);
        s.Field("NarrowFar", &T::NarrowFar);
    }

private:
    void OnCreate() override {
        if (!camera) return;
        const float aspect = Screen::Aspect();
        std::tie(camera->nearClip, camera->farClip) = aspect < kTallAspect ? std::pair(NarrowNear, NarrowFar)
                                                      : aspect >= kWideAspect
                                                          ? std::pair(WideNear, WideFar)
                                                          : std::pair(NormalNear, NormalFar);
    }
};

class SetHDAspect final : public StateBehaviour {
    void OnEnter(Animator& animator) override {
        if (Screen::Aspect() >= kWideAspect) animator.SetBool("HDAspect", true);
    }
};

// Keeps two widgets centred as a pair while the right one, a child of the left, changes its width.
class CenterUIobjects final : public Component {
public:
    Ref<Widget> LeftObject, RightObject;
    Ref<FitToText> RightContentSizeFitter;

    static void Describe(Schema<CenterUIobjects>& s) {
        s.Field("LeftObject", &CenterUIobjects::LeftObject).Required();
        s.Field("RightObject", &CenterUIobjects::RightObject).Required();
        s.Field("RightContentSizeFitter", &CenterUIobjects::RightContentSizeFitter);
    }

private:
    void OnFirstFrame() override {
        if (RightObject) RightX = RightObject->At().x;
        if (RightContentSizeFitter) RightContentSizeFitter->SetEnabled(true);
    }

    void OnFrame() override {
        if (!LeftObject || !RightObject) return;
        RightObject->SetAt({RightX, RightObject->At().y});
        const float left = LeftObject->OffsetMin().x;
        const float right = LeftObject->At().x + RightObject->OffsetMax().x;
        LeftObject->SetAt(LeftObject->At() - Vec2((left + right) / 2, 0));
    }

    float RightX = 0;
};

const Registered<DisableForWideAspect, SetAngleForWideAspect, SetDeltaSizeForWideAspect,
                 SetAlphaHitTestMinimumThresholdFoeWideAspect, SetRectTransformForIphineX,
                 SetTransformForWideAspect, SetPosIfHDScreen, SetClippingPlanesWithAspect, SetHDAspect,
                 CenterUIobjects>
    types;

}  // namespace
}  // namespace game
