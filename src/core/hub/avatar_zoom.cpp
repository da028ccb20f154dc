// The camera closes in while the avatar keeps to the middle of the field. The hub remembers how far out
// the avatar has lately been, and that memory fades.

#include "avatar/super_in_center.h"
#include "core/game_manager.h"
#include "interface/interface_canvas.h"

namespace game {
namespace {

constexpr float kFadePerSecond = 0.1f;
constexpr float kZoomDelay = 0.5f;

}  // namespace

void GameManager::ListenForZoomPermission() {
    Listen(InterfaceCanvas::StartLoadSuperInCenterEvent, [this] { bCanEnableGlitchPosZoom = false; });
    Listen(InterfaceCanvas::ExitLoadSuperInCenterEvent, [this] { bCanEnableGlitchPosZoom = true; });
    Listen(SuperInCenter::SuperInCenterEndEvent, [this] { bCanEnableGlitchPosZoom = true; });
}

void GameManager::OnStep() {
    if (GameState != GameStates::Run) return;
    PercentMaxGlitchPos -= kFadePerSecond * Time::Delta();
    if (PercentMaxGlitchPos < PercentMaxGlitchPosZoomCamera && !IEGlitchPosZoom.IsHeld())
        IEGlitchPosZoom = Start(ZoomOnAvatar());
}

Routine GameManager::ZoomOnAvatar() {
    co_await Seconds(kZoomDelay);
    if (!bCanEnableGlitchPosZoom) co_return;
    EnableGlitchPosZoomEvent.Raise();
    bZoomedMaxGlitchPos = true;
}

void GameManager::RefreshMaxGlitchPos(float percent) {
    if (percent <= PercentMaxGlitchPos) return;
    PercentMaxGlitchPos = percent;
    if (percent <= PercentMaxGlitchPosZoomCamera) return;
    Stop(IEGlitchPosZoom);
    IEGlitchPosZoom.Clear();
    if (std::exchange(bZoomedMaxGlitchPos, false)) DisableGlitchPosZoomEvent.Raise();
}

}  // namespace game
