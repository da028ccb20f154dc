#pragma once

// What all the ways out of a scene share: the fade to black. It runs in real time, so it works from a paused
// menu, and pulls the sound down as the picture goes. The next scene turns the sound up again.

#include "core/game.h"

namespace game {

class SceneExit : public Component {
public:
    // The overlay: a widget, or else something in the scene. With neither, there is no fade.
    Ref<Image> BlackScreen;
    Ref<Renderer> BlackScreenSVG;
    // Larger is slower; at 1 the fade takes about two seconds.
    float ExpDeltaTime = 1;
    bool SilenceMixer = true;
    // The overlay's opacity from which the sound fades too.
    float SilenceStart = 0.75f;
    // Real seconds spent in the dark.
    float FinalDelay = 0;

    static void Describe(Schema<SceneExit>& s);

protected:
    // Fades, returns time to normal and calls `load`. `fading` is raised only if there is a fade to see.
    Routine BlackScreen_(std::function<void()> load, Event<>* fading = nullptr);
    // Starts that, unless it has been started before.
    void LeaveOnce(std::function<void()> load, Event<>* fading = nullptr);
    // One step of a fade: shows the overlay at this opacity and sets the sound to match. The sound setting
    // is the one that held as the fade began.
    void Darken(float opacity);

    // Steep, so that the sound lasts almost until the picture has gone.
    float silencePower = 4;
    // Whether the waits in the dark are counted in game time rather than real time, and whether the
    // final delay is waited at all.
    bool waitsInGameTime = false;
    bool waitsFinalDelay = true;
    // Whether the fade's first step waits for the frame's end, so that the frame that asked still shows
    // clear.
    bool fadesFromFrameEnd = true;

private:
    Routine FadeToBlack();
    void ShowOverlay(float opacity);

    bool Presed = false;
    std::optional<bool> soundOff;
};

}  // namespace game
