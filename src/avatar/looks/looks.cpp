// The look of each ability, and the effects that the avatar leaves behind it in the world.

#include "avatar/vureru.h"
#include "core/game_manager.h"

namespace game {
namespace {

// A look that has been taken off stays in the world for this long with its emitters stopped, so
// that particles already in flight can fade before the effect is stowed.
constexpr float kLookFadeSeconds = 1;
// The flare of an Information hit outlasts the ability, and keeps its colour for this long.
constexpr float kInformationAfterglow = 0.25f;

// How long a look's trails stay dark after a jump across the field, beyond the two frames that it takes.
constexpr float kTrailRest = 0.05f;

// Sizes of NormalTailSecond, for the plain look and for its crazy state.
constexpr float kHazeSize = 3;
constexpr float kCrazyHazeSize = 1;

}  // namespace

// Everything that sets one ability's look apart, gathered on request. The clip and the events are
// references to what the avatar already holds or shares, so a Look is meant for use at once and
// not for keeping.
struct Vureru::Look {
    int number;  // the flare's "Bonuse"
    Ref<Object> effect;
    Color glow, bright, flare;
    const AudioClipSlass& clip;
    Event<Vureru&>& putOn;
    Event<Vureru&>& takenOff;
};

// Colours are read anew at each call. An empty result means that the state has no look, as with
// Death and InCore, and callers rely on this to tell an ability from an end.
std::optional<Vureru::Look> Vureru::LookOf(BonusesGlitch bonus) {
    const GameManager& hub = Hub();
    switch (bonus) {
        case BonusesGlitch::Non:
            return Look{0,
                        Normal,
                        hub.NormalColor,
                        hub.BrightNormalColor,
                        NormFlareColor,
                        ClipEnabledNormal,
                        EnabledNormalGlitchEvent,
                        DisaledNormalGlitchEvent};
        case BonusesGlitch::Electric:
            return Look{1,
                        Electric,
                        hub.ElectricColor,
                        hub.BrightElectricColor,
                        ElectroFlareColor,
                        ClipEnabledElectric,
                        EnabledElectricGlitchEvent,
                        DisaledElectricGlitchEvent};
        case BonusesGlitch::Information:
            return Look{2,
                        Information,
                        hub.InformationColor,
                        hub.BrightInformationColor,
                        SmallFlareColor,
                        ClipEnabledInformation,
                        EnabledInformationGlitchEvent,
                        DisaledInformationGlitchEvent};
        case BonusesGlitch::Fire:
            return Look{3,
                        Fire,
                        hub.FireColor,
                        hub.BrightFireColor,
                        FireFlareColor,
                        ClipEnabledFire,
                        EnabledFireGlitchEvent,
                        DisaledFireGlitchEvent};
        case BonusesGlitch::Super:
            return Look{4,
                        Super,
                        hub.SuperColor,
                        hub.BrightSuperColor,
                        SuperFlareColor,
                        ClipEnabledSuper,
                        EnabledSuperGlitchEvent,
                        DisaledSuperGlitchEvent};
        default: return {};
    }
}

// States without a look give black.
Color Vureru::BrightColorOf(BonusesGlitch bonus) {
    const auto look = LookOf(bonus);
    return look ? look->bright : kBlack;
}

void Vureru::SetStartColors() {
    if (const auto look = LookOf(BonusGlitch))
        SetColors(look->glow, BonusGlitch == BonusesGlitch::Super ? SpeedFlareColor : look->flare);
}

// The centre and the avatar's own flare change at once, the hit flare after the delay. Restarting
// the routine drops a colour still waiting from an earlier call, which would otherwise overwrite
// this one.
void Vureru::SetColors(Color glow, Color flare, float hitFlareDelay) {
    InCenterShineIn->color = InCenterShineOut->color = glow;
    lensFlare->color = flare;
    Restart(IEsetHitlensFlareColor, SetHitlensFlareColor(hitFlareDelay, flare));
}

Routine Vureru::SetHitlensFlareColor(float delay, Color color) {
    co_await Seconds(delay);
    // The flare may have gone during the wait.
    if (HitlensFlare) HitlensFlare->color = color;
}

// The old look comes off first, because putting on the new one overwrites WornLook and starts a
// clip on the source that TakeOff stops. PrevBonusGlitch is updated last, since PutOn still reads
// it: going from Information to Non, it finds Information there and holds the hit flare's colour
// for 0.25 seconds. With EffectDeactivated set, the old look still comes off but nothing replaces
// it.
void Vureru::ChangeBonus() {
    if (BonusGlitch == PrevBonusGlitch) return;
    TakeOffLook();
    if (!EffectDeactivated) ActiveteEffect();
    PrevBonusGlitch = BonusGlitch;
}

void Vureru::ActiveteEffect() {
    if (const auto look = LookOf(BonusGlitch)) return PutOn(*look);
    // Without a look, Death leads to Die and any other state to EnterCore.
    BonusGlitch == BonusesGlitch::Death ? Die() : EnterCore();
    // Built out of turn at the end of a super load, an end must not be built again.
    PrevBonusGlitch = BonusGlitch;
}

void Vureru::PutOn(const Look& look) {
    // Remembered apart from BonusGlitch, which has already moved on to the next ability by the
    // time this look is taken off.
    WornLook = BonusGlitch;
    LensFlareAnimator->SetInt("Bonuse", look.number);
    PlayClip(look.clip, *AS3);
    look.putOn.Raise(*this);
    const bool afterInformation =
        BonusGlitch == BonusesGlitch::Non && PrevBonusGlitch == BonusesGlitch::Information;
    SetColors(look.glow, look.flare, afterInformation ? kInformationAfterglow : 0);
    // While fire is worn, breakables no longer collide with the avatar and the fire trigger is
    // active in their place. TakeOff undoes both, so the two blocks have to change together.
    if (BonusGlitch == BonusesGlitch::Fire) {
        FirstFireHited = false;
        CollideWithBreakables(false);
        fireTrigger->Self().SetActive(true);
    }
    // The effect may still be fading in the world from its last use. Stowing it brings it back to
    // the avatar and cancels the pending timer, which would otherwise hide it while it is worn.
    Stow(*look.effect);
    look.effect->SetActive(true);
}

void Vureru::TakeOffLook() {
    // Emptying WornLook here makes a second call do nothing, so a look cannot be taken off twice.
    const auto worn = std::exchange(WornLook, std::nullopt);
    if (worn == BonusesGlitch::Death) {
        // Still on the pad, it stays held: where gravity pulls it, it would fall from under the finger.
        Own<Body>().SetKinematic(!IsLaunched());
        Stow(*Death);
    }
    // The plain look outlasts the winning hit by a frame.
    if (worn == BonusesGlitch::Non && BonusGlitch == BonusesGlitch::InCore) {
        // The look is passed by value because WornLook is already empty when the routine resumes.
        Start(TakeOffLater(*worn));
        return;
    }
    TakeOff(worn);
}

Routine Vureru::TakeOffLater(BonusesGlitch worn) {
    co_await FrameEnd();
    TakeOff(worn);
}

void Vureru::TakeOff(std::optional<BonusesGlitch> worn) {
    const auto look = worn ? LookOf(*worn) : std::nullopt;
    // Death and an empty WornLook both stop here, having no look to remove.
    if (!look) return;

    AS3->Stop();
    look->takenOff.Raise(*this);
    if (worn == BonusesGlitch::Fire) {
        CollideWithBreakables(true);
        fireTrigger->Self().SetActive(false);
    }
    // Detached first, so that the remaining particles fade where they are instead of moving with
    // the avatar.
    look->effect->SetParent(nullptr);
    for (Particles* emitter : look->effect->GetAllInChildren<Particles>()) emitter->Stop();
    StowLater(*look->effect, kLookFadeSeconds);
}

// Acts on the change only: the previous state is replaced at each call, and nothing more happens
// while crazy stays on or off.
void Vureru::UpdateCrazyLook() {
    const bool wasCrazy =
        std::exchange(PrevLaunchAndCrazyGlitch, LaunchAndCrazyGlitch) == LaunchAndCrazyGlitches::Crazy;
    const bool crazy = IsCrazy();
    if (crazy == wasCrazy) return;
    NormalShine->color = NormalTail->color = crazy ? CrazyColor : NormalColor;
    if (Trail* streak = NormalTail->Self().Get<Trail>()) streak->color = NormalTail->color;
    NormalTailSecond->size = crazy ? kCrazyHazeSize : kHazeSize;
    // The centre is given the colour it already has, so that only the flares change.
    SetColors(InCenterShineIn->color, crazy ? SpeedFlareColor : NormFlareColor);
    crazy ? PlayClip(ClipEnabledCrazy, *AS3) : AS3->Stop();
    (crazy ? EnabledCrazyGlitchEvent : DisaledCrazyGlitchEvent).Raise(*this);
}

// Around a jump across the field.
void Vureru::PauseCurEffect() {
    const auto look = WornLook ? LookOf(*WornLook) : std::nullopt;
    if (!look) return;
    for (Particles* emitter : look->effect->GetAllInChildren<Particles>()) emitter->Stop();
    Start(GapTrailPos(look->effect));
}

// Restarts the emitters alone; the trails come back by themselves at the end of GapTrailPos.
void Vureru::PlayCurEffect() {
    if (const auto look = WornLook ? LookOf(*WornLook) : std::nullopt)
        for (Particles* emitter : look->effect->GetAllInChildren<Particles>()) emitter->Play();
}

// Trails rest while the avatar jumps, or they would draw a streak across the field. The look is
// checked again after the waits, as it may have gone by then.
Routine Vureru::GapTrailPos(Ref<Object> look) {
    for (Trail* trail : look->GetAllInChildren<Trail>()) trail->Rest(true);
    co_await FrameEnd();
    co_await FrameEnd();
    co_await Seconds(kTrailRest);
    if (look)
        for (Trail* trail : look->GetAllInChildren<Trail>()) trail->Rest(false);
}

void Vureru::SetFlareState(FlareState state) {
    // The animator receives the enumerator's number, so the order of FlareState has to match its
    // states.
    LensFlareAnimator->SetInt("GlitchFlareState", static_cast<int>(state));
}

void Vureru::FollowSuperLoad(FlareState state) {
    if (!HasEnded()) SetFlareState(state);
}

void Vureru::ActiveHitlensFlare(bool Bright) {
    // The flare is active again before its animator gets the flag.
    LeaveBehind(HitlensFlare->Self());
    HitlensFlareAnimator->SetBool("Bright", Bright);
}

// Sparks still flying from the last flash are left to finish.
void Vureru::Flash(Particles& flash, Vec3 position, float seconds) {
    Object& effect = flash.Self();
    effect.SetParent(nullptr);
    effect.SetPosition(Flat(position));
    Replay(flash, seconds);
}

// The same, for a flash that rides with the avatar.
void Vureru::FlashAlong(Particles& flash) {
    Object& effect = flash.Self();
    effect.SetParent(&Self());
    effect.SetLocalPosition(kZero);
    Replay(flash, kHitFlashSeconds);
}

void Vureru::Replay(Particles& flash, float seconds) {
    // There is no Stow here, unlike in LeaveBehind, because switching the object off would cut
    // short the sparks in flight. The timer starts over: with flashes of 0.5 seconds at 0 and at
    // 0.3, the effect is stowed at 0.8 and not at 0.5.
    flash.Self().SetActive(true);
    flash.Play();
    StowLater(flash.Self(), seconds);
}

// Starts an effect afresh where the avatar now is, and lets it stay there.
void Vureru::LeaveBehind(Object& effect) {
    Stow(effect);
    effect.SetParent(nullptr);
    effect.SetActive(true);
}

// Hides an effect and returns it to the avatar's centre. The pending timer is stopped first, so
// that it cannot stow the effect again after it has been put back to use.
void Vureru::Stow(Object& effect) {
    Stop(IEDisableEffect[&effect]);
    effect.SetActive(false);
    effect.SetParent(&Self());
    effect.SetLocalPosition(kZero);
}

void Vureru::StowLater(Object& effect, float seconds) {
    // Timers are kept by the effect's address, one for each, so a new one replaces the old without
    // touching those of other effects.
    Restart(IEDisableEffect[&effect], DisableEffect(seconds, effect));
}

Routine Vureru::DisableEffect(float time, Ref<Object> effect) {
    co_await Seconds(time);
    if (effect) Stow(*effect);
}

// All that may be out in the world instead of under the avatar.
std::vector<Object*> Vureru::LooseEffects() const {
    return {Normal,
            Electric,
            Fire,
            Information,
            Super,
            Death,
            AdrenalineExploding,
            &HitlensFlare->Self(),
            &InCenterShineOut->Self(),
            &RegularHitShine->Self(),
            &IndestructibleHitShine->Self(),
            &ElectricHitShine->Self()};
}

}  // namespace game
