// What a scene may say about its dialogue, and what it must.

#include "core/localisation/localize_text.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

// The nested types below are parts of a dialogue's data with a Describe of their own, so the
// component alone is listed.
const Registered<DialogueInterface> types;

}  // namespace

void DialogueInterface::SetInt_::Describe(Schema<SetInt_>& s) {
    // The name says which animator parameter to write, so an entry without one would have no
    // target. The value may be left at its default.
    s.Field("IntName", &SetInt_::IntName).Required();
    s.Field("IntValue", &SetInt_::IntValue);
}

void DialogueInterface::SetBool_::Describe(Schema<SetBool_>& s) {
    s.Field("BoolName", &SetBool_::BoolName).Required();
    s.Field("BoolValue", &SetBool_::BoolValue);
}

void DialogueInterface::AnimationEvent::Describe(Schema<AnimationEvent>& s) {
    // Takes effect just when the event also sets at least one integer or bool, because
    // ChecAnimationkEvents returns early on an event with neither.
    s.Field("StopDialogue", &AnimationEvent::StopDialogue);
    s.Field("SetInts", &AnimationEvent::SetInts);
    s.Field("SetBools", &AnimationEvent::SetBools);
}

void DialogueInterface::AnimationNumEvent::Describe(Schema<AnimationNumEvent>& s) {
    s.Inherit<AnimationEvent>();
    s.Field("animators", &AnimationNumEvent::animators);
    s.Field("PhraseNumEvent", &AnimationNumEvent::PhraseNumEvent);
}

void DialogueInterface::Phrases::Describe(Schema<Phrases>& s) {
    s.Field("PhraseOwner", &Phrases::PhraseOwner);
    // Replaced by the localised line in the first frame and at each change of language, so a text
    // given in the scene does not last.
    s.Field("Phrase", &Phrases::Phrase);
    s.Field("AnimationEvents", &Phrases::AnimationEvents);
    // The owner is enough to write a phrase, as its text comes from the localisation.
    s.Shorthand("PhraseOwner");
}

void DialogueInterface::Describe(Schema<DialogueInterface>& s) {
    using Self = DialogueInterface;
    // Selects this dialogue's texts within Dialogues, both when they are read and when they are
    // verified.
    s.Field("DialogueName", &Self::DialogueName).Required();
    s.Field("Dialogue", &Self::Dialogue).Required();

    // The title fields are not marked required because they matter just when this flag is on;
    // Validate makes that check.
    s.Field("HaveTitleAndActivationButton", &Self::HaveTitleAndActivationButton);
    s.Field("DialogueTitle", &Self::DialogueTitle);
    s.Field("DialogueTitleText", &Self::DialogueTitleText);
    s.Field("ActivateButton", &Self::ActivateButton);
    s.Field("NextButton", &Self::NextButton).Required();
    s.Field("MenuButton", &Self::MenuButton).Required();
    s.Field("SkipButton", &Self::SkipButton).Required();

    s.Field("Phrase", &Self::Phrase).Required();
    s.Field("GlowPhrase", &Self::GlowPhrase).Required();
    s.Field("PhraseAnimator", &Self::PhraseAnimator).Required();
    s.Field("GuardianColor", &Self::GuardianColor);
    s.Field("GuardianActivatedColor", &Self::GuardianActivatedColor);
    s.Field("GlitchColor", &Self::GlitchColor);
    s.Field("AngelColor", &Self::AngelColor);
    s.Field("playSound", &Self::playSound).Required();

    s.Field("GuardianEndGlitchAnimator", &Self::GuardianEndGlitchAnimator).Required();
    s.Field("BodyAnimation", &Self::BodyAnimation);
    s.Field("EventAnimation", &Self::EventAnimation);
    s.Field("ActivateEvents", &Self::ActivateEvents);
    s.Field("GuardPhraseEvents", &Self::GuardPhraseEvents);
    s.Field("GlitchPhraseEvents", &Self::GlitchPhraseEvents);
    s.Field("EnyPhraseEvents", &Self::EnyPhraseEvents);
    s.Field("PhraseNumEvents", &Self::PhraseNumEvents);
    s.Field("EndEvents", &Self::EndEvents);

    s.Field("ActivateGuardian", &Self::ActivateGuardian);
    s.Field("HasQuestion", &Self::HasQuestion);
    s.Field("QuestionPhraseNum", &Self::QuestionPhraseNum);
    s.Field("QuestionPanel", &Self::QuestionPanel);

    s.Hook("Activate", &Self::Activate);
    s.Hook("Next", &Self::Next);
    s.Hook("Skip", &Self::Skip);
    s.Hook("SetQuestionHide", &Self::SetQuestionHide);
}

// Covers the rules that depend on more than one field. It uses MenuButton and SkipButton without a
// test, so it relies on the required fields being filled.
void DialogueInterface::Validate() {
    if (HasQuestion && !QuestionPanel) Reject("a question needs a QuestionPanel");
    // OnFirstFrame hides the buttons through their parents and StartDialogue shows them the same
    // way, neither testing for null.
    if (!MenuButton->Self().Parent() || !SkipButton->Self().Parent())
        Reject("the skip and menu buttons each need a parent to be shown by");
    if (HaveTitleAndActivationButton) {
        if (!DialogueTitle || !DialogueTitleText || !ActivateButton)
            Reject("give a title and an ActivateButton, or turn HaveTitleAndActivationButton off");
        VerifyText("Title");
    }
    // Ids count from 1, as in ReadLines: three phrases need Line1, Line2 and Line3. A change to
    // the numbering has to be made in both places.
    for (size_t line = 1; line <= Dialogue.size(); ++line) VerifyText(format("Line{}", line));
}

// Uses the same table, name and id as GetText, so what is verified is what will be read.
void DialogueInterface::VerifyText(std::string_view stringId) const {
    LocalizeTextAsset::Verify("Dialogues", DialogueName, stringId);
}

}  // namespace game
