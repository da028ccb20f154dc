/*
 * Shows one form of a list at a time, moving to the next when the core is hit and back to the
 * first at a loss. CurFormNum says which is shown, and ShowCurrent acts on whatever it points to,
 * so a form must be hidden before the index changes. Two helpers switch a double form's phase and
 * swap an entrance for the real form.
 */
#include "form/switch_forms.h"

#include "avatar/input_manager.h"
#include "core/game_manager.h"
#include "form/center_form.h"
#include "form/core.h"
#include "form/reactions.h"

namespace game {
namespace {

// Starts a double form's second phase when an avatar with no ability touches it.
class DoubleFormSwitcher final : public AnimatorDriver {
public:
    Ref<Animator> SelfAnimator;

    static void Describe(Schema<DoubleFormSwitcher>& s) {
        s.Inherit<AnimatorDriver>();
        s.Field("SelfAnimator", &DoubleFormSwitcher::SelfAnimator).Required();
    }

private:
    // Enabled again after a touch, the form starts over in its first phase.
    void OnEnable() override { animator->SetBool("SecondPhase", false); }

    void OnContact(const Contact& contact) override {
        if (!Carries(contact, Vureru::BonusesGlitch::Non)) return;
        animator->SetBool("SecondPhase", true);
        SelfAnimator->SetInt(kAnimNum, 1);
    }
};

// A stand-in that plays a form's entrance and then gives way to the real one.
class AnimatedForm final : public Component {
public:
    Ref<Object> PlayForm;

    static void Describe(Schema<AnimatedForm>& s) {
        s.Field("PlayForm", &AnimatedForm::PlayForm).Required();
        s.Hook("EndAnimation", &AnimatedForm::EndAnimation);
    }

    void EndAnimation() {
        PlayForm->SetActive(true);
        Self().SetActive(false);
    }
};

const Registered<SwitchForms, DoubleFormSwitcher, AnimatedForm> types;

}  // namespace

void SwitchForms::Describe(Schema<SwitchForms>& s) {
    s.Field("Forms", &SwitchForms::Forms);
    s.Shorthand("Forms");
}

void SwitchForms::OnEnable() {
    if (Forms.empty()) {
        Log("{} has no forms to switch", Self().Path());
        return;
    }
    // Not reached with an empty list, which keeps the modulo and the indexing in the handlers
    // valid.
    Listen(Core::CoreHitedEvent, &SwitchForms::Advance);
    Listen(GameManager::LoseEvent, &SwitchForms::Rewind);
}

void SwitchForms::Advance() {
    if (GameManager::Instance && GameManager::Instance->inputManager)
        GameManager::Instance->inputManager->SetInputIsActiveFalse();
    ShowCurrent(false);
    // With three forms the index runs 0, 1, 2, 0. FormSwitchedEvent is raised with the new index
    // set, after the old form is hidden and before the new one is shown.
    CurFormNum = (CurFormNum + 1) % Forms.size();
    FormSwitchedEvent.Raise();
    ShowCurrent(true);
}

void SwitchForms::Rewind() {
    // Kept because the index is reset below. After a loss on form 2, form 0 is shown and told of
    // the loss by hand; after one on form 0 that call is skipped.
    const size_t lostOn = CurFormNum;
    ShowCurrent(false);
    CurFormNum = 0;
    ShowCurrent(true);
    // Hidden while the loss was raised, the first form missed it.
    if (lostOn == 0 || !Forms[0]) return;
    if (auto* form = Forms[0]->Get<CenterForm>()) form->Lose();
}

void SwitchForms::ShowCurrent(bool shown) {
    if (Forms[CurFormNum]) Forms[CurFormNum]->SetActive(shown);
}

}  // namespace game
