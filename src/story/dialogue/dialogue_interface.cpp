// A dialogue from its opening to its end, and its buttons. The life of one phrase is in phrases.cpp.

#include "story/dialogue/dialogue_interface.h"

#include "core/easing.h"
#include "core/localisation/localize_text.h"
#include "core/progress/load_save.h"
#include "presentation/if_present.h"
#include "story/dialogue/dialogue_cues.h"

namespace game {
namespace {

// The scene's animation and the bodies spell the same value differently.
constexpr std::string_view kSceneState = "DialodueInt";
constexpr std::string_view kBodyState = "DialogueInt";
constexpr int kGuardianApproached = 1;

// The share of the remaining distance covered in each frame: from 0 towards 1, the alpha goes 0.1,
// 0.19, 0.271.
constexpr float kButtonFadeShare = 0.1f;

// An ornament of a button, which fades along with it.
struct ToFadeOnskip {
    // The colour before the fade. Each frame scales this alpha rather than the current one, so the
    // fade does not compound: 0.6 at an opacity of 0.5 gives 0.3.
    Color startcolor;
    Ref<Image> image;
};

// Looks at direct children alone and passes over those without an image.
std::vector<ToFadeOnskip> OrnamentsOf(std::initializer_list<const Image*> buttons) {
    std::vector<ToFadeOnskip> ornaments;
    for (const Image* button : buttons) {
        for (const Object* child : button->Self().Children()) {
            if (Image* image = child->Get<Image>()) ornaments.push_back({image->color, image});
        }
    }
    return ornaments;
}

}  // namespace

void DialogueInterface::OnEnable() {
    Listen(GuardianEndGlitch::EndDialogueAnimationEvent, &DialogueInterface::StartDialogue);
    Listen(GuardianEndGlitch::FadeInterfaceEvent, [this] { Start(FadeInterface()); });
    Listen(GuardianEndGlitch::ShowActivateButtonEvent, [this] {
        if (HaveTitleAndActivationButton) ActivateButton->SetActive(true);
    });
    // Next returned without advancing while the guardian was awaited, so PhraseCount still names
    // the phrase to show. The flag is set first, so that the phrase is shown with the guardian
    // already active.
    Listen(GuardianActivate::GuardianActivatedEvent, [this] {
        GuardianIsActivated = true;
        _ShowPhrase(PhraseCount);
    });
    Listen(ContinueDialogue::ContinueDialogueEvent, &DialogueInterface::Resume);
    Listen(LocalizeTextAsset::LanguageChoosedEvent, &DialogueInterface::ReadLines);
}

void DialogueInterface::OnFirstFrame() {
    LoadSave::ContinueAt(Scenes::ActiveIndex());

    // Kept before the alpha is cleared on the next line, which would otherwise be lost.
    StartGlowPhraseColor = GlowPhrase->color;
    GlowPhrase->color.a = 0;
    GlowPhrase->Self().SetActive(true);
    PhraseYPos = Phrase->Self().Position().y;
    Phrase->color.a = 0;

    NextButton->SetActive(false);
    // The buttons start transparent because ShowButtons fades from whatever alpha it finds.
    ColorButtons(SkipButton->color.WithAlpha(0));
    SkipButton->Self().Parent()->SetActive(false);
    MenuButton->Self().Parent()->SetActive(false);

    if (HaveTitleAndActivationButton) DialogueTitleText->text = GetText("Title");
    ReadLines();
}

std::string DialogueInterface::GetText(std::string_view stringId) const {
    return LocalizeTextAsset::GetText("Dialogues", DialogueName, stringId);
}

// Phrases count from 0 but string ids from 1, so phrase 0 is Line1. A text set by Rewrite lasts
// until the lines are next read.
void DialogueInterface::ReadLines() {
    for (size_t i = 0; i < Dialogue.size(); ++i) Dialogue[i].Phrase = GetText(format("Line{}", i + 1));
    // Changes the text on display too, unless PhraseCount has already run past the last phrase.
    if (InRange(Dialogue, PhraseCount)) Phrase->text = Dialogue[PhraseCount].Phrase;
}

// Changes the stored line and leaves the text on display as it is. An index out of range is logged
// and ignored.
void DialogueInterface::Rewrite(int phrase, std::string text) {
    if (InRange(Dialogue, phrase))
        Dialogue[phrase].Phrase = std::move(text);
    else
        Log("The dialogue {} has no phrase {}", DialogueName, phrase);
}

void DialogueInterface::Activate() {
    ChecAnimationkEvents(ActivateEvents);
    ActivationButtonEvent.Raise();
    SetIntOnAll(BodyAnimation, "GuardianState", kGuardianApproached);
    SetState(State::Opening);
    if (!HaveTitleAndActivationButton) return;
    DialogueTitle->SetBool("FadeTitle", true);
    ActivateButton->SetActive(true);  // it is for the opening animation to put away
}

void DialogueInterface::StartDialogue() {
    NextButton->SetActive(true);
    SkipButton->Self().Parent()->SetActive(true);
    MenuButton->Self().Parent()->SetActive(true);
    // Nothing stops a fade-in still under way: a second one makes haste beside it.
    IEnumeratorShowButtons = Start(ShowButtons());
    _ShowPhrase(PhraseCount);
}

// The button is hidden first, so a second press cannot skip a phrase. With three phrases, moving
// on from index 2 gives 3, which is out of range and ends the dialogue.
void DialogueInterface::Next() {
    NextButton->SetActive(false);
    if (AwaitsGuardian(PhraseCount)) return;
    if (InRange(Dialogue, ++PhraseCount))
        _ShowPhrase(PhraseCount);
    else
        Skip();
}

// May run twice. If the dialogue is stopped, for instance by EndEvents, the first run sets bSkip
// and shows the last phrase, and Resume then calls it again to finish.
void DialogueInterface::Skip() {
    ChecAnimationkEvents(EndEvents);
    if (!bContinueDialogue) {
        bSkip = true;
        return _ShowPhrase(static_cast<int>(Dialogue.size()) - 1);
    }
    // Unlike a phrase, the end writes itself again even once the dialogue has ended.
    PhraseAnimator->SetBool("EndPhrase", true);
    GuardianEndGlitchAnimator->SetInt(kSceneState, static_cast<int>(State::Ended));
    SetIntOnAll(BodyAnimation, kBodyState, static_cast<int>(State::Ended));
    EndDialogueEvent.Raise();
}

void DialogueInterface::Resume() {
    bContinueDialogue = true;
    // Turns the animation events off, so that the event which stopped the dialogue does not stop
    // it again when the phrase or the ending is repeated.
    bCanChecAnimation = false;
    if (bSkip)
        Skip();
    else
        _ShowPhrase(PhraseCount);
}

// The scene animator's integer is the record of the state; no separate field is read.
bool DialogueInterface::HasEnded() const {
    return GuardianEndGlitchAnimator->GetInt(kSceneState) == static_cast<int>(State::Ended);
}

// Once the dialogue has ended the state is not overwritten, and just the phrase is told to end.
// Opening goes to the scene's animator but not to the bodies.
void DialogueInterface::SetState(State state) {
    if (HasEnded()) return PhraseAnimator->SetBool("EndPhrase", true);
    GuardianEndGlitchAnimator->SetInt(kSceneState, static_cast<int>(state));
    if (state != State::Opening) SetIntOnAll(BodyAnimation, kBodyState, static_cast<int>(state));
}

void DialogueInterface::AnimationEvent::WriteTo(const std::vector<Ref<Animator>>& machines) const {
    for (Animator* machine : machines) {
        if (!machine) continue;
        for (const SetInt_& entry : SetInts) machine->SetInt(entry.IntName, entry.IntValue);
        for (const SetBool_& entry : SetBools) machine->SetBool(entry.BoolName, entry.BoolValue);
    }
}

void DialogueInterface::ChecAnimationkEvents(const AnimationEvent& event) {
    // An event with nothing to write is dropped whole, including its StopDialogue.
    if (!bCanChecAnimation || (event.SetInts.empty() && event.SetBools.empty())) return;
    if (event.StopDialogue) {
        bContinueDialogue = false;
        LogLine("StopDialogueEvent2");
    }
    event.WriteTo(EventAnimation);
}

// Both buttons get one colour, which is why the fades read SkipButton alone.
void DialogueInterface::ColorButtons(Color color) { SkipButton->color = MenuButton->color = color; }

// From wherever the buttons stand in each frame, so that a fade-in beside another hastens it.
Routine DialogueInterface::ShowButtons() {
    const Color target = SkipButton->color.WithAlpha(1);
    // A proportional step does not reach its target exactly, so the loop ends within a tolerance.
    // Two fades side by side leave 0.81 of the distance after a frame instead of 0.9.
    while (SkipButton->color.a < 1 - kEaseTolerance) {
        ColorButtons(Lerp(SkipButton->color, target, kButtonFadeShare));
        co_await FrameEnd();
    }
}

Routine DialogueInterface::FadeInterface() {
    NextButton->SetActive(false);
    // Both routines have to stop first, or they would go on raising the alphas that the loop below
    // lowers.
    Stop(IEnumeratorShowPhrase);
    Stop(IEnumeratorShowButtons);

    // Collected before the loop, while the ornaments still have their full colours.
    const std::vector<ToFadeOnskip> ornaments = OrnamentsOf({MenuButton, SkipButton});
    while (SkipButton->color.a > kEaseTolerance || Phrase->color.a > kEaseTolerance) {
        const float opacity = Lerp(SkipButton->color.a, 0, kButtonFadeShare);
        ColorButtons(SkipButton->color.WithAlpha(opacity));
        for (const auto& [start, image] : ornaments) {
            // Tested in each frame, since an image may go away while the routine is suspended.
            if (image) image->color = start.WithAlpha(start.a * opacity);
        }
        Phrase->color.a = Lerp(Phrase->color.a, 0, FadeOutShare());
        co_await FrameEnd();
    }
}

}  // namespace game
