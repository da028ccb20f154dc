#pragma once

// The camera that shows the field. It closes in on the avatar for the big shots, asks the hub for their slow
// motion, and glides home afterwards. Sizes are half the view's height; "home" is the size it returns to.
// A camera that is not tagged "MainCamera" makes the same moves more gently, which gives a backdrop depth.

#include "core/easing.h"

namespace game {

class MainCamera final : public Component {
public:
    static inline Event<> StartZoom;
    // Raised as a way home begins and again as it ends.
    static inline Event<> EndZoom;

    // Whether home moves closer while the avatar keeps to the middle of the field.
    bool bGlitchPosZoom = true;
    // The size on a screen at least as wide as tall, where the form is drawn larger; 0 keeps the camera's.
    float WideSize = 0;

    static void Describe(Schema<MainCamera>& s);

    // The view's size against its size at the start: 1 at rest, less when zoomed in.
    float GetZoom() const;
    float GetStartOrthographicSize() const { return RealStartorthographicSize; }
    float GetCurrentOrthographicSize() const { return Own<Camera>().size; }

    void DisableAnimator() { Self().SetPosition(StartCameraPosition); }
    // The deep slow motion of a core hit. While it lasts, no shot changes the time scale.
    void StartOffPause(float delay);
    void StopOffPause();
    void EndBouncingEvent();

private:
    // Rates are in gaps a second.
    struct Tuning {
        float ZoomOrthographicSize;
        float ZoomSpeed;
        float ZoomOutSpeed;
        float GlitchTrigger_ZoomOrthographicSize;
        float GlitchTrigger_ZoomSpeed;
        float GlitchTrigger_ZoomOutSpeed;
    };
    static constexpr Tuning kFieldTuning{0.5f, 15, 5, 3.5f, 5, 5};
    static constexpr Tuning kBackdropTuning{3, 10, 5, 7, 2.5f, 2.5f};

    static constexpr std::optional<float> kNormalTime{};

    struct Shot {
        float size;
        float focusSpeed;
        float zoomSpeed;
        bool canCrossEdges = false;
    };

    void OnCreate() override;
    float RestSize() const;
    void Reframe();
    // The main camera's home size at rest, which this one's moves are measured against.
    float MainSize();
    void OnEnable() override;
    void OnFirstFrame() override;

    // main_camera.cpp: what each event asks for
    void ListenToAvatar();
    void ListenToFights();
    void ListenToLevel();
    void StartWinHit(Object& avatar);
    void StartSuperZoom(Object& avatar);
    void StartSimpleHit(Object& avatar);
    void StartBouncing(Object& avatar);
    void FocusOnAvatar();
    void EndHit();
    void EndSlowedHit();
    void EnterTrigger();
    void ExitTrigger();
    void SetHome(float size);
    void ReturnToRest();
    void StopMoves();
    void SlowMotion(std::optional<float> scale) const;
    Shot CloseUp(float size) const { return {size, tuning.ZoomSpeed, tuning.ZoomSpeed}; }
    Routine OffPause(float delay);
    Routine ResetRedyInTrigger();

    // moves.cpp: how the camera gets there
    Routine Zoom(Ref<Object> target, Shot shot);
    Routine ZoomOut(float focusSpeed, float zoomSpeed);
    Routine ZoomIn_GlitchInTrigger();
    Routine ZoomOut_GlitchInTrigger();
    Routine GlitchPosZoom();
    Routine WinCamera();
    Routine Settle(float size, float tolerance);
    bool StepHome(Pace focus, Pace zoom);
    bool StepToTriggerSize();
    void Step(Vec3 point, float size, Pace focus, Pace zoom, bool keepInFrame = true);
    Vec3 ToOwnScale(Vec3 point) const;
    float& Size() { return Own<Camera>().size; }

    Tuning tuning = kFieldTuning;
    bool IsMainCamera = false;
    Vec3 StartCameraPosition = kZero;
    float StartorthographicSize = 0;  // home
    float RealStartorthographicSize = 0;
    float mainorthographicSize = 0;
    float uprightSize = 0;  // the camera's own, as the data gives it

    bool IsZoom = false;
    bool bWin = false;
    bool RedyInTrigger = true;
    bool bCoreHitedPause = false;
    RoutineHandle IEHitZoom, IETriggerZoom, IEGlitchPosZoom, IEResetRedyInTrigger, IEOffPause;
};

}  // namespace game
