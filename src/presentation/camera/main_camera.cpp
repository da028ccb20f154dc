/*
 * Decides what the camera does at each event and leaves the travel to routines. OnEnable binds the
 * avatar's, the fights' and the level's events; their handlers choose a size and speeds and start
 * a move. Hit, trigger and home moves have a handle each, so a later event can cut them short.
 * StartorthographicSize is the home that shots are measured from and may shift, while
 * RealStartorthographicSize stays the unshifted size. Time requests go through GameManager, and
 * those of shots give way to a core hit's pause. OnCreate has to set the size before OnFirstFrame
 * records it.
 */
#include "presentation/camera/main_camera.h"

#include "avatar/vureru.h"
#include "bossfight/ring/ring_avatar.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "core/game_manager.h"
#include "core/time/slow_time.h"
#include "form/core.h"

namespace game {
namespace {

constexpr float kShotTimeScale = 0.4f;
constexpr float kCoreHitTimeScale = 0.2f;
constexpr float kCoreHitSeconds = 0.3f;
constexpr float kRadiusMaxZoom = 4;
constexpr float kTimeoutInTrigger = 2;
constexpr float kWideAspect = 1;

// Shares of the home size.
constexpr float kMildZoom = 0.7f;
constexpr float kFocusZoom = 0.5f;
// Shares of the usual speeds. A bouncing avatar is followed lazily, or the view would rattle with it.
constexpr float kMildSpeed = 0.5f;
constexpr float kLazySpeed = 0.05f;

// An empty scale ends the slow motion: the hub gets false, and the 1 only fills the argument.
// Without a hub nothing happens.
void AskHubForTime(std::optional<float> scale) {
    if (GameManager* hub = GameManager::Instance) hub->WinHitPause(scale.has_value(), scale.value_or(1));
}

const Registered<MainCamera> types;

}  // namespace

void MainCamera::Describe(Schema<MainCamera>& s) {
    s.Needs<Camera>();
    s.Field("bGlitchPosZoom", &MainCamera::bGlitchPosZoom);
    s.Field("WideSize", &MainCamera::WideSize);
    s.Hook("DisableAnimator", &MainCamera::DisableAnimator);
    s.Hook("StartOffPause", &MainCamera::StartOffPause);
    s.Hook("StopOffPause", &MainCamera::StopOffPause);
    s.Hook("EndBouncingEvent", &MainCamera::EndBouncingEvent);
}

// Before anything starts, since the field and the backdrop's camera take their measure from this one; and so
// again before the rest when the screen takes another shape.
void MainCamera::OnCreate() {
    // Read before the next line overwrites the size, since RestSize falls back on this value when
    // the screen is upright again.
    uprightSize = Size();
    Size() = RestSize();
    ListenUntilDestroyed(Screen::ShapeChangedEvent, &MainCamera::Reframe);
}

float MainCamera::RestSize() const {
    return WideSize > 0 && Screen::Aspect() >= kWideAspect ? WideSize : uprightSize;
}

// A move under way goes on in proportion to the new view.
void MainCamera::Reframe() {
    // Still 0 until the first frame, when there is no move to keep in proportion and nothing to
    // divide by.
    if (RealStartorthographicSize <= 0) {
        Size() = RestSize();
        return;
    }
    // Taken before the old size is overwritten. If rest goes from 5 to 6 the factor is 1.2, so a
    // home of 4 becomes 4.8 and a view at 3 becomes 3.6; GetZoom stays at 0.6.
    const float factor = RestSize() / RealStartorthographicSize;
    RealStartorthographicSize = RestSize();
    StartorthographicSize *= factor;
    Size() *= factor;
    mainorthographicSize = MainSize();
}

float MainCamera::MainSize() {
    const Camera* main = Camera::Main();
    if (!main) return Size();
    const MainCamera* field = main->Self().Get<MainCamera>();
    // Uses the main camera's rest size, not its current one, so a zoom under way there does not
    // distort the measure.
    return field ? field->RestSize() : main->size;
}

void MainCamera::OnEnable() {
    ListenToAvatar();
    ListenToFights();
    ListenToLevel();
}

void MainCamera::OnFirstFrame() {
    IsMainCamera = Self().HasTag("MainCamera");
    tuning = IsMainCamera ? kFieldTuning : kBackdropTuning;
    StartCameraPosition = Self().Position();
    StartorthographicSize = RealStartorthographicSize = Size();
    mainorthographicSize = MainSize();
}

float MainCamera::GetZoom() const {
    return RealStartorthographicSize > 0 ? GetCurrentOrthographicSize() / RealStartorthographicSize : 1;
}

void MainCamera::ListenToAvatar() {
    const auto endSuperZoom = [this] {
        // Home is reset before the way out starts, which drops any shift made by SetHome.
        StartorthographicSize = RealStartorthographicSize;
        EndSlowedHit();
    };
    Listen(Vureru::StartWinHitEvent, [this](Vureru& avatar) { StartWinHit(avatar.Self()); });
    Listen(Vureru::EndWinHitEvent, &MainCamera::EndSlowedHit);
    Listen(Vureru::StartSuperIncenterEvent, [this](Vureru& avatar) { StartSuperZoom(avatar.Self()); });
    Listen(Vureru::EndSuperIncenterEvent, endSuperZoom);
    Listen(Vureru::ExitSuperIncenterEvent, endSuperZoom);
    Listen(Vureru::StartSimpleHitEvent, [this](Vureru& avatar) { StartSimpleHit(avatar.Self()); });
    Listen(Vureru::EndSimpleHitEvent, &MainCamera::EndHit);
    Listen(Vureru::StartBouncingEvent, [this](Vureru& avatar) { StartBouncing(avatar.Self()); });
    Listen(Vureru::EndBouncingEvent, &MainCamera::EndBouncingEvent);
    Listen(GameManager::EnableGlitchPosZoomEvent, [this] {
        // Always a share of the unshifted size, so repeated events do not add up. With a size of 5
        // and a share of 0.8, home becomes 4.
        if (const GameManager* hub = GameManager::Instance; hub && bGlitchPosZoom)
            SetHome(RealStartorthographicSize * hub->PercentMaxGlitchPosZoomCamera);
    });
    Listen(GameManager::DisableGlitchPosZoomEvent, [this] { SetHome(RealStartorthographicSize); });
}

// The fights look after their own slow motion.
void MainCamera::ListenToFights() {
    const auto startWinHit = [this](Object& avatar) {
        Restart(IEHitZoom, Zoom(avatar, CloseUp(tuning.ZoomOrthographicSize)));
    };
    Listen(GlitchBossFight::StartSimpleHitEvent, &MainCamera::StartSimpleHit);
    Listen(GlitchBossFight::EndSimpleHitEvent, &MainCamera::EndHit);
    Listen(GlitchBossFight::StartWinHitEvent, startWinHit);
    Listen(GlitchBossFight::EndWinHitEvent, &MainCamera::EndHit);
    Listen(BF_Glitch::StartZoomHitEvent, &MainCamera::StartSimpleHit);
    Listen(BF_Glitch::EndZoomHitEvent, &MainCamera::EndHit);
    Listen(BF_Glitch::StartWinHitEvent, startWinHit);
    Listen(BF_Glitch::EndWinHitEvent, &MainCamera::EndHit);
}

void MainCamera::ListenToLevel() {
    Listen(GameManager::WinEvent, [this] {
        bWin = true;
        ReturnToRest();
    });
    Listen(GameManager::LoseEvent, &MainCamera::ReturnToRest);
    Listen(Core::CoreHitedEvent, [this] { StartOffPause(kCoreHitSeconds); });
    // Slow time zooms in only if no zoom is on and the wait after the last exit is over. The laser
    // timers below skip both checks.
    Listen(SlowTime::SlowTimeEvent, [this] {
        if (!IsZoom && RedyInTrigger) EnterTrigger();
    });
    Listen(SlowTime::ReturnTimeEvent, &MainCamera::ExitTrigger);
    Listen(SlowTime::GlitchFocusSlowTimeEvent, &MainCamera::FocusOnAvatar);
    Listen(SlowTime::GlitchFocusReturnTimeEvent, &MainCamera::EndSlowedHit);
    Listen(GameManager::StartWinLaserTimerEvent, &MainCamera::EnterTrigger);
    Listen(GameManager::StartSlowLaserTimerEvent, &MainCamera::EnterTrigger);
    Listen(GameManager::EndWinLaserTimerEvent, &MainCamera::ExitTrigger);
}

// Near the core there is little flight left to show, so the zoom is shallower.
void MainCamera::StartWinHit(Object& avatar) {
    StopMoves();
    SlowMotion(kShotTimeScale);
    const Object* core = GameManager::Instance ? GameManager::Instance->GetCoreTransform() : nullptr;
    // With no core to measure from, the distance counts as kRadiusMaxZoom, which gives the full
    // depth.
    const float distance = core ? Distance(avatar.Position(), core->Position()) : kRadiusMaxZoom;
    const float depth = distance < kRadiusMaxZoom ? std::sin(kPi * distance / kRadiusMaxZoom) : 1;
    Restart(IEHitZoom,
            Zoom(avatar, CloseUp(Lerp(StartorthographicSize, tuning.ZoomOrthographicSize, depth))));
}

void MainCamera::StartSuperZoom(Object& avatar) {
    StartorthographicSize = RealStartorthographicSize;
    StopMoves();
    SlowMotion(kShotTimeScale);
    Shot shot = CloseUp(tuning.ZoomOrthographicSize);
    shot.canCrossEdges = IsMainCamera;
    Restart(IEHitZoom, Zoom(avatar, shot));
}

void MainCamera::StartSimpleHit(Object& avatar) {
    StopMoves();
    const float speed = kMildSpeed * tuning.ZoomSpeed;
    Restart(IEHitZoom, Zoom(avatar, {kMildZoom * StartorthographicSize, speed, speed}));
}

void MainCamera::StartBouncing(Object& avatar) {
    StopMoves();
    // In the field the focus follows at 0.75 while the size changes at 7.5, so the view tightens
    // long before it catches up.
    const Shot shot{kMildZoom * StartorthographicSize, kLazySpeed * tuning.ZoomSpeed,
                    kMildSpeed * tuning.ZoomSpeed};
    Restart(IEHitZoom, Zoom(avatar, shot));
}

// From here on the scene directs the camera, and the avatar's own shots no longer move it.
void MainCamera::FocusOnAvatar() {
    // The fights' and the level's events stay bound, so a win or a loss can still bring the camera
    // home. Enabling the component again binds these too.
    for (const EventBase* event : std::initializer_list<const EventBase*>{
             &Vureru::StartWinHitEvent, &Vureru::EndWinHitEvent, &Vureru::StartSuperIncenterEvent,
             &Vureru::EndSuperIncenterEvent, &Vureru::ExitSuperIncenterEvent, &Vureru::StartSimpleHitEvent,
             &Vureru::EndSimpleHitEvent, &Vureru::StartBouncingEvent, &Vureru::EndBouncingEvent,
             &GameManager::EnableGlitchPosZoomEvent, &GameManager::DisableGlitchPosZoomEvent}) {
        StopListening(*event);
    }
    StopMoves();
    if (Object* avatar = GameManager::Instance ? GameManager::Instance->OriginalGlitch() : nullptr)
        Restart(IEHitZoom, Zoom(avatar, CloseUp(kFocusZoom * StartorthographicSize)));
}

void MainCamera::EndHit() {
    StopMoves();
    Restart(IEHitZoom, ZoomOut(tuning.ZoomSpeed, tuning.ZoomOutSpeed));
}

// During a core hit's pause the time request is dropped, but the camera still goes home; OffPause
// restores the time itself.
void MainCamera::EndSlowedHit() {
    SlowMotion(kNormalTime);
    EndHit();
}

void MainCamera::EndBouncingEvent() {
    StopMoves();
    Restart(IEHitZoom, ZoomOut(kLazySpeed * tuning.ZoomSpeed, kMildSpeed * tuning.ZoomOutSpeed));
}

void MainCamera::EnterTrigger() {
    StopMoves();
    Restart(IETriggerZoom, ZoomIn_GlitchInTrigger());
}

void MainCamera::ExitTrigger() {
    StopMoves();
    Restart(IETriggerZoom, ZoomOut_GlitchInTrigger());
    // A further exit starts the wait of two seconds anew.
    Restart(IEResetRedyInTrigger, ResetRedyInTrigger());
}

Routine MainCamera::ResetRedyInTrigger() {
    RedyInTrigger = false;
    co_await Seconds(kTimeoutInTrigger);
    RedyInTrigger = true;
}

void MainCamera::SetHome(float size) {
    StartorthographicSize = size;
    StopMoves();
    Restart(IEGlitchPosZoom, GlitchPosZoom());
}

// No handle holds this move, so nothing can keep the camera from getting back.
void MainCamera::ReturnToRest() {
    StopMoves();
    Start(WinCamera());
}

// Cuts short the held moves but not the two timers, IEResetRedyInTrigger and IEOffPause. Only a
// held trigger move raises EndZoom here, so listeners still hear of an end when that move cannot
// announce it.
void MainCamera::StopMoves() {
    Stop(IEHitZoom);
    Stop(IEGlitchPosZoom);
    if (!IETriggerZoom.IsHeld()) return;
    Stop(IETriggerZoom);
    EndZoom.Raise();
}

void MainCamera::SlowMotion(std::optional<float> scale) const {
    if (!bCoreHitedPause) AskHubForTime(scale);
}

void MainCamera::StartOffPause(float delay) { Restart(IEOffPause, OffPause(delay)); }

// A stopped routine never reaches its last line, so the flag is cleared by hand; left set, it
// would block the time requests of later shots. The time scale itself is not touched.
void MainCamera::StopOffPause() {
    Stop(IEOffPause);
    bCoreHitedPause = false;
}

Routine MainCamera::OffPause(float delay) {
    bCoreHitedPause = true;
    // Asks the hub directly, because SlowMotion would refuse while the flag just set is up.
    AskHubForTime(kCoreHitTimeScale);
    co_await Seconds(delay);
    AskHubForTime(kNormalTime);
    bCoreHitedPause = false;
}

}  // namespace game
