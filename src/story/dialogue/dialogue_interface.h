#pragma once

// Plays a dialogue: one phrase at a time in a single text, each faded out, swapped and faded in, in its
// speaker's colour. It steers the scene through animation parameters and events, and never leaves the scene
// itself. It may wait at one phrase for the guardian to awaken, and at any for ContinueDialogue.
// Phrases are indexed from 0; their texts are Dialogues/<DialogueName>/Line1 and onward.

#include "core/game.h"
#include "presentation/sound/play_sound.h"

namespace game {

inline void SetIntOnAll(const std::vector<Ref<Animator>>& animators, std::string_view name, int value) {
    for (Animator* animator : animators) {
        if (animator) animator->SetInt(name, value);
    }
}

class DialogueInterface final : public Component {
public:
    enum class PhraseOwners { Guardian, Vureru, Angel };
    friend constexpr auto NamesOf(PhraseOwners) { return "Guardian Vureru Angel"; }

    struct SetInt_ {
        std::string IntName;
        int IntValue = 0;

        static void Describe(Schema<SetInt_>& s);
    };

    struct SetBool_ {
        std::string BoolName;
        bool BoolValue = false;

        static void Describe(Schema<SetBool_>& s);
    };

    // Parameters for the EventAnimation machines. Without any, even its stop counts for nothing.
    struct AnimationEvent {
        bool StopDialogue = false;
        std::vector<SetInt_> SetInts;
        std::vector<SetBool_> SetBools;

        static void Describe(Schema<AnimationEvent>& s);
        void WriteTo(const std::vector<Ref<Animator>>& machines) const;
    };

    // The same at one phrase, for machines of its own. Its stop always counts.
    struct AnimationNumEvent : AnimationEvent {
        std::vector<Ref<Animator>> animators;
        int PhraseNumEvent = 0;

        static void Describe(Schema<AnimationNumEvent>& s);
    };

    struct Phrases {
        PhraseOwners PhraseOwner = PhraseOwners::Guardian;
        std::string Phrase;
        AnimationEvent AnimationEvents;

        static void Describe(Schema<Phrases>& s);
    };

    static inline Event<> ActivationButtonEvent;
    static inline Event<> ActivateGuardianEvent;
    static inline Event<> GlitchSayEvent;  // the Vureru or the Angel is about to speak
    static inline Event<> GuardianSayEvent;
    static inline Event<> EndDialogueEvent;
    static inline Event<int> StartPhrase;  // the old phrase begins to make way for this one
    static inline Event<int> EndPhrase;    // this one has been swapped in

    std::string DialogueName;
    std::vector<Phrases> Dialogue;

    static void Describe(Schema<DialogueInterface>& s);

    void Activate();
    void Next();
    void Skip();
    void SetQuestionHide() { QuestionHide = true; }

    // One of this dialogue's own texts.
    std::string GetText(std::string_view stringId) const;
    // For a Validate: a check of the data refuses a missing one.
    void VerifyText(std::string_view stringId) const;
    // Holds until the language changes.
    void Rewrite(int phrase, std::string text);

private:
    enum class State { Opening, Guardian, Vureru, Angel, Ended };

    void Validate() override;
    void OnEnable() override;
    // Its phrases and fades are its own: switched off, it holds everything where it stands.
    void OnDisable() override { StopRoutines(); }
    void OnFirstFrame() override;

    void ReadLines();
    void StartDialogue();
    void Resume();
    bool HasEnded() const;
    bool AwaitsGuardian(int i) const { return i == ActivateGuardian && !GuardianIsActivated; }
    bool IsGuardians(int i) const { return Dialogue[i].PhraseOwner == PhraseOwners::Guardian; }
    void SetState(State state);
    void ChecAnimationkEvents(const AnimationEvent& event);
    void ColorButtons(Color color);
    Routine ShowButtons();
    Routine FadeInterface();

    // phrases.cpp
    void _ShowPhrase(int i);
    Routine ShowPhrase(int i);
    Routine FadeOut(int i);
    Routine FadeIn(int i, Vec3 rest);
    void FirePhraseEvents(int i);
    Color Speak(int i);
    void PlayGuardianVoice();
    float FadeInShare() const;
    float FadeOutShare() const;

    bool HaveTitleAndActivationButton = true;
    Ref<Animator> DialogueTitle;
    Ref<Text> DialogueTitleText;
    Ref<Object> ActivateButton, NextButton;
    Ref<Image> MenuButton, SkipButton;

    Ref<Text> Phrase;
    Ref<Image> GlowPhrase;  // lit while the Vureru or the Angel speaks
    Ref<Animator> PhraseAnimator;
    Color GuardianColor, GuardianActivatedColor, GlitchColor, AngelColor;
    Ref<PlaySound> playSound;  // 0 to 2 for the Vureru and the Angel, 3 to 5 for the guardian

    Ref<Animator> GuardianEndGlitchAnimator;
    std::vector<Ref<Animator>> BodyAnimation, EventAnimation;
    AnimationEvent ActivateEvents, GuardPhraseEvents, GlitchPhraseEvents, EnyPhraseEvents, EndEvents;
    std::vector<AnimationNumEvent> PhraseNumEvents;

    int ActivateGuardian = -1;
    bool HasQuestion = false;
    int QuestionPhraseNum = 0;
    Ref<Object> QuestionPanel;

    int PhraseCount = 0;  // past the end after the last Next
    int PrevGuardVoiceIndex = 0;
    float PhraseYPos = 0;
    Color StartGlowPhraseColor;
    bool GuardianIsActivated = false;
    bool QuestionHide = false;
    bool bSkip = false;
    bool bContinueDialogue = true;
    bool bCanChecAnimation = true;  // false while a resumed phrase passes the events that stopped it
    RoutineHandle IEnumeratorShowPhrase, IEnumeratorShowButtons;
};

}  // namespace game
