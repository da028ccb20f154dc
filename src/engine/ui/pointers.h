// Turns the frame's touches and keys into pointer events for widgets, and presses for colliders.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

class Pointers {
public:
    // The switch for all widgets' pointer events. Turning it off cancels the presses under way.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Whose handlers would hear a touch here: none if there is no target, or one that only blocks.
    static Object* ReceiverAt(Vec2 screenPoint);
    // Whether a finger holds the object down and is still over it.
    static bool IsPressed(const Object& object);
    // Whether a mouse rests on it. That is for looks only, and gives no events.
    static bool IsHovered(const Object& object);

    // For the engine, at the start of each frame.
    void Dispatch();

private:
    // A finger, or a key that stands in for one.
    struct Press {
        int finger = 0;
        Key key = Key::None;
        Vec2 start{0};
        Ref<Object> pressed;
        Ref<Object> over;
        bool dragging = false;
        bool finished = false;
    };

    void Follow(const Touch& touch);
    void FollowKeys();
    void PressKey(Key key);
    void Begin(Press press);
    static void Move(Press& press, const Touch& touch);
    static void MoveOver(Press& press, Object* object);
    static void Lift(Press& press);
    static void Cancel(Press& press);

    std::vector<Press> presses_;
    Ref<Object> hovered_;
    bool enabled_ = true;
};

}  // namespace engine
