#pragma once

// What turns a form: the player's swipes, or a slow spin of its own. Demonstrations lower the gains while
// they slow the game, and tutorials disable the components to hold the form still.

#include "core/game.h"

namespace game {

// Turns the form in the plane of the screen as a finger circles it.
class Rotator2DForm final : public Component {
public:
    float AngleKoefficient = 1;
    float AppleTVFactor = 1;
};

// Tumbles the form under one finger and twists it under two.
class Rotator3DForm final : public Component {
public:
    float AngleKoefficient = 1;
    // Degrees for a swipe as long as the screen is wide.
    float VfactorInput = 500;
    float HfactorInput = 500;
};

// The idle spin, which rests while a finger is down.
class RotationObject final : public Component {};

}  // namespace game
