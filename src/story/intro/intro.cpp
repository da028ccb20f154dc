// The opening: a wire that the player drags into its socket, and the ways out of a scene that only plays.

#include "avatar/input_manager.h"
#include "core/animator_driver.h"
#include "core/easing.h"
#include "core/flow/public_next_level.h"
#include "presentation/sound/play_sound.h"
#include "services/logo_object.h"

namespace game {
namespace {

// Runs an opening scene by touch and by time. For the wire, input events become steps of an
// animation: a touch grabs it, a drag scrubs it, and a release either rewinds it or, once
// connected, lets it play on. None of this happens until StartWireSwipe has been called, and
// SetNextStep moves the scene on through the one shared IntroRoot. The other parts stand alone: a
// hint that hides under a touch, switches for the camera's effects, and two exits, one by tap and
// one by delay, that both end in NextLevel.
class IntroRoot final : public AnimatorDriver {
public:
    static inline Ref<IntroRoot> Instance;

    static void Describe(Schema<IntroRoot>& s) {
        AnimatorDriver::Describe(s);
        s.Hook("SetIntroStep", &IntroRoot::SetIntroStep);
    }

    void SetIntroStep(int step) { Set("Step", step); }

private:
    void OnCreate() override { Instance = this; }
};

// A swipe scrubs the wire's animation. Let go too soon, it slides back; dragged to its end, it connects.
// From the first touch on, the animator is off and moves only by this component's hand.
class IntroWireContainreScript final : public Component {
public:
    Ref<Animator> animator;
    Ref<PlaySound> playSound;
    // What a swipe up and a swipe to the left count for.
    float XScale = 1;
    float YScale = 1;

    static void Describe(Schema<IntroWireContainreScript>& s) {
        s.Field("animator", &IntroWireContainreScript::animator).Required();
        s.Field("playSound", &IntroWireContainreScript::playSound).Required();
        s.Field("XScale", &IntroWireContainreScript::XScale);
        s.Field("YScale", &IntroWireContainreScript::YScale);
        s.Hook("StartWireSwipe", &IntroWireContainreScript::StartWireSwipe);
        s.Hook("StopUpdate", &IntroWireContainreScript::StopUpdate);
        s.Hook("SetNextStep", &SetNextStep);
    }

    void StartWireSwipe() { CanSwipe = true; }
    // One handle holds either Rewind or PlayOn, so this halts whichever is stepping the animator.
    void StopUpdate() { Stop(IEUPD); }

    static void SetNextStep() {
        if (IntroRoot::Instance)
            IntroRoot::Instance->SetIntroStep(1);
        else
            LogLine("The wire's scene has no IntroRoot");
    }

private:
    // With XScale at 1, a swipe of 0.1 along x moves the animation by one second.
    static constexpr float kSecondsPerScreenWidth = 10;

    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, &IntroWireContainreScript::Grab);
        Listen(InputManager::InputContinuesEvent, &IntroWireContainreScript::Drag);
        Listen(InputManager::InputEndedEvent, &IntroWireContainreScript::Release);
    }

    // The running routine is stopped first, or it would go on stepping the animator against the
    // finger. The animator is then switched off so that time moves only through Step. A grab
    // during a rewind does not pick the wire up where it is but seeks to 0.
    void Grab() {
        if (!CanSwipe) return;
        bInputBegan = true;
        StopUpdate();
        animator->SetBool("Swipe", true);
        animator->Seek(0);
        animator->SetEnabled(false);
        playSound->PlaySoundNimber(0);
    }

    void Drag(const InputManager::InputEventArgs& input) {
        if (!CanSwipe) return;
        // A finger may already be down when StartWireSwipe is called. Its beginning was then
        // ignored, so the first drag does the grabbing.
        if (!bInputBegan) Grab();
        const Vec3 swipe = input.Swipe();
        const float seconds = (swipe.x * XScale + swipe.y * YScale) * kSecondsPerScreenWidth;
        // At the very start a backward swipe is dropped, since there is nothing to rewind.
        if (seconds >= 0 || animator->NormalisedTime() > 0) animator->Step(seconds);
        if (animator->NormalisedTime() < 1 || !animator->GetBool("Swipe")) return;
        // Closing the swipe before PlayOn starts keeps the connection: later drags return at once,
        // and letting go does not begin a rewind.
        CanSwipe = false;
        animator->SetBool("Connect", true);
        Restart(IEUPD, PlayOn());
    }

    void Release() {
        bInputBegan = false;
        if (CanSwipe) Restart(IEUPD, Rewind());
    }

    // Goes back at normal speed, so two seconds of scrubbing take two seconds to undo. Swipe is
    // cleared only at the start, and PlayOn then keeps time moving for the animator, which is
    // still switched off.
    Routine Rewind() {
        for (; animator->NormalisedTime() > 0; co_await FrameEnd()) animator->Step(-Time::Delta());
        animator->SetBool("Swipe", false);
        co_await PlayOn();
    }

    // Has no end of its own: it runs until Stop or Restart takes over its handle.
    Routine PlayOn() {
        while (true) {
            co_await FrameEnd();
            animator->Step(Time::Delta());
        }
    }

    bool CanSwipe = false;
    bool bInputBegan = false;
    RoutineHandle IEUPD;
};

// A hint that gets out of the way of a real finger, and comes back a moment after it has gone.
class IntroFinger final : public AnimatorDriver {
public:
    float Delay = 1;

    static void Describe(Schema<IntroFinger>& s) {
        AnimatorDriver::Describe(s);
        s.Field("Delay", &IntroFinger::Delay);
    }

private:
    static constexpr std::string_view kHidden = "StartZoneTutorialStop";

    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] {
            // A return may still be pending from the last release. Without this stop, it would
            // bring the hint back under a finger that has touched again within Delay.
            Stop(IEEnableStartZone);
            Set(kHidden, true);
        });
        Listen(InputManager::InputEndedEvent, [this] { Restart(IEEnableStartZone, ComeBack()); });
    }

    Routine ComeBack() {
        co_await Seconds(Delay);
        Set(kHidden, false);
    }

    RoutineHandle IEEnableStartZone;
};

// The effects are flags that stay as they were last set. SetAbberationOut lowers "In" alone and
// leaves "Angel" as it is.
class IntroSceneCameraAbberationFunc final : public Component {
public:
    Ref<Animator> CameraAnimator;

    static void Describe(Schema<IntroSceneCameraAbberationFunc>& s) {
        using Self = IntroSceneCameraAbberationFunc;
        s.Field("CameraAnimator", &Self::CameraAnimator).Required();
        s.Hook("SetAbberationIn", [](Self& self) { self.Switch("In", true); });
        s.Hook("SetAbberationAngel", [](Self& self) { self.Switch("Angel", true); });
        s.Hook("SetAbberationOut", [](Self& self) { self.Switch("In", false); });
    }

private:
    void Switch(std::string_view effect, bool on) {
        // The animator may be off until the first effect is asked for. It is left on afterwards,
        // so that an effect can also play its way out.
        CameraAnimator->SetEnabled(true);
        CameraAnimator->SetBool(effect, on);
    }
};

// Leaves the scene at the touch of one finger, and hushes its sound.
class TapToSkip final : public Component {
public:
    Ref<Logo_object> publicNextLevel;
    Ref<PublicNextLevel> publicNextLevel2;
    Ref<AudioSource> AS;
    float ASSilenceSpeed = 0;

    static void Describe(Schema<TapToSkip>& s) {
        s.Field("publicNextLevel", &TapToSkip::publicNextLevel);
        s.Field("publicNextLevel2", &TapToSkip::publicNextLevel2);
        s.Field("AS", &TapToSkip::AS);
        s.Field("ASSilenceSpeed", &TapToSkip::ASSilenceSpeed);
    }

    // Both exits are optional, so the answer depends on how this one is set up. If both are given,
    // OnFrame uses publicNextLevel and ignores the other.
    bool LeadsOn() const override { return publicNextLevel || publicNextLevel2; }

private:
    void OnFrame() override {
        // Exactly one finger counts: two or more at once do nothing.
        if (Input::Touches().size() != 1) return;
        if (publicNextLevel)
            publicNextLevel->NextLevel();
        else if (publicNextLevel2)
            publicNextLevel2->NextLevel();
        Start(Ease(AS, &AudioSource::volume, 0, ASSilenceSpeed, Ends::Within(0).FromFrameEnd().AfterStep()));
    }
};

// Leaves without the player, Delay seconds after its first frame. Its exit is required, so it can
// declare in its description that it leads on, where TapToSkip has to look.
class AutoNext final : public Component {
public:
    Ref<PublicNextLevel> PNL;
    float Delay = 5;

    static void Describe(Schema<AutoNext>& s) {
        s.Field("PNL", &AutoNext::PNL).Required();
        s.Field("Delay", &AutoNext::Delay);
        s.LeadsOn();
    }

private:
    void OnFirstFrame() override { Start(Leave()); }

    Routine Leave() {
        co_await Seconds(Delay);
        PNL->NextLevel();
    }
};

const Registered<IntroRoot, IntroWireContainreScript, IntroFinger, IntroSceneCameraAbberationFunc, TapToSkip,
                 AutoNext>
    types;

}  // namespace
}  // namespace game
