#include "platform/desktop/installation.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path TakePath(char* text) {
    if (!text) throw std::runtime_error(SDL_GetError());
    fs::path path = text;
    SDL_free(text);
    return path;
}

// An installed program finds everything under its prefix; one in its build folder reads the sources.
fs::path OwnData(const fs::path& programFolder) {
    const fs::path installed = (programFolder / "../share/calvorinth").lexically_normal();
    return fs::is_directory(installed) ? installed : SOURCE_DATA_DIR;
}

}  // namespace

std::string Version() { return PROJECT_VERSION; }

std::vector<fs::path> DataFolders(std::vector<fs::path> chosen) {
    const fs::path programFolder = TakePath(SDL_GetBasePath());
    if (chosen.empty()) chosen.push_back(OwnData(programFolder));
    for (const fs::path& folder : chosen) {
        if (!fs::is_directory(folder))
            throw std::runtime_error("the game's data is not in " + folder.string());
    }
    chosen.push_back(programFolder);
    return chosen;
}

fs::path DefaultSaveFolder(const std::string& game) {
    return TakePath(SDL_GetPrefPath(nullptr, game.c_str()));
}

}  // namespace platform
