// The form's machinery, as a player works it out by watching: what each switch changes, and which control
// brings a puzzle nearer to its solution.
#pragma once

#include <vector>

#include "form/modules/trick_modules.h"
#include "hand/sight.h"

namespace drive {

using Switch = game::SwitcherModuleScript;

class Switchboard {
public:
    // A switch that moves or changes this module, if any does.
    const Switch* Changing(const Object& module) const;

private:
    std::vector<Switch*> switches_ = Object::FindComponents<Switch>();
};

// The switch, arrow or rotator that begins a shortest solution of a code door or a slice puzzle, from the
// state it is in now. None if nothing is left to solve, or nothing can be.
const Object* NextPuzzleMove();

}  // namespace drive
