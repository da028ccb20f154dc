#pragma once

#include <memory>

#include "engine/audio/sound_output.h"

namespace platform {

// The system's default sound device. With none, the result is empty and the game runs silent.
std::unique_ptr<engine::SoundOutput> OpenSpeakers();

}  // namespace platform
