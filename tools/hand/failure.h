#pragma once

#include <stdexcept>

#include "engine/base/log.h"

namespace drive {

// The game did not do, or could not be made to do, what was asked.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> text, Args&&... args)
        : runtime_error(fmt::format(text, std::forward<Args>(args)...)) {}
};

}  // namespace drive
