#pragma once

#include "core/game.h"

namespace game {

// Lets animations and other components ask for a shake of the backdrop or of the form. The number is the
// strength, 0 being the lightest.
class PublicShakeEvent final : public Component {
public:
    static inline Event<> ShakeBack0Event;
    static inline Event<> ShakeBack1Event;
    static inline Event<> ShakeBack2Event;
    static inline Event<> ShakeBack3Event;
    static inline Event<> ShakeForm0Event;
    static inline Event<> ShakeForm1Event;
    static inline Event<> ShakeForm2Event;

    void ShakeBack0();
    void ShakeBack1();
    void ShakeBack2();
    void ShakeBack3();
    void ShakeForm0();
    void ShakeForm1();
    void ShakeForm2();
};

}  // namespace game
