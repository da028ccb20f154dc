#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/log_switch.h"
#include "engine/base/shared.h"

namespace engine {
namespace {

struct LogSettings {
    bool silenced = false;
};

}  // namespace

void SilenceLog() { Shared<LogSettings>().silenced = true; }

QuietLog::QuietLog() : wasSilenced_(std::exchange(Shared<LogSettings>().silenced, true)) {}

QuietLog::~QuietLog() { Shared<LogSettings>().silenced = wasSilenced_; }

// Unlike fmt::print, this never throws: a log that cannot be written, as on a full disk, must not end
// the game.
void LogLine(std::string_view line) {
    if (Shared<LogSettings>().silenced) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void Fatal(std::string_view reason) {
    std::fputs("internal error: ", stderr);
    std::fwrite(reason.data(), 1, reason.size(), stderr);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace engine
