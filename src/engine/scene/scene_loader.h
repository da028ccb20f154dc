#pragma once

#include <optional>
#include <vector>

#include "engine/data/node.h"
#include "engine/scene/scenes.h"

namespace engine {

class Object;
struct Blueprint;

// What stands behind Scenes; for the engine, the driver and tests.
class SceneLoader {
public:
    struct Scene {
        int index = -1;
        std::string name;
        // A description or a file's name; absent for a scene that is not made yet.
        Node description;
        Node variables;
    };

    SceneLoader();

    const std::vector<Scene>& Listed() const { return listed_; }
    const Scene& Active() const { return active_; }
    // The scene that the game starts in.
    int StartIndex() const { return start_; }

    // Loads at once, listed or not. Bad data is a DataError and leaves the current scene as it was.
    void Open(Scene scene);
    std::unique_ptr<Object> Build(Scene scene, const Blueprint& blueprint);
    void Request(int index, std::shared_ptr<SceneLoading> loading = nullptr);
    void EndFrame();

private:
    std::vector<Scene> listed_;
    int start_ = 0;
    Scene active_;
    std::optional<Scene> requested_;
    std::shared_ptr<SceneLoading> loading_;
};

// These build without waking, for a look at what the data holds. The result's children are the scene's
// topmost objects, or the prefab. Whatever is wrong comes as one DataError, a line each.
std::unique_ptr<Object> CheckScene(const SceneLoader::Scene& scene);
std::unique_ptr<Object> CheckPrefab(const std::string& name);

}  // namespace engine
