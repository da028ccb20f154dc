#pragma once

// What the avatar, its fire and its swarm all do to breakable modules.

#include "core/game.h"

namespace game {

// From now on a strengthened module is a regular one.
void Weaken(Object& module);

// Bursts a module in a colour. A strengthened one is only weakened; true if the module is gone.
bool Strike(Object& module, Color color);

// Destroyed modules that are saved up and reported in one go, each with its experience.
class Spoils {
public:
    void Add() { ++modules_; }
    void Report();

private:
    int modules_ = 0;
};

}  // namespace game
