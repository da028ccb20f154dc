#pragma once

// Gives a level several forms: each hit that the core survives brings in the next one and sends the player
// back to the launch pad.

#include "core/game.h"

namespace game {

class SwitchForms final : public Component {
public:
    // The old form is hidden and the new one not yet shown.
    static inline Event<> FormSwitchedEvent;

    // Only the first is shown to begin with.
    std::vector<Ref<Object>> Forms;

    static void Describe(Schema<SwitchForms>& s);

private:
    void OnEnable() override;

    void Advance();
    void Rewind();
    void ShowCurrent(bool shown);

    size_t CurFormNum = 0;
};

}  // namespace game
