/*
 * Turns hits, deaths, wins and boss attacks into shakes of a backdrop, graded by strength.
 * OnEnable ties the events to numbers, Shake wakes the animator and passes the number on, and the
 * animation ends by calling DisableAnimator, which restores the pose stored at the first frame. A
 * rumble runs beside this on a flag of its own. PublicShakeTrack reaches one chosen backdrop,
 * while the events of PublicShakeEvent reach whichever backdrops are listening.
 */
#include "avatar/vureru.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/death_hooks.h"
#include "core/game_manager.h"
#include "edges/static_laser_mother.h"
#include "form/core.h"
#include "form/modules/trick_modules.h"
#include "presentation/effects/shake_relay.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// Shakes the backdrop's tracks at the game's big moments. The animator sleeps between shakes: each one ends
// by calling DisableAnimator.
class ShakeTracksHitCore final : public Component {
public:
    Ref<Animator> ShakeAnimator;

    static void Describe(Schema<ShakeTracksHitCore>& s) {
        s.Field("ShakeAnimator", &ShakeTracksHitCore::ShakeAnimator);
        s.Shorthand("ShakeAnimator");
        s.Hook("Shake", &ShakeTracksHitCore::Shake);
        s.Hook("DisableAnimator", &ShakeTracksHitCore::DisableAnimator);
    }

    // The strength goes to the animator unchecked, so a hook should keep to the values of
    // Strength, 0 to 4. Nothing here sets HardShake back after the shake.
    void Shake(int strength) {
        if (!ShakeAnimator) return;
        ShakeAnimator->SetEnabled(true);
        ShakeAnimator->SetInt("HardShake", strength);
    }

    void DisableAnimator() {
        // The animator is put to sleep before the pose is restored, so that it cannot write its
        // own values over it.
        EnableIfPresent(ShakeAnimator, false);
        Self().SetPosition(StartPosition);
        Self().SetLocalScale(StartScale);
    }

private:
    // The order matters, as the values go to the animator as plain numbers: kLight is 0 and
    // kFormTurn is 4. The first four also match ShakeBack0 to ShakeBack3, so a new strength
    // belongs at the end.
    enum Strength { kLight, kMedium, kHeavy, kSuperLoad, kFormTurn };

    // This pose is what each shake returns to. A backdrop that is moved for good later on would be
    // put back here by the next DisableAnimator.
    void OnFirstFrame() override {
        StartPosition = Self().Position();
        StartScale = Self().LocalScale();
    }

    void OnEnable() override {
        using Fight = BossFightManager;
        ShakeOn(kLight, Core::CoreHitedEvent, Vureru::HitIndescructibleEvent,
                IndestructibleLaserModule::HitedEvent, Vureru::ElectricInCenterHitEvent,
                Vureru::SuperInCenterHitEvent, Vureru::NormalInCenterHitEvent, Vureru::EndSuperIncenterEvent,
                Vureru::ExitSuperIncenterEvent, GameManager::WinEvent, GameManager::LoseEvent,
                GameManager::StartWinLaserTimerEvent, Fight::CoreHitedEvent, Fight::IndestructibleHitedEvent,
                Fight::WinEvent, PublicShakeEvent::ShakeBack0Event);
        ShakeOn(kMedium, Fight::GlitchHitedEvent, PublicShakeEvent::ShakeBack1Event);
        ShakeOn(kHeavy, Fight::GlitchDiedEvent, ExplodingModule::ExplodeEvent,
                StaticLaserMother::LaserHitEventEvent, PublicShakeEvent::ShakeBack2Event);
        ShakeOn(kSuperLoad, Vureru::StartSuperIncenterEvent, PublicShakeEvent::ShakeBack3Event);
        ShakeOn(kFormTurn, SetDeathNumToAnimator::RotateFormEvent);
        Listen(Fight::StartBackgroundShakeEvent, [this] { Rumble(true); });
        Listen(Fight::EndBackgroundShakeEvent, [this] { Rumble(false); });
    }

    // Gives each event a listener of its own. The events are taken by reference, to listen to the
    // originals and not to copies; the strength is captured by value, because the parameter is
    // gone by the time an event is raised.
    void ShakeOn(Strength strength, auto&... events) {
        const auto shake = [this, strength] { Shake(strength); };
        (Listen(events, shake), ...);
    }

    // A rumble lasts from one event to another, so it uses a flag and leaves the HardShake number
    // alone.
    void Rumble(bool on) {
        if (!ShakeAnimator) return;
        ShakeAnimator->SetEnabled(on);
        ShakeAnimator->SetBool("LoopShake", on);
    }

    Vec3 StartPosition = kZero;
    Vec3 StartScale = kOne;
};

// Shakes one particular backdrop.
class PublicShakeTrack final : public Component {
public:
    Ref<ShakeTracksHitCore> shakeTracksHitCore;

    static void Describe(Schema<PublicShakeTrack>& s) {
        s.Field("shakeTracksHitCore", &PublicShakeTrack::shakeTracksHitCore).Required();
        s.Shorthand("shakeTracksHitCore");
        s.Hook("ShakeBack", &PublicShakeTrack::ShakeBack);
    }

    void ShakeBack(int strength) {
        if (shakeTracksHitCore) shakeTracksHitCore->Shake(strength);
    }
};

const Registered<ShakeTracksHitCore, PublicShakeTrack, PublicShakeEvent, TheFotrhDeath, CollapseGlow> types;

}  // namespace

void PublicShakeEvent::Describe(Schema<PublicShakeEvent>& s) {
    s.Hook("ShakeBack0", ShakeBack0Event);
    s.Hook("ShakeBack1", ShakeBack1Event);
    s.Hook("ShakeBack2", ShakeBack2Event);
    s.Hook("ShakeBack3", ShakeBack3Event);
    s.Hook("ShakeForm0", ShakeForm0Event);
    s.Hook("ShakeForm1", ShakeForm1Event);
    s.Hook("ShakeForm2", ShakeForm2Event);
}

// TotalFlashContainer answers this cue by showing its flash.
void TheFotrhDeath::Describe(Schema<TheFotrhDeath>& s) { s.Hook("The4DeathGlow", The4DeathGlowEvent); }

// BehindFirmEffectsCameraContainer shows its camera on the first cue and hides it on the second,
// so an animation that calls one has to call the other as well.
void CollapseGlow::Describe(Schema<CollapseGlow>& s) {
    s.Hook("BehindCameraEnable", BehindCameraEnableEvent);
    s.Hook("BehindCameraDisable", BehindCameraDisableEvent);
}

}  // namespace game
