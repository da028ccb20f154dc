#include "platform/sound/speakers.h"

#include "engine/base/log.h"
#include "platform/sound/openal_output.h"

namespace platform {

std::unique_ptr<engine::SoundOutput> OpenSpeakers() {
    auto speakers = OpenAlOutput::Open(alcOpenDevice(nullptr));
    if (!speakers) engine::LogLine("No sound device: the game will be silent.");
    return speakers;
}

}  // namespace platform
