/*
 * Copies the machine's motion readings into the shared input feed. The attitude is summed from
 * turning speeds, so `Read` needs the true time since its last call. A sensor that is missing or
 * fails leaves its part of the feed as it was.
 */
#include "platform/window/motion_sensors.h"

#include <optional>

#include "engine/base/shared.h"
#include "engine/input/input_feed.h"

namespace platform {
namespace {

std::optional<engine::Vec3> Reading(SDL_Sensor* sensor) {
    float axes[3];
    if (!sensor || SDL_SensorGetData(sensor, axes, 3) != 0) return {};
    return engine::Vec3(axes[0], axes[1], axes[2]);
}

}  // namespace

MotionSensors::MotionSensors() : accelerometer_(Open(SDL_SENSOR_ACCEL)), gyroscope_(Open(SDL_SENSOR_GYRO)) {}

MotionSensors::Sensor MotionSensors::Open(SDL_SensorType type) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first sensor of the type decides: if it fails to open, no other is tried.
        if (SDL_SensorGetDeviceType(i) == type) return Sensor(SDL_SensorOpen(i));
    }
    return {};
}

void MotionSensors::Read(float seconds) {
    auto& feed = engine::Shared<engine::InputFeed>();
    // SDL measures the force that holds the device up; the game wants the pull of gravity.
    if (const auto force = Reading(accelerometer_.get())) feed.acceleration = -*force / SDL_STANDARD_GRAVITY;
    if (const auto spin = Reading(gyroscope_.get())) {
        // Speed times time is the small turn since the last call: 1 radian per second over 1/60 s
        // is about 0.017. Normalising keeps rounding errors from piling up.
        feed.attitude = glm::normalize(feed.attitude * engine::Quat(*spin * seconds));
    }
}

}  // namespace platform
