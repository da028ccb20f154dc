// What this build of the program is, and where its files are.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

std::string Version();

// The `chosen` folders, or else the game's own; then what the build has made. Throws if one is missing.
std::vector<std::filesystem::path> DataFolders(std::vector<std::filesystem::path> chosen);

// The player's own folder for a game of this name.
std::filesystem::path DefaultSaveFolder(const std::string& game);

}  // namespace platform
