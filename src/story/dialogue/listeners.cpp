// The parts of a dialogue scene that follow who is speaking. They decide nothing about the story.

#include "core/animator_driver.h"
#include "core/easing.h"
#include "story/dialogue/dialogue_cues.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

// Keeps something at rest while the guardian speaks, and after the end.
class GkitchGuardSayAnimatorSwitcher final : public AnimatorDriver {
    void OnEnable() override {
        Listen(DialogueInterface::GuardianSayEvent, [this] { Switch(true); });
        Listen(DialogueInterface::EndDialogueEvent, [this] { Switch(true); });
        Listen(DialogueInterface::GlitchSayEvent, [this] { Switch(false); });
        // When the awakening phrase is the guardian's, ShowPhrase raises GuardianSayEvent and then
        // this event with no wait between them. Disable therefore goes true and straight back to
        // false, so the awakening ends with the animation free.
        Listen(DialogueInterface::ActivateGuardianEvent, [this] { Switch(false); });
    }

    void Switch(bool disable) {
        Freeze();
        Run();
        Set("Disable", disable);
    }
};

// Runs an animation from the guardian's first word, and holds it through the awakening.
class GuardsayActivAnimator final : public AnimatorDriver {
    void OnEnable() override {
        Listen(DialogueInterface::GuardianSayEvent, [this] { Run(); });
        // At a guardian's awakening phrase the say event comes first and runs the animation, then
        // this one freezes it in the same pass. The next GuardianSayEvent sets it going again.
        Listen(DialogueInterface::ActivateGuardianEvent, [this] { Freeze(); });
    }
};

// Shows its own object whenever the guardian speaks.
class GuardSaySelfActivate final : public Component {
    void OnLoad() override {
        // The subscription is made on load and lasts until destruction, because the object has to
        // hear the event while it is switched off.
        ListenUntilDestroyed(DialogueInterface::GuardianSayEvent, [this] { Self().SetActive(true); });
    }
};

// Two routes lead to one parameter: the dialogue's say events, and the hooks that a scene can call
// by name. The latest call wins. Neither the awakening nor the end of the dialogue is listened
// for, so the light then keeps whatever state the last speaker or hook gave it.
class DialogueAnimatorGuardianLightControl final : public AnimatorDriver {
public:
    static void Describe(Schema<DialogueAnimatorGuardianLightControl>& s) {
        AnimatorDriver::Describe(s);
        s.Hook("LightOn", &DialogueAnimatorGuardianLightControl::LightOn);
        s.Hook("LightOff", &DialogueAnimatorGuardianLightControl::LightOff);
    }

    void LightOn() { Set("LightOn", true); }
    void LightOff() { Set("LightOn", false); }

private:
    void OnEnable() override {
        Listen(DialogueInterface::GuardianSayEvent, &DialogueAnimatorGuardianLightControl::LightOn);
        Listen(DialogueInterface::GlitchSayEvent, &DialogueAnimatorGuardianLightControl::LightOff);
    }
};

// Tells a body what to do next as one of its states is left.
class SetDialogueInt final : public StateBehaviour {
public:
    int DialogueInt = 0;

    static void Describe(Schema<SetDialogueInt>& s) {
        s.Field("DialogueInt", &SetDialogueInt::DialogueInt);
        s.Shorthand("DialogueInt");
    }

private:
    void OnExit(Animator& animator) override { animator.SetInt("DialogueInt", DialogueInt); }
};

// Carries its object out of sight for as long as the talk lasts.
class GlitchDialogue final : public Component {
    // A distance per frame, not per second, since Push does not scale it by the frame time: 6000
    // units a second at 60 frames, 3000 at 30.
    static constexpr Vec3 kPushPerFrame{100, 0, 0};

    void OnEnable() override {
        Listen(GuardianEndGlitch::EndDialogueAnimationEvent, [this] { Start(Push()); });
        Listen(GuardianEndGlitch::FadeInterfaceEvent, [this] { Mowe = false; });
    }

    // The loop raises Mowe itself as it starts, so a FadeInterfaceEvent counts only if it comes
    // after the push has begun. It is noticed at the check after the next frame end, and the
    // object stays where it has been carried.
    Routine Push() {
        for (Mowe = true; Mowe; co_await FrameEnd()) Self().Move(kPushPerFrame);
    }

    bool Mowe = false;
};

// Lights the guardian from behind while it speaks: with one glow before its awakening, and another after.
class AdditionaliGlow final : public Component {
public:
    bool FadeAfterStart = true;
    Ref<Sprite> MainGlow, SecondaryGlow;

    static void Describe(Schema<AdditionaliGlow>& s) {
        s.Field("FadeAfterStart", &AdditionaliGlow::FadeAfterStart);
        s.Field("MainGlow", &AdditionaliGlow::MainGlow).Required();
        s.Field("SecondaryGlow", &AdditionaliGlow::SecondaryGlow).Required();
    }

private:
    static constexpr float kAwakeningDelay = 2;
    static constexpr float kFadeRate = 5;

    void OnEnable() override {
        // Only the alpha is faded here. Unlike PutOut, this leaves the object switched on, so a
        // later SetAlpha carries on from the alpha it finds instead of starting from clear.
        Listen(GuardianEndGlitch::EndDialogueAnimationEvent, [this] {
            if (FadeAfterStart) Restart(IEnumeratorSetAlpha, SetAlpha(0, MainGlow, 0));
        });
        // A guardian's say event from the same phrase has just begun to light MainGlow. Restart
        // drops that fade, and SecondaryGlow takes over after two seconds. Activated is set for
        // good, so every later say event picks SecondaryGlow.
        Listen(DialogueInterface::ActivateGuardianEvent, [this] {
            Activated = true;
            MainGlow->Self().SetActive(false);
            Restart(IEnumeratorSetAlpha, SetAlpha(kAwakeningDelay, SecondaryGlow, 1));
        });
        Listen(DialogueInterface::GuardianSayEvent,
               [this] { Restart(IEnumeratorSetAlpha, SetAlpha(0, Glow(), 1)); });
        Listen(DialogueInterface::GlitchSayEvent, [this] { Restart(IEnumeratorSetAlpha, PutOut(Glow())); });
    }

    // Asked as each event arrives, so a fade keeps the glow it was started with even if the
    // awakening comes while it runs.
    Ref<Sprite> Glow() const { return Activated ? SecondaryGlow : MainGlow; }

    // The glow is passed by value because the routine outlives the call that starts it. One handle
    // holds the fades of both glows, so a new fade always replaces the one before it.
    static Routine SetAlpha(float delay, Ref<Sprite> glow, float alpha) {
        co_await Seconds(delay);
        // A glow that was switched off is cleared before it is shown, or it would appear for a
        // moment at the alpha it last had. One that is already on keeps its alpha, so an
        // interrupted fade turns round without a jump.
        if (!glow->Self().IsOwnActive()) {
            glow->color.a = 0;
            glow->Self().SetActive(true);
        }
        co_await FadeTo(glow, alpha, kFadeRate, Ends::Within(kEaseTolerance));
    }

    // The object is switched off only when the fade has run to its end. If a Restart cuts it
    // short, the object stays on for the next fade to pick up. For a glow that is already off,
    // SetAlpha first switches it on at alpha 0, and it goes off again afterwards.
    static Routine PutOut(Ref<Sprite> glow) {
        co_await SetAlpha(0, glow, 0);
        glow->Self().SetActive(false);
    }

    bool Activated = false;
    RoutineHandle IEnumeratorSetAlpha;
};

// Gives a hint and its character one look the first time that they are shown, and another ever after.
class SetAnimNumAfterFirstPlay final : public AnimatorDriver {
public:
    Ref<Animator> character;
    Ref<Widget> StartZoneTutorial;

    static void Describe(Schema<SetAnimNumAfterFirstPlay>& s) {
        AnimatorDriver::Describe(s);
        s.Field("character", &SetAnimNumAfterFirstPlay::character).Required();
        s.Field("StartZoneTutorial", &SetAnimNumAfterFirstPlay::StartZoneTutorial).Required();
    }

private:
    // Indexed by Num, so Num may only be 0 or 1: the first entry serves the first showing, the
    // second all later ones.
    static constexpr std::array kOffsets{Rect{{257.79f, 0}, {0, -230.2f}}, Rect{{0, 0}, {0, -167.5f}}};

    void OnEnable() override {
        Set(kAnimNum, Num);
        Start(TellCharacter());
        StartZoneTutorial->SetOffsets(kOffsets[Num].min, kOffsets[Num].max);
    }

    // The first showing counts as over once it is switched off, so the next OnEnable reads 1. The
    // number lives in this component alone and is not saved: a newly created one starts from 0
    // again.
    void OnDisable() override { Num = 1; }

    // The character may be switched on later than the hint, so its parameter is held back until it
    // is active. The reference is tested again after the wait, since the character may have gone
    // in the meantime.
    Routine TellCharacter() {
        while (character && !character->Self().IsActive()) co_await NextFrame();
        if (character) character->SetInt(kAnimNum, Num);
    }

    int Num = 0;
};

// Shows a piece of old writing for the length of one phrase.
class oracle_ancient_text_Container final : public Component {
public:
    int ancient_phrase_num = 0;
    Ref<Animator> ancient_phrase_animator;

    static void Describe(Schema<oracle_ancient_text_Container>& s) {
        s.Field("ancient_phrase_num", &oracle_ancient_text_Container::ancient_phrase_num);
        s.Field("ancient_phrase_animator", &oracle_ancient_text_Container::ancient_phrase_animator)
            .Required();
    }

private:
    // With ancient_phrase_num at 2, the writing appears when phrase 2 has been swapped in and ends
    // as phrase 3 begins to replace it. The last phrase has no successor to announce, so
    // EndDialogueEvent closes the writing there.
    void OnEnable() override {
        Listen(DialogueInterface::EndPhrase, [this](int phrase) {
            if (phrase == ancient_phrase_num) ancient_phrase_animator->Self().SetActive(true);
        });
        Listen(DialogueInterface::StartPhrase, [this](int phrase) {
            if (phrase == ancient_phrase_num + 1) End();
        });
        Listen(DialogueInterface::EndDialogueEvent, &oracle_ancient_text_Container::End);
    }

    void End() { ancient_phrase_animator->SetBool("End", true); }
};

const Registered<GkitchGuardSayAnimatorSwitcher, GuardsayActivAnimator, GuardSaySelfActivate,
                 DialogueAnimatorGuardianLightControl, SetDialogueInt, GlitchDialogue, AdditionaliGlow,
                 SetAnimNumAfterFirstPlay, oracle_ancient_text_Container>
    types;

}  // namespace
}  // namespace game
