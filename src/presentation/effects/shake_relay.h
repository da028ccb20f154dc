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

    static void Describe(Schema<PublicShakeEvent>& s);

    static void ShakeBack0() { ShakeBack0Event.Raise(); }
    static void ShakeBack1() { ShakeBack1Event.Raise(); }
    static void ShakeBack2() { ShakeBack2Event.Raise(); }
    static void ShakeBack3() { ShakeBack3Event.Raise(); }
    static void ShakeForm0() { ShakeForm0Event.Raise(); }
    static void ShakeForm1() { ShakeForm1Event.Raise(); }
    static void ShakeForm2() { ShakeForm2Event.Raise(); }
};

// The cue of the fourth death animation for a full-screen flash.
class TheFotrhDeath final : public Component {
public:
    static inline Event<> The4DeathGlowEvent;

    static void Describe(Schema<TheFotrhDeath>& s);
};

// The collapse animation's cues for the camera that draws effects behind the form.
class CollapseGlow final : public Component {
public:
    static inline Event<> BehindCameraEnableEvent;
    static inline Event<> BehindCameraDisableEvent;

    static void Describe(Schema<CollapseGlow>& s);
};

}  // namespace game
