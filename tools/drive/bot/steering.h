// The thumb that turns the form and slides the walls. It watches the form and corrects as it goes, so it
// need not know how strongly a level answers a swipe.
#pragma once

#include "hand/hand.h"

namespace drive {

class Steering {
public:
    explicit Steering(Hand& hand) : hand_(hand) {}

    // The object that swipes turn now, if any.
    static Object* Dial();
    // Turns of the dial that a swipe can make, no turn first.
    static const std::vector<Quat>& Choices(const Object& dial);

    // Of a circling swipe; 0 for a form that tumbles.
    static float DegreesPerPixel(const Object& dial);

    // Each of these moves the finger for one frame. False if the dial is there already.
    bool TurnTowards(const Object& dial, Quat rotation);
    // Toward a swipe of this many pixels counter-clockwise. At 0 it only keeps the finger ready.
    void Swipe(float pixels);
    void LetGo();

private:
    void Circle(float pixels);
    void Roll(Vec2 pixels);
    void MoveTo(Vec2 point);

    Hand& hand_;
    Vec2 finger_{0};
};

}  // namespace drive
