#pragma once

#include "core/game.h"

namespace game {

// The panel between a death and the next attempt, in levels and boss fights alike. Showing its object opens
// it, and it hides itself.
class DeathPanel final : public Component {
public:
    // The panel is closing: the next attempt may begin.
    static inline Event<> DeathPanelDasableEvent;

    Ref<Animator> animator;

    static void Describe(Schema<DeathPanel>& s);

    void DisablePanel();
    void SetAnimatorsSpeed(float speed) { animator->speed = speed; }

private:
    void OnEnable() override;
};

}  // namespace game
