// Choosing a language, and two helpers that go by the device's.

#include "core/localisation/localize_text.h"

namespace game {
namespace {

// Marks the chosen language by the parameter "On" of its animator.
class LanguagePopup final : public Component {
public:
    static void Describe(Schema<LanguagePopup>& s) {
        for (size_t i = 0; i < kOffered.size(); ++i) {
            // The marks sit in an array, so they are offered as properties and not as fields. The
            // index is captured by value because the lambdas are kept beyond this loop.
            s.Property(
                kOffered[i].field, [i](LanguagePopup& self) { return self.marks[i]; },
                [i](LanguagePopup& self, Ref<Animator> mark) { self.marks[i] = mark; });
        }
        s.Hook("SetLanguage", &LanguagePopup::SetLanguage);
        s.Hook("StartChecLanguage", &LanguagePopup::StartChecLanguage);
        s.Hook("ResetAllAnimations", &LanguagePopup::ResetAllAnimations);
    }

    // The choice is stored first because StartChecLanguage reads it back from the preferences. A
    // language without a document is neither stored nor marked.
    void SetLanguage(const std::string& language) {
        if (!LocalizeTextAsset::IsAvailable(language)) return;
        Preferences::SetString(LocalizeTextAsset::kLanguageKey, language);
        StartChecLanguage();
        Start(LocalizeTextAsset::LanguageChoosed_IE(language));
    }

    // Clears the old mark before setting the new one, so one at most is on. The language must be
    // both offered and available: German with its document marks index 2, while a language not in
    // the list falls to index 0, English.
    void StartChecLanguage() {
        ResetAllAnimations();
        const std::string language = LocalizeTextAsset::PreferredLanguage();
        const auto offer = std::ranges::find(kOffered, language, &Offer::language);
        const bool shown = offer != kOffered.end() && LocalizeTextAsset::IsAvailable(language);
        if (Animator* mark = marks[shown ? offer - kOffered.begin() : 0]) mark->SetBool("On", true);
    }

    void ResetAllAnimations() {
        for (Animator* mark : marks) {
            if (mark) mark->SetBool("On", false);
        }
    }

private:
    // The language is the name stored in the preferences, and field is the name under which data
    // sets its animator.
    struct Offer {
        std::string_view language;
        const char* field;
    };

    // English, the fallback, comes first.
    static constexpr std::array<Offer, 10> kOffered{{
        {"English", "EnglishAnimator"},
        {"ChineseSimplified", "ChineseAnimator"},
        {"German", "GermanAnimator"},
        {"French", "FrenchAnimator"},
        {"Russian", "RussianAnimator"},
        {"Italian", "ItalianAnimator"},
        {"Spanish", "SpanishAnimator"},
        {"Portuguese", "PortugueseAnimator"},
        {"Japanese", "JapaneseAnimator"},
        {"Korean", "KoreanAnimator"},
    }};

    // Runs at each enabling, so the mark follows a language stored while the popup was hidden.
    void OnEnable() override { StartChecLanguage(); }

    // Entry i belongs to kOffered[i], and the size follows that list.
    std::array<Ref<Animator>, kOffered.size()> marks;
};

// Looks texts up in the device's language, whatever the player chose.
class LocalizationManager final : public Component {
public:
    static inline Ref<LocalizationManager> Instance;

    static std::string GetText(std::string_view classId, std::string_view groupId,
                               std::string_view stringId) {
        // Without a document for the device's language, GetTextIn turns to the English one.
        return LocalizeTextAsset::GetTextIn(Device::Get().language, classId, groupId, stringId);
    }

private:
    void OnCreate() override { Instance = this; }
};

// Shows the name of the device's language.
class Langu final : public Component {
public:
    Ref<Text> text;

    // Required because OnFrame uses the text without a null check.
    static void Describe(Schema<Langu>& s) { s.Field("text", &Langu::text).Required(); }

private:
    // Fills the text at once instead of waiting for the first frame.
    void OnCreate() override { OnFrame(); }
    void OnFrame() override { text->text = Device::Get().language; }
};

const Registered<LanguagePopup, LocalizationManager, Langu> types;

}  // namespace
}  // namespace game
