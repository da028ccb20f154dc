#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/log_switch.h"
#include "engine/base/shared.h"

namespace engine {
namespace {

struct LogSettings {
    bool silenced = false;
};

}  // namespace

void SilenceLog() { Shared<LogSettings>().silenced = true; }

void LogLine(std::string_view line) {
    if (!Shared<LogSettings>().silenced) fmt::print(stderr, "{}\n", line);
}

void Fatal(std::string_view reason) {
    fmt::print(stderr, "internal error: {}\n", reason);
    std::abort();
}

}  // namespace engine
