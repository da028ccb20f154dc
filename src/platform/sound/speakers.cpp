#include "platform/sound/speakers.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/on_exit.h"
#include "platform/sound/openal_output.h"

namespace platform {
namespace {

// The system's sound libraries print pages about each device that they fail to find.
ALCdevice* OpenDeviceQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    const engine::OnExit restore([&] {
        dup2(errors, STDERR_FILENO);
        close(errors);
        close(nowhere);
    });
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<engine::SoundOutput> OpenSpeakers() {
    auto speakers = OpenAlOutput::Open(OpenDeviceQuietly());
    if (!speakers) engine::LogLine("No sound device: the game will be silent.");
    return speakers;
}

}  // namespace platform
