#pragma once

// Shakes the form, in three strengths, when something heavy strikes. It sits on the form's parent, and its
// animator runs only while there is a shake to play. It also hides the form during a super load.

#include "form/reactions.h"

namespace game {

class ShakeForm final : public AnimatorDriver {
public:
    // Around the part of an animation that turns the form by itself.
    static inline Event<> StartRotEvent;
    static inline Event<> EndRotEvent;

    static void Describe(Schema<ShakeForm>& s);

    void HitShake();
    void HardShake();
    void SuperHardShake();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void EndStartAnim();
    void ShowForm(bool shown);

    Ref<Object> ChildObjectForm;
};

}  // namespace game
