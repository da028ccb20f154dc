#pragma once

// Every text the player reads, looked up by class, group and string id in the current language's document.
// A missing text reads "ERROR". Whoever shows a text writes it again when the language changes.

#include "core/game.h"

namespace game {

struct LocalizeTextAsset {
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kFallbackLanguage = "English";
    static constexpr std::string_view kMissingText = "ERROR";

    static inline Event<> LanguageChoosedEvent;

    static std::string GetText(std::string_view classId, std::string_view groupId, std::string_view stringId);
    // The same in another language, or in English if that one has no document.
    static std::string GetTextIn(std::string_view language, std::string_view classId,
                                 std::string_view groupId, std::string_view stringId);

    // For a component's Validate. Play shows a missing text as such, but a check of the data refuses it.
    static void Verify(std::string_view classId, std::string_view groupId, std::string_view stringId);
    static void RefuseMissingTexts();

    // The player's stored choice, or else the device's language. There may be no document for it.
    static std::string PreferredLanguage();
    // Whether the language has a sound document.
    static bool IsAvailable(std::string_view language);
    // Changes nothing if it has not.
    static void LanguageChoosed(std::string_view language);
    static Routine LanguageChoosed_IE(std::string language);
};

// Keeps a text filled with one string, even while it is hidden. In data, `LocalizeText: Class/Group/String`
// fills the Text or WorldText of its own object.
class LocalizeText final : public Component {
public:
    bool AddToText = false;  // appends, and does so again at every change of language
    Ref<Text> text;
    Ref<WorldText> textMesh;
    std::string ClassId;
    std::string GroupId;
    std::string StringId;

    static void Describe(Schema<LocalizeText>& s);

    static std::string GetText(std::string_view classId, std::string_view groupId,
                               std::string_view stringId) {
        return LocalizeTextAsset::GetText(classId, groupId, stringId);
    }

    // All three ids, with slashes between.
    std::string Id() const;
    void SetId(std::string id);

    void SetText();

private:
    void Validate() override;
    void OnCreate() override;
};

}  // namespace game
