#pragma once

// Shows an ability in action. The scene's animation is the timeline: it launches the avatar, fires the
// ability through the level's own interface, and slows time to a crawl at the moment that matters. Nothing
// here brings time back; leaving the scene does.

#include "core/game.h"

namespace game {

class GameManager;
class InterfaceCanvas;
class ScreenEdges;
class Vureru;

class Demonstration : public Component {
public:
    // What the avatar's sounds should drop to, at each step of the slow-down.
    using SoundEvent = Event<float /*pitch*/, float /*volume*/>;

    Ref<Animator> animator;
    Ref<InterfaceCanvas> interfaceCanvas;
    Ref<GameManager> gameManager;
    Ref<Body> glitchRigidbody;
    Ref<Vureru> glitch;
    Ref<ScreenEdges> screenEdges;
    Ref<Object> NextButton, ReplayButton;
    // The avatar's sounds at a standstill.
    float glitchASMinPitch = 0.5f;
    float glitchASMinVolume = 0;

    static void Describe(Schema<Demonstration>& s);

    void ActivateGlitch();
    void StartGlitch();
    virtual void InCenter();

protected:
    void SlowDown(SoundEvent& sounds);

private:
    void OnFirstFrame() override { Start(Begin()); }
    Routine Begin();
};

}  // namespace game
