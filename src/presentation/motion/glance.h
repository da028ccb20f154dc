#pragma once

// What wandering and watching objects share.

#include "core/game_manager.h"

namespace game {

// Eases the world rotation until it is roughly there, and leaves it so.
inline Routine GlanceAt(Ref<Object> eye, Quat target, float speed) {
    constexpr float kCloseEnough = 5;
    while (Angle(eye->Rotation(), target) > kCloseEnough) {
        eye->SetRotation(Lerp(eye->Rotation(), target, Time::Delta() * speed));
        co_await FrameEnd();
    }
}

// None outside a level.
inline Object* AvatarToWatch() {
    return GameManager::Instance ? GameManager::Instance->OriginalGlitch() : nullptr;
}

inline Vec3 RandomBetween(Vec3 low, Vec3 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y), Random::Range(low.z, high.z)};
}

// Not the angle itself: it grows as the sine of half of it, so a follower runs ahead and then waits.
inline float Twist(const Object& object) { return 180 * object.Rotation().z; }

}  // namespace game
