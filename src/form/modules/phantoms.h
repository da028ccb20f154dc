#pragma once

// Modules that change size as the avatar comes near.

#include "form/reactions.h"

namespace game {

// A trigger that resizes a module, and lets it ease back once the avatar has gone.
class Phantom : public PresenceTrigger<> {
public:
    Ref<Object> Module;
    float Speed = 5;

    static void Describe(Schema<Phantom>& s) {
        s.Needs<SphereCollider>();
        s.Field("Module", &Phantom::Module).Required();
        s.Field("Speed", &Phantom::Speed);
    }

protected:
    RoutineHandle IEnumeratorReturnScale;
};

// Unseen until the avatar is almost upon it.
class AppearingModule final : public Phantom {
public:
    static void Describe(Schema<AppearingModule>& s) { s.Inherit<Phantom>(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override { Module->SetLocalScale(kZero); }
    void OnOccupied() override;
    void OnVacated() override { Restart(IEnumeratorReturnScale, Vanish()); }
    Routine Vanish();
};

}  // namespace game
