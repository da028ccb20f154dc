#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Keeps this run's preferences, analytics and pending reminder in a folder, which is made if need be.
// Throws AlreadyRunning if another copy of the game is using it. Returns any lesser trouble with the stored
// progress, in words for the player.
std::string KeepFilesIn(const std::filesystem::path& folder);

}  // namespace platform
