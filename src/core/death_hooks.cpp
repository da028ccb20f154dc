/*
 * Passes hooks on as static events that any listener can take up without knowing the caller, and
 * numbers the death animations in turn. RessurectionFlashContainer is one such listener: it
 * switches its flash on when RessurectionEvent is raised.
 */
#include "core/death_hooks.h"

namespace game {
namespace {

constexpr int kDeathVariants = 4;

class RessurectionFlashContainer final : public Component {
public:
    Ref<Object> RessurectionFlash;

    static void Describe(Schema<RessurectionFlashContainer>& s) {
        s.Field("RessurectionFlash", &RessurectionFlashContainer::RessurectionFlash).Required();
    }

private:
    void OnEnable() override {
        Listen(Ressurection::RessurectionEvent, [this] { RessurectionFlash->SetActive(true); });
    }
};

const Registered<SetDeathNumToAnimator, Ressurection, RessurectionFlashContainer> types;

}  // namespace

void SetDeathNumToAnimator::Describe(Schema<SetDeathNumToAnimator>& s) {
    s.Field("animator", &SetDeathNumToAnimator::animator);
    s.Field("IntName", &SetDeathNumToAnimator::IntName);
    s.Hook("DontRestartEvent", DontRestartFormEvent);
    s.Hook("DontRestartBFLifes", DontRestartBFLifesEvent);
    s.Hook("RotateForm", RotateFormEvent);
    // Accepts the call and does nothing.
    s.Hook("TryShowForcedVideo", [] {});
}

void SetDeathNumToAnimator::OnEnable() {
    if (animator) animator->SetInt(IntName, curNum);
    // Steps 1, 2, 3, 4 and then 4 % 4 + 1 = 1 again. The count moves on even when no animator is
    // set.
    curNum = curNum % kDeathVariants + 1;
}

void Ressurection::Describe(Schema<Ressurection>& s) {
    s.Hook("OnRessurection", RessurectionEvent);
    s.Hook("OnDontRessurection", DontRessurectionEvent);
    s.Hook("OnDisableLaser", DisableLaserEvent);
}

}  // namespace game
