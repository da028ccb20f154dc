#pragma once

// The boss's side of a swipe fight: its core at the origin, with a health that runs from 1 to 0 and is
// whole again after each death of the avatar. It says what kind of hit an in-centre command will be.

#include "core/game.h"

namespace game {

class BossFightCore final : public Component {
public:
    static inline Event<> HitEvent;
    // This one will empty the health.
    static inline Event<> WinHitEvent;
    static inline Event<> WinBossEvent;

    float health = 1;

    static void Describe(Schema<BossFightCore>& s);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnContact(const Contact& contact) override;

    void Defeat();
    void TellBody(std::string_view flag) const;
    Routine FillBar();
    void ShowHealth();
    Routine DipGlow();

    // The bars show the health as their x scale; the orange one lags behind a hit.
    Ref<Object> Health, HealthOrange;
    Ref<Object> GlitchColorMesh, CoreHitShine, BlackScreen, FinalPanel;
    Ref<Animator> GlitchColorMeshAnimator;
    std::vector<Ref<Animator>> BodyAnimators;
    Ref<Renderer> GlowDowwn;
    float Damage = 0.1f;

    RoutineHandle IEnumeratorLerpHealth, IEnumeratorFadeGlowDown;
};

}  // namespace game
