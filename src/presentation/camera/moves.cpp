// The camera's moves. After a win, all but the return to rest end at once.

#include "core/game_manager.h"
#include "presentation/camera/main_camera.h"

namespace game {
namespace {

constexpr float kHomeTolerance = 0.001f;
constexpr float kNewHomeTolerance = 0.05f;
constexpr Pace kSettlePace = Pace::Real(5);

constexpr float kTriggerTimeScale = 0.2f;
constexpr float kTriggerTolerance = 0.1f;
constexpr float kTriggerLingerSeconds = 0.5f;

// Pushes a view of this half-extent back inside the frame's.
float KeepInside(float centre, float view, float frame) {
    if (centre + view > frame) return frame - view;
    if (centre - view < -frame) return view - frame;
    return centre;
}

bool IsAbilityMenuOpen() {
    return GameManager::Instance && GameManager::Instance->GameState == GameManager::GameStates::Bonuse;
}

}  // namespace

// Follows until another move replaces it.
Routine MainCamera::Zoom(Ref<Object> target, Shot shot) {
    if (bWin) co_return;
    (shot.size == StartorthographicSize ? EndZoom : StartZoom).Raise();
    IsZoom = true;
    for (Vec3 point = StartCameraPosition;;) {
        if (target) point = ToOwnScale(target->DrawnPosition());
        Step(point, shot.size, shot.focusSpeed, shot.zoomSpeed, !shot.canCrossEdges);
        co_await FrameEnd();
    }
}

Routine MainCamera::ZoomOut(float focusSpeed, float zoomSpeed) {
    if (bWin) co_return;
    EndZoom.Raise();
    while (!StepHome(focusSpeed, zoomSpeed)) co_await FrameEnd();
    IsZoom = false;
    EndZoom.Raise();
}

Routine MainCamera::ZoomIn_GlitchInTrigger() {
    if (bWin) co_return;
    StartZoom.Raise();
    co_await NextFrame();
    SlowMotion(kTriggerTimeScale);
    while (!StepToTriggerSize()) co_await FrameEnd();
    Size() = tuning.GlitchTrigger_ZoomOrthographicSize;
}

// A zone that is only brushed still gets a moment of its zoom before the way back.
Routine MainCamera::ZoomOut_GlitchInTrigger() {
    if (bWin) co_return;
    EndZoom.Raise();
    for (float left = kTriggerLingerSeconds; !StepToTriggerSize();) {
        left -= Time::UnscaledDelta();
        if (left <= 0) break;
        co_await FrameEnd();
    }
    SlowMotion(kNormalTime);
    const float speed = tuning.GlitchTrigger_ZoomOutSpeed;
    while (!StepHome(tuning.ZoomSpeed, IsAbilityMenuOpen() ? Pace(speed) : Pace::Real(speed)))
        co_await FrameEnd();
    EndZoom.Raise();
}

Routine MainCamera::GlitchPosZoom() {
    if (!bWin) co_await Settle(StartorthographicSize, kNewHomeTolerance);
}

Routine MainCamera::WinCamera() {
    StartorthographicSize = RealStartorthographicSize;
    return Settle(RealStartorthographicSize, kHomeTolerance);
}

Routine MainCamera::Settle(float size, float tolerance) {
    EndZoom.Raise();
    while (!Approach(Size(), size, kSettlePace, Ends::Snap(tolerance))) {
        Self().SetPosition(Lerp(Self().Position(), StartCameraPosition, kSettlePace.Share()));
        co_await FrameEnd();
    }
    Self().SetPosition(StartCameraPosition);
    EndZoom.Raise();
}

// True once there. An ease never quite arrives by itself, so the last hair's breadth is jumped.
bool MainCamera::StepHome(Pace focus, Pace zoom) {
    if (Gap(Size(), StartorthographicSize) > kHomeTolerance ||
        Gap(Self().Position(), StartCameraPosition) > kHomeTolerance) {
        Step(StartCameraPosition, StartorthographicSize, focus, zoom);
        return false;
    }
    Size() = StartorthographicSize;
    Self().SetPosition(StartCameraPosition);
    return true;
}

bool MainCamera::StepToTriggerSize() {
    const float target = tuning.GlitchTrigger_ZoomOrthographicSize;
    if (Size() <= target + kTriggerTolerance) return true;
    Size() = Lerp(Size(), target, Pace(tuning.GlitchTrigger_ZoomSpeed).Share());
    return false;
}

// The frame stands where the camera started, as high as the home view and as wide as the view at the start.
void MainCamera::Step(Vec3 point, float size, Pace focus, Pace zoom, bool keepInFrame) {
    Size() = std::min(Lerp(Size(), size, zoom.Share()), StartorthographicSize);
    Vec3 position = Lerp(Self().Position(), point, focus.Share());
    if (keepInFrame) {
        const float aspect = Screen::Aspect();
        const Vec3 home = StartCameraPosition;
        position.x =
            home.x + KeepInside(position.x - home.x, Size() * aspect, RealStartorthographicSize * aspect);
        position.y = home.y + KeepInside(position.y - home.y, Size(), StartorthographicSize);
    }
    Self().SetPosition(position);
}

Vec3 MainCamera::ToOwnScale(Vec3 point) const {
    return Flat(Vec2(point) * (StartorthographicSize / mainorthographicSize), StartCameraPosition.z);
}

}  // namespace game
