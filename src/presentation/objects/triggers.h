// Triggers that tell other code what is in them.
#pragma once

#include "core/game.h"
#include "core/trigger_presence.h"

namespace game {

// Announces the avatar's coming and going.
class CheckGlitctTrigger final : public Component {
public:
    static inline Event<> GlitchEnterTriggerEvent;
    static inline Event<> GlitchExitTriggerEvent;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Knows whether anything at all is inside, even if that is hidden or destroyed there and never leaves.
class ChekHasInsideTrigger final : public Component {
public:
    bool GetIsTriggered() const { return presence.IsEntered(); }

private:
    void OnTriggerEnter(Collider&) override { presence.Enter(); }
    void OnTriggerStay(Collider&) override { presence.Stay(); }
    void OnStep() override { presence.Step(); }
    void OnLateFrame() override { presence.JustLeft(); }

    TriggerPresence presence;
};

}  // namespace game
