/*
 * Runs the scenes that show off an ability, step by step as their animation calls the hooks named
 * in each Describe. The avatar is made active and thrown upward, the ability is fired through
 * InterfaceCanvas, and SlowDown starts SlowToCrawl, which shrinks the global time scale and
 * reports a pitch and volume at each step. Two templates supply the slow-down hook for four
 * abilities, one damping the form's rotators and the other starting an animator.
 * InfoAbilityCombination does not derive from Demonstration and shares just Throw and SlowToCrawl
 * with it.
 */
#include "avatar/vureru.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/time/time_scale.h"
#include "edges/screen_edges.h"
#include "form/rotators.h"
#include "interface/interface_canvas.h"
#include "presentation/if_present.h"
#include "story/demonstrations/ability_combination.h"
#include "story/smooth_start.h"

namespace game {
namespace {

// About 34.5 ms, so a steady 30 frames per second, at 33.3 ms each, falls just within it.
constexpr float kSlowestFrame = 1.0f / 29;
constexpr float kSlowDownDelay = 0.4f;
// From a scale of 1, 90 steps bring it to about 0.0099, the first value not above kCrawlBelow. The
// scale then drops straight to kCrawl.
constexpr float kSlowDownPerStep = 0.95f;
constexpr float kCrawlBelow = 0.01f;
constexpr float kCrawl = 0.003f;

// Upward, and somewhat to either side.
void Throw(Body& avatar, GameManager& hub) {
    // Normalising before scaling gives the same speed at whatever angle is drawn. The upward part
    // is 1, so the vector cannot be zero and leans at most 45 degrees from the vertical.
    avatar.SetVelocity(Normalized(Vec3(Random::Range(-1.0f, 1.0f), 1, 0)) * hub.GlitchSpeed);
    hub.GameState = GameManager::GameStates::Run;
}

// Takes the callback by value, because the routine goes on after the call that started it has
// returned. A scale already at or below kCrawlBelow skips the loop and is set to kCrawl.
Routine SlowToCrawl(std::function<void()> eachStep = {}) {
    co_await Seconds(kSlowDownDelay);
    for (; Time::Scale() > kCrawlBelow; co_await NextStep()) {
        SetTimeScale(Time::Scale() * kSlowDownPerStep);
        // Called after the new scale is set, so the callback reads the lowered value. The last
        // jump to kCrawl is not reported.
        if (eachStep) eachStep();
    }
    SetTimeScale(kCrawl);
}

// As time slows, a swipe turns the form less too.
template <class Shown>
class DampingDemonstration : public Demonstration {
public:
    // A static of the template, so each ability has an event of its own and a listener must name
    // the demonstration it means.
    static inline SoundEvent SetGlitchAudioSoursePitchEvent;

    std::vector<Ref<Rotator3DForm>> Rot3DForms;
    std::vector<Ref<Rotator2DForm>> Rot2DForms;

    // Shown is still incomplete while this base is instantiated, so its kHook and kAbility can be
    // read inside a function body like this one, but not in the declarations of the class.
    static void Describe(Schema<Shown>& s) {
        s.template Inherit<Demonstration>();
        s.Field("Rot3DForms", &Shown::Rot3DForms);
        s.Field("Rot2DForms", &Shown::Rot2DForms);
        s.Hook("SlowDown_", &Shown::SlowDown_);
        s.Hook(Shown::kHook, Shown::kAbility);
    }

    // The factors are multiplied in place and not put back here: 5 becomes 0.5, and a second call
    // would make it 0.05.
    void SlowDown_() {
        constexpr float kDamping = 0.1f;
        // Starts a routine and returns, so the damping below takes hold at once, before
        // kSlowDownDelay has passed.
        SlowDown(SetGlitchAudioSoursePitchEvent);
        for (Rotator3DForm* rotator : Rot3DForms) {
            if (!rotator) continue;
            rotator->AngleKoefficient *= kDamping;
            rotator->HfactorInput *= kDamping;
            rotator->VfactorInput *= kDamping;
        }
        for (Rotator2DForm* rotator : Rot2DForms) {
            if (!rotator) continue;
            rotator->AngleKoefficient *= kDamping;
            rotator->AppleTVFactor *= kDamping;
        }
    }
};

// As time slows, an animation of the scene's own starts.
template <class Shown>
class AnimatingDemonstration : public Demonstration {
public:
    static inline SoundEvent SetGlitchAudioSoursePitchEvent;

    Ref<Animator> FormSens;

    static void Describe(Schema<Shown>& s) {
        s.template Inherit<Demonstration>();
        s.Field("FormSens", &Shown::FormSens);
        s.Hook("SlowDown_", &Shown::SlowDown_);
        s.Hook(Shown::kHook, Shown::kAbility);
    }

    void SlowDown_() {
        SlowDown(SetGlitchAudioSoursePitchEvent);
        // FormSens is not a required field, so a scene may leave it out. If present it starts with
        // the call, ahead of the delayed slow-down.
        EnableIfPresent(FormSens);
    }
};

struct Info_AbilityCrazy final : DampingDemonstration<Info_AbilityCrazy> {
    static constexpr auto kHook = "CrazyGlitch";
    static constexpr auto kAbility = &InterfaceCanvas::OnCrazyBonuse;
};

struct Info_AbilityCalvo final : DampingDemonstration<Info_AbilityCalvo> {
    static constexpr auto kHook = "CalvoGlitch";
    static constexpr auto kAbility = &InterfaceCanvas::OnSuperBonuse;
};

// The hook name does not settle the ability: ElectroGlitch fires OnFireBonuse here, but
// OnElectricBonuse in Info_AbilityCombination.
struct Info_AbilityFire final : AnimatingDemonstration<Info_AbilityFire> {
    static constexpr auto kHook = "ElectroGlitch";
    static constexpr auto kAbility = &InterfaceCanvas::OnFireBonuse;
};

struct Info_AbilitySmall final : AnimatingDemonstration<Info_AbilitySmall> {
    static constexpr auto kHook = "SmallGlitch";
    static constexpr auto kAbility = &InterfaceCanvas::OnInformationBonuse;
};

// A plainer showing of electric clones, which fades its own way out in.
class InfoAbilityCombination final : public Component {
public:
    Ref<InterfaceCanvas> IC;
    Ref<GameManager> GM;
    Ref<Object> NextModuleButton;
    Ref<Image> NextModuleButtonImage;
    Ref<Text> NextModuleButtonText;
    Ref<Sprite> Shadow;

    static void Describe(Schema<InfoAbilityCombination>& s) {
        using Self = InfoAbilityCombination;
        s.Field("IC", &Self::IC).Required();
        s.Field("GM", &Self::GM).Required();
        s.Field("NextModuleButton", &Self::NextModuleButton).Required();
        s.Field("NextModuleButtonImage", &Self::NextModuleButtonImage).Required();
        s.Field("NextModuleButtonText", &Self::NextModuleButtonText).Required();
        s.Field("Shadow", &Self::Shadow).Required();
        s.Hook("StartGlitch", &Self::StartGlitch);
        s.Hook("ElectricBonuse", &InterfaceCanvas::OnElectricBonuse);
        s.Hook("CloneGlitchBonuse", &InterfaceCanvas::OnCloneGlitchBonuse);
        s.Hook("InCenter", &Self::InCenter);
    }

    void StartGlitch() {
        const Object* avatar = GM->OriginalGlitch();
        // Without an avatar, or a body on it, nothing is thrown and the game state does not change
        // to Run.
        if (Body* body = avatar ? avatar->Get<Body>() : nullptr) Throw(*body, *GM);
    }

    // One routine in strict order: the button appears once time is at its crawl, and the points
    // are written after the fade.
    Routine InCenter() {
        IC->OnInCenter();
        co_await SlowToCrawl();
        co_await ShowButton();
        // Puts back the total read in the first frame, so points saved during the demonstration do
        // not count.
        LoadSave::SaveInt(Keys::kPoints, points);
    }

private:
    // Counted per frame rather than per second, as time is at its crawl when the fade runs.
    static constexpr Pace kFadePace = Pace::PerFrame(0.07f);
    static constexpr float kFadeTolerance = 0.05f;

    void OnFirstFrame() override { points = LoadSave::LoadInt(Keys::kPoints); }

    Routine ShowButton() {
        Shadow->Self().SetActive(true);
        NextModuleButton->SetActive(true);
        // The shadow's own alpha is captured before fade(0) overwrites it, and opacity scales it:
        // 0.6 at an opacity of 0.5 gives 0.3.
        const auto fade = [this, shadow = Shadow->color.a](float opacity) {
            NextModuleButtonImage->color.a = NextModuleButtonText->color.a = opacity;
            Shadow->color.a = shadow * opacity;
        };
        fade(0);
        co_await EaseWith(0.0f, 1, kFadePace, fade, Ends::Within(kFadeTolerance).FromFrameEnd().AfterStep());
        // The shadow stays where the fade left it.
        NextModuleButtonImage->color.a = NextModuleButtonText->color.a = 1;
    }

    int points = 0;
};

// Info_AbilityCombination and InfoAbilityCombination are two unrelated types, told apart by the
// underscore alone.
const Registered<Info_AbilityCrazy, Info_AbilityCalvo, Info_AbilityFire, Info_AbilitySmall,
                 Info_AbilityCombination, InfoAbilityCombination>
    types;

}  // namespace

void Demonstration::Describe(Schema<Demonstration>& s) {
    using Self = Demonstration;
    s.Field("animator", &Self::animator).Required();
    s.Field("interfaceCanvas", &Self::interfaceCanvas).Required();
    s.Field("gameManager", &Self::gameManager).Required();
    s.Field("glitchRigidbody", &Self::glitchRigidbody).Required();
    s.Field("glitch", &Self::glitch).Required();
    s.Field("screenEdges", &Self::screenEdges).Required();
    s.Field("NextButton", &Self::NextButton).Required();
    s.Field("ReplayButton", &Self::ReplayButton).Required();
    s.Field("glitchASMinPitch", &Self::glitchASMinPitch);
    s.Field("glitchASMinVolume", &Self::glitchASMinVolume);

    s.Hook("ActivateGlitch", &Self::ActivateGlitch);
    s.Hook("StartGlitch", &Self::StartGlitch);
    s.Hook("HideEdges", [](Self& self) { self.screenEdges->FadeEdgesFlag = true; });
    s.Hook("ShowEdges", [](Self& self) { self.screenEdges->FadeEdgesFlag = false; });
    s.Hook("CloneGlitch", &InterfaceCanvas::OnCloneGlitchBonuse);
    // InCenter is virtual, so this hook reaches the override in Info_AbilityCombination as well.
    s.Hook("InCenter", &Self::InCenter);
    s.Hook("ActivateNextButton", [](Self& self) { ShowAll({self.NextButton, self.ReplayButton}); });
}

// Holds back the animation, and with it the hooks it calls, until AwaitSmoothFrame has finished.
Routine Demonstration::Begin() {
    co_await AwaitSmoothFrame(kSlowestFrame);
    animator->SetBool("Start", true);
}

// StartGlitch does not make the avatar active, so where the scene keeps it inactive this hook has
// to come first.
void Demonstration::ActivateGlitch() {
    if (glitchRigidbody) glitchRigidbody->Self().SetActive(true);
}

void Demonstration::StartGlitch() {
    if (!glitch || !glitchRigidbody) return;
    glitch->LaunchAndCrazyGlitch = Vureru::LaunchAndCrazyGlitches::Lounched;
    Throw(*glitchRigidbody, *gameManager);
    screenEdges->bShowElements = false;
}

void Demonstration::InCenter() { interfaceCanvas->OnInCenter(); }

// The event is captured by reference and used for as long as the routine runs, so it must outlive
// this call; the callers pass statics. With the default minimums, a scale of 0.5 gives a pitch of
// 0.75 and a volume of 0.5.
void Demonstration::SlowDown(SoundEvent& sounds) {
    Start(SlowToCrawl([this, &sounds] {
        sounds.Raise(Lerp(glitchASMinPitch, 1, Time::Scale()), Lerp(glitchASMinVolume, 1, Time::Scale()));
    }));
}

void Info_AbilityCombination::Describe(Schema<Info_AbilityCombination>& s) {
    s.Inherit<Demonstration>();
    s.Field("FormSens", &Info_AbilityCombination::FormSens);
    s.Hook("ElectroGlitch", &InterfaceCanvas::OnElectricBonuse);
}

// The base call passes the hit on to the interface first. This class has no SlowDown_ hook, so the
// slow-down hangs on this one.
void Info_AbilityCombination::InCenter() {
    Demonstration::InCenter();
    SlowDown(SetGlitchAudioSoursePitchEvent);
    EnableIfPresent(FormSens);
}

}  // namespace game
