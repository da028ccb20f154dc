/*
 * Finds texts in one XML document per language, read when first needed and then kept. GetText
 * settles on a current language once a document is found for the preferred one or for English, and
 * leaves the search itself to GetTextIn. LanguageChoosed switches that language and then raises
 * its event, on which LocalizeText components write their strings again. Documents, current
 * language and the strict mode for checking data are shared state in Texts.
 */
#include "core/localisation/localize_text.h"

#include <cctype>

#include "engine/text/xml_document.h"

namespace game {
namespace {

struct Texts {
    // The transparent comparison lets a string_view be looked up without building a string. Map
    // entries stay in place as others are added, so the pointers DocumentOf hands out outlast
    // later loads.
    std::map<std::string, XmlDocument, std::less<>> documents;
    std::string language;  // empty until a document has been found
    bool refuseMissing = false;
};

// A broken document counts as none.
std::optional<XmlDocument> ReadDocument(std::string_view language) {
    // The name comes from the store and goes into a path.
    if (!std::ranges::all_of(language, [](unsigned char c) { return std::isalpha(c); })) return std::nullopt;
    try {
        return XmlDocument::Load(format("LocalizationFiles/{}.xml", language));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

// One that is missing is looked for again at the next asking.
const XmlDocument* DocumentOf(std::string_view language) {
    auto& documents = Shared<Texts>().documents;
    auto found = documents.find(language);
    if (found == documents.end()) {
        std::optional<XmlDocument> document = ReadDocument(language);
        if (!document) return nullptr;
        found = documents.emplace(language, std::move(*document)).first;
    }
    return &found->second;
}

// Lookup and lettering change together, so that texts are not drawn with the settings of another
// language.
void Use(std::string_view language) {
    Shared<Texts>().language = language;
    Lettering::SetLanguage(language);
}

const Registered<LocalizeText> types;

}  // namespace

std::string LocalizeTextAsset::GetText(std::string_view classId, std::string_view groupId,
                                       std::string_view stringId) {
    // If neither document is found, the language stays empty and the next call tries again.
    if (Shared<Texts>().language.empty()) {
        const std::string preferred = PreferredLanguage();
        if (IsAvailable(preferred))
            Use(preferred);
        else if (IsAvailable(kFallbackLanguage))
            Use(kFallbackLanguage);
    }
    return GetTextIn(Shared<Texts>().language, classId, groupId, stringId);
}

std::string LocalizeTextAsset::GetTextIn(std::string_view language, std::string_view classId,
                                         std::string_view groupId, std::string_view stringId) {
    const XmlDocument* document = DocumentOf(language);
    // The fallback is for a whole document, not for one string. A German document that lacks a
    // string gives "ERROR", even if the English one has it.
    if (!document) document = DocumentOf(kFallbackLanguage);
    std::optional<std::string> text;
    try {
        if (document)
            text = document->Find({{"Text"}, {"group", classId}, {"group", groupId}, {"string", stringId}});
    } catch (const DataError&) {
        // Too long to be shown.
    }
    return text.value_or(std::string(kMissingText));
}

void LocalizeTextAsset::Verify(std::string_view classId, std::string_view groupId,
                               std::string_view stringId) {
    // Only English is checked, so a string missing from another language's document passes.
    // Without RefuseMissingTexts this does nothing.
    if (Shared<Texts>().refuseMissing &&
        GetTextIn(kFallbackLanguage, classId, groupId, stringId) == kMissingText)
        Reject("there is no text {}/{}/{}", classId, groupId, stringId);
}

void LocalizeTextAsset::RefuseMissingTexts() { Shared<Texts>().refuseMissing = true; }

std::string LocalizeTextAsset::PreferredLanguage() {
    return Preferences::GetString(kLanguageKey, Device::Get().language);
}

bool LocalizeTextAsset::IsAvailable(std::string_view language) { return DocumentOf(language) != nullptr; }

void LocalizeTextAsset::LanguageChoosed(std::string_view language) {
    if (!IsAvailable(language)) return;
    // Must come before the event, since listeners call GetText at once and would otherwise get the
    // old language.
    Use(language);
    LanguageChoosedEvent.Raise();
}

// Takes the string by value: the routine runs on after its caller has returned, when a reference
// could be dangling.
Routine LocalizeTextAsset::LanguageChoosed_IE(std::string language) {
    co_await FrameEnd();
    LanguageChoosed(language);
}

void LocalizeText::Describe(Schema<LocalizeText>& s) {
    // One string that sets all three ids. They can also be set singly through the fields below.
    s.Property("id", &LocalizeText::Id, &LocalizeText::SetId);
    s.Shorthand("id");
    s.Field("AddToText", &LocalizeText::AddToText);
    s.Field("text", &LocalizeText::text);
    s.Field("textMesh", &LocalizeText::textMesh);
    s.Field("ClassId", &LocalizeText::ClassId);
    s.Field("GroupId", &LocalizeText::GroupId);
    s.Field("StringId", &LocalizeText::StringId);
    s.Hook("SetText", &LocalizeText::SetText);
}

std::string LocalizeText::Id() const { return format("{}/{}/{}", ClassId, GroupId, StringId); }

// The reverse of Id: "Menu/Pause/Title" gives class Menu, group Pause and string Title.
void LocalizeText::SetId(std::string id) {
    const auto [classId, rest] = Split(id, '/');
    const auto [groupId, stringId] = Split(rest, '/');
    ClassId = classId;
    GroupId = groupId;
    StringId = stringId;
}

void LocalizeText::Validate() {
    // A component with no StringId names no text yet, so it is let through.
    if (!StringId.empty()) LocalizeTextAsset::Verify(ClassId, GroupId, StringId);
}

void LocalizeText::OnCreate() {
    // The subscription lasts as long as the component, so a hidden text is up to date when it is
    // shown again.
    ListenUntilDestroyed(LocalizeTextAsset::LanguageChoosedEvent, &LocalizeText::SetText);
    SetText();
}

void LocalizeText::SetText() {
    // Looks on its own object only if data named neither target. If both are set, both are
    // written.
    if (!text && !textMesh && !StringId.empty()) {
        text = Self().Get<Text>();
        textMesh = Self().Get<WorldText>();
    }
    for (Lettering* target : std::array<Lettering*, 2>{text.Get(), textMesh.Get()}) {
        if (!target) continue;
        // Without this, each change of language would add the new text behind the old.
        if (!AddToText) target->text.clear();
        target->text += GetText(ClassId, GroupId, StringId);
    }
}

}  // namespace game
