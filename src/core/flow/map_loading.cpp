// The way to the map, through a loading scene, and from the map to a level.

#include "core/flow/scene_exit.h"
#include "interface/map/map_level_button.h"

namespace game {
namespace {

// Loads the scene after its own in the background.
class MapLoader final : public Component {
public:
    Ref<Animator> animator;

    static void Describe(Schema<MapLoader>& s) {
        s.Field("animator", &MapLoader::animator);
        s.Hook("CheckLoad", &MapLoader::CheckLoad);
        s.LeadsOn();
    }

    void CheckLoad() {
        if (async && async->IsDone() && animator) animator->SetBool("Loaded", true);
    }

private:
    void OnFirstFrame() override { async = Scenes::LoadAsync(Scenes::ActiveIndex() + 1); }

    std::shared_ptr<SceneLoading> async;
};

// Fades out of the map into whichever level is chosen there.
class MapLVLLoader final : public SceneExit {
public:
    MapLVLLoader() {
        waitsInGameTime = true;
        waitsFinalDelay = false;
    }

    // Only these of the common fade: the map always has its overlay and always pulls the sound down.
    static void Describe(Schema<MapLVLLoader>& s) {
        s.Field("BlackScreen", &MapLVLLoader::BlackScreen).Required();
        s.Field("ExpDeltaTime", &MapLVLLoader::ExpDeltaTime);
        s.Field("SilenceStart", &MapLVLLoader::SilenceStart);
        s.LeadsOn();
    }

private:
    void OnEnable() override {
        Listen(MapLevelButton::LoadLVLEvent,
               [this](int scene) { Start(BlackScreen_([scene] { Scenes::Load(scene); })); });
    }
};

const Registered<MapLoader, MapLVLLoader> types;

}  // namespace
}  // namespace game
