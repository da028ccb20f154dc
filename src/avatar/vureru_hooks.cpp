// Small components through which a scene adjusts or follows its avatar.

#include "avatar/vureru.h"
#include "core/game_manager.h"

namespace game {
namespace {

// Makes an avatar the main one, in scenes that have several.
class SetGlirchInGameManager final : public Component {
public:
    Ref<Object> vureru;

    static void Describe(Schema<SetGlirchInGameManager>& s) {
        s.Field("Vureru", &SetGlirchInGameManager::vureru).Required();
        s.Hook("SetGlitchInGameManager", &SetGlirchInGameManager::SetGlitchInGameManager);
        s.Hook("Set", &SetGlirchInGameManager::Set);
    }

    void SetGlitchInGameManager() { GameManager::Instance->SetOriginalGlitch(vureru); }

    // Insists, against other avatars that claim the role on their first frame.
    Routine Set() {
        while (vureru && GameManager::Instance->OriginalGlitch() != vureru) {
            SetGlitchInGameManager();
            co_await FrameEnd();
        }
    }
};

// Gives the player longer to turn the form before a shot takes off.
class SetGlitchHitInCenterDelay final : public Component {
public:
    Ref<Vureru> glitch;
    float HitInCenterDelay = 1.2f;

    static void Describe(Schema<SetGlitchHitInCenterDelay>& s) {
        s.Field("glitch", &SetGlitchHitInCenterDelay::glitch).Required();
        s.Field("HitInCenterDelay", &SetGlitchHitInCenterDelay::HitInCenterDelay);
    }

private:
    void OnFirstFrame() override { glitch->SetHitInCenterDelay(HitInCenterDelay); }
};

// Makes the field wrap around, and takes away the walls that would be in the way.
class SetTPGlitch final : public Component {
public:
    Ref<Vureru> glitch;
    std::vector<Ref<Object>> DisableObjects;

    static void Describe(Schema<SetTPGlitch>& s) {
        s.Field("glitch", &SetTPGlitch::glitch).Required();
        s.Field("DisableObjects", &SetTPGlitch::DisableObjects);
    }

private:
    void OnFirstFrame() override {
        glitch->SetGlitchTP(true);
        for (Object* object : DisableObjects) {
            if (object) object->SetActive(false);
        }
    }
};

// Lets the shield's animation say when the protection is over.
class GlitchShield final : public Component {
public:
    Ref<Vureru> glitch;

    static void Describe(Schema<GlitchShield>& s) {
        s.Field("glitch", &GlitchShield::glitch).Required();
        s.Hook("DisableGlitchShield", [](GlitchShield& self) { self.glitch->DisableGlitchShield(); });
    }
};

// Tells an animator which look any avatar put on last.
class GlitchLensFlare final : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<GlitchLensFlare>& s) {
        s.Field("animator", &GlitchLensFlare::animator).Required();
    }

private:
    void OnEnable() override {
        int number = 0;
        for (auto* event : {&Vureru::EnabledNormalGlitchEvent, &Vureru::EnabledElectricGlitchEvent,
                            &Vureru::EnabledCloneGlitchEvent, &Vureru::EnabledInformationGlitchEvent,
                            &Vureru::EnabledFireGlitchEvent, &Vureru::EnabledCrazyGlitchEvent,
                            &Vureru::EnabledSuperGlitchEvent})
            Listen(*event, [this, look = number++] { animator->SetInt("Bonuse", look); });
    }
};

const Registered<SetGlirchInGameManager, SetGlitchHitInCenterDelay, SetTPGlitch, GlitchShield,
                 GlitchLensFlare>
    types;

}  // namespace
}  // namespace game
