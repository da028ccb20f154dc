#pragma once

// Tells when the last body has left a trigger. An exit call cannot: a collider that is hidden or disabled
// while inside gives none. So presence has to be confirmed by a stay call in every physics step.

namespace game {

class TriggerPresence {
public:
    // From OnTriggerEnter. True if the trigger was empty until now.
    bool Enter() {
        const bool wasEmpty = !entered_;
        entered_ = true;
        return wasEmpty;
    }
    // From OnTriggerStay and OnStep.
    void Stay() { staying_ = true; }
    void Step() { staying_ = false; }
    // From OnFrame or OnLateFrame. True once, when the last step found nobody inside.
    bool JustLeft() {
        if (!entered_ || staying_) return false;
        entered_ = false;
        return true;
    }

    bool IsEntered() const { return entered_; }
    bool IsStaying() const { return staying_; }

private:
    bool entered_ = false;
    bool staying_ = false;
};

}  // namespace game
