#pragma once

#include "core/animator_driver.h"

namespace game {

// Mirrors whether a button is there to be pressed into a flag of its look, until the fight is won.
class CheckInteractibleButton final : public AnimatorDriver {
public:
    Ref<Object> button;
    std::string AnimBoolName;

    static void Describe(Schema<CheckInteractibleButton>& s);

private:
    void OnEnable() override;
    void OnFrame() override { Set(AnimBoolName, !bWin && button->IsOwnActive()); }

    bool bWin = false;
};

}  // namespace game
