// What opens and closes a ring fight and each attempt at it.

#include "bossfight/cues.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/flow/public_next_level.h"
#include "interface/level/death_panel.h"

namespace game {
namespace {

using Hub = BossFightManager;

// Hides on the same ActivationEvent that sets off the guardian's "Scale".
class BF_StartPanel final : public CuedAnimator {
    void OnEnable() override { SetOn(Hub::ActivationEvent, "Hide"); }
};

// Calls out the start of each attempt.
class RounFightTextContainer final : public Component {
public:
    Ref<Object> RoundFightText;

    static void Describe(Schema<RounFightTextContainer>& s) {
        s.Field("RoundFightText", &RounFightTextContainer::RoundFightText).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::StartPhaseEvent, [this](int phase) {
            // Later phases belong to the same attempt and are not called out. A retry is announced
            // through the death panel's event below, whichever phase it resumes in.
            if (phase == 0) RoundFightText->SetActive(true);
        });
        Listen(DeathPanel::DeathPanelDasableEvent, [this] { RoundFightText->SetActive(true); });
    }
};

// Sits apart from the panel it opens, so that it can be enabled and listening while the panel
// itself is still hidden.
class BF_DeathPanelContainer final : public Component {
public:
    Ref<Object> deathPanel;

    static void Describe(Schema<BF_DeathPanelContainer>& s) {
        s.Field("DeathPanel", &BF_DeathPanelContainer::deathPanel).Required();
    }

private:
    void OnEnable() override {
        Listen(Hub::GlitchDiedEvent, [this] { deathPanel->SetActive(true); });
    }
};

// Counts every time it is shown, through all the fights of a run.
class BF_DeathCount final : public Component {
public:
    Ref<Text> text;

    static void Describe(Schema<BF_DeathCount>& s) { s.Field("text", &BF_DeathCount::text).Required(); }

private:
    // Kept through Shared rather than in the component, so the number does not depend on this one
    // object and a later fight's counter goes on from it.
    struct Tally {
        int DeathCount = 0;
    };

    // The count goes up before it is shown, so the first showing reads 1. It is the enabling that
    // counts and not the death event, so switching this object off and on again for any other
    // reason would add one too.
    void OnEnable() override { text->text = std::to_string(++Shared<Tally>().DeathCount); }
};

// Hands a won fight over to the next scene.
class BF_WhiteScraan final : public Component {
public:
    // Seconds between the win and the call for the next level, which leave time for the win's own
    // animations to be seen.
    float Delay = 1;
    Ref<PublicNextLevel> publicNextLevel;

    static void Describe(Schema<BF_WhiteScraan>& s) {
        s.Field("Delay", &BF_WhiteScraan::Delay);
        s.Field("publicNextLevel", &BF_WhiteScraan::publicNextLevel).Required();
        s.LeadsOn();
    }

private:
    void OnEnable() override {
        // The wait runs as a routine of this component, so the object has to be enabled before the
        // win to hear it.
        Listen(Hub::WinEvent, [this] { Start(NextLevel()); });
    }

    Routine NextLevel() {
        co_await Seconds(Delay);
        publicNextLevel->NextLevel();
    }
};

const Registered<BF_StartPanel, RounFightTextContainer, BF_DeathPanelContainer, BF_DeathCount, BF_WhiteScraan>
    types;

}  // namespace
}  // namespace game
