/*
 * Each translation is written into the very box that would show it, and the box is then asked
 * whether it overflows. Languages have to be added before a scene is checked, because the texts
 * tried come from the documents added; with none added, nothing is tried. Labels carry their own
 * id, while components that choose texts in code are matched to ids through a table of slots. Both
 * ways end in Try, which puts what it finds into the caller's set of problems.
 */
#include "drive/texts.h"

#include <fnmatch.h>

#include <pugixml.hpp>

#include "core/localisation/localize_text.h"
#include "engine/data/field_path.h"
#include "engine/data/files.h"
#include "engine/text/xml_document.h"
#include "story/dialogue/dialogue_interface.h"

namespace drive {

using namespace engine;

namespace {

// A box that a component fills with texts of its own choosing.
struct Slot {
    // Compared whole with the name that the component is described by, so a row whose name fits
    // nothing is passed over in silence.
    std::string_view component;
    std::string_view field;         // a Text, or an object and the way from it to one
    std::string_view ids;           // a shell pattern; {} is a dialogue's name
    std::string_view frame = "{}";  // the text, with a sample of what the component puts round it
};

// A component may have many rows, even several for one field, and each is tried by itself. A path
// such as Rows.0 takes the first entry of a list to stand for the rest. With the frame "{} 00000",
// a text "Score" is tried as "Score 00000".
constexpr Slot kSlots[] = {
    {"DialogueInterface", "Phrase", "Dialogues/{}/*[0-9]"},
    {"DialogueInterface", "DialogueTitleText", "Dialogues/{}/Title"},
    {"QuestionDialoguePopup", "AnswerLine1", "Dialogues/Riddle?/Answer?"},
    {"ScanaGlitchPhrase", "text", "GlitchPhrases/*/V.*"},
    {"OracleRebornDescription", "Description", "GlitchPhrases/*/CoreV.*", "<size=54>Title</size>\n\n{}"},
    {"OracleRebornDescription", "Title", "GlitchPhrases/*/CoreTitle*"},
    {"AchievementsScreen", "Rows.0/Title", "Achievements/Title/*"},
    {"AchievementsScreen", "Rows.0/Hint", "Achievements/Hint/*"},
    {"AchievementsScreen", "Score", "Achievements/Screen/Score", "{} 00000"},
    {"GoogleSignInOut", "text", "Google/Account/*"},
    {"AchievementPopup", "Title", "AchievementPopup/Title/*"},
    {"AchievementPopup", "Description", "AchievementPopup/Description/*Part2", "Destroy at least 000 {}"},
    {"InfoPopup", "Developer", "Info/InfoPanel/Developer"},
    {"InfoPopup", "Publisher", "Info/InfoPanel/Publisher"},
    {"FinalPanel", "CoreFilesTitle", "Interface/Menu/CoreFiles"},
    {"FinalPanel", "UserLVLTitle", "Interface/Menu/UserLVL", "{} 00"},
    {"UpgradePopup", "TextImproveOnesAbility", "Interface/AbilityScreen/*Improve*"},
    {"UpgradePopup", "Left.Title", "Interface/AbilityScreen/Title_*"},
    {"UpgradePopup", "Left.Description", "Interface/AbilityScreen/Description_*"},
    {"GuardianPopup", "GuardName", "GuardDescription/Name/*"},
    {"GuardianPopup", "GuardDescription", "GuardDescription/Description/*", "\n{}\n"},
    {"MapGuardianPopup", "GuardName", "GuardDescription/Name/*"},
    {"MapGuardianPopup", "GuardDescription", "GuardDescription/Description/*", "\n{}\n"},
    {"ConteinerLevelButtons", "Version", "Interface/Tutorial/Tip0"},
    {"ConteinerLevelButtons", "Version", "Interface/Menu/FirstDialog"},
    {"ConteinerLevelButtons", "Version", "Interface/Menu/BossFight"},
    {"ConteinerLevelButtons", "Version", "Interface/Menu/ComingSoon"},
    {"map_SetAccessdeniedButton", "Text", "Interface/Menu/StartHack"},
    {"map_SetAccessdeniedButton", "Text", "Interface/Menu/AccessDenied"},
};

// "Rows.0/Title" splits into the path Rows.0, which has to hold an object, and the child Title,
// whose Text is taken. Without a slash, as in "Phrase", the field has to refer to a Text itself.
// The result may be null, and the caller then skips the slot.
Text* BoxOf(const Component& writer, const Slot& slot) {
    const auto [member, child] = Split(slot.field, '/');
    const FieldPath field(writer.Described(), member, {});
    Text* box = nullptr;
    // The cast to void gives the start of the whole object, which need not be the address of its
    // Component part.
    field.Read(dynamic_cast<const void*>(&writer), [&, child = child](void* value) {
        if (&field.Type() == &ValueTypeOf<Ref<Text>>())
            box = *static_cast<Ref<Text>*>(value);
        else if (&field.Type() == &ValueTypeOf<Ref<Object>>())
            box = (*static_cast<Ref<Object>*>(value))->Find(child)->Get<Text>();
        else
            Reject("{}.{} is not a text", slot.component, slot.field);
    });
    return box;
}

}  // namespace

TextSurvey::Document TextSurvey::Read(const std::string& file) {
    const std::string xml = Shared<DataFiles>().ReadText(file).value_or("");
    // Refuses what the game would refuse, and says where.
    XmlDocument::Parse(xml, file).FindAll({{"Text"}, {"group"}, {"group"}, {"string"}});
    pugi::xml_document parsed;
    parsed.load_string(xml.c_str());
    Document texts;
    const auto id = [](pugi::xml_node node) { return node.attribute("id").value(); };
    for (const auto& found : parsed.select_nodes("Text/group/group/string")) {
        const pugi::xml_node text = found.node();
        // Evaluating "." joins all the text beneath the node, that of inner elements included. Of
        // two strings with the same path the first is kept, and an absent id attribute leaves its
        // part of the path empty.
        texts.emplace(format("{}/{}/{}", id(text.parent().parent()), id(text.parent()), id(text)),
                      pugi::xpath_query(".").evaluate_string(text));
    }
    return texts;
}

// English is the yardstick and is loaded on the first call, but its own texts are tried for fit
// only if its file is added as well. The comparison goes one way: an id that only the translation
// has is not reported.
void TextSurvey::AddLanguage(const std::string& file) {
    if (english_.empty())
        english_ = Read(format("LocalizationFiles/{}.xml", game::LocalizeTextAsset::kFallbackLanguage));
    const Document& translated = documents_[file] = Read(file);
    for (const auto& [id, text] : english_) {
        if (!translated.contains(id)) problems_.insert(format("{}: there is no text {}", file, id));
    }
}

// Overwrites the box's text and leaves the last one tried in it. A document without the id is
// skipped. The problem names the file, the id and the box but not the scene, so repeats fall
// together in the set.
template <class Box>
void TextSurvey::Try(Box& box, const std::string& id, std::string_view frame) {
    for (const auto& [file, document] : documents_) {
        const auto found = document.find(id);
        if (found == document.end()) continue;
        box.text = fmt::format(fmt::runtime(frame), found->second);
        if (box.Overflows()) problems_.insert(format("{}: {} overflows '{}'", file, id, box.Self().Name()));
    }
}

void TextSurvey::TryMatching(Text& box, const std::string& pattern, std::string_view frame) {
    for (const auto& [id, text] : english_) {
        // With no flags given, * also matches slashes.
        if (fnmatch(pattern.c_str(), id.c_str(), 0) == 0) Try(box, id, frame);
    }
}

void TextSurvey::TryWrittenByCode(const Component& writer) {
    const auto* dialogue = dynamic_cast<const game::DialogueInterface*>(&writer);
    for (const Slot& slot : kSlots) {
        Text* box = slot.component == writer.Described().name ? BoxOf(writer, slot) : nullptr;
        if (!box) continue;
        TryMatching(*box, fmt::format(fmt::runtime(slot.ids), dialogue ? dialogue->DialogueName : ""),
                    slot.frame);
    }
}

void TextSurvey::CheckFit(Object& scene) {
    for (const auto* label : scene.GetAllInChildren<game::LocalizeText>(/*includeInactive=*/true)) {
        Text* text = label->text ? label->text.Get() : label->Self().Get<Text>();
        WorldText* sign = label->textMesh ? label->textMesh.Get() : label->Self().Get<WorldText>();
        // A label without a text of its own choosing falls back on the one beside it. Boxes that
        // also have a FitToText are not tried here.
        if (text && !text->Self().Get<FitToText>()) Try(*text, label->Id());
        if (sign) Try(*sign, label->Id());
    }
    for (const Component* writer : scene.GetAllInChildren<Component>(/*includeInactive=*/true))
        TryWrittenByCode(*writer);
}

}  // namespace drive
