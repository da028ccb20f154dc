// How a swipe fight begins, and what comes to life when it has.

#include "bossfight/swipe/battle.h"

#include "avatar/input_manager.h"
#include "bossfight/swipe/boss_core.h"
#include "bossfight/swipe/swipe_avatar.h"
#include "core/easing.h"

namespace game {
namespace {

// Says how to play, and fades at the first touch.
class BossFightTip final : public Component {
public:
    // Lets BossFigftStartAnimation hide its part of the tip at the same touch.
    static inline Event<> TouchEvent;

    Ref<Graphic> Finger, Attack;

    static void Describe(Schema<BossFightTip>& s) {
        s.Field("Finger", &BossFightTip::Finger).Required();
        s.Field("Attack", &BossFightTip::Attack).Required();
    }

private:
    static constexpr float kPace = 2;

    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] {
            // The flag is never reset, so later touches do nothing, even if the tip is shown
            // again.
            if (std::exchange(Faded, true)) return;
            TouchEvent.Raise();
            Start(Fade());
        });
    }

    // Runs both fades side by side: the finger's as a routine of its own, the other awaited here.
    // The loop then waits for the finger in case it takes longer.
    Routine Fade() {
        Start(FadeTo(Finger, 0, kPace));
        co_await FadeTo(Attack, 0, kPace);
        while (Finger->color.a > 0) co_await FrameEnd();
        // Must wait for both fades, since switching the object off would cut short one still
        // running.
        Self().SetActive(false);
    }

    bool Faded = false;
};

// Does something to each of its targets, each at its own time after the battle's start.
template <class Target>
class AfterStartBattle : public Component {
public:
    struct Entry {
        Ref<Target> target;
        // Seconds from the start of the battle, not from the previous entry.
        float Delay = 1;

        static void Describe(Schema<Entry>& s) {
            // The key in the data depends on the target: "Animator" for machines and "GO" for
            // objects.
            s.Field(std::is_same_v<Target, Animator> ? "Animator" : "GO", &Entry::target).Required();
            s.Field("Delay", &Entry::Delay);
        }
    };

protected:
    // Protected, so that each derived class can register the list under a field name of its own.
    std::vector<Entry> entries;

private:
    void OnEnable() override {
        Listen(BossFigftStartAnimation::StartBattleEvent, [this] {
            // Each entry gets its own routine, so the delays run at the same time: entries with 1
            // and 3 wake after one and three seconds, not after one and four.
            for (const Entry& entry : entries) Start(WakeLater(entry));
        });
    }

    // The entry is taken by value. A reference would point into the list while the routine sleeps,
    // and would dangle if the list changed.
    Routine WakeLater(Entry entry) {
        co_await Seconds(entry.Delay);
        Wake(entry.target.Get());
    }

    // The type that Get returns picks the overload, so machines are enabled and objects are
    // switched on. Neither needs the target to be present.
    static void Wake(Animator* animator) { EnableIfPresent(animator); }
    static void Wake(Object* object) { ShowIfPresent(object); }
};

class ActivateAnimatorAfterStartFightEvent final : public AfterStartBattle<Animator> {
public:
    static void Describe(Schema<ActivateAnimatorAfterStartFightEvent>& s) {
        s.Field("AnimatoraActivate", &ActivateAnimatorAfterStartFightEvent::entries);
    }
};

class ActivateObjectsAfterStartBAttleEvent final : public AfterStartBattle<Object> {
public:
    static void Describe(Schema<ActivateObjectsAfterStartBAttleEvent>& s) {
        s.Field("ObjToActive", &ActivateObjectsAfterStartBAttleEvent::entries);
    }
};

// Motes along the orbit for as long as the battle lasts.
class ParticlesGlitchTrajectory final : public Component {
public:
    Ref<Particles> particleSystem;

    static void Describe(Schema<ParticlesGlitchTrajectory>& s) {
        s.Field("particleSystem", &ParticlesGlitchTrajectory::particleSystem).Required();
    }

private:
    static constexpr float kDelay = 1;

    void OnEnable() override {
        // The motes follow the start of the battle by kDelay, one second.
        Listen(BossFigftStartAnimation::StartBattleEvent, [this] { Start(PlayLater()); });
        Listen(BossFightCore::WinBossEvent, [this] { particleSystem->Stop(); });
    }

    Routine PlayLater() {
        co_await Seconds(kDelay);
        particleSystem->Play();
    }
};

// Guides that answer a finger on the screen.
class ChangeAlphaTap final : public Component {
public:
    struct SVGObject {
        Ref<Renderer> SVGrenderer;
        // The opacity to reach and the speed of getting there, first without a finger on the
        // screen and then with one.
        float NoTapAlpha = 0, NoTapSpeed = 0;
        float TapAlpha = 0, TapSpeed = 0;
        // Each guide keeps its own handle, so restarting its fade leaves the others running.
        RoutineHandle IE;

        static void Describe(Schema<SVGObject>& s) {
            s.Field("SVGrenderer", &SVGObject::SVGrenderer).Required();
            s.Field("NoTapAlpha", &SVGObject::NoTapAlpha);
            s.Field("NoTapSpeed", &SVGObject::NoTapSpeed);
            s.Field("TapAlpha", &SVGObject::TapAlpha);
            s.Field("TapSpeed", &SVGObject::TapSpeed);
        }
    };

    std::vector<SVGObject> SVGObjects;

    static void Describe(Schema<ChangeAlphaTap>& s) { s.Field("SVGObjects", &ChangeAlphaTap::SVGObjects); }

private:
    void OnEnable() override {
        Listen(InputManager::InputBeganEvent, [this] { Fade(true); });
        Listen(InputManager::InputEndedEvent, [this] { Fade(false); });
        // The avatar's death counts as a lifted finger, so the guides return to their untouched
        // look even if the finger is still down.
        Listen(Glitch_GlitchBossFight::GlitchDiedEvent, [this] { Fade(false); });
    }

    void Fade(bool touched) {
        // By reference, because Restart stores the new routine in the entry's handle. With a copy
        // the next touch couldn't end the fade now running.
        for (SVGObject& guide : SVGObjects) {
            // Each fade stops short of its opacity.
            constexpr Ends kShort = Ends::Within(kEaseTolerance);
            // A quick tap turns the fade round from wherever the opacity has got to, since the old
            // fade is ended first.
            Restart(guide.IE, touched
                                  ? FadeTo(guide.SVGrenderer, guide.TapAlpha, guide.TapSpeed, kShort)
                                  : FadeTo(guide.SVGrenderer, guide.NoTapAlpha, guide.NoTapSpeed, kShort));
        }
    }
};

const Registered<BossFigftStartAnimation, BossFightTip, ActivateAnimatorAfterStartFightEvent,
                 ActivateObjectsAfterStartBAttleEvent, ParticlesGlitchTrajectory, ChangeAlphaTap>
    types;

}  // namespace

void BossFigftStartAnimation::Describe(Schema<BossFigftStartAnimation>& s) {
    AnimatorDriver::Describe(s);
    s.Field("Animations", &BossFigftStartAnimation::Animations);
    // The opening clip calls this hook, so the length of the clip decides when the battle begins.
    s.Hook("StartBattle", &BossFigftStartAnimation::StartBattle);
    s.Hook("DisableAnimator", &BossFigftStartAnimation::Freeze);
}

void BossFigftStartAnimation::OnEnable() {
    // Ties the tip's first touch to the machine's "HideTip".
    SetOn(BossFightTip::TouchEvent, "HideTip");
    Listen(BossFightCore::WinBossEvent, [this] {
        // The bool is written before the machine runs again, since the DisableAnimator hook may
        // have frozen it. It then wakes with the win already known.
        Set("WinBattle", true);
        Run();
        // The other machines in the list are switched on at the win; entries left empty are
        // skipped.
        for (Animator* other : Animations) EnableIfPresent(other);
    });
}

// The event is what sets the rest of the fight going: attackers begin to drift, the guardian's
// body runs, the delayed entries start their waits and the motes follow.
void BossFigftStartAnimation::StartBattle() {
    Set("StartBattle", true);
    StartBattleEvent.Raise();
}

}  // namespace game
