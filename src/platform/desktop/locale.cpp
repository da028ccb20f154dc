/*
 * Reads the machine's preferred language, country and time zone into plain strings, then answers
 * from those alone. OfThisMachine does the asking; LanguageName and ConsentRegion only look the
 * strings up in fixed tables. Whatever the machine does not tell stays empty, which leads to
 * "English" and, with no country or zone, to Region::Unknown.
 */
#include "platform/desktop/locale.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"de", "German"},     {"es", "Spanish"},  {"fr", "French"},
    {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"pt", "Portuguese"}, {"ru", "Russian"},  {"zh", "ChineseSimplified"},
};

constexpr std::string_view kCountriesInside[] = {
    "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU", "IE",
    "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK",
};

// Beginnings of zone names. All of Europe counts: asking once too often is the harmless mistake.
constexpr std::string_view kZonesInside[] = {
    "Europe/",         "Africa/Ceuta",       "America/Cayenne",  "America/Guadeloupe",
    "America/Marigot", "America/Martinique", "Asia/Famagusta",   "Asia/Nicosia",
    "Atlantic/Azores", "Atlantic/Canary",    "Atlantic/Madeira", "Atlantic/Reykjavik",
    "Indian/Mayotte",  "Indian/Reunion",
};

// TZ wins over the system's link, even when set but empty. A link to
// /usr/share/zoneinfo/Europe/Vienna gives "Europe/Vienna", and so does a TZ of ":Europe/Vienna". A
// link that cannot be read gives an empty name.
std::string TimeZoneName() {
    constexpr std::string_view kDatabase = "zoneinfo/";
    std::error_code ignored;
    const char* chosen = SDL_getenv("TZ");
    std::string name = chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", ignored).string();
    if (const size_t at = name.find(kDatabase); at != std::string::npos) name.erase(0, at + kDatabase.size());
    if (name.starts_with(':')) name.erase(0, 1);
    return name;
}

}  // namespace

Locale Locale::OfThisMachine() {
    Locale locale;
    locale.timeZone = TimeZoneName();
    // SDL lists locales with the most preferred first, so only that one is read. The list and its
    // strings are one block, so they are copied before the single free.
    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        if (preferred->language) locale.language = preferred->language;
        if (preferred->country) locale.country = preferred->country;
        SDL_free(preferred);
    }
    return locale;
}

std::string_view Locale::LanguageName() const {
    for (const auto& [code, name] : kLanguages) {
        if (code == language) return name;
    }
    return "English";
}

engine::Region Locale::ConsentRegion() const {
    const auto namesZone = [&](std::string_view zone) { return timeZone.starts_with(zone); };
    if (std::ranges::count(kCountriesInside, country) > 0 || std::ranges::any_of(kZonesInside, namesZone)) {
        return engine::Region::Inside;
    }
    // "UTC" and its like name no place, and a locale alone is too weak a reason not to ask.
    const bool zoneIsAPlace = timeZone.find('/') != std::string::npos && !namesZone("Etc/");
    return zoneIsAPlace ? engine::Region::Outside : engine::Region::Unknown;
}

}  // namespace platform
