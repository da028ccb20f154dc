#include "drive/survey.h"

#include <ostream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "core/hub/challenges.h"
#include "core/localisation/localize_text.h"
#include "core/scene_name.h"
#include "engine/data/files.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "engine/text/xml_document.h"
#include "hand/failure.h"

namespace drive {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, std::string_view> kFilesWithText[] = {
    {"scenes", ".yaml"}, {"prefabs", ".yaml"}, {"animations", ".yaml"}, {"LocalizationFiles", ".xml"}};

// A set, because a mistake in a prefab comes up again in every scene that uses it.
using Problems = std::set<std::string>;

void Collect(Problems& problems, FunctionRef<void()> check) {
    try {
        check();
    } catch (const DataError& error) {
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) problems.insert(line);
    }
}

void CheckGlyphs(const std::string& file, Problems& problems) {
    std::istringstream lines(Shared<DataFiles>().ReadText(file).value_or(""));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Every font has ASCII, and the file's own syntax goes with it.
        std::erase_if(line, [](unsigned char byte) { return byte < 0x80; });
        const std::string missing = line.empty() ? "" : Lettering::MissingGlyphs(line);
        if (!missing.empty()) problems.insert(format("{}:{}: no font has '{}'", file, number, missing));
    }
}

// A hub finds its challenges by the scene's name.
void CheckListedScene(const SceneLoader::Scene& scene) {
    const bool hasHub = CheckScene(scene)->GetInChildren<game::GameManager>(/*includeInactive=*/true);
    const int level = game::LevelNumberOf(scene.name);
    if (hasHub && level >= std::ssize(game::kChallenges))
        scene.description.Fail("the name '{}' makes this level {}, which has no challenges", scene.name,
                               level);
}

// As "Class/Group/String".
std::set<std::string> TextIdsIn(const std::string& file) {
    const std::string xml = Shared<DataFiles>().ReadText(file).value_or("");
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) XmlDocument::Parse(xml, file);  // says what is wrong, and where
    std::set<std::string> ids;
    const auto id = [](pugi::xml_node node) { return node.attribute("id").value(); };
    for (const auto& found : document.select_nodes("Text/group/group/string")) {
        const pugi::xml_node text = found.node();
        ids.insert(format("{}/{}/{}", id(text.parent().parent()), id(text.parent()), id(text)));
    }
    return ids;
}

void CheckTranslation(const std::string& file, Problems& problems) {
    const std::set<std::string> translated = TextIdsIn(file);
    for (const std::string& id :
         TextIdsIn(format("LocalizationFiles/{}.xml", game::LocalizeTextAsset::kFallbackLanguage))) {
        if (!translated.contains(id)) problems.insert(format("{}: there is no text {}", file, id));
    }
}

std::set<std::string> TypesIn(Object& scene) {
    std::set<std::string> names;
    for (const Component* component : scene.GetAllInChildren<Component>(/*includeInactive=*/true)) {
        names.insert(component->Described().name);
    }
    for (const Animator* animator : scene.GetAllInChildren<Animator>(/*includeInactive=*/true)) {
        for (const StateBehaviour* behaviour : animator->Behaviours())
            names.insert(behaviour->Described().name);
    }
    return names;
}

}  // namespace

void CheckData(std::ostream& out) {
    game::LocalizeTextAsset::RefuseMissingTexts();
    Problems problems;
    int scenes = 0;
    for (const auto& scene : Shared<SceneLoader>().Listed()) {
        if (!scene.description) continue;
        ++scenes;
        Collect(problems, [&] { CheckListedScene(scene); });
    }
    const auto prefabs = Shared<DataFiles>().List("prefabs", ".yaml");
    for (const std::string& prefab : prefabs) Collect(problems, [&] { CheckPrefab(prefab); });
    for (const std::string& language : Shared<DataFiles>().List("LocalizationFiles", ".xml"))
        Collect(problems, [&] { CheckTranslation(language + ".xml", problems); });
    for (const auto& [folder, extension] : kFilesWithText) {
        for (auto& name : Shared<DataFiles>().List(folder, extension))
            CheckGlyphs(name.append(extension), problems);
    }

    for (const std::string& problem : problems) out << problem << std::endl;
    const std::string summary =
        format("{} scenes and {} prefabs checked, {} scenes not made yet; problems: {}", scenes,
               prefabs.size(), Scenes::Count() - scenes, problems.size());
    if (!problems.empty()) throw Failure("{}", summary);
    out << summary << std::endl;
}

void ListComponents(std::ostream& out) {
    std::map<std::string, int> scenesHolding;
    for (const auto& scene : Shared<SceneLoader>().Listed()) {
        if (!scene.description) continue;
        for (const std::string& name : TypesIn(*CheckScene(scene))) ++scenesHolding[name];
    }
    for (const EntityType* type : Types::All()) {
        if (*type->type != typeid(Object)) out << type->name << '\t' << scenesHolding[type->name] << '\n';
    }
}

}  // namespace drive
