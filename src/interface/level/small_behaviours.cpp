/*
 * These components share no state; each answers its own events and frame calls. The two that
 * animate keep their loop in a routine handle, so that it can be restarted when they are woken and
 * stopped when they are done with. The others write a value or a scale when they first run, when
 * they are enabled, or when the screen changes shape.
 */
#include "avatar/input_manager.h"
#include "core/game_manager.h"
#include "core/view.h"
#include "services/some_class.h"

namespace game {
namespace {

// Holds a small cube under the finger that turns as the form does.
class InterfaceCubeContainer final : public Component {
public:
    Ref<MeshRenderer> InterfaceCube;
    Ref<Object> transform_;

    static void Describe(Schema<InterfaceCubeContainer>& s) {
        s.Field("InterfaceCube", &InterfaceCubeContainer::InterfaceCube).Required();
        s.Field("transform_", &InterfaceCubeContainer::transform_).Required();
    }

private:
    static constexpr float kDepth = 10;

    // A touch places and shows the cube, then starts the loop that turns it. The position is taken
    // once, where the touch began, so a finger that drags does not move the cube.
    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] {
            InterfaceCube->Self().SetPosition(RequireCamera().ScreenToWorld(Flat(Input::Pointer(), kDepth)));
            InterfaceCube->SetEnabled(true);
            Restart(IERotate, Rotate());
        });
        const auto hide = [this] {
            InterfaceCube->SetEnabled(false);
            Stop(IERotate);
        };
        Listen(InputManager::InputEndedEvent, hide);
        // A loss can come while the finger is still down, so it hides the cube without waiting for
        // the touch to end.
        Listen(GameManager::LoseEvent, hide);
    }

    // As each frame ends.
    Routine Rotate() {
        // The loop has no end of its own and relies on the hide handler to stop it.
        for (;;) {
            co_await FrameEnd();
            if (transform_) InterfaceCube->Self().SetRotation(transform_->Rotation());
        }
    }

    RoutineHandle IERotate;
};

// Makes its button throb, from the second time that it is enabled.
class FlashButton final : public Component {
public:
    static void Describe(Schema<FlashButton>& s) { s.Needs<Button>(); }

private:
    struct Beat {
        float alpha;
        float rate;
    };
    // Alpha rises to 1 at rate 16, then sinks to 0.5 at rate 5. In a frame of 1/60 s the rise
    // covers about 27% of what is left, so 0.5 becomes 0.63, while the fall covers about 8%, so 1
    // becomes 0.96.
    static constexpr std::array<Beat, 2> kBeats{{{1, 16}, {0.5f, 5}}};
    // Lerp closes only part of the gap at each step, so a beat ends within this distance of its
    // target. It must stay well under half the gap between the two alphas: if both beats were
    // close enough at once, Flash would loop without ever waiting for a frame.
    static constexpr float kCloseEnough = 0.02f;

    void OnFirstFrame() override { B = Own<Button>(); }
    void OnEnable() override {
        // On the first enabling B is still empty, because OnFirstFrame has yet to fill it.
        if (B) Restart(IEnumeratorFlash, Flash());
    }
    void OnDisable() override { Stop(IEnumeratorFlash); }

    Routine Flash() {
        for (;;) {
            for (const Beat beat : kBeats) {
                while (std::abs(B->colors.normal.a - beat.alpha) > kCloseEnough) {
                    B->colors.normal.a = Lerp(B->colors.normal.a, beat.alpha, Time::Delta() * beat.rate);
                    // The highlighted colour follows the normal one, so the throb goes on while
                    // the button is highlighted.
                    B->colors.highlighted = B->colors.normal;
                    co_await FrameEnd();
                }
            }
        }
    }

    Ref<Button> B;
    RoutineHandle IEnumeratorFlash;
};

// Shrinks what was laid out for the screen's height until it fits a screen narrower than 9:16.
class FitContainer final : public Component {
public:
    Ref<Object> rectTransform;

    static void Describe(Schema<FitContainer>& s) {
        s.Field("rectTransform", &FitContainer::rectTransform).Required();
    }

private:
    static constexpr float kReferenceAspect = 9.0f / 16;

    void OnFirstFrame() override {
        // The laid-out scale must be read before Fit runs, since Fit overwrites it.
        kept = rectTransform->LocalScale();
        Fit();
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &FitContainer::Fit);
    }

    // An aspect of 1:2 gives 0.5 / 0.5625, so the scale becomes about 0.89 on x and y. An aspect
    // of 3:4 gives 1.33, which is capped at 1, and the kept scale returns.
    void Fit() {
        const float fit = std::min(Screen::Aspect() / kReferenceAspect, 1.0f);
        rectTransform->SetLocalScale(fit < 1 ? Vec3(fit, fit, 1) : kept);
    }

    Vec3 kept = kOne;
};

// The points that sharing a screenshot is worth.
class GetPointsText final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<GetPointsText>& s) { s.Field("text", &GetPointsText::text).Required(); }

private:
    void OnFirstFrame() override { text->text = format("+{}", GameManager::Instance->ShareScreenCost); }
};

// Shows how many doublings of experience are left today, and refuses presses when there are none.
class DoubleExpButton final : public Component {
public:
    Ref<Text> Count;
    Ref<Button> button;
    Ref<Animator> animatror;

    static void Describe(Schema<DoubleExpButton>& s) {
        s.Field("Count", &DoubleExpButton::Count).Required();
        s.Field("button", &DoubleExpButton::button).Required();
        s.Field("animatror", &DoubleExpButton::animatror).Required();
    }

private:
    void OnEnable() override {
        if (!SomeClass::Instance) return;
        const int left = SomeClass::Instance->RewardedVideoLeft();
        // The count is written before the test, so a zero is shown as well as acted on.
        Count->text = std::to_string(left);
        if (left > 0) return;
        button->interactable = false;
        animatror->SetTrigger("ZeroCounter");
    }
};

const Registered<InterfaceCubeContainer, FlashButton, FitContainer, GetPointsText, DoubleExpButton> types;

}  // namespace
}  // namespace game
