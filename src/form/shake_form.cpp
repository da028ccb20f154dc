/*
 * Turns game events into shakes of the form by setting flags on an animator. OnEnable sorts the
 * events into three strengths, and each handler ends in the free function Shake, which wakes the
 * animator; hooks named in Describe put it to sleep again. The entrance uses the same animator:
 * OnFirstFrame starts it, and EndStartAnim ends it and sets CanShake. Two small components offer
 * shakes as hooks of their own.
 */
#include "form/shake_form.h"

#include "avatar/super_in_center.h"
#include "core/game_manager.h"
#include "edges/static_laser_mother.h"
#include "form/core.h"
#include "form/modules/trick_modules.h"
#include "presentation/effects/shake_relay.h"

namespace game {
namespace {

enum class Strength { Hit, Hard, SuperHard };

// Both flags are written at each call, so a lighter shake clears what a harder one left behind. A
// Hit has no flag of its own: it is the animator enabled with both flags false.
void Shake(Animator& animator, Strength strength) {
    animator.SetEnabled(true);
    animator.SetBool("HardShake", strength == Strength::Hard);
    animator.SetBool("SuperHardShake", strength == Strength::SuperHard);
}

// Gives a shaker's animator its hardest shake, even before its entrance has ended.
class PublicFuncShakeForm final : public Component {
public:
    Ref<Animator> ShakeFormAnim;

    static void Describe(Schema<PublicFuncShakeForm>& s) {
        s.Field("ShakeFormAnim", &PublicFuncShakeForm::ShakeFormAnim).Required();
        s.Hook("Shake", [](PublicFuncShakeForm& self) {
            Shake(*self.ShakeFormAnim, Strength::SuperHard);
            self.ShakeFormAnim->SetBool("CanShake", true);
        });
    }
};

// Goes through ShakeForm and leaves CanShake as it is, unlike the component above.
class PublicShakeForm final : public Component {
public:
    Ref<ShakeForm> shakeForm;

    static void Describe(Schema<PublicShakeForm>& s) {
        s.Field("shakeForm", &PublicShakeForm::shakeForm).Required();
        s.Hook("HardShake", [](PublicShakeForm& self) { self.shakeForm->HardShake(); });
    }
};

const Registered<ShakeForm, PublicFuncShakeForm, PublicShakeForm> types;

}  // namespace

void ShakeForm::Describe(Schema<ShakeForm>& s) {
    s.Inherit<AnimatorDriver>();
    s.Hook("StartRot", StartRotEvent);
    s.Hook("EndRot", EndRotEvent);
    s.Hook("EndStartAnim", &ShakeForm::EndStartAnim);
    s.Hook("DisableAnimator", [](ShakeForm& self) { self.animator->SetEnabled(false); });
    s.Hook("HitShake", &ShakeForm::HitShake);
    s.Hook("HardShake", &ShakeForm::HardShake);
    s.Hook("SuperHardShake", &ShakeForm::SuperHardShake);
}

void ShakeForm::OnEnable() {
    Listen(Vureru::HitIndescructibleEvent, &ShakeForm::HitShake);
    Listen(IndestructibleLaserModule::HitedEvent, &ShakeForm::HitShake);
    Listen(PublicShakeEvent::ShakeForm0Event, &ShakeForm::HitShake);

    for (Event<>* event :
         {&Core::CoreHitedEvent, &GameManager::WinEvent, &GameManager::StartWinLaserTimerEvent,
          &PseudoGlitch::HitEvent, &PublicShakeEvent::ShakeForm1Event})
        Listen(*event, &ShakeForm::HardShake);
    for (Event<>* event : {&ExplodingModule::ExplodeEvent, &StaticLaserMother::LaserHitEventEvent,
                           &PublicShakeEvent::ShakeForm2Event})
        Listen(*event, &ShakeForm::SuperHardShake);

    Listen(Vureru::StartSuperIncenterEvent, [this] { ShowForm(false); });
    Listen(Vureru::EndSuperIncenterEvent, [this] { ShowForm(true); });
    Listen(Vureru::ExitSuperIncenterEvent, [this] { ShowForm(true); });
}

void ShakeForm::OnFirstFrame() {
    animator->SetEnabled(true);
    ChildObjectForm = Self().Child(0);
    // Without a child the shakes still play; only ShowForm has nothing to act on.
    if (!ChildObjectForm) Log("{} has no form to shake", Self().Path());
}

void ShakeForm::HitShake() { Shake(*animator, Strength::Hit); }
void ShakeForm::HardShake() { Shake(*animator, Strength::Hard); }
void ShakeForm::SuperHardShake() { Shake(*animator, Strength::SuperHard); }

void ShakeForm::EndStartAnim() {
    animator->SetEnabled(false);
    animator->SetBool("CanShake", true);
}

void ShakeForm::ShowForm(bool shown) {
    // The child is switched and not this object, so the component stays active to hear the event
    // that shows the form again. Two events do so, and showing it twice changes nothing.
    if (ChildObjectForm) ChildObjectForm->SetActive(shown);
}

}  // namespace game
