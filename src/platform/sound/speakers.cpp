#include "platform/sound/speakers.h"

#include "platform/sound/openal_output.h"

namespace platform {

std::unique_ptr<engine::SoundOutput> OpenSpeakers() { return OpenAlOutput::Open(alcOpenDevice(nullptr)); }

}  // namespace platform
