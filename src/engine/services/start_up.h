// What must be settled before play: whether consent has to be asked for, permissions, and the
// presence of the game's data. The plain forms let the game through; their fields let a test stand
// in for a less obliging device.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/reply.h"
#include "engine/services/service.h"

namespace engine {

// Where the device is with respect to the European Economic Area.
enum class Region { Inside, Outside, Unknown };

class Consent : public Service<Consent> {
public:
    virtual void CheckRegion(Reply<Region> done) { done.Send(region); }

    Region region = Region::Unknown;
};

class Permissions : public Service<Permissions> {
public:
    virtual bool IsGranted(std::string_view /*permission*/) const { return granted; }
    virtual bool ShouldShowRationale(std::string_view /*permission*/) const { return rationaleAdvised; }
    // Whether the platform asks for permissions at all; the plain form's does not.
    virtual bool IsPlatformSupported() const { return supported; }
    virtual void OpenSettings() { ++settingsOpened; }

    // Exactly one of the two hears back, with the permission's name.
    virtual void Request(std::string permission, Reply<std::string> onGranted, Reply<std::string> onDenied) {
        granted = granted || grantsRequests;
        (granted ? onGranted : onDenied).Send(std::move(permission));
    }

    bool granted = true;
    bool grantsRequests = true;
    bool rationaleAdvised = false;
    bool supported = false;
    int settingsOpened = 0;
};

// The bulk of the game's data, which some stores deliver apart from the program.
class ExpansionFile : public Service<ExpansionFile> {
public:
    virtual void Fetch() { ++fetches; }

    bool present = true;    // whether the platform has a downloader at all
    bool available = true;  // whether the one it has can be asked
    std::string publicKey;
    std::optional<std::filesystem::path> folder = ".";
    std::optional<std::filesystem::path> mainFile = "data";
    std::optional<std::filesystem::path> patchFile = "data";
    int fetches = 0;
};

}  // namespace engine
