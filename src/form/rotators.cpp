/*
 * Turns a form by the player's swipes or by an idle spin, and eases it back to its starting
 * rotation. Swipes reach MoweObject through InputContinuesEvent; arcs and one-finger tumbles pass
 * through SpinDamper, which weakens long runs of turning. RotationObject spins in OnFrame while
 * its flag is set, with one gain that ramps up after a touch and another after Rotate. TurnBack
 * brackets a return with the spin's Stop and Rotate, so whoever cuts it short must restart the
 * spin.
 */
#include "form/rotators.h"

#include "core/game_manager.h"
#include "form/motion.h"

namespace game {
namespace {

// Pixels of arc for a dial, degrees for a tumble. Each elapsed millisecond takes one off the sum.
constexpr float kMaxAccum = 200;
constexpr int kSwipeMemoryMilliseconds = 500;

constexpr float kDegreesPerDialUnit = 58;
constexpr float kPixelsPerDialUnit = 100;
constexpr float kRestrictionAngle = 0.4f;  // dial units in one move
constexpr float kRestriction = 20;         // degrees of tumbling in one move

constexpr float kResumeDelay = 0.2f, kResumeSpeed = 3;
constexpr Pace kSpinUp = Pace::PerFrame(0.25f);
// The ease-in stops within this many degrees a second of full speed, and stays there.
constexpr float kSpinUpShortfall = 1;
constexpr float kTurnBackSpeed = 5, kTurnBackTolerance = 0.2f;

// The dial, around the middle of the screen wherever its object is.
class Rotator2DFormScreenCenter final : public SwipeRotator {
public:
    static void Describe(Schema<Rotator2DFormScreenCenter>& s) { s.Inherit<SwipeRotator>(); }

private:
    void MoweObject(const InputManager::InputEventArgs& input) override {
        Dial(input, Vec2(Screen::Width() / 2, Screen::Height() / 2));
    }
};

// Turns its object back to how it started. If swipes turn the object, a touch takes over at once.
class RotationKeeper : public Component {
protected:
    void Return() {
        // On the first enabling the start may not be recorded yet, and there is nothing to return
        // to.
        if (StartRotation) Restart(IEnumRotateToStartRotattion, TurnBack(Self(), *StartRotation, Spin()));
    }

    // Without a SwipeRotator the return plays on through the touch. Cutting TurnBack short also
    // skips the Rotate at its end, so the spin is started here instead.
    void Interrupt() {
        if (!Self().Get<SwipeRotator>()) return;
        Stop(IEnumRotateToStartRotattion);
        if (Spin()) Spin()->Rotate();
    }

private:
    void OnFirstFrame() override { StartRotation = Self().LocalRotation(); }
    RotationObject* Spin() const { return Self().Get<RotationObject>(); }

    std::optional<Quat> StartRotation;
    RoutineHandle IEnumRotateToStartRotattion;
};

class ReturnRotation final : public RotationKeeper {
    void OnEnable() override {
        Listen(GameManager::LoseEvent, &ReturnRotation::Return);
        Listen(InputManager::InputBeganEvent, &ReturnRotation::Interrupt);
    }
};

class OnEnableReturnRotation final : public RotationKeeper {
public:
    bool StopWithInputEvent = true;

    static void Describe(Schema<OnEnableReturnRotation>& s) {
        s.Field("StopWithInputEvent", &OnEnableReturnRotation::StopWithInputEvent);
    }

private:
    void OnEnable() override {
        if (StopWithInputEvent) Listen(InputManager::InputBeganEvent, &OnEnableReturnRotation::Interrupt);
        Return();
    }
};

const Registered<Rotator2DForm, Rotator2DFormScreenCenter, Rotator3DForm, RotationObject, ReturnRotation,
                 OnEnableReturnRotation>
    types;

}  // namespace

// Expects a size, not a signed turn. With 150 in the sum, a turn of 120 coming 20 ms after the
// last gives 250 and a factor of 200 / 250 = 0.8. After a pause of more than 500 ms the sum drops
// to 0, and even the new turn is not counted.
std::optional<float> SpinDamper::Damp(float turn) {
    const int elapsed = stopWatch.Milliseconds();
    const bool recent = elapsed <= kSwipeMemoryMilliseconds;
    stopWatch.Restart();
    AccumulationRot = recent ? std::max(AccumulationRot + turn - static_cast<float>(elapsed), 0.0f) : 0;
    if (AccumulationRot <= kMaxAccum) return std::nullopt;
    return kMaxAccum / AccumulationRot;
}

void SwipeRotator::Describe(Schema<SwipeRotator>& s) {
    s.Field("AngleKoefficient", &SwipeRotator::AngleKoefficient);
}

void SwipeRotator::OnEnable() { Listen(InputManager::InputContinuesEvent, &SwipeRotator::MoweObject); }

// The turn follows the length of the finger's arc, so a sweep far from the pivot turns more.
void SwipeRotator::Dial(const InputManager::InputEventArgs& input, Vec2 pivot) {
    const Vec2 from = Vec2(input.OldPosition) - pivot;
    const Vec2 to = Vec2(input.CurrentPosition) - pivot;
    // Five degrees at 300 pixels from the pivot make an arc of about 26 pixels, or 0.26 units:
    // some 15 degrees of rotation at a coefficient of 1. At 600 pixels it is 0.52 units, cut to
    // 0.4 unless the damper gives a factor.
    const float arc = SignedAngle(from, to) * kRadiansPerDegree * Length(to);
    const float turn = arc / kPixelsPerDialUnit;
    const auto damping = damper.Damp(std::abs(arc));
    Twist(damping ? turn * *damping : Clamp(turn, -kRestrictionAngle, kRestrictionAngle));
}

void SwipeRotator::Twist(float radians) {
    Self().RotateInWorld(AboutZ(radians * kDegreesPerDialUnit * AngleKoefficient));
}

void Rotator2DForm::Describe(Schema<Rotator2DForm>& s) {
    s.Inherit<SwipeRotator>();
    s.Field("AppleTVFactor", &Rotator2DForm::AppleTVFactor);
}

void Rotator2DForm::MoweObject(const InputManager::InputEventArgs& input) {
    if (const Camera* camera = Camera::Main()) Dial(input, camera->WorldToScreen(Self().Position()));
}

void Rotator3DForm::Describe(Schema<Rotator3DForm>& s) {
    s.Inherit<SwipeRotator>();
    s.Field("VfactorInput", &Rotator3DForm::VfactorInput);
    s.Field("HfactorInput", &Rotator3DForm::HfactorInput);
    s.Field("LocalRotate", &Rotator3DForm::LocalRotate);
    s.Field("CanTwoFingerRotate", &Rotator3DForm::CanTwoFingerRotate);
}

void Rotator3DForm::MoweObject(const InputManager::InputEventArgs& input) {
    if (input.MultiTouch && CanTwoFingerRotate) {
        // Only the line from one finger to the other counts, so moving both together twists
        // nothing. This path skips the damper and the cap.
        const Vec2 before = input.OldPosition2 - input.OldPosition;
        const Vec2 after = input.CurrentPosition2 - input.CurrentPosition;
        Twist(SignedAngle(before, after) * kRadiansPerDegree);
        return;
    }

    const Vec3 turn = input.Swipe() * Vec3(VfactorInput, HfactorInput, 0);
    const float magnitude = std::abs(turn.x + turn.y);
    // While the damper gives no factor, a magnitude of 50 gets 20 / 50 = 0.4, and one of 10 gets
    // 20 / 20 = 1 and passes whole. The floor also rules out a division by zero.
    const float factor = damper.Damp(magnitude).value_or(kRestriction / std::max(magnitude, kRestriction));
    if (LocalRotate) {
        Self().Rotate(FromEuler(turn * factor));
    } else {
        Self().RotateInWorld(FromEuler(turn * factor));
    }
}

void RotationObject::RotateMode::Describe(Schema<RotateMode>& s) {
    s.Field("Vector", &RotateMode::Vector);
    s.Field("Angle", &RotateMode::Angle);
    s.Shorthand("Angle");
}

void RotationObject::Describe(Schema<RotationObject>& s) {
    s.Field("RotatelMode_", &RotationObject::RotatelMode_);
    s.Field("GlobalRotate", &RotationObject::GlobalRotate);
    s.Field("AnchorGlobalRotate", &RotationObject::AnchorGlobalRotate);
    s.Field("Anchor", &RotationObject::Anchor);
    s.Field("stopAfderDeath", &RotationObject::stopAfderDeath);
    s.Shorthand("RotatelMode_");
    s.Hook("Rotate", &RotationObject::Rotate);
    s.Hook("Stop", &RotationObject::Stop);
}

void RotationObject::Validate() {
    if (AnchorGlobalRotate && !Anchor) Reject("AnchorGlobalRotate needs an Anchor");
}

void RotationObject::OnEnable() {
    Listen(InputManager::InputBeganEvent, &RotationObject::Rest);
    Listen(InputManager::InputEndedEvent, [this] { Restart(IEResume, InputDelayRotate()); });
    Listen(GameManager::LoseEvent, &RotationObject::LoseEvent);
    Listen(GameManager::RunEvent, &RotationObject::RunEvent);
    // Hiding may have caught it gathering speed.
    rotateK = easeK = 1;
    // Rest empties this handle, so one still held means that a touch has ended with no Rest since.
    // The spin then goes on without waiting out the delay.
    if (IEResume.IsHeld()) rotate = true;
}

void RotationObject::OnFirstFrame() {
    StartRotation = Self().LocalRotation();
    rotate = !stopAfderDeath;
}

void RotationObject::OnFrame() {
    if (!rotate) return;
    const Quat step = AngleAxis(RotatelMode_.Angle * easeK * rotateK * Time::Delta(), RotatelMode_.Vector);
    if (GlobalRotate) {
        Self().RotateAround(kZero, step);
    } else if (AnchorGlobalRotate && Anchor) {
        Self().RotateAround(Anchor->Position(), step);
    } else {
        Self().Rotate(step);
    }
}

void RotationObject::Rotate() {
    if (stopAfderDeath) return;
    rotate = true;
    easeK = 0;
    // At 50 degrees a second this is 1 / 50 = 0.02, so the ease may end at 0.98, or 49 degrees a
    // second. The floor covers an Angle of 0.
    const float shortfall = kSpinUpShortfall / std::max(std::abs(RotatelMode_.Angle), kSpinUpShortfall);
    Restart(IEEaseIn, Ease(easeK, 1, kSpinUp, Ends::Within(shortfall).FromFrameEnd().AfterStep()));
}

void RotationObject::Stop() {
    if (!stopAfderDeath) Rest();
}

void RotationObject::Rest() {
    // Cancels a resume that would otherwise set the spin going again, and leaves the handle empty
    // for the check in OnEnable.
    std::exchange(IEResume, {}).Stop();
    rotate = false;
}

void RotationObject::LoseEvent() {
    Lose = true;
    if (!stopAfderDeath) return;
    Restart(IEnumeratorReturnToStart, TurnBack(Self(), StartRotation));
    // Stop would do nothing here, since it returns early under stopAfderDeath.
    Rest();
}

void RotationObject::RunEvent() {
    // Only the first run after a loss counts. Lose starts out true, so the very first run passes
    // as well.
    if (!stopAfderDeath || !std::exchange(Lose, false)) return;
    // A run can begin during the turn back; the rest of the way is then jumped, so that the spin
    // starts from StartRotation.
    if (IEnumeratorReturnToStart.IsHeld()) {
        IEnumeratorReturnToStart.Stop();
        Self().SetLocalRotation(StartRotation);
    }
    rotate = true;
}

Routine RotationObject::InputDelayRotate() {
    co_await Seconds(kResumeDelay);
    rotate = true;
    // At 3 a second, full speed comes about a third of a second after the delay.
    for (rotateK = 0; rotateK < 1; rotateK = std::min(rotateK + Time::Delta() * kResumeSpeed, 1.0f))
        co_await FrameEnd();
}

Routine TurnBack(Ref<Object> object, Quat rotation, Ref<RotationObject> spin) {
    if (spin) spin->Stop();
    co_await SettleRotation(object, rotation, kTurnBackSpeed, Ends::Snap(kTurnBackTolerance));
    if (spin) spin->Rotate();
}

}  // namespace game
