// Glows and flashes that answer the game's moments. They only switch things on: what they show has to
// hide itself again, or it works just once.

#include "avatar/vureru.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"
#include "core/animator_driver.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "edges/static_laser_mother.h"
#include "form/core.h"
#include "form/modules/trick_modules.h"
#include "form/switch_forms.h"
#include "interface/interface_canvas.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Runs one animation for a core hit, a boss's pseudo hit and a win alike. The animation calls back
// through the two hooks, and BehindFirmEffectsCameraContainer acts on them without a reference to
// this glow.
class BackgroundHitCoreGlow final : public AnimatorDriver {
public:
    // The glow's animation raises these around the part that needs the camera behind the form.
    static inline Event<> BackgroundHitCoreEnableEvent;
    static inline Event<> BackgroundHitCoreDisableEvent;

    static void Describe(Schema<BackgroundHitCoreGlow>& s) {
        AnimatorDriver::Describe(s);
        s.Hook("BackgroundHitCoreEnable", BackgroundHitCoreEnableEvent);
        s.Hook("BackgroundHitCoreDisable", BackgroundHitCoreDisableEvent);
    }

private:
    void OnEnable() override {
        Listen(Core::CoreHitedEvent, &BackgroundHitCoreGlow::Run);
        Listen(GameManager::WinEvent, &BackgroundHitCoreGlow::Run);
        Listen(BossFightManager::CorePseudoHitedEvent, &BackgroundHitCoreGlow::Run);
    }
};

// Shows and hides one camera object for two animations, the core glow and the collapse. There is
// no count of who needs it: the latest cue decides, so a new source must raise both a show and a
// hide event.
class BehindFirmEffectsCameraContainer final : public Component {
public:
    Ref<Object> BehindFirmEffectsCamera;

    static void Describe(Schema<BehindFirmEffectsCameraContainer>& s) {
        s.Field("BehindFirmEffectsCamera", &BehindFirmEffectsCameraContainer::BehindFirmEffectsCamera)
            .Required();
        s.Shorthand("BehindFirmEffectsCamera");
    }

private:
    void OnEnable() override {
        // The reference is read when the event comes, not when the listener is made, so a camera
        // destroyed in between is passed over.
        const auto show = [this] { ShowIfPresent(BehindFirmEffectsCamera); };
        const auto hide = [this] { HideIfPresent(BehindFirmEffectsCamera); };
        Listen(BackgroundHitCoreGlow::BackgroundHitCoreEnableEvent, show);
        Listen(BackgroundHitCoreGlow::BackgroundHitCoreDisableEvent, hide);
        Listen(CollapseGlow::BehindCameraEnableEvent, show);
        Listen(CollapseGlow::BehindCameraDisableEvent, hide);
    }
};

class BackgroundHitGlow final : public Component {
public:
    Ref<Object> Glow;

    static void Describe(Schema<BackgroundHitGlow>& s) {
        s.Field("Glow", &BackgroundHitGlow::Glow).Required();
        s.Shorthand("Glow");
    }

private:
    void OnEnable() override {
        Listen(InterfaceCanvas::InCenterEvent, [this] { ShowIfPresent(Glow); });
        // Boss hits can follow each other while the glow is still up. Merely switching on an
        // object that is already on would show nothing new, so here it is shown afresh.
        Listen(BossFightManager::CoreHitedEvent, [this] {
            if (Glow) Glow->Reshow();
        });
    }
};

// Holds "Start" from the in-centre command until the shot flies, and between a boss's attacks.
class BakgroundTrackZoomWinHit final : public AnimatorDriver {
    void OnEnable() override {
        // Run plays the animation and the flag then holds it until one of the end events. A second
        // start event before that leaves the flag as it is.
        const auto start = [this] {
            Run();
            Set("Start", true);
        };
        // Lowers the flag and nothing more, which leaves it to the animation to play its way out.
        const auto end = [this] { Set("Start", false); };
        Listen(InterfaceCanvas::InCenterEvent, start);
        Listen(InterfaceCanvas::ExitLoadSuperInCenterEvent, start);
        Listen(BossFightManager::GuardEndAttackEvent, start);
        Listen(Vureru::EndEnyInCenterHitEvent, end);
        Listen(BossFightManager::GuardStartAttackEvent, end);
    }
};

// Gives six unrelated moments the same full-screen flash. A moment that comes while the flash is
// still up adds nothing, since the object is already on.
class TotalFlashContainer final : public Component {
public:
    Ref<Object> TotalFlash;

    static void Describe(Schema<TotalFlashContainer>& s) {
        s.Field("TotalFlash", &TotalFlashContainer::TotalFlash).Required();
        s.Shorthand("TotalFlash");
    }

private:
    void OnEnable() override {
        const auto flash = [this] { ShowIfPresent(TotalFlash); };
        Listen(Vureru::TotalFlashEvent, flash);
        Listen(BF_Glitch::ShowSuperInCenterEvent, flash);
        Listen(ExplodingModule::ElectroExplodeEvent, flash);
        Listen(TheFotrhDeath::The4DeathGlowEvent, flash);
        Listen(StaticLaserMother::LaserHitEventEvent, flash);
        Listen(SwitchForms::FormSwitchedEvent, flash);
    }
};

// Floods the screen with light at a core hit, and lets it ebb.
class ScreenOverlayCoreHitedEvent final : public Component {
public:
    Ref<ScreenOverlay> screenOverlay;
    // The peak of the flash, in the overlay's own units of intensity. The rise stops within sigma
    // of it, so with the defaults it turns back at about 8.9.
    float flashIntensity = 9;
    // How close to its goal the rise or the ebb must come to count as finished.
    float sigma = 0.1f;

    static void Describe(Schema<ScreenOverlayCoreHitedEvent>& s) {
        s.Field("screenOverlay", &ScreenOverlayCoreHitedEvent::screenOverlay).Required();
        s.Field("flashIntensity", &ScreenOverlayCoreHitedEvent::flashIntensity);
        s.Field("sigma", &ScreenOverlayCoreHitedEvent::sigma);
        s.Shorthand("screenOverlay");
    }

private:
    static constexpr float kRiseSpeed = 10;
    static constexpr float kEbbSpeed = 5;

    void OnEnable() override {
        // A hit during a flash replaces the running routine, so two of them never pull at the
        // intensity together. The new rise sets out from whatever brightness the overlay has by
        // then.
        Listen(Core::CoreHitedEvent, [this] { Restart(IEFlash, Flash()); });
    }
    // The resting intensity is read once, not at each hit. With a rest of 1 and a second hit while
    // the light stands at 6, the ebb still goes down to 1; reading it at the hit would make 6 the
    // new rest.
    void OnFirstFrame() override {
        if (screenOverlay) startIntensity = screenOverlay->intensity;
    }

    Routine Flash() {
        co_await Ease(screenOverlay, &ScreenOverlay::intensity, flashIntensity, kRiseSpeed,
                      Ends::Within(sigma));
        // The ebb snaps where the rise does not: the peak may be missed by a little, but the
        // overlay must end exactly at rest or each flash would leave some light behind.
        co_await Ease(screenOverlay, &ScreenOverlay::intensity, startIntensity, kEbbSpeed, Ends::Snap(sigma));
    }

    float startIntensity = 0;
    RoutineHandle IEFlash;
};

// Holds the settings of a lens effect for the zoom panel, and does nothing with them.
class GetZoomPanelEvents final : public Component {
public:
    Ref<Vignette> vignetteAndChromaticAberration;
    float speed = 0;
    float intensity = 0;
    float chromaticAberration = 18;

    static void Describe(Schema<GetZoomPanelEvents>& s) {
        s.Field("vignetteAndChromaticAberration", &GetZoomPanelEvents::vignetteAndChromaticAberration);
        s.Field("speed", &GetZoomPanelEvents::speed);
        s.Field("intensity", &GetZoomPanelEvents::intensity);
        s.Field("chromaticAberration", &GetZoomPanelEvents::chromaticAberration);
    }
};

const Registered<BackgroundHitCoreGlow, BehindFirmEffectsCameraContainer, BackgroundHitGlow,
                 BakgroundTrackZoomWinHit, TotalFlashContainer, ScreenOverlayCoreHitedEvent,
                 GetZoomPanelEvents>
    types;

}  // namespace
}  // namespace game
