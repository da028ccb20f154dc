#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void LogLine(std::string_view line) { fmt::print(stderr, "{}\n", line); }

void Fatal(std::string_view reason) {
    Log("internal error: {}", reason);
    std::abort();
}

}  // namespace engine
