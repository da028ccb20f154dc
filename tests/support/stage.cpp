/*
 * Drives the engine frame by frame for the tests. Scenes open from YAML text or from the game's
 * own list, Wait and WaitUntil pass time through Frames, and objects are found by path from the
 * top. If an environment variable names a folder, the types of enabled components are gathered and
 * written there when the stage ends.
 */
#include "support/stage.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/data/files.h"
#include "engine/graphics/compositor.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "support/folders.h"

namespace test {

Stage::Stage() : engine({.dataFolders = DataFolders()}) {
    if (!std::getenv(kStagedTypesVariable)) return;
    Shared<World>().enableHeard = [this](const Component& component) {
        for (std::string& name : TypeNamesOf(component)) staged_.insert(std::move(name));
    };
}

Stage::~Stage() {
    const char* folder = std::getenv(kStagedTypesVariable);
    if (!folder || staged_.empty()) return;
    // Named by process id and appended to, so stages of one process share a file and parallel
    // processes keep apart.
    std::ofstream record(std::filesystem::path(folder) / std::to_string(getpid()), std::ios::app);
    for (const std::string& name : staged_) record << name << '\n';
}

void Stage::Open(std::string_view scene, const std::string& name) {
    Shared<SceneLoader>().Open({Scenes::IndexOf(name), name, Node::Parse(scene, "test.yaml")});
}

void Stage::Load(const std::string& name) {
    Shared<SceneLoader>().Open(Shared<SceneLoader>().Listed().at(Scenes::IndexOf(name)));
}

void Stage::AddFile(const std::string& name, std::string_view text) {
    Shared<DataFiles>().AddDocument(name, text);
}

std::string Stage::ErrorOf(std::string_view scene) {
    // Empty means that the scene opened. Only a DataError becomes text; other exceptions go on to
    // the test.
    try {
        Open(scene);
        return {};
    } catch (const DataError& error) {
        return error.what();
    }
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

// Rounded to whole frames, so less than half a frame plays none.
void Stage::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool Stage::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so success on the
    // final frame still counts.
    for (float waited = 0; waited < seconds && !condition(); waited += kFrame) Frames();
    return condition();
}

Object& Stage::operator[](std::string_view path) const {
    Object* object = Object::Top().Find(path);
    if (!object) throw std::runtime_error(format("there is no object '{}'", path));
    return *object;
}

void Stage::Call(const std::string& action) { Action::FromData(Node().WithText(action), {&Object::Top()})(); }

Rect InkBounds() {
    // Starts inside out, so the first vertex sets both corners. With nothing drawn it is returned
    // that way.
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const FlatVertex& vertex : Shared<Compositor>().Compose().Vertices())
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    return bounds;
}

Rect ScreenArea(const Widget& widget) {
    const Canvas& canvas = *widget.Self().GetInParents<Canvas>();
    const auto corner = [&](Vec2 local) { return canvas.WorldToScreen(widget.Self().ToWorld(Flat(local))); };
    const Vec2 a = corner(widget.Area().min), b = corner(widget.Area().max);
    // Sorted again, in case the conversion to the screen flips an axis.
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace test
