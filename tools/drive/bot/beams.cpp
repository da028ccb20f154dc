#include "drive/bot/beams.h"

#include "core/game_manager.h"
#include "drive/bot/steering.h"
#include "edges/core_laser_module.h"

namespace drive {
namespace {

using namespace game;

constexpr float kBeamRange = 10;
// A beam has no width, but one that only just clears a corner would not hold.
constexpr float kClearance = 0.02f;
// An outline is larger than its module, so a beam meant for an emitter must pass this near its middle.
constexpr float kSureHit = 0.1f;

bool StopsBeams(const Obstacle& obstacle) {
    const int layer = obstacle.object->Layer();
    return obstacle.solid && layer != Layers::kRegular && layer != Layers::kStrengthened &&
           layer != Layers::kHarmlessLaser && !obstacle.object->HasTag("DestroyByLaser");
}

// What the beam comes to rest on after the turn, once it has burnt what it can.
const Object* Target(const CoreLaserModule& emitter, const FieldView& field, const Object& dial, Quat turn) {
    const auto turned = [&](const Object& object, Vec3 point) {
        return Vec2(object.IsWithin(dial) ? dial.Position() + turn * (point - dial.Position()) : point);
    };
    const Object& source = emitter.Self();
    const Vec2 from = turned(source, source.Position());
    const Vec2 to = turned(source, source.Position() + emitter.RayObject->Up() * kBeamRange);
    for (const auto& [obstacle, distance] : field.Along(from, to, turn, kClearance)) {
        const Object& object = *obstacle->object;
        if (&object == &source || !StopsBeams(*obstacle)) continue;
        const Vec2 middle = turned(object, object.Position());
        const Vec2 abreast = from + Normalized(to - from) * Distance(from, middle);
        return Distance(abreast, middle) < kSureHit ? &object : nullptr;
    }
    return nullptr;
}

}  // namespace

std::optional<Quat> TurnForBeams(const FieldView& field, const Object& dial) {
    const auto emitters = Object::FindComponents<CoreLaserModule>();
    for (const Quat& turn : Steering::Choices(dial)) {
        int holding = 0;
        for (const CoreLaserModule* emitter : emitters) {
            const Object* target = emitter->Activate ? Target(*emitter, field, dial, turn) : nullptr;
            if (!target) continue;
            const auto* relay = target->Get<CoreLaserModule>();
            if (relay && !relay->Activate) return turn;
            holding += target->Layer() == Layers::kCore;
        }
        if (holding >= GameManager::Instance->CoreLaserModuleWin) return turn;
    }
    return std::nullopt;
}

}  // namespace drive
