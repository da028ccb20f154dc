// What the desktop's locale and time zone say about the player.
#pragma once

#include <string>
#include <string_view>

#include "engine/services/start_up.h"

namespace platform {

struct Locale {
    std::string language;  // "de"
    std::string country;   // "AT"; may be empty, like the others
    std::string timeZone;  // "Europe/Vienna"

    static Locale OfThisMachine();

    // "German"; "English" for a language with no name here.
    std::string_view LanguageName() const;
    // Inside if either the country or the time zone says so: many Europeans run an American locale.
    engine::Region ConsentRegion() const;
};

}  // namespace platform
