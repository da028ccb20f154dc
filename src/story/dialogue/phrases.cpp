// The life of one phrase: the old one fades, the new one is swapped in, and unless something stops the
// dialogue there, its speaker is heard and it glides into view.

#include "core/easing.h"
#include "presentation/if_present.h"
#include "story/dialogue/dialogue_interface.h"

namespace game {
namespace {

// A phrase comes in from its speaker's side: the guardian's from above.
constexpr float kEntryOffset = 0.2f;
// A share per frame, whatever the frame rate. From an offset of 0.2 the distance goes 0.2, 0.18,
// 0.162 and so on, and falls below kSettledWithin on the seventh step.
constexpr float kGlideShare = 0.1f;
constexpr float kSettledWithin = 0.1f;

constexpr float kBreath = 0.5f;
constexpr float kFadeOutHaste = 3;
constexpr float kReadableOpacity = 0.1f;

constexpr int kVoices = 3;
constexpr int kFirstGuardianVoice = 3;

void Glide(Object& phrase, Vec3 rest) { phrase.SetPosition(Lerp(phrase.Position(), rest, kGlideShare)); }

}  // namespace

// An index outside the dialogue is ignored and leaves the current phrase running. A valid one
// cancels that phrase wherever it stands.
void DialogueInterface::_ShowPhrase(int i) {
    if (InRange(Dialogue, i)) Restart(IEnumeratorShowPhrase, ShowPhrase(i));
}

Routine DialogueInterface::ShowPhrase(int i) {
    Vec3 rest = Phrase->Self().Position();
    // The height comes from PhraseYPos, not from the text, because the previous phrase may have
    // been cut off in mid-glide. Otherwise each such cut would shift the resting place.
    rest.y = PhraseYPos;
    PhraseAnimator->SetBool("EndPhrase", true);
    StartPhrase.Raise(i);
    co_await FadeOut(i);

    Phrase->text = Dialogue[i].Phrase;
    Phrase->Self().SetPosition(rest + kUp * (IsGuardians(i) ? kEntryOffset : -kEntryOffset));
    // The exchange reads the flag and sets it back to true, so events are passed over for one
    // showing only.
    if (std::exchange(bCanChecAnimation, true)) FirePhraseEvents(i);
    if (HasQuestion && QuestionPhraseNum == i && !QuestionHide) {
        bContinueDialogue = false;
        QuestionPanel->SetActive(true);
    }
    // A stop leaves the new text in place but at alpha 0: no voice is heard and EndPhrase is not
    // raised.
    if (!bContinueDialogue) co_return;

    // Alpha is forced to 0 because the speaker's colour brings its own, which would show the
    // phrase before its fade.
    Phrase->color = Speak(i).WithAlpha(0);
    EndPhrase.Raise(i);
    PhraseAnimator->SetInt("PhraseOwner", static_cast<int>(Dialogue[i].PhraseOwner));
    if (AwaitsGuardian(i)) {
        ActivateGuardianEvent.Raise();
        PhraseAnimator->SetBool("GuardianActivated", true);
        GuardianEndGlitchAnimator->SetBool("Avtivate", true);
        co_return;
    }

    if (!HasEnded()) PhraseAnimator->SetBool("StartPhrase", true);
    co_await Seconds(kBreath);
    co_await FadeIn(i, rest);
}

float DialogueInterface::FadeInShare() const {
    return Time::Delta() * PhraseAnimator->GetFloat("AlphaTextSpeed");
}

float DialogueInterface::FadeOutShare() const { return FadeInShare() * kFadeOutHaste; }

Routine DialogueInterface::FadeOut(int i) {
    // Each step closes only a share of the gap, so the loop stops within a tolerance and the exact
    // 0 is set after it.
    while (Phrase->color.a > kEaseTolerance) {
        Phrase->color.a = Lerp(Phrase->color.a, 0, FadeOutShare());
        const float glow = Phrase->color.a * StartGlowPhraseColor.a;
        // The glow is only ever lowered here. Between two guardian phrases it is already out, and
        // without this test it would be lit again. If its full alpha is 0.6 and the text is at
        // 0.5, it is held to 0.3.
        if (IsGuardians(i) && GlowPhrase->color.a > glow)
            GlowPhrase->color = StartGlowPhraseColor.WithAlpha(glow);
        co_await FrameEnd();
    }
    Phrase->color.a = 0;
}

Routine DialogueInterface::FadeIn(int i, Vec3 rest) {
    // The glow is lit only on a change from the guardian, or at the first phrase, which has no
    // predecessor to look up. Between the Vureru and the Angel it simply stays lit.
    const bool kindlesGlow = !IsGuardians(i) && (i == 0 || IsGuardians(i - 1));
    while (Phrase->color.a < 1 - kEaseTolerance) {
        Phrase->color.a = Lerp(Phrase->color.a, 1, FadeInShare());
        if (kindlesGlow)
            GlowPhrase->color = StartGlowPhraseColor.WithAlpha(Phrase->color.a * StartGlowPhraseColor.a);
        Glide(Phrase->Self(), rest);
        if (Phrase->color.a > kReadableOpacity) NextButton->SetActive(true);
        co_await FrameEnd();
    }
    Phrase->color.a = 1;
    // The glide may outlast the fade, so it is finished here.
    while (Distance(Phrase->Self().Position(), rest) > kSettledWithin) {
        Glide(Phrase->Self(), rest);
        co_await FrameEnd();
    }
}

void DialogueInterface::FirePhraseEvents(int i) {
    ChecAnimationkEvents(Dialogue[i].AnimationEvents);
    ChecAnimationkEvents(EnyPhraseEvents);
    for (const AnimationNumEvent& event : PhraseNumEvents) {
        if (event.PhraseNumEvent != i) continue;
        if (event.StopDialogue) bContinueDialogue = false;
        event.WriteTo(event.animators);
    }
    ChecAnimationkEvents(IsGuardians(i) ? GuardPhraseEvents : GlitchPhraseEvents);
}

// Returns the speaker's colour.
Color DialogueInterface::Speak(int i) {
    if (IsGuardians(i)) {
        GuardianSayEvent.Raise();
        // The awakening phrase has no voice, even if it is shown again once the guardian is awake.
        if (i != ActivateGuardian) PlayGuardianVoice();
        SetState(State::Guardian);
        return GuardianIsActivated ? GuardianActivatedColor : GuardianColor;
    }
    const bool angel = Dialogue[i].PhraseOwner == PhraseOwners::Angel;
    GlitchSayEvent.Raise();
    playSound->PlaySoundNimber(Random::Range(0, kVoices));
    SetState(angel ? State::Angel : State::Vureru);
    return angel ? AngelColor : GlitchColor;
}

// Draws until the number differs from the last one, so no voice is heard twice in a row. The
// stored index starts at 0, outside the guardian's range, so the first draw always passes. The
// loop needs at least two voices to end.
void DialogueInterface::PlayGuardianVoice() {
    const int last = PrevGuardVoiceIndex;
    while (PrevGuardVoiceIndex == last) PrevGuardVoiceIndex = kFirstGuardianVoice + Random::Range(0, kVoices);
    playSound->PlaySoundNimber(PrevGuardVoiceIndex);
}

}  // namespace game
