// What the interface says about the core, and the cards that open and close a level.

#include "avatar/start_zone.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "form/core.h"
#include "interface/level/anim_num.h"
#include "interface/level/next_level_panel.h"

namespace game {
namespace {

// Shared with the hint at the first death: whichever comes first uses it up.
constexpr auto kHintSeen = UpgradeManager::AdditionalUpgrades::Tutorial_DeathScreen;

// Closes the level's opening card at the first press on the launch pad.
class StartPanelEvent final : public Component {
public:
    static inline Event<> EndShowStartPanelEvent;

    Ref<Animator> animator;

    static void Describe(Schema<StartPanelEvent>& s) {
        s.Field("animator", &StartPanelEvent::animator).Required();
        s.Hook("OnEndShowStartPanel", EndShowStartPanelEvent);
    }

private:
    void OnEnable() override {
        Listen(StartZone::GlitchStartLounchEvent, [this] { animator->SetBool("End", true); });
    }
};

// A centred row with a marker for each life of the core, the spent ones first. It waits for the opening card
// to make room.
class CoreLifesPanel final : public Component {
public:
    Ref<Widget> HorizontalPos;
    float HorizontalOffset = 45;
    std::vector<Ref<Animator>> LifeAnimators;

    static void Describe(Schema<CoreLifesPanel>& s) {
        s.Field("HorizontalPos", &CoreLifesPanel::HorizontalPos).Required();
        s.Field("HorizontalOffset", &CoreLifesPanel::HorizontalOffset);
        s.Field("LifeAnimators", &CoreLifesPanel::LifeAnimators);
    }

private:
    void OnEnable() override {
        Listen(StartPanelEvent::EndShowStartPanelEvent, [this] {
            bCanShowRunEvent = true;
            SetActiveAndUpdateLifes();
        });
        Listen(GameManager::RunEvent, [this] {
            if (bCanShowRunEvent) SetActiveAndUpdateLifes();
        });
        Listen(Core::CoreHitedEvent, &CoreLifesPanel::SetActiveAndUpdateLifes);
        Listen(GameManager::LoseEvent, &CoreLifesPanel::HideLifes);
        Listen(GameManager::WinEvent, &CoreLifesPanel::HideLifes);
    }

    void SetActiveAndUpdateLifes() {
        if (const Object* tagged = core ? nullptr : Object::FindByTag("CoreModule"))
            core = tagged->Get<Core>();
        if (!core) return;
        const int extraLives = core->StartHitLeft;
        const int spent = extraLives - core->HitLeft;
        HorizontalPos->SetAt({-static_cast<float>(extraLives) * HorizontalOffset, HorizontalPos->At().y});
        for (int i = 0; i < std::ssize(LifeAnimators); ++i) {
            LifeAnimators[i]->Self().SetActive(i <= extraLives);
            LifeAnimators[i]->SetBool("enable", i >= spent);
        }
    }

    void HideLifes() {
        for (Animator* marker : LifeAnimators) marker->Self().SetActive(false);
    }

    Ref<Core> core;
    bool bCanShowRunEvent = false;
};

// Hangs a lock on the core while the avatar is near it but could not hurt it. The marker is anchored at the
// bottom left of the screen.
class CoreLocedPanel final : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<CoreLocedPanel>& s) {
        s.Field("animator", &CoreLocedPanel::animator).Required();
    }

private:
    static constexpr float kFlashSeconds = 0.1f;

    void OnEnable() override {
        for (auto* start : {&Vureru::StartBouncingInTriggerEvent, &Vureru::StartBonusInTriggerEvent})
            Listen(*start, [this] { ShowPanel(*animator); });
        for (auto* end : {&Vureru::EndBouncingInTriggerEvent, &Vureru::EndBonusInTriggerEvent})
            Listen(*end, [this] { HidePanel(*animator); });
        Listen(Vureru::SimpleBitCore, [this] {
            if (UpgradeManager::GetAdditionalUpgradeFlag(kHintSeen))
                Start(ShowCoreLockedDuration(kFlashSeconds));
        });
    }

    void OnFirstFrame() override { core = Object::FindComponent<Core>(); }

    void OnFrame() override {
        if (!animator->Self().IsActive() || !core || !Camera::Main()) return;
        const Vec2 onScreen = Camera::Main()->WorldToScreen(core->Self().Position());
        if (auto* marker = animator->Self().Get<Widget>()) marker->SetAt(onScreen / Canvas::Scale());
    }

    Routine ShowCoreLockedDuration(float duration) {
        ShowPanel(*animator);
        co_await Seconds(duration);
        HidePanel(*animator);
    }

    Ref<Core> core;
};

// Explains, once, why touching the core did nothing.
class FirstCoreHitPanelContainer final : public Component {
public:
    Ref<Object> FirstCoreHitPanel;

    static void Describe(Schema<FirstCoreHitPanelContainer>& s) {
        s.Field("FirstCoreHitPanel", &FirstCoreHitPanelContainer::FirstCoreHitPanel).Required();
    }

private:
    void OnEnable() override {
        Listen(Vureru::SimpleBitCore, [this] {
            if (UpgradeManager::GetAdditionalUpgradeFlag(kHintSeen)) return;
            UpgradeManager::SetAdditionalUpgradesVector(kHintSeen, true);
            FirstCoreHitPanel->SetActive(true);
        });
    }
};

const Registered<StartPanelEvent, NextLevelPanelEvents, CoreLifesPanel, CoreLocedPanel,
                 FirstCoreHitPanelContainer>
    types;

}  // namespace
}  // namespace game
