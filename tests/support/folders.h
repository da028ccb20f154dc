#pragma once

#include <filesystem>
#include <vector>

namespace test {

// The tests' fixtures, then the game's data, then what the build has made.
std::vector<std::filesystem::path> DataFolders();

}  // namespace test
