// A ring fight's controls and counters: the in-centre button with its meter, and the player's lives.

#include "bossfight/ring/controls.h"

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/ring_avatar.h"
#include "core/easing.h"
#include "core/vibration.h"

namespace game {
namespace {

using Hub = BossFightManager;

// A tap shoots. Core hits fill the meter, and once it is full a held press loads the super shot.
class BF_InCenterObject final : public AnimatorDriver {
public:
    // The meter's picture, which trails Filled: LerpBerserkPoint eases it towards the real value.
    Ref<Image> InnerCircl;
    Ref<Animator> InnerCirclAnimator;
    Ref<PlaySound> playSound;
    int PointsToActiveBerserk = 100;
    // 1 or more is a full meter. Deaths leave it alone.
    float Filled = 0;

    static void Describe(Schema<BF_InCenterObject>& s) {
        using C = BF_InCenterObject;
        AnimatorDriver::Describe(s);
        s.Field("InnerCircl", &C::InnerCircl).Required();
        s.Field("InnerCirclAnimator", &C::InnerCirclAnimator).Required();
        s.Field("playSound", &C::playSound).Required();
        s.Field("PointsToActiveBerserk", &C::PointsToActiveBerserk);
        s.Field("Filled", &C::Filled);
        s.Hook("InCenterButtonDown", &C::InCenterButtonDown);
        s.Hook("InCenterButtonPressed", &C::InCenterButtonPressed);
        s.Hook("InCenterButtonExit", &C::InCenterButtonExit);
    }

    void InCenterButtonDown() {
        bInCenterPressed = true;
        // Short of a full meter the press is only remembered, and its release will be an ordinary
        // shot. With a full one the hold is timed as well.
        if (!IsFull()) return;
        bBerserk = false;
        Restart(IEWaitClickBerserk, WaitClickBerserk());
    }

    // The release.
    void InCenterButtonPressed() {
        // A release counts only if the press began on this button and has not already ended by
        // leaving it.
        if (!EndPress()) return;
        Set("Pressed", true);
        // A release before the super shot has loaded is an ordinary shot, even with a full meter,
        // and leaves the meter as it was. Only a loaded shot goes on to empty it.
        if (!std::exchange(bBerserk, false)) return Hub::GlitchStartHitEvent.Raise();
        Filled = 0;
        LerpBerserkPoint();
        Hub::EndLoadSuperInCenterEvent.Raise();
    }

    void InCenterButtonExit() {
        // Sliding off ends the press in either case, so the release that follows does nothing. An
        // unloaded press is dropped without a shot; a loaded one is called off and Filled is kept,
        // so the player can load again at once.
        if (!EndPress() || !std::exchange(bBerserk, false)) return;
        Set("Pressed", true);
        Hub::ExitLoadSuperInCenterEvent.Raise();
    }

    void AddBerserkPoint() {
        if (!IsFull()) {
            // With PointsToActiveBerserk at 4 each hit adds 0.25 and the fourth fills the meter. A
            // full meter takes no more points, so the event is raised once per filling.
            Filled += 1 / static_cast<float>(PointsToActiveBerserk);
            if (IsFull()) Hub::AvailableSuperInCenterEvent.Raise();
        }
        LerpBerserkPoint();
    }

private:
    static constexpr int kMeterFullSound = 0;
    static constexpr float kHoldSeconds = 0.5f, kPulseSeconds = 0.5f;
    static constexpr float kMeterPace = 5;

    void OnEnable() override {
        // Only ordinary hits feed the meter; the parts of a super strike arrive as
        // CorePseudoHitedEvent, which is not listened to here. The last hit raises WinEvent from
        // within CoreHitedEvent, so that hit may still arrive here after the win, and bWin keeps
        // it out.
        Listen(Hub::CoreHitedEvent, [this] {
            if (!bWin) AddBerserkPoint();
        });
        Listen(Hub::WinEvent, [this] {
            bWin = true;
            Self().SetActive(false);
        });
        // Hiding has reset the meter's look, but not the meter.
        LerpBerserkPoint();
    }

    // Hiding the button in the middle of a hold must end the timer, or the shot would load and the
    // phone pulse with no button to release.
    void OnDisable() override { Stop(IEWaitClickBerserk); }

    bool IsFull() const { return Filled >= 1; }

    // False if no press had begun on the button.
    bool EndPress() {
        // Ends the wait if the shot is still loading, and the vibration if it has loaded.
        Stop(IEWaitClickBerserk);
        return std::exchange(bInCenterPressed, false);
    }

    Routine WaitClickBerserk() {
        co_await Seconds(kHoldSeconds);
        bBerserk = true;
        Hub::StartLoadSuperInCenterEvent.Raise();
        // The loop has no end of its own: it pulses every half second until EndPress, a new press
        // or OnDisable stops the routine.
        for (;;) {
            Vibrate(Impact::Light);
            co_await Seconds(kPulseSeconds);
        }
    }

    void LerpBerserkPoint() {
        InnerCirclAnimator->SetBool("Redy", IsFull());
        // Judged by the picture, not by Filled, so this has to come before the easing starts. The
        // sound is also heard when the button is shown again with a full meter whose look was
        // reset.
        if (IsFull() && InnerCircl->Fill() < 1) playSound->PlaySoundNimber(kMeterFullSound);
        // Filled can pass 1, as when 0.9 gains 0.25 and becomes 1.15, while the picture stops at
        // 1.
        Restart(IELerpfillAmount,
                Ease(InnerCircl, &Image::Fill, &Image::SetFill, Clamp01(Filled), kMeterPace));
    }

    bool bInCenterPressed = false;
    bool bBerserk = false;  // the super shot is loaded
    bool bWin = false;
    RoutineHandle IEWaitClickBerserk, IELerpfillAmount;
};

// The button is there only while the player has lives.
class BF_InCenterObjectContainer final : public Component {
public:
    Ref<Object> InCenterObject;

    static void Describe(Schema<BF_InCenterObjectContainer>& s) {
        s.Field("InCenterObject", &BF_InCenterObjectContainer::InCenterObject).Required();
    }

private:
    void OnEnable() override {
        // The button is switched from outside, so it can be brought back while it is itself
        // inactive.
        Listen(Hub::ShowGlitchLifesEvent, [this] { InCenterObject->SetActive(true); });
        Listen(Hub::GlitchDiedEvent, [this] { InCenterObject->SetActive(false); });
    }
};

// Counts and shows the player's lives, and reports the death when none is left.
class BF_GlitchLifes final : public Component {
public:
    int num = 5;
    Ref<Widget> HorizontalPos;
    float HorizontalOffset = 45;
    std::vector<Ref<Animator>> LifeAnimators;

    static void Describe(Schema<BF_GlitchLifes>& s) {
        s.Field("num", &BF_GlitchLifes::num);
        s.Field("HorizontalPos", &BF_GlitchLifes::HorizontalPos).Required();
        s.Field("HorizontalOffset", &BF_GlitchLifes::HorizontalOffset);
        s.Field("LifeAnimators", &BF_GlitchLifes::LifeAnimators).Required();
    }

private:
    struct Lives {
        int numLeft = 0;
    };
    static int& Left() { return Shared<Lives>().numLeft; }

    void OnEnable() override {
        Listen(Hub::ShowGlitchLifesEvent, [this] { SetActiveAndUpdateLifes(num); });
        Listen(Hub::GlitchHitedEvent, [this] { SetActiveAndUpdateLifes(Left() - 1); });
        Listen(Hub::WinEvent, &BF_GlitchLifes::HideLifes);
        // The icons stay hidden until ShowGlitchLifesEvent opens an attempt, which also refills
        // the count to num.
        HideLifes();
    }

    void SetActiveAndUpdateLifes(int left) {
        Left() = left;
        if (left <= 0) {
            // The death goes through the hub's method, not the bare event, so that the attempt is
            // closed too. With num at 5 this is reached on the fifth hit.
            Hub::Instance->GlitchDied();
            return HideLifes();
        }
        // The row moves left by one offset for each life after the first: 5 lives at 45 put it at
        // -180. Its height is kept.
        HorizontalPos->SetAt({-HorizontalOffset * static_cast<float>(num - 1), HorizontalPos->At().y});
        for (int i = 0; i < std::ssize(LifeAnimators); ++i) {
            // num decides which icons exist and left which are lit: with num 5 and left 3, icons 0
            // to 4 are shown and 0 to 2 enabled.
            LifeAnimators[i]->Self().SetActive(i < num);
            LifeAnimators[i]->SetBool("enable", i < left);
        }
    }

    void HideLifes() {
        for (Animator* life : LifeAnimators) life->Self().SetActive(false);
    }
};

// Lit while the super shot is available.
class BF_PointsCirvle final : public CuedAnimator {
    void OnEnable() override {
        // Neither starting a load nor calling it off is listened to, so the light follows the
        // availability of the shot, not the press.
        SetOn(Hub::AvailableSuperInCenterEvent, "On", true);
        SetOn(BF_Glitch::ShowSuperInCenterEvent, "On", false);
    }
};

// Shows and hides a list of objects together, as BF_CoreLifis and the clips switch the interface
// on and off.
class BF_Interface final : public Component {
public:
    std::vector<Ref<Object>> OnOffObjects;

    static void Describe(Schema<BF_Interface>& s) { s.Field("OnOffObjects", &BF_Interface::OnOffObjects); }

private:
    void OnEnable() override {
        Listen(Hub::InterfaceOnEvent, [this] { ShowAll(OnOffObjects, true); });
        Listen(Hub::InterfaceOffEvent, [this] { ShowAll(OnOffObjects, false); });
    }
};

const Registered<BF_InCenterObject, BF_InCenterObjectContainer, BF_GlitchLifes, BF_PointsCirvle, BF_Interface,
                 CheckInteractibleButton>
    types;

}  // namespace

void CheckInteractibleButton::Describe(Schema<CheckInteractibleButton>& s) {
    AnimatorDriver::Describe(s);
    s.Field("button", &CheckInteractibleButton::button).Required();
    s.Field("AnimBoolName", &CheckInteractibleButton::AnimBoolName).Required();
}

void CheckInteractibleButton::OnEnable() {
    Listen(Hub::WinEvent, [this] {
        // OnFrame writes the same flag every frame, so without bWin it would light the button
        // again while the object is still active.
        bWin = true;
        Set(AnimBoolName, false);
    });
}

}  // namespace game
