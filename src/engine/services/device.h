// The machine and the program on it. A platform fills in the facts at start; a test sets the ones it
// cares about.
#pragma once

#include <string>

#include "engine/services/service.h"

namespace engine {

enum class DeviceKind { Desktop, Handheld };

class Device : public Service<Device> {
public:
    // Keeps the screen from dimming while nobody touches it.
    virtual void KeepAwake() { keptAwake = true; }

    // The program ends once this frame is over.
    void Quit() { quitRequested = true; }

    DeviceKind kind = DeviceKind::Desktop;
    std::string language = "English";  // in English, as one word: "German", "ChineseSimplified"
    std::string version = "0.0.0";
    bool internetReachable = false;
    bool keptAwake = false;
    bool quitRequested = false;
};

}  // namespace engine
