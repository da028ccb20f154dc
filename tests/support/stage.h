#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/run.h"
#include "hand/hand.h"

namespace test {

using namespace engine;
using drive::At;
using drive::Finger;

// A run of the real engine with no devices, on the game's data and the fixtures in tests/data.
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60;

    // No scene yet: set up preferences or files, then Open or Load.
    Stage();
    explicit Stage(std::string_view scene) : Stage() { Open(scene); }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // A scene written in place. Under a listed scene's name it has that scene's index.
    void Open(std::string_view scene, const std::string& name = "Test");
    // A listed scene.
    void Load(const std::string& name);
    // A YAML file that exists for this test only, such as "prefabs/lamp".
    void AddFile(const std::string& name, std::string_view text);
    // What is wrong with a scene; empty if it opens.
    std::string ErrorOf(std::string_view scene);

    void Frames(int count = 1);
    // Real seconds.
    void Wait(float seconds);
    // False if the time runs out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    // By path from the top of the scene, active or not. Throws if there is none.
    Object& operator[](std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        T* component = (*this)[path].Get<T>();
        if (!component) throw std::runtime_error(format("'{}' has no {}", path, TypeName(typeid(T))));
        return *component;
    }
    // One line of an Action, such as "Menu/Panel.Open".
    void Call(const std::string& action);

    // A real touch at the centre of the object with this name or path; throws if it cannot be reached.
    void Tap(std::string_view path) { hand.Tap(drive::RequireObject(path)); }

    Engine engine;
    // Touches and keys, with the frames they take: `hand.Swipe(At(0.2, 0.5), At(0.8, 0.5))`.
    drive::Hand hand{kFrame, [this] { Frames(); }};

    // With CALVORINTH_STAGED_TYPES naming a folder, the types of all components that were enabled here are
    // added to a file of this process's in it, for `calvorinth-drive components --staged`.
    static constexpr const char* kStagedTypesVariable = "CALVORINTH_STAGED_TYPES";

private:
    std::set<std::string> staged_;
};

// The shapes of screen that layouts are checked on: phones tall and taller, a tablet, wide screens from
// square to 21:9, and small.
inline constexpr std::pair<int, int> kScreenShapes[] = {{1080, 2400}, {1080, 1920}, {1536, 2048},
                                                        {1080, 1080}, {1920, 1200}, {1920, 1080},
                                                        {2520, 1080}, {540, 960},   {960, 540}};

// What the scene draws as it stands, in pixels from the bottom left.
Rect InkBounds();

// Where a widget stands on the screen, in pixels from the bottom left.
Rect ScreenArea(const Widget& widget);

// Counts how often an event is raised while this lives.
class Tally {
public:
    template <class... Args>
    explicit Tally(Event<Args...>& event) : connection_(event.Connect([this] { ++count; })) {}

    int count = 0;

private:
    Connection connection_;
};

}  // namespace test
