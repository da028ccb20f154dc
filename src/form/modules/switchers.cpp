// The switch, what works it, and the modules that follow every switch of the level.

#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "edges/static_laser_mother.h"
#include "form/modules/trick_modules.h"
#include "presentation/sound/play_sound.h"
#include "services/report_achievement.h"

namespace game {
namespace {

constexpr float kSwitchLock = 0.5f;
constexpr float kSoundLock = 0.2f;
constexpr float kLeastPitchDrift = 0.01f, kMostPitchDrift = 0.05f;
constexpr int kSwitchesForAchievement = 100;

Routine Lock(float seconds) { co_await Seconds(seconds); }

void CountSwitch() {
    // The count is kept in the saved data, so it runs on across levels and sessions.
    const int count = LoadSave::LoadInt(Keys::kSwitchCount) + 1;
    LoadSave::SaveInt(Keys::kSwitchCount, count);
    // Testing for equality reports once, when the saved count goes from 99 to 100, and not again
    // at 101.
    if (count == kSwitchesForAchievement) ReportAchievement::Report("Changing the configuration");
}

// Shows one object of its list at a time.
class SwintchingModule final : public SwitchFollower {
public:
    static void Describe(Schema<SwintchingModule>& s) { s.Inherit<SwitchFollower>(); }

private:
    void Become(Object& shown) override {
        for (Object* module : Modules) {
            // Objects are compared by address, so an object listed twice is still shown when
            // either entry is chosen.
            if (module) module->SetActive(module == &shown);
        }
    }
};

// Takes on the kind and the mesh of one template after another.
class ChangingModule final : public SwitchFollower {
public:
    static void Describe(Schema<ChangingModule>& s) { s.Inherit<SwitchFollower>(); }

private:
    // Puts on the first template at once, so the module does not keep its own layer, tag and mesh
    // until the first switch.
    void OnFirstFrame() override { Select(0); }

    void Become(Object& pattern) override {
        // The layer and tag change even when a renderer is lacking on either side; only the mesh
        // needs both.
        Self().SetLayer(pattern.Layer());
        Self().SetTag(pattern.Tag());
        auto* own = Self().Get<MeshRenderer>();
        const auto* other = pattern.Get<MeshRenderer>();
        if (own && other) own->mesh = other->mesh;
    }
};

// Works switches at random, silently, until the level is won.
class RandActivateButton final : public Component {
public:
    float MinDelay = 0, MaxDelay = 0;
    std::vector<Ref<SwitcherModuleScript>> Switchers;

    static void Describe(Schema<RandActivateButton>& s) {
        s.Field("MinDelay", &RandActivateButton::MinDelay);
        s.Field("MaxDelay", &RandActivateButton::MaxDelay);
        s.Field("Switchers", &RandActivateButton::Switchers);
    }

private:
    void OnEnable() override {
        // Leaves before the routine starts, so RandSwitch never has to pick from an empty list.
        if (Switchers.empty()) return Log("{} has no switches to work", Self().Path());
        // Winning only stops the routine. The component stays enabled, and enabling it anew starts
        // the routine again.
        Listen(GameManager::WinEvent, &RandActivateButton::OnDisable);
        Restart(IERandSwitch, RandSwitch());
    }
    void OnDisable() override { Stop(IERandSwitch); }

    Routine RandSwitch() {
        while (true) {
            co_await Seconds(Random::Range(MinDelay, MaxDelay));
            // A null entry merely wastes this round. A switch that is locked or not interactible
            // ignores the call by itself.
            if (SwitcherModuleScript* switcher = Random::Pick(Switchers)) switcher->Switch(false);
        }
    }

    RoutineHandle IERandSwitch;
};

// Lets an animation reset a switch and hold it dead until its second state.
class AnimationScriptForScientistLevel final : public AnimatorDriver {
public:
    Ref<SwitcherModuleScript> switcherModuleScript;

    static void Describe(Schema<AnimationScriptForScientistLevel>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("switcherModuleScript", &AnimationScriptForScientistLevel::switcherModuleScript).Required();
        s.Hook("StartState", &AnimationScriptForScientistLevel::StartState);
        s.Hook("SecondState", &AnimationScriptForScientistLevel::SecondState);
    }

    void StartState() {
        animator->SetInt(kAnimNum, 0);
        switcherModuleScript->SetInteractible(false);
        // Reset does not look at Interactible, so it works although the switch has just been made
        // dead.
        switcherModuleScript->Reset();
    }
    void SecondState() { switcherModuleScript->SetInteractible(true); }
};

const Registered<SwitcherModuleScript, SwintchingModule, ChangingModule, RandActivateButton,
                 AnimationScriptForScientistLevel>
    types;

}  // namespace

void SwitchFollower::Describe(Schema<SwitchFollower>& s) {
    s.Field("Modules", &SwitchFollower::Modules);
    s.Shorthand("Modules");
}

void SwitchFollower::OnEnable() {
    // Every switch in the level raises this event, so followers advance whichever one was struck.
    Listen(SwitcherModuleScript::SwitchEvent, [this] { Select(current + 1); });
    Listen(GameManager::LoseEvent, [this] { Select(0); });
}

void SwitchFollower::Select(size_t index) {
    if (Modules.empty()) return;
    // The index wraps: with three modules, the step after 2 is 3, which becomes 0. The position
    // moves on even if that entry is null, and the follower then keeps its former look for one
    // switch.
    current = index % Modules.size();
    if (Modules[current]) Become(*Modules[current]);
}

void SwitcherModuleScript::Describe(Schema<SwitcherModuleScript>& s) {
    s.Inherit<FlashingModule>();
    s.Field("Animators", &SwitcherModuleScript::Animators);
    s.Field("StaticLasers", &SwitcherModuleScript::StaticLasers);
    s.Field("RandomSwitch", &SwitcherModuleScript::RandomSwitch);
    s.Field("CanTouch", &SwitcherModuleScript::CanTouch);
    s.Field("Interactible", &SwitcherModuleScript::Interactible);
    s.Field("SecondMesh", &SwitcherModuleScript::SecondMesh);
    s.Field("ActiveSecondMeshOnStart", &SwitcherModuleScript::ActiveSecondMeshOnStart);
    s.Field("FlashWithOther", &SwitcherModuleScript::FlashWithOther);
    s.Field("playSound", &SwitcherModuleScript::playSound).Required();
    s.Field("audioSource", &SwitcherModuleScript::audioSource).Required();
    s.Field("SoundsNumber", &SwitcherModuleScript::SoundsNumber);
    s.Hook("Switch", &SwitcherModuleScript::Switch);
    s.Hook("SetInteractible", &SwitcherModuleScript::SetInteractible);
    s.Hook("Reset", &SwitcherModuleScript::Reset);
    s.Hook("A", [](SwitcherModuleScript&, int) {});
}

void SwitcherModuleScript::OnEnable() {
    // Hiding may have cut a fade or a sound lock short, so the glow and CanPlaySound are put back
    // to rest here.
    Unlight();
    CanPlaySound = true;
    Listen(GameManager::LoseEvent, &SwitcherModuleScript::Rewind);
    Listen(SwitchedByEvent, [this](SwitcherModuleScript& sender) {
        // The sender has already toggled its own mesh in Blink. Answering its own event would
        // toggle it back.
        if (!FlashWithOther || &sender == this) return;
        ToggleSecondMesh();
        Start(Fade());
    });
}

void SwitcherModuleScript::OnFirstFrame() {
    if (SecondMesh) SecondMesh->SetActive(ActiveSecondMeshOnStart);
}

void SwitcherModuleScript::OnContact(const Contact& contact) {
    if (IsAvatarLike(contact)) Switch(true);
}

void SwitcherModuleScript::OnPress() {
    if (CanTouch) Switch(true);
}

void SwitcherModuleScript::Switch(bool playsound) {
    // A dead or locked switch ignores the call entirely: no sound, no count and no event.
    if (!Interactible || IEDelay.IsRunning()) return;
    // The lock is taken before anything is set off, so a laser or listener that leads back here
    // within half a second is turned away.
    Restart(IEDelay, Lock(kSwitchLock));
    if (CanPlaySound) {
        if (playsound) playSound->PlaySoundNimber(Random::Range(0, SoundsNumber));
        // Started for silent switching too. If the source is not playing, it ends at once.
        Start(PlaySoundCD());
    }
    for (StaticLaserMother* laser : StaticLasers) {
        if (laser) laser->Activate();
    }
    for (Animator* animator : Animators) {
        if (animator) Advance(*animator);
    }
    Blink();
    CountSwitch();
    // Announced last, so that listeners find the lasers, animators and second mesh already
    // changed.
    Announce();
}

void SwitcherModuleScript::Reset() {
    Announce();
    // This compares the mesh with its starting state, so it has to come before Rewind, which
    // restores that state. A switch already at its start does not flash.
    if (SecondMesh && SecondMesh->IsOwnActive() != ActiveSecondMeshOnStart) Flash();
    Rewind();
}

void SwitcherModuleScript::Announce() {
    // Other switches need the sender to leave themselves out; followers need only know that a
    // switch happened.
    SwitchedByEvent.Raise(*this);
    SwitchEvent.Raise();
}

void SwitcherModuleScript::Blink() {
    ToggleSecondMesh();
    Flash();
}

void SwitcherModuleScript::ToggleSecondMesh() {
    if (SecondMesh) SecondMesh->SetActive(!SecondMesh->IsOwnActive());
}

// Also the answer to a loss, where it works without flash or announcement.
void SwitcherModuleScript::Rewind() {
    for (Animator* animator : Animators) {
        if (animator) animator->SetInt(kAnimNum, 0);
    }
    if (SecondMesh) SecondMesh->SetActive(ActiveSecondMeshOnStart);
}

void SwitcherModuleScript::Advance(Animator& animator) const {
    const int state = animator.GetInt(kAnimNum);
    const int count = animator.GetInt(kMaxAnimNum);
    if (!RandomSwitch) {
        // With a count of 3 the states go 0, 1, 2 and back to 0. A count of 0 or 1 always gives 0.
        animator.SetInt(kAnimNum, state + 1 < count ? state + 1 : 0);
    } else if (count >= 2) {
        int next = state;
        while (next == state) next = Random::Range(0, count);
        animator.SetInt(kAnimNum, next);
    }
}

// Bends the pitch a little, so that no two switches sound quite alike.
Routine SwitcherModuleScript::PlaySoundCD() {
    const float drift = Random::Range(kLeastPitchDrift, kMostPitchDrift);
    const float direction = Random::Range(0, 2) == 0 ? 1 : -1;
    for (float heard = 0; audioSource->IsPlaying(); heard += Time::Delta()) {
        // No new sound may start for the first 0.2 seconds of this one: at 0.1 seconds heard the
        // flag is false, at 0.25 it is true.
        CanPlaySound = heard >= kSoundLock;
        // The drift is per second, so 0.04 over half a second shifts the pitch by 0.02, whatever
        // the frame rate.
        audioSource->pitch += drift * direction * Time::Delta();
        co_await FrameEnd();
    }
    // Frees the sound when the clip was shorter than the lock, or was not playing at all.
    CanPlaySound = true;
}

}  // namespace game
