/*
 * Builds the data folder list from paths fixed at compile time.
 */
#include "support/folders.h"

namespace test {

std::vector<std::filesystem::path> DataFolders() {
    return {SOURCE_DIR "/tests/data", SOURCE_DIR "/data", BUILD_DIR "/tests", BUILD_DIR};
}

}  // namespace test
