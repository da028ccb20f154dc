#include "platform/desktop/installation.h"

#include <SDL.h>

#include <cstdlib>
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

// Progress is the player's own. A folder that cannot be made is reported by the store.
fs::path MadePrivate(fs::path folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return folder;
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

// The base directory rules take an empty value as unset and ignore a relative one, which would keep
// progress wherever the game happened to be started.
fs::path DefaultSaveFolder(const std::string& game) {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    if (chosen && fs::path(chosen).is_absolute()) return MadePrivate(fs::path(chosen) / game);
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute())
        throw std::runtime_error(
            "there is no home folder to keep progress in: set HOME, or choose --save-dir");
    return MadePrivate(fs::path(home) / ".local/share" / game);
}

}  // namespace platform
