// Short taps felt through the device. Whether the player wants them is the game's own setting.
#pragma once

#include <vector>

#include "engine/services/service.h"

namespace engine {

enum class Impact { Light, Medium, Heavy };

class Haptics : public Service<Haptics> {
public:
    virtual void Pulse(Impact impact) { recorded.push_back(impact); }

    std::vector<Impact> recorded;  // by the plain form
};

}  // namespace engine
