#pragma once

#include <filesystem>

namespace platform {

// Keeps this run's preferences, analytics and pending reminder in a folder, which is made if need be.
// Throws AlreadyRunning if another copy of the game is using it.
void KeepFilesIn(const std::filesystem::path& folder);

}  // namespace platform
