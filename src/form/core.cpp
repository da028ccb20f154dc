/*
 * Runs the core of a form: it counts strikes, flashes, wears a shell that comes and goes, and
 * plays the closing movements of a won level. Game events bound in OnEnable drive most of this,
 * while Hited is called directly and tells its caller whether the strike was the decisive one.
 * Three flags record why the shell is up, and every show or fade of it goes through one routine
 * handle, so the latest replaces the one before. Win blocks the shell from then on and starts the
 * flash, the growth and the turn. The turn ends in an endless spin, which lasts until the hiding
 * movement takes over its handle.
 */
#include "form/core.h"

#include "avatar/input_manager.h"
#include "core/game_manager.h"
#include "core/vibration.h"
#include "form/motion.h"
#include "form/reactions.h"
#include "interface/interface_canvas.h"
#include "interface/level/next_level_panel.h"

namespace game {
namespace {

constexpr Pace kShellPace = Pace::PerFrame(0.1f);
constexpr float kShellLinger = 0.5f;
constexpr float kFlashInSpeed = 2, kFlashOutSpeed = 1;
// The hit flash turns back and ends a hair short of full and of clear.
constexpr float kFlashFull = 0.99f, kFlashClear = 0.01f;

constexpr float kFastestGrowth = 0.99f, kGrowthTolerance = 0.1f;
constexpr float kHalfTurn = 180;
constexpr float kRestTolerance = 2;

constexpr float kDriftSpeed = 1, kDriftTolerance = 0.1f;
constexpr float kHideSeconds = 2;
constexpr float kHideScale = 0.8f;
constexpr float kHideWhirl = -7;  // degrees a frame, by the end

// Changes an opacity by even steps.
Routine Ramp(Ref<MeshRenderer> mesh, float alpha, Pace pace) {
    // The exact comparison can end the loop because MoveTowards stops on its target instead of
    // passing it. The mesh is checked every frame in case it is destroyed meanwhile.
    while (mesh && mesh->color.a != alpha) {
        mesh->color.a = MoveTowards(mesh->color.a, alpha, pace.Share());
        co_await FrameEnd();
    }
}

// A part of the core that wakes the core's animation when it is touched.
class CoreCell final : public Component {
public:
    // The event is static, so cells need no link to a core, and a touch on any cell reaches every
    // core that listens.
    static inline Event<> CoreCellHitedEvent;

private:
    void OnContact(const Contact&) override { CoreCellHitedEvent.Raise(); }
};

// Lets an animation or a button strike the core.
class PublicCoreHited final : public Component {
public:
    Ref<Core> core;

    static void Describe(Schema<PublicCoreHited>& s) {
        s.Field("core", &PublicCoreHited::core).Required();
        s.Hook("CoreHoted", [](PublicCoreHited& self) { self.core->Hited(); });
    }
};

const Registered<Core, CoreCell, PublicCoreHited> types;

}  // namespace

// Object references marked as required are used below without a null check. CoreAnimator, Cell and
// SecondLifMesh may be left empty, so each use of them has to be guarded.
void Core::Describe(Schema<Core>& s) {
    s.Field("StartHitLeft", &Core::StartHitLeft);
    s.Field("HitLeft", &Core::HitLeft);
    s.Field("BouncingMesh", &Core::BouncingMesh).Required();
    s.Field("RendBouncingMesh", &Core::RendBouncingMesh).Required();
    s.Field("ShowCBM", &Core::ShowCBM);
    s.Field("HideCBM", &Core::HideCBM);
    s.Field("GlitchColorMesh", &Core::GlitchColorMesh).Required();
    s.Field("ManifestationSpeed", &Core::ManifestationSpeed);
    s.Field("CoreParticles", &Core::CoreParticles).Required();
    s.Field("HitCoreGlowContainer", &Core::HitCoreGlowContainer).Required();
    s.Field("ElectroFlashes", &Core::ElectroFlashes).Required();
    s.Field("CoreLensFlare", &Core::CoreLensFlare).Required();
    s.Field("CoreAnimator", &Core::CoreAnimator);
    s.Field("Cell", &Core::Cell);
    s.Field("SecondLifMesh", &Core::SecondLifMesh);
    s.Field("CountFrames", &Core::CountFrames);
    s.Field("Deltaangle", &Core::Deltaangle);
    s.Field("TimeKoefDeltaangle", &Core::TimeKoefDeltaangle);
    s.Field("RotateToStartSpeed", &Core::RotateToStartSpeed);
    s.Field("StartRotateVector", &Core::StartRotateVector);
    s.Field("RotateSpeed", &Core::RotateSpeed);
    s.Field("RotateVector", &Core::RotateVector);
    s.Field("ScaleSpeed", &Core::ScaleSpeed);
    s.Field("ScaleVector", &Core::ScaleVector);
    s.Field("NextLevelPos", &Core::NextLevelPos);
}

void Core::OnEnable() {
    Listen(GameManager::WinEvent, &Core::Win);
    Listen(GameManager::LoseEvent, &Core::Lose);
    Listen(GameManager::StartWinLaserTimerEvent, [this] { HitCoreGlowContainer->SetActive(true); });
    Listen(InterfaceCanvas::NextLevelEvent,
           [this] { Start(DriftTo(Self(), NextLevelPos, kDriftSpeed, Ends::Within(kDriftTolerance))); });
    // Taking the same handle as the turning routine ends the endless spin, so the two never turn
    // the core together.
    Listen(NextLevelPanelEvents::StartHideEvent,
           [this] { Restart(IEnumeratorRotateToStartCore, HideCore()); });
    Listen(CoreCell::CoreCellHitedEvent, [this] {
        if (CoreAnimator) CoreAnimator->SetEnabled(true);
    });
    ListenForShell();
}

bool Core::Hited() {
    Restart(IEManif, ManifestationAndBack());
    // The decisive strike is the one that finds no lives left. With HitLeft at 1, the first strike
    // lowers it to 0, hides SecondLifMesh and returns false; the second returns true.
    if (HitLeft == 0) {
        // Only the flag is set here, which already keeps the shell from being shown; the closing
        // movements wait for WinEvent.
        win = true;
        Vibrate(Impact::Heavy);
        return true;
    }
    --HitLeft;
    HitCoreGlowContainer->SetActive(true);
    ElectroFlashes->SetActive(true);
    CoreHitedEvent.Raise();
    Vibrate(Impact::Medium);
    if (HitLeft == 0 && SecondLifMesh) SecondLifMesh->SetActive(false);
    return false;
}

void Core::ListenForShell() {
    Listen(Vureru::StartBouncingEvent, [this] { RaiseShell(bBouncing); });
    Listen(Vureru::EndBouncingEvent, [this] { DropShell(bBouncing, bBonusInTrigger); });
    for (auto* event : kBonusLookEvents) Listen(*event, [this] { RaiseShell(bBonusInTrigger); });
    for (auto* event : kPlainLookEvents)
        Listen(*event, [this] { DropShell(bBonusInTrigger, bBouncing || bBerserk); });
    Listen(Vureru::StartBerserkEvent, [this] { RaiseShell(bBerserk); });
    Listen(Vureru::EndBerserkEvent, [this] { DropShell(bBerserk, bBouncing); });
    Listen(Vureru::SimpleBitCore, [this] {
        bBonusInTrigger = true;
        // The shell shows for a single pulse. During berserk it is left alone, since the pulse
        // would end by fading it out.
        if (!bBerserk) Restart(IEnumeratorBouncingMesh, ShowAndHideBouncingMesh());
    });
}

// The cause is one of the three flags, passed by reference so that flag and shell change together.
void Core::RaiseShell(bool& cause) {
    cause = true;
    Restart(IEnumeratorBouncingMesh, ShowBouncingMesh());
}

void Core::DropShell(bool& cause, bool stillHeld) {
    cause = false;
    // The shell fades only if the caller finds no other reason to keep it.
    if (!stillHeld) Restart(IEnumeratorBouncingMesh, HideBouncingMesh());
}

Routine Core::ShowBouncingMesh() {
    // After the win this returns at once, so a pulse goes straight on to its fade.
    if (win) co_return;
    BouncingMesh->SetActive(true);
    co_await TintTo(RendBouncingMesh, ShowCBM, kShellPace, Ends::Snap().OnAlpha());
}

Routine Core::HideBouncingMesh() {
    // The linger is counted in real time, so slow motion doesn't stretch it. A new reason that
    // comes up within this half second replaces the routine before any fading shows.
    co_await RealSeconds(kShellLinger);
    co_await FadeOutBouncingMesh();
}

Routine Core::FadeOutBouncingMesh() {
    co_await TintTo(RendBouncingMesh, HideCBM, kShellPace, Ends::Within(kEaseTolerance).OnAlpha());
    // Switched off only after the fade, or the shell would vanish abruptly.
    BouncingMesh->SetActive(false);
}

// Fades out the moment it is fully shown.
Routine Core::ShowAndHideBouncingMesh() {
    co_await ShowBouncingMesh();
    co_await FadeOutBouncingMesh();
}

void Core::RestoreLives() {
    HitLeft = StartHitLeft;
    // With no spare lives to start with, the mesh is left as it is.
    if (StartHitLeft >= 1 && SecondLifMesh) SecondLifMesh->SetActive(true);
}

void Core::Lose() {
    RestoreLives();
    // These two flags are cleared directly and the third through DropShell, so that a loss starts
    // just one fade.
    bBerserk = bBonusInTrigger = false;
    DropShell(bBouncing, false);
}

void Core::Win() {
    win = true;
    if (Cell) Cell->SetActive(true);
    if (CoreAnimator) CoreAnimator->SetEnabled(false);
    CoreLensFlare->SetEnabled(false);
    Restart(IEManif, Manifestation());
    // A configured speed above 0.99 is capped, so 1.5 becomes 0.99 and the growth still takes more
    // than a single jump.
    const Pace growth = Pace::PerFrame(std::min(ScaleSpeed, kFastestGrowth));
    Restart(IEnumeratorScaleCore, SettleScale(Self(), ScaleVector, growth, Ends::Snap(kGrowthTolerance)));
    CoreParticles->SetActive(true);
    Restart(IEnumeratorRotateToStartCore, RotateToStartCore());

    bBouncing = false;
    // The shell's routine is stopped before the shell is switched off at once, with no fade, so
    // nothing goes on tinting it or shows it again.
    Stop(IEnumeratorBouncingMesh);
    BouncingMesh->SetActive(false);
}

Routine Core::Manifestation() {
    // This is a plain function that hands back Ramp's routine, so the mesh is switched on at the
    // call itself.
    GlitchColorMesh->Self().SetActive(true);
    return Ramp(GlitchColorMesh, 1, Pace::PerFrame(ManifestationSpeed));
}

Routine Core::ManifestationAndBack() {
    GlitchColorMesh->Self().SetActive(true);
    // From clear, the flash takes about half a second to rise and a second to fall. A strike
    // during the flash goes on from the current opacity instead of starting at zero.
    for (; GlitchColorMesh && GlitchColorMesh->color.a < kFlashFull; co_await FrameEnd())
        GlitchColorMesh->color.a += kFlashInSpeed * Time::Delta();
    for (; GlitchColorMesh && GlitchColorMesh->color.a > kFlashClear; co_await FrameEnd())
        GlitchColorMesh->color.a -= kFlashOutSpeed * Time::Delta();
    if (GlitchColorMesh) GlitchColorMesh->Self().SetActive(false);
}

Routine Core::RotateToStartCore() {
    // Input is switched off before the core starts to turn.
    if (GameManager::Instance && GameManager::Instance->inputManager)
        GameManager::Instance->inputManager->SetInputIsActiveFalse();

    float turned = 0;
    for (int frame = 0; std::abs(turned) < kHalfTurn; ++frame) {
        // The first CountFrames frames turn by a fixed angle, later ones by elapsed time. With 10
        // frames of 5 degrees, the remaining 130 degrees go by time; a count of zero or less keeps
        // the fixed angle throughout.
        const bool fast = CountFrames <= 0 || frame < CountFrames;
        const float step = fast ? Deltaangle : TimeKoefDeltaangle * Time::Delta();
        Self().RotateInWorld(AboutZ(step));
        // The sum is signed and the loop tests its size, so the half turn works in either
        // direction.
        turned += step;
        co_await FrameEnd();
    }
    co_await Drift(Ref(Self()), &Object::Rotation, &Object::SetRotation, FromEuler(StartRotateVector),
                   RotateToStartSpeed, Ends::Within(kRestTolerance));
    // This spin has no end of its own and lasts until the routine is stopped or replaced.
    while (true) {
        Self().RotateInWorld(AngleAxis(RotateSpeed * Time::Delta(), RotateVector));
        co_await FrameEnd();
    }
}

Routine Core::HideCore() {
    const Vec3 scale = Self().LocalScale();
    for (float progress = 0; progress < 1; progress += Time::Delta() / kHideSeconds) {
        // Squaring makes the movement start gently: halfway through, eased is 0.25, so the whirl
        // adds -1.75 degrees a frame and the scale is at 0.95 of its start.
        const float eased = progress * progress;
        Self().RotateInWorld(AngleAxis(RotateSpeed * Time::Delta() + kHideWhirl * eased, kUp));
        // The scale is worked out from the one held at the start, so the shrinking doesn't
        // compound from frame to frame.
        Self().SetLocalScale(Lerp(scale, scale * kHideScale, eased));
        co_await FrameEnd();
    }
}

}  // namespace game
