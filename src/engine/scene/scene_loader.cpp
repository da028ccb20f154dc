/*
 * Reads the list of scenes and moves the game from one to another. A request by index or name is
 * only noted; EndFrame later carries it out, at once or in two stages when a SceneLoading handle
 * came with it. The new scene is built apart from the world, then the old one is unloaded and the
 * new one adopted. The functions of Scenes all work on the one shared loader, which holds the
 * list, the active scene and the pending request.
 */
#include "engine/scene/scene_loader.h"

#include "engine/base/on_exit.h"
#include "engine/base/strings.h"
#include "engine/data/files.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr std::string_view kNotMade = "not made";

const SceneLoader::Scene* FindListed(int index) {
    return index >= 0 && index < Scenes::Count() ? &Shared<SceneLoader>().Listed()[index] : nullptr;
}

// The number that a name begins with, the last of several as in 0_3_Citate, if it has one.
std::optional<int> NumberOf(std::string_view name) {
    // 0_3_Citate yields 0, then 3, and 3 is returned. Text after the last underscore is not tried,
    // and a part that is no number ends the search, so 2_x_5_y gives 2.
    std::optional<int> number;
    for (size_t end; (end = name.find('_')) != std::string_view::npos; name.remove_prefix(end + 1)) {
        const auto part = ParseNumber<int>(name.substr(0, end));
        if (!part) break;
        number = part;
    }
    return number;
}

// A name's number is its place in the game's list, which stored progress counts in. A shorter list, such as
// a test's, may leave scenes out but keeps the order: so numbers rise, and none is below its place.
void RefuseMisplaced(const Node& scenes) {
    std::optional<Node::Entry> last;
    int index = 0;
    // Numbers 0, 2, 5 at places 0, 1, 2 pass. Numbers 0, 1, 1 fail the first check, and 0 at place
    // 1 fails the second. Names without a number are not compared but still take up a place.
    for (const Node::Entry& entry : scenes.Entries()) {
        const std::optional<int> number = NumberOf(entry.key.Text());
        if (number && last && *number <= *NumberOf(last->key.Text()))
            last->key.Fail("'{}' comes before '{}' at {}, though a scene's number is its place in the list",
                           last->key.Text(), entry.key.Text(), entry.key.Where());
        if (number && *number < index)
            entry.key.Fail(
                "'{}' is at place {} in the list, past its number: a row above it moves it, and "
                "stored progress counts in places",
                entry.key.Text(), index);
        if (number) last = entry;
        ++index;
    }
}

int IndexIn(const std::vector<SceneLoader::Scene>& scenes, std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &SceneLoader::Scene::name);
    return found == scenes.end() ? -1 : found->index;
}

}  // namespace

SceneLoader::SceneLoader() {
    const Node& file = Shared<DataFiles>().Document("scenes");
    file.AllowOnly({"start", "scenes"});
    const Node scenes = file.Required("scenes");
    RefuseMisplaced(scenes);
    for (const auto& [name, description] : scenes.Entries()) {
        // A scene marked as not made stays in the list with an empty node, so the indices of the
        // scenes after it do not shift.
        const bool made = !description.IsScalar() || description.Text() != kNotMade;
        listed_.push_back({static_cast<int>(listed_.size()), name.Text(), made ? description : Node()});
    }
    if (const Node start = file["start"]) {
        start_ = IndexIn(listed_, start.Text());
        if (start_ < 0) start.Expected("the name of a listed scene");
    }
}

void SceneLoader::Open(Scene scene) {
    if (!scene.description) throw DataError(format("the scene {} is not made yet", scene.name));
    const Blueprint blueprint = Blueprint::Read(scene.description);
    scene.variables = blueprint.variables;
    // Reading and building come before the unload, so an exception from either leaves both the
    // world and active_ as they were.
    const std::unique_ptr<Object> built = Build(scene, blueprint);

    Shared<World>().Unload();
    // Changed only after the unload, so the last calls of the old components still see their own
    // scene as active, while listeners to UnloadedEvent already see the new one.
    active_ = std::move(scene);
    Shared<Timeline>().sceneLoadedAt = Shared<Timeline>().now;
    Scenes::UnloadedEvent.Raise();
    Shared<World>().Adopt(*built);
    Scenes::LoadedEvent.Raise();
}

// Components may ask which scene they are in while they are validated.
std::unique_ptr<Object> SceneLoader::Build(Scene scene, const Blueprint& blueprint) {
    // The scene takes the active place only while it is built. The swap back also runs when the
    // build throws, and Open sets active_ for good later.
    std::swap(active_, scene);
    const OnExit restore([&] { std::swap(active_, scene); });
    return Builder::BuildScene(blueprint);
}

void SceneLoader::Request(int index, std::shared_ptr<SceneLoading> loading) {
    Scenes::RequestedEvent.Raise(index);
    if (Scenes::IsMade(index)) {
        requested_ = listed_[index];
    } else {
        Log("scene {} is {}; starting {} again", index, FindListed(index) ? "not made yet" : "unknown",
            active_.name);
        // The active scene is copied with its description, so EndFrame can open it again like any
        // listed one.
        requested_ = active_;
    }
    loading_ = std::move(loading);
}

void SceneLoader::EndFrame() {
    if (!requested_) return;
    // With a handle, progress goes from 0 to 0.9 in one call, which only parses, and to 1 in a
    // later call that opens the scene, if mayActivate allows it. Without a handle the first call
    // opens it.
    if (loading_ && loading_->progress < SceneLoading::kReady) {
        // Parsing is the slow half of a load, and its result is kept.
        Blueprint::Read(requested_->description);
        loading_->progress = SceneLoading::kReady;
        return;
    }
    if (loading_ && !loading_->mayActivate) return;
    // Handle and request are both emptied before Open runs, so a request made by a callback during
    // the load survives for the next EndFrame, and a load that throws is not tried again.
    if (const auto loading = std::exchange(loading_, nullptr)) loading->progress = 1;
    Open(*std::exchange(requested_, std::nullopt));
}

std::unique_ptr<Object> CheckScene(const SceneLoader::Scene& scene) {
    return Shared<SceneLoader>().Build(scene, Blueprint::Read(scene.description));
}

std::unique_ptr<Object> CheckPrefab(const std::string& name) {
    return Builder::BuildStandalone(Blueprint::OfFile(Node().WithText(name)));
}

int Scenes::Count() { return static_cast<int>(Shared<SceneLoader>().Listed().size()); }

int Scenes::IndexOf(std::string_view name) { return IndexIn(Shared<SceneLoader>().Listed(), name); }

const std::string& Scenes::NameOf(int index) {
    static const std::string none;
    return FindListed(index) ? FindListed(index)->name : none;
}

bool Scenes::IsMade(int index) { return FindListed(index) && FindListed(index)->description; }

int Scenes::ActiveIndex() { return Shared<SceneLoader>().Active().index; }

const std::string& Scenes::ActiveName() { return Shared<SceneLoader>().Active().name; }

void Scenes::Load(int index) { Shared<SceneLoader>().Request(index); }

void Scenes::Load(std::string_view name) {
    if (IndexOf(name) < 0) Log("there is no scene '{}'", name);
    // An unknown name goes on as -1, which Request refuses by starting the active scene again.
    Load(IndexOf(name));
}

std::shared_ptr<SceneLoading> Scenes::LoadAsync(int index) {
    auto loading = std::make_shared<SceneLoading>();
    // Caller and loader share this handle: the loader writes progress, and the caller may clear
    // mayActivate to hold the scene back.
    Shared<SceneLoader>().Request(index, loading);
    return loading;
}

}  // namespace engine
