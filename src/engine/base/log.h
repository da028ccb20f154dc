#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine {

using fmt::format;

// Writes one line to the standard error stream.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> text, Args&&... args) {
    LogLine(format(text, std::forward<Args>(args)...));
}

// For mistakes in the program itself. Bad data is a DataError instead.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace engine
