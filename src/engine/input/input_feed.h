// Where the platform, the driver and tests report what the player does: Shared<InputFeed>().FingerDown(...).
// Reports wait for the next frame. A finger or key changes at most once a frame, so the game sees both
// ends of a tap however short it was.
#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class InputFeed {
public:
    InputFeed();

    // `id` is anything that tells the fingers apart. Positions are logical pixels from the bottom left.
    void FingerDown(int id, Vec2 position, float pressure = 1);
    void FingerMove(int id, Vec2 position, float pressure = 1);
    void FingerUp(int id, Vec2 position);
    // The mouse moved with no button held.
    void Hover(Vec2 position);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Cancels every finger and lets go of every key, as when the window loses focus.
    void ReleaseAll();

    bool reportsPressure = false;
    Vec3 acceleration{0, -1, 0};
    Quat attitude;

    // Makes the waiting reports this frame's input.
    void BeginFrame();
    // Whether the pointer is a mouse that rests on the screen without pressing.
    bool Hovering() const { return hovering_ && touches_.empty(); }

private:
    friend class Input;

    struct KeyChange {
        Key key;
        bool down;
    };
    struct HoverMove {
        Vec2 position;
    };
    struct Release {};
    struct AxisKeys {
        std::string name;
        Key positive, negative;
        bool operator==(const AxisKeys&) const = default;
    };
    using Keys = std::bitset<kKeyCount>;

    // Each returns false if the report has to wait for another frame.
    bool Apply(const Touch& report);
    bool Apply(KeyChange report);
    bool Apply(HoverMove report);
    bool Apply(Release);

    std::vector<std::variant<Touch, KeyChange, HoverMove, Release>> reports_;
    std::vector<Touch> touches_;
    std::vector<AxisKeys> axes_;
    Keys held_, heldBefore_;
    Vec2 pointer_{};
    bool hovering_ = false;
};

}  // namespace engine
