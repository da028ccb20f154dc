/*
 * Keeps the boss's lives, shows them on a bar, and turns hits into phases and the win. The bar is
 * a clip whose normalised time is the share of lives left: hits freeze it and seek it down. When a
 * death calls for a refill, ResetLife lets the clip play on to its end, where FullLifesEvent
 * restores the count and opens the next attempt. Between those two steps bAfterReplay is set and
 * hits are ignored.
 */
#include "bossfight/ring/core_lives.h"

#include "bossfight/ring/boss_fight_manager.h"
#include "bossfight/ring/clip_seek.h"
#include "core/death_hooks.h"
#include "core/progress/upgrade_manager.h"
#include "interface/level/death_panel.h"
#include "presentation/sound/play_sound.h"

namespace game {
namespace {

using Hub = BossFightManager;
using Controls = publicBFInterfaceOnOffEvents;

constexpr int kWinSound = 0;
constexpr float kBarPace = 5;

// Brings the bar in, and makes its frame jump at each hit.
class BF_CoreLifisContainer final : public Component {
public:
    int PhaseShowLifes = 0;
    Ref<Object> CoreLifis;
    Ref<Animator> animator;

    static void Describe(Schema<BF_CoreLifisContainer>& s) {
        s.Field("PhaseShowLifes", &BF_CoreLifisContainer::PhaseShowLifes);
        s.Field("CoreLifis", &BF_CoreLifisContainer::CoreLifis).Required();
        s.Field("animator", &BF_CoreLifisContainer::animator).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::StartPhaseEvent, [this](int phase) {
            if (phase == PhaseShowLifes) CoreLifis->SetActive(true);
        });
        Listen(Hub::CoreHitedEvent, [this] {
            // Seeking to 0 starts the jump afresh even if the last one is still playing. The parts
            // of a super strike do not trigger it.
            animator->SetEnabled(true);
            animator->Seek(0);
        });
    }
};

const Registered<BF_CoreLifis, BF_CoreLifisContainer, publicBFInterfaceOnOffEvents> types;

}  // namespace

void publicBFInterfaceOnOffEvents::Describe(Schema<publicBFInterfaceOnOffEvents>& s) {
    s.Hook("OnBFInterface", &OnBFInterface);
    s.Hook("OffBFInterface", &OffBFInterface);
}

void publicBFInterfaceOnOffEvents::OnBFInterface() { Hub::InterfaceOnEvent.Raise(); }
void publicBFInterfaceOnOffEvents::OffBFInterface() { Hub::InterfaceOffEvent.Raise(); }

void BF_CoreLifis::Phase::Describe(Schema<Phase>& s) {
    s.Field("NormalizeLifesThreshold", &Phase::NormalizeLifesThreshold);
    s.Field("PhaseNumber", &Phase::PhaseNumber);
}

void BF_CoreLifis::Describe(Schema<BF_CoreLifis>& s) {
    s.Field("IgnoreFirstFullLifesEvent", &BF_CoreLifis::IgnoreFirstFullLifesEvent);
    s.Field("TotalCoreLifes", &BF_CoreLifis::TotalCoreLifes);
    s.Field("CurCoreLifes", &BF_CoreLifis::CurCoreLifes);
    s.Field("animator", &BF_CoreLifis::animator).Required();
    s.Field("playSound", &BF_CoreLifis::playSound).Required();
    s.Field("Phases", &BF_CoreLifis::Phases);
    s.Hook("CoreHited", &BF_CoreLifis::CoreHited);
    s.Hook("FullLifesEvent", &BF_CoreLifis::FullLifesEvent);
    s.Hook("FinalTutorialEvents", &BF_CoreLifis::FinalTutorialEvents);
    s.Hook("ResetLife", &BF_CoreLifis::ResetLife);
}

void BF_CoreLifis::Validate() {
    // With a total of 0 the boss would be refilled to no lives, and CoreHited ignores hits at 0 or
    // less, so the fight could not be won.
    if (TotalCoreLifes < 1) Reject("TotalCoreLifes is at least 1");
}

void BF_CoreLifis::OnEnable() {
    Listen(Hub::CoreHitedEvent, [this] { CoreHited(1); });
    Listen(Hub::CorePseudoHitedEvent, &BF_CoreLifis::CoreHited);
    Listen(SetDeathNumToAnimator::DontRestartBFLifesEvent, [this] { DontRestart = true; });
    Listen(DeathPanel::DeathPanelDasableEvent, &BF_CoreLifis::AfterDeath);
}

void BF_CoreLifis::OnFirstFrame() {
    if (!IgnoreFirstFullLifesEvent) Controls::OffBFInterface();
}

void BF_CoreLifis::CoreHited(int power) {
    // A super strike goes on landing after the boss has fallen.
    if (bAfterReplay || CurCoreLifes <= 0) return;
    const float before = ShareLeft();
    // The count may go below 0: 2 lives less a power of 5 leave -3, which is also what the hub is
    // told. Only the bar is clamped.
    CurCoreLifes -= power;
    Hub::Instance->SetRemainsCoreLifes(CurCoreLifes);
    if (CurCoreLifes <= 0) {
        Hub::Instance->Win();
        playSound->PlaySoundNimber(kWinSound);
    }
    for (const auto& [threshold, phase] : Phases) {
        // Raised when a hit crosses the threshold or lands on it: going from 0.55 to 0.45 passes
        // 0.5, while a later hit from 0.45 does not raise it again. One strong strike may cross
        // several, which are raised in list order.
        if (before > threshold && threshold >= ShareLeft()) Hub::StartPhaseEvent.Raise(phase);
    }
    // The clip must not run by itself while SeekClip is placing it.
    animator->speed = 0;
    Restart(IESetCoreLives, SeekClip(animator, Clamp01(ShareLeft()), kBarPace));
}

void BF_CoreLifis::FullLifesEvent() {
    if (!IgnoreFirstFullLifesEvent) Controls::OnBFInterface();
    // Only a refill that ResetLife asked for goes further, and only once.
    if (!std::exchange(bAfterReplay, false)) return;
    CurCoreLifes = TotalCoreLifes;
    // The first refill under IgnoreFirstFullLifesEvent restores the count but starts nothing;
    // FinalTutorialEvents then opens the attempt.
    if (!std::exchange(IgnoreFirstFullLifesEvent, false)) BeginAttempt();
}

void BF_CoreLifis::FinalTutorialEvents() {
    BeginAttempt();
    Controls::OnBFInterface();
}

void BF_CoreLifis::BeginAttempt() const {
    // Set before the event, so that its listeners read the new count.
    Hub::Instance->SetRemainsCoreLifes(CurCoreLifes);
    Hub::ShowGlitchLifesEvent.Raise();
}

void BF_CoreLifis::AfterDeath() {
    const bool normal = UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod);
    // Without NormalMod a death refills the boss unless DontRestart was set; with NormalMod it
    // refills only if it was set. The flag is spent at each death. Otherwise the player gets new
    // lives and the boss keeps its wounds.
    const bool refills = normal == std::exchange(DontRestart, false);
    refills ? ResetLife() : Hub::ShowGlitchLifesEvent.Raise();
}

void BF_CoreLifis::ResetLife() {
    bAfterReplay = true;
    // A seek left running would drag the clip back, and its cue would never come.
    Stop(IESetCoreLives);
    animator->speed = 1;
    Controls::OffBFInterface();
    // A bar already at its end, as when no hit has landed, would not play up to its cue, so the
    // refill is done directly. It comes last because it needs bAfterReplay set and may turn the
    // interface back on.
    if (animator->NormalisedTime() >= 1) FullLifesEvent();
}

}  // namespace game
