#pragma once

// How a level's version is written on its title card and on the map.

#include "core/localisation/localize_text.h"
#include "core/scene_name.h"

namespace game {

// For an index into kVersionMarks.
inline std::string PlainVersionLabel(int version) {
    const std::string_view number = Split(kVersionMarks[version], '.').second;
    return format("V . {} . {}", number.front(), number.back());
}

// The same in the player's language whether or not that has a document.
inline std::string VersionLabel(int version) {
    const std::string_view number = Split(kVersionMarks[version], '.').second;
    const std::string language = LocalizeTextAsset::PreferredLanguage();
    if (language == "ChineseSimplified") return format("版本{}", number);
    if (language == "Japanese") return format("{}バージョン", number);
    if (language == "Korean") return format("버전 {}", number);
    return PlainVersionLabel(version);
}

}  // namespace game
