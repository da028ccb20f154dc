#pragma once

// Every text the player reads, looked up by class, group and string id in the current language's document.
// A missing text reads "ERROR". Whoever shows a text writes it again when the language changes.

#include "core/game.h"

namespace game {

struct LocalizeTextAsset {
    static inline Event<> LanguageChoosedEvent;

    static std::string GetText(std::string_view classId, std::string_view groupId, std::string_view stringId);
    static void LanguageChoosed(std::string_view language);
};

// Keeps a text widget filled with one string, even while it is hidden.
class LocalizeText final : public Component {
public:
    std::string ClassId;
    std::string GroupId;
    std::string StringId;

    static std::string GetText(std::string_view classId, std::string_view groupId,
                               std::string_view stringId) {
        return LocalizeTextAsset::GetText(classId, groupId, stringId);
    }

    void SetText();
};

}  // namespace game
