#pragma once

// What the many small components of a form are made of.

#include "avatar/vureru.h"
#include "core/animator_driver.h"
#include "core/trigger_presence.h"
#include "engine/animation/animator.h"

namespace game {

// A trigger that acts when the first body comes and when the last has gone.
template <class Base = Component>
class PresenceTrigger : public Base {
protected:
    virtual void OnOccupied() = 0;
    virtual void OnVacated() = 0;

    void OnStep() override { presence.Step(); }
    void OnTriggerStay(Collider&) override { presence.Stay(); }
    void OnTriggerEnter(Collider&) override {
        if (presence.Enter()) OnOccupied();
    }
    void OnLateFrame() override {
        if (presence.JustLeft()) OnVacated();
    }

    TriggerPresence presence;
};

// Whether a contact was with an avatar that carries just this.
inline bool Carries(const Contact& contact, Vureru::BonusesGlitch bonus) {
    const Vureru* avatar = contact.owner.Get<Vureru>();
    return avatar && avatar->BonusGlitch == bonus;
}

inline bool IsAvatarLike(const Contact& contact) {
    return contact.owner.Layer() == Layers::kAvatar || contact.owner.Layer() == Layers::kSecondBody;
}

// While the avatar wears one of these looks it cannot hurt the core, and the core shows as much.
inline const std::array kBonusLookEvents{&Vureru::EnabledElectricGlitchEvent, &Vureru::EnabledFireGlitchEvent,
                                         &Vureru::EnabledInformationGlitchEvent,
                                         &Vureru::EnabledCrazyGlitchEvent, &Vureru::EnabledSuperGlitchEvent};
inline const std::array kPlainLookEvents{&Vureru::EnabledNormalGlitchEvent, &Vureru::DisaledCrazyGlitchEvent};

}  // namespace game
