#pragma once

// What turns a form: the player's swipes, or a slow spin of its own. Demonstrations lower the gains while
// they slow the game, and tutorials disable the components to hold the form still.

#include "avatar/input_manager.h"
#include "core/game.h"

namespace game {

// Keeps frantic swiping from whirling the form. Turning adds to a sum that real time drains, and above a
// limit each turn is scaled down.
class SpinDamper {
public:
    // Real time drains the sum from here on, even before the first turn.
    void Start() { stopWatch.Restart(); }
    // The factor for a turn of this size; none while the sum is below the limit.
    std::optional<float> Damp(float turn);

private:
    float AccumulationRot = 0;
    Stopwatch stopWatch;
};

// Turns its object while a finger moves.
class SwipeRotator : public Component {
public:
    float AngleKoefficient = 1;

    static void Describe(Schema<SwipeRotator>& s);

protected:
    // In the plane of the screen, like a dial around this screen point.
    void Dial(const InputManager::InputEventArgs& input, Vec2 pivot);
    void Twist(float radians);

    SpinDamper damper;

private:
    void OnEnable() final;
    void OnFirstFrame() final { damper.Start(); }
    virtual void MoweObject(const InputManager::InputEventArgs& input) = 0;
};

// Turns the form in the plane of the screen as a finger circles it.
class Rotator2DForm final : public SwipeRotator {
public:
    float AppleTVFactor = 1;

    static void Describe(Schema<Rotator2DForm>& s);

private:
    void MoweObject(const InputManager::InputEventArgs& input) override;
};

// Tumbles the form under one finger and twists it under two.
class Rotator3DForm final : public SwipeRotator {
public:
    // Degrees for a swipe as long as the screen is wide.
    float VfactorInput = 500;
    float HfactorInput = 500;
    bool LocalRotate = false;
    bool CanTwoFingerRotate = true;

    static void Describe(Schema<Rotator3DForm>& s);

private:
    void MoweObject(const InputManager::InputEventArgs& input) override;
};

// The idle spin, which rests while a finger is down.
class RotationObject final : public Component {
public:
    struct RotateMode {
        Vec3 Vector = kForward;
        float Angle = 0;  // degrees a second

        static void Describe(Schema<RotateMode>& s);
    };

    RotateMode RotatelMode_;
    // About the world's origin, or else about the anchor, instead of its own axis.
    bool GlobalRotate = false;
    bool AnchorGlobalRotate = false;
    Ref<Object> Anchor;
    // Spins only during an attempt and turns back after it, deaf to Rotate and Stop.
    bool stopAfderDeath = false;

    static void Describe(Schema<RotationObject>& s);

    void Rotate();
    void Stop();

private:
    void Validate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Rest();
    void LoseEvent();
    void RunEvent();
    Routine InputDelayRotate();

    bool rotate = false;
    bool Lose = true;
    float rotateK = 1;
    float easeK = 1;
    Quat StartRotation = kNoRotation;
    RoutineHandle IEResume, IEEaseIn, IEnumeratorReturnToStart;
};

// Eases an object back to a local rotation. Its idle spin, if it has one, rests meanwhile.
Routine TurnBack(Ref<Object> object, Quat rotation, Ref<RotationObject> spin = nullptr);

}  // namespace game
