// The accelerometer and gyroscope, on a machine that has them. Without them the engine keeps its
// readings of a device held upright and still.
#pragma once

#include <memory>

#include "platform/window/subsystem.h"

namespace platform {

class MotionSensors {
public:
    MotionSensors();

    // Passes the readings on; `seconds` is the time since the last call.
    void Read(float seconds);

private:
    using Sensor = std::unique_ptr<SDL_Sensor, CloseWith<SDL_SensorClose>>;

    static Sensor Open(SDL_SensorType type);

    Subsystem subsystem_{SDL_INIT_SENSOR};
    Sensor accelerometer_;
    Sensor gyroscope_;
};

}  // namespace platform
