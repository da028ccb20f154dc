// Presets for screens of other shapes than a phone's. Each is applied as its object starts, and again
// whenever the screen takes another shape; a preset that no longer holds gives back what the data had.

#include "core/game.h"

namespace game {
namespace {

// Aspect is width over height, so 1 is a square screen and anything from there up counts as wide.
constexpr float kWideAspect = 1;
constexpr float kTallAspect = 0.5f;

// A transform relative to the parent, so that putting it back is right even if the parent has
// moved since.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    // No object gives the default pose, which does no harm because Put skips a missing object too.
    static Pose Of(const Object* object) {
        return object ? Pose{object->LocalPosition(), object->LocalRotation(), object->LocalScale()} : Pose{};
    }

    void Put(Object* object) const {
        if (!object) return;
        object->SetLocalPosition(position);
        object->SetLocalRotation(rotation);
        object->SetLocalScale(scale);
    }
};

// A widget's place: what a preset may change of it.
struct Place {
    Anchors anchors;
    Vec2 at{0};
    Vec2 sizeDelta{0};

    static Place Of(const Widget* widget) {
        return widget ? Place{widget->GetAnchors(), widget->At(), widget->SizeDelta()} : Place{};
    }

    // With `sized` false the widget's own size is left alone and the sizeDelta held here is
    // ignored.
    void Put(Widget* widget, bool sized = true) const {
        if (!widget) return;
        if (sized) widget->SetSizeDelta(sizeDelta);
        widget->SetAnchors(anchors);
        widget->SetAt(at);
    }
};

// Keeps what its preset changes as it starts, and from then on follows the screen's shape.
class ShapeAdapter : public Component {
private:
    // Keep must come before Fit, which may overwrite the very values to be kept. The listener
    // lasts until destruction and not just while the object is shown: DisableForWideAspect hides
    // its own object and must still hear of the change that brings it back.
    void OnFirstFrame() override {
        Keep();
        Fit();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &ShapeAdapter::Fit);
    }

    void Fit() {
        const bool holds = Holds();
        // Acts only when the answer changes. `applied` starts false, so a preset that does not
        // hold at the start changes nothing, and GiveBack never runs without an Adapt before it.
        // Going from 0.56 to 1.78 adapts, a further change to 1.33 does nothing, and a return to
        // 0.56 gives back, all with a limit of 1.
        if (std::exchange(applied, holds) != holds) holds ? Adapt() : GiveBack();
    }

    virtual bool Holds() const = 0;
    // Runs once, before the first Fit. GiveBack returns to these values, so changes that other
    // code makes to the same properties after the start are lost then.
    virtual void Keep() = 0;
    virtual void Adapt() = 0;
    virtual void GiveBack() = 0;

    bool applied = false;
};

// Compares whole numbers only: every upright screen counts as 0, and 16:9 as 1.
class WideAspectAdapter : public ShapeAdapter {
public:
    // In spite of its name this is the lowest value at which the preset holds.
    float MaxAspectRatio = kWideAspect;

    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("MaxAspectRatio", &WideAspectAdapter::MaxAspectRatio);
    }

private:
    // Since the aspect is rounded down, a limit of 1.5 is first met at an aspect of 2, and a limit
    // of 0.7 is not met at 0.75. The presets below that compare the plain aspect do hold in the
    // second case.
    bool Holds() const final { return std::floor(Screen::Aspect()) >= MaxAspectRatio; }
};

// Needs nothing kept: GiveBack follows only its own Adapt, so showing the object is the way back.
class DisableForWideAspect final : public WideAspectAdapter {
    void Keep() override {}
    void Adapt() override { Self().SetActive(false); }
    void GiveBack() override { Self().SetActive(true); }
};

class SetAngleForWideAspect final : public WideAspectAdapter {
public:
    Quat angle = kNoRotation;

    static void Describe(Schema<SetAngleForWideAspect>& s) {
        WideAspectAdapter::Describe(s);
        s.Field("Angle", &SetAngleForWideAspect::angle);
    }

private:
    void Keep() override { kept = Self().LocalRotation(); }
    // Sets the rotation in the world, so the parent's turn is not added to `angle`. What is kept
    // is the local rotation, which goes on following the parent once it is given back.
    void Adapt() override { Self().SetRotation(angle); }
    void GiveBack() override { Self().SetLocalRotation(kept); }

    Quat kept = kNoRotation;
};

class SetDeltaSizeForWideAspect final : public WideAspectAdapter {
public:
    // Optional: while it is empty, all three steps do nothing.
    Ref<Widget> rectTransform;
    Vec2 sizeDelta{0};

    static void Describe(Schema<SetDeltaSizeForWideAspect>& s) {
        WideAspectAdapter::Describe(s);
        s.Field("rectTransform", &SetDeltaSizeForWideAspect::rectTransform);
        s.Field("sizeDelta", &SetDeltaSizeForWideAspect::sizeDelta);
    }

private:
    void Keep() override {
        if (rectTransform) kept = rectTransform->SizeDelta();
    }
    void Adapt() override {
        if (rectTransform) rectTransform->SetSizeDelta(sizeDelta);
    }
    void GiveBack() override {
        if (rectTransform) rectTransform->SetSizeDelta(kept);
    }

    Vec2 kept{0};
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
    // The image's threshold while the preset holds; its former value goes back afterwards.
    static constexpr float kHitAlpha = 0.5f;

    void Keep() override {
        if (image) kept = image->hitAlpha;
    }
    void Adapt() override {
        if (image) image->hitAlpha = kHitAlpha;
    }
    void GiveBack() override {
        if (image) image->hitAlpha = kept;
    }

    float kept = 0;
};

// Another place and size for a widget.
class WidgetPreset : public ShapeAdapter {
public:
    Ref<Widget> rectTransform;
    // All of these are applied together, so a field missing from the data sets zero and does not
    // leave the widget's own value.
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
    // Protected, unlike in the other adapters, so that a derived preset can extend these three
    // steps and still call them.
    void Keep() override { keptPlace = Place::Of(rectTransform.Get()); }
    void Adapt() override { Place{{Min, Max}, Position, sizeDelta}.Put(rectTransform.Get()); }
    void GiveBack() override { keptPlace.Put(rectTransform.Get()); }

private:
    Place keptPlace;
};

// Holds for tall, narrow screens, with the limit included: 9:19.5 is about 0.46 and counts, 9:16
// is about 0.56 and does not.
class SetRectTransformForIphineX final : public WidgetPreset {
    bool Holds() const override { return Screen::Aspect() <= kTallAspect; }
};

// Places an object and a widget together. Either may be missing and is then skipped.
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
    // Compares the aspect without rounding, so MaxAspectRatio is again the lowest aspect that
    // counts, but fractions matter: a limit of 1.5 is met at 1.5.
    bool Holds() const override { return Screen::Aspect() >= MaxAspectRatio; }

    void Keep() override {
        Log("AspectRatio{}", Screen::Aspect());
        keptPose = Pose::Of(transform.Get());
        // Kept on its own because a Place holds no rotation.
        keptRectRotation = rectTransform ? rectTransform->Self().LocalRotation() : kNoRotation;
        WidgetPreset::Keep();
    }

    void Adapt() override {
        // The object goes first and the widget second. If both fields name the same object,
        // RTLocalRotation therefore wins over LocalRotation.
        Pose{LocalPos, LocalRotation, LocalScale}.Put(transform.Get());
        WidgetPreset::Adapt();
        if (rectTransform) rectTransform->Self().SetLocalRotation(RTLocalRotation);
    }

    void GiveBack() override {
        keptPose.Put(transform.Get());
        WidgetPreset::GiveBack();
        if (rectTransform) rectTransform->Self().SetLocalRotation(keptRectRotation);
    }

    Pose keptPose;
    Quat keptRectRotation = kNoRotation;
};

// The same, but a widget keeps its size and rotation.
class SetPosIfHDScreen final : public ShapeAdapter {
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
    bool Holds() const override { return Screen::Aspect() >= LimitAspect; }

    void Keep() override {
        keptPose = Pose::Of(transform.Get());
        keptPlace = Place::Of(rectTransform.Get());
    }

    void Adapt() override {
        Pose{localPos, localRot, localScale}.Put(transform.Get());
        // The size is not given here and stays zero in this Place, so the `false` is essential:
        // without it the widget's size would be overwritten with zero. GiveBack passes it as well,
        // so a size changed meanwhile survives.
        Place{{anchorMin, anchorMax}, anchoredPosition}.Put(rectTransform.Get(), false);
    }

    void GiveBack() override {
        keptPose.Put(transform.Get());
        keptPlace.Put(rectTransform.Get(), false);
    }

    Pose keptPose;
    Place keptPlace;
};

// Not a ShapeAdapter, because there is nothing to give back: each shape has its own pair of
// planes, and Clip picks one afresh at every change. A pair missing from the data is applied as
// zeros.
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
        Clip();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &SetClippingPlanesWithAspect::Clip);
    }

    void Clip() {
        if (!camera) return;
        const float aspect = Screen::Aspect();
        // An aspect of 0.46 takes the narrow pair, 0.56 the normal one and 1.33 the wide one.
        // Exactly 0.5 is normal here, although SetRectTransformForIphineX counts it as tall;
        // exactly 1 is wide.
        std::tie(camera->nearClip, camera->farClip) = aspect < kTallAspect ? std::pair(NarrowNear, NarrowFar)
                                                      : aspect >= kWideAspect
                                                          ? std::pair(WideNear, WideFar)
                                                          : std::pair(NormalNear, NormalFar);
    }
};

class SetHDAspect final : public StateBehaviour {
    void OnEnter(Animator& animator) override {
        // The shape is read on entering the state, and the parameter is only ever set to true: on
        // a narrower screen it is left as it was.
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
        // The x from the data is read before the fitter is switched on, so fitting cannot affect
        // the value that OnFrame holds the widget to.
        if (RightObject) RightX = RightObject->At().x;
        if (RightContentSizeFitter) RightContentSizeFitter->SetEnabled(true);
    }

    void OnFrame() override {
        if (!LeftObject || !RightObject) return;
        RightObject->SetAt({RightX, RightObject->At().y});
        // Finds the pair's outer edges: the left widget's own left edge, and the right widget's
        // right edge, which is relative to its parent and so has the parent's position added.
        const float left = LeftObject->OffsetMin().x;
        const float right = LeftObject->At().x + RightObject->OffsetMax().x;
        // Moves the parent, and the child with it, by the midpoint of the edges. With edges at -50
        // and 150 the pair moves 50 to the left; they are then at -100 and 100, the sum is zero
        // and the next frame moves nothing.
        LeftObject->SetAt(LeftObject->At() - Vec2((left + right) / 2, 0));
    }

    float RightX = 0;
};

// Only the final classes are listed; the abstract adapters and WidgetPreset serve through them.
const Registered<DisableForWideAspect, SetAngleForWideAspect, SetDeltaSizeForWideAspect,
                 SetAlphaHitTestMinimumThresholdFoeWideAspect, SetRectTransformForIphineX,
                 SetTransformForWideAspect, SetPosIfHDScreen, SetClippingPlanesWithAspect, SetHDAspect,
                 CenterUIobjects>
    types;

}  // namespace
}  // namespace game
