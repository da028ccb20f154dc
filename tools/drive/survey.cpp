#include "drive/survey.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <ranges>
#include <set>
#include <sstream>

#include "core/hub/challenges.h"
#include "core/localisation/localize_text.h"
#include "core/scene_name.h"
#include "drive/layout.h"
#include "drive/texts.h"
#include "engine/base/log_switch.h"
#include "engine/base/on_exit.h"
#include "engine/data/files.h"
#include "engine/engine.h"
#include "engine/physics/layer_table.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "hand/failure.h"
#include "services/addresses.h"

namespace drive {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, std::string_view> kFilesWithText[] = {
    {"scenes", ".yaml"}, {"prefabs", ".yaml"}, {"animations", ".yaml"}, {"LocalizationFiles", ".xml"}};

// Enough for every component to have started and looked round for what it needs.
constexpr int kFirstFrames = 5;

// Besides the run's own: the narrowest and the widest screens that the game is made for. A way on must lie
// on each of them.
constexpr Resolution kOtherShapes[] = {{1080, 2400}, {2520, 1080}};

// Where touches are tried on a settled scene: enough to find a button of the smallest size.
constexpr int kProbeColumns = 12, kProbeRows = 20;

// The screens that no scene holds, since they are made when they are asked for.
constexpr std::string_view kLooseScreens =
    "children: {Achievements: services/achievements, Rating: RateCanvas, Screenshot: services/screenshot}";

void Collect(Problems& problems, FunctionRef<void()> check) {
    try {
        check();
    } catch (const DataError& error) {
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) problems.insert(line);
    }
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void CheckGlyphs(const std::string& file, Problems& problems) {
    std::istringstream lines(Shared<DataFiles>().ReadText(file).value_or(""));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A byte-order mark may open a file, as the readers of YAML and XML take it.
        if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        // Every font has ASCII, and the file's own syntax goes with it.
        std::erase_if(line, [](unsigned char byte) { return byte < 0x80; });
        const std::string missing = line.empty() ? "" : Lettering::MissingGlyphs(line);
        if (!missing.empty()) problems.insert(format("{}:{}: no font has '{}'", file, number, missing));
    }
}

void CheckListedScene(const SceneLoader::Scene& scene, TextSurvey& texts) {
    const auto root = CheckScene(scene);
    texts.CheckFit(*root);
    // A hub finds its challenges by the scene's name.
    const bool hasHub = root->GetInChildren<game::GameManager>(/*includeInactive=*/true);
    const int level = game::LevelNumberOf(scene.name);
    if (hasHub && level >= std::ssize(game::kChallenges))
        scene.description.Fail("the name '{}' makes this level {}, which has no challenges", scene.name,
                               level);
    if (!AnythingLeadsOn(*root))
        Blueprint::Document(scene.description)
            .Fail("nothing in the scene {} leads on to another", scene.name);
}

// The blueprint of an object of the open scene, or none for an object that code made.
const Blueprint* BlueprintOf(const Blueprint& whole, const Object& object) {
    std::vector<const Object*> lineage;
    for (const Object* step = &object; step; step = step->Parent()) lineage.push_back(step);
    const Blueprint* at = &whole;
    for (const Object* step : lineage | std::views::reverse) {
        const auto named = std::ranges::find_if(at->children, [&](const Blueprint& child) {
            return child.key == step->Name() || child.key.starts_with(step->Name() + "#");
        });
        if (named == at->children.end()) return nullptr;
        at = &*named;
    }
    return at;
}

// Where the data describes an object of the open scene: the part of it that draws, or the object, or the
// scene itself for an object that code made.
Node WhereDescribed(const SceneLoader::Scene& scene, const Object& object) {
    const Blueprint whole = Blueprint::Read(scene.description);
    const Blueprint* at = BlueprintOf(whole, object);
    if (!at) return Blueprint::Document(scene.description);
    const Graphic* graphic = object.Get<Graphic>();
    for (const Blueprint::Part& part : at->parts) {
        if (graphic && *part.type->type == typeid(*graphic)) return part.key;
    }
    return at->source;
}

// Where the data places a widget: the first of its placing fields that is written, or its description.
Node WherePlaced(const SceneLoader::Scene& scene, const Widget& widget) {
    const Blueprint whole = Blueprint::Read(scene.description);
    const Blueprint* at = BlueprintOf(whole, widget.Self());
    if (!at) return Blueprint::Document(scene.description);
    for (const Blueprint::Part& part : at->parts) {
        if (*part.type->type != typeid(Widget)) continue;
        for (const std::string_view field : {"at", "margin", "anchor", "pivot", "size"}) {
            if (const Node placing = part.fields[field]) return placing;
        }
        return part.key;
    }
    return at->source;
}

bool OnScreen(const Widget& widget) {
    const Rect area = ScreenArea(widget);
    const Vec2 screen = Screen::Size();
    return area.max.x > 0 && area.min.x < screen.x && area.max.y > 0 && area.min.y < screen.y;
}

// The outermost widget that takes this one off the screen with it.
const Widget& OutermostOff(const Widget& widget) {
    const Widget* off = &widget;
    for (const Object* above = off->Self().Parent(); above; above = above->Parent()) {
        const Widget* outer = above->Get<Widget>();
        if (!outer) continue;
        if (OnScreen(*outer)) break;
        off = outer;
    }
    return *off;
}

// A way on that a touch must reach is none if it lies off the screen: a button placed far away leaves the
// player nowhere to go, though touches still reach the scene. What goes by itself counts wherever it is.
void RefuseWaysOnOffScreen(const SceneLoader::Scene& scene, Object& root) {
    const Widget* off = nullptr;
    bool reachable = false;
    root.Walk(
        [&](Object& each) {
            for (const auto& component : each.Components()) {
                if (reachable || !component->LeadsOn()) continue;
                const Widget* widget = each.GetInParents<Widget>();
                if (!dynamic_cast<const PointerHandler*>(component.get()) || !widget ||
                    !each.GetInParents<Canvas>() || OnScreen(*widget))
                    reachable = true;
                else if (!off)
                    off = widget;
            }
        },
        /*includeInactive=*/true);
    if (reachable || !off) return;
    const Widget& placed = OutermostOff(*off);
    const Node where = WherePlaced(scene, placed);
    where.Fail("'{}' leads on but lies off a {}x{} screen, as does every other way on{}", off->Self().Path(),
               Screen::Width(), Screen::Height(),
               MadeBy(placed.Self().Name(), placed.Self().MadeBy(), where));
}

// A settled scene lets a touch reach something: a button or a handler, or the world behind the interface. A
// cover that takes every touch and answers none, such as a clear one left on, leaves the player helpless.
void RefuseCoverOverAll(const SceneLoader::Scene& scene) {
    const Vec2 screen = Screen::Size();
    for (int row = 0; row < kProbeRows; ++row) {
        for (int column = 0; column < kProbeColumns; ++column) {
            const Vec2 point = (Vec2(column, row) + 0.5f) / Vec2(kProbeColumns, kProbeRows) * screen;
            if (!Canvas::HitAt(point) || Pointers::ReceiverAt(point)) return;
        }
    }
    const Widget& cover = *Canvas::HitAt(screen / 2.0f);
    WhereDescribed(scene, cover.Self()).Fail("'{}' takes every touch and answers none", cover.Self().Path());
}

// What only a running scene trips on, such as a component that finds no camera. Such a mistake has no place
// of its own in the data, so it is put at the scene's description.
void RunFirstFrames(Session& session, const SceneLoader::Scene& scene) {
    try {
        Shared<SceneLoader>().Open(scene);
        session.Frames(kFirstFrames);
        RefuseCoverOverAll(scene);
        RefuseWaysOnOffScreen(scene, Shared<World>().Top());
    } catch (const DataError& error) {
        if (error.located) throw;
        Blueprint::Document(scene.description).Fail("in its first frames: {}", error.what());
    }
}

// The run's own screen first, then the others, and the run's own again after.
void RunFirstFramesAtEveryShape(Session& session, const SceneLoader::Scene& scene) {
    const Resolution own{Screen::Width(), Screen::Height()};
    const auto restore = OnExit([&] { Screen::SetLogicalSize(own.width, own.height); });
    RunFirstFrames(session, scene);
    for (const Resolution& shape : kOtherShapes) {
        Screen::SetLogicalSize(shape.width, shape.height);
        RunFirstFrames(session, scene);
    }
}

std::set<std::string> TypesIn(Object& scene) {
    std::set<std::string> names;
    for (const Component* component : scene.GetAllInChildren<Component>(/*includeInactive=*/true)) {
        for (std::string& name : TypeNamesOf(*component)) names.insert(std::move(name));
    }
    return names;
}

// The types that the test stages have run, one a line in each file of the folder.
std::set<std::string> TypesStaged(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw Failure("there is no folder {}", folder.string());
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream lines(file.path());
        for (std::string line; std::getline(lines, line);) names.insert(line);
    }
    return names;
}

}  // namespace

void CheckData(Session& session, std::ostream& out) {
    // What the scenes say as they start is play, not a finding.
    const QuietLog quiet;
    game::LocalizeTextAsset::RefuseMissingTexts();
    Problems problems;
    TextSurvey texts(problems);
    for (const std::string& language : Shared<DataFiles>().List("LocalizationFiles", ".xml"))
        Collect(problems, [&] { texts.AddLanguage(language + ".xml"); });
    // A list that play cannot follow is one problem, and leaves no scenes to check.
    static const std::vector<SceneLoader::Scene> kNone;
    const std::vector<SceneLoader::Scene>* listed = &kNone;
    Collect(problems, [&] { listed = &Shared<SceneLoader>().Listed(); });
    int scenes = 0;
    for (const auto& scene : *listed) {
        if (!scene.description) continue;
        ++scenes;
        Collect(problems, [&] { CheckListedScene(scene, texts); });
        Collect(problems, [&] { RunFirstFramesAtEveryShape(session, scene); });
    }
    Collect(problems, [&] { texts.CheckFit(*CheckScene({.description = Node::Parse(kLooseScreens, "")})); });
    // What the game reads only when it first needs them.
    Collect(problems, [] { const physics::LayerTable layers; });
    Collect(problems, [] { game::CheckAddresses(); });
    // Code asks for some pictures by name, and any picture is drawn only when it is first seen.
    for (std::string& picture : Shared<DataFiles>().List("art", ".svg")) {
        const Node name = Node().WithText(picture.erase(0, std::string_view("art/").size()));
        Collect(problems, [&] { Picture::Load(name).OpacityAt({0.5f, 0.5f}); });
    }
    const auto prefabs = Shared<DataFiles>().List("prefabs", ".yaml");
    for (const std::string& prefab : prefabs) Collect(problems, [&] { CheckPrefab(prefab); });
    for (const auto& [folder, extension] : kFilesWithText) {
        for (auto& name : Shared<DataFiles>().List(folder, extension))
            Collect(problems, [&] { CheckGlyphs(name.append(extension), problems); });
    }

    for (const std::string& problem : problems) out << problem << std::endl;
    const std::string summary =
        format("{} scenes and {} prefabs checked, {} scenes not made yet; problems: {}", scenes,
               prefabs.size(), std::ssize(*listed) - scenes, problems.size());
    if (!problems.empty()) throw Failure("{}", summary);
    out << summary << std::endl;
}

void ListComponents(std::ostream& out, const std::optional<std::filesystem::path>& staged) {
    std::map<std::string, int> scenesHolding;
    for (const auto& scene : Shared<SceneLoader>().Listed()) {
        if (!scene.description) continue;
        for (const std::string& name : TypesIn(*CheckScene(scene))) ++scenesHolding[name];
    }
    const std::set<std::string> run = staged ? TypesStaged(*staged) : std::set<std::string>();
    for (const EntityType* type : Types::All()) {
        if (*type->type == typeid(Object)) continue;
        out << type->name << '\t' << scenesHolding[type->name];
        if (staged) out << '\t' << (run.contains(type->name) ? "staged" : "-");
        out << '\n';
    }
}

}  // namespace drive
