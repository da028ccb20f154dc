#pragma once

#include "core/game.h"

namespace game {

// Announces the position of the menu's sound switch.
class EnableSoundsEvent final : public Component {
public:
    static inline Event<> SoundOnEvent;
    static inline Event<> SoundOffEvent;

    static void Describe(Schema<EnableSoundsEvent>& s);

    static void SoundOn() { SoundOnEvent.Raise(); }
    static void SoundOff() { SoundOffEvent.Raise(); }
};

}  // namespace game
