#pragma once

// Modules that do more than break, as the avatar, the lasers and the effects know them.

#include "core/game.h"

namespace game {

// Pulls avatars that come within its reach.
class GravityModuleScript final : public Component {
public:
    float GravitiForce = 5;
    float GravitiRadius = 5;  // its sign is ignored
};

// Wears another mesh for a moment.
class ChangeModuleMesh final : public Component {
public:
    void Chage();
};

// A cell that catches the avatar and holds it.
class CellExplode final : public Component {
public:
    // Opens the cell, unless its animation forbids that just now.
    void Off();
};

class ExplodingModule final : public Component {
public:
    static inline Event<> ExplodeEvent;
    static inline Event<> ElectroExplodeEvent;
};

class IndestructibleLaserModule final : public Component {
public:
    static inline Event<Object&> HitedEvent;  // with the module's own object, at any contact
};

// Steps animations and fires lasers when it is struck.
class SwitcherModuleScript final : public Component {
public:
    static inline Event<> SwitchEvent;
};

}  // namespace game
