#pragma once

// Carries the avatar around the core, from one of eight stations to the next. The ring jumps to its new
// angle at once, and a clip on its child shows the move; the clip's end allows the next step, and makes it
// if the button is still held.

#include "core/game.h"

namespace game {

class BF_GlitchManager final : public Component {
public:
    static constexpr int kStations = 8;
    static constexpr float kStepAngle = 360.0f / kStations;

    static inline Ref<BF_GlitchManager> Instance;

    // Around an ease back to the first station.
    static inline Event<> StartZeroRotateEvent;
    static inline Event<> EndZeroRotateEvent;

    bool RotateButtonPressed = false;

    static void Describe(Schema<BF_GlitchManager>& s);

    void RotateButtonDown(bool clockwise);
    void RotateButtonUp(bool /*clockwise*/) { RotateButtonPressed = false; }
    void Rotate();
    void RotateToZero();
    // Of the station that the avatar is at or on its way to, in [0, 360).
    float GetRotate() const { return AngleRotator; }
    bool CanStep() const;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ListenForBlocks();
    void ReadArrow(Key key, bool clockwise, bool& pressed);
    void StartPhase(int phase);
    void Revive();
    Routine IERotate();
    Routine LerpRotator();

    Ref<Object> Rotator, SpriteTailGlitches;
    Ref<Animator> GlitchInterface, GlitchFlash, AnimatorLocalRotate;
    int PhaseActiveRotator = 0, PhaseActiveInterface = 0;

    float AngleRotator = 0;
    bool RotateClockwise = false;
    bool bCanRotate = true;
    bool bAliveRotate = true;
    bool GlitchCatched = false;
    bool bLeftArrowPressed = false, bRightArrowPressed = false;
    RoutineHandle IELerpRotator;
};

}  // namespace game
