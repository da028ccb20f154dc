// The map's hundred-odd slots follow from a list of scenes, so data gives only that list and one pattern of
// each kind of point. A scene's name says whether it is a level, and which, or a fight.

#include "core/scene_name.h"
#include "interface/map/map_level_button.h"
#include "interface/map/map_strip.h"

namespace game {
namespace {

using Strip = ConteinerLevelButtons;

Strip::Level EntryOf(std::string_view sceneName) {
    if (const auto version = VersionOf(sceneName))
        return static_cast<Strip::Level>(static_cast<int>(Strip::Level::_0_1) + *version);
    return Contains(sceneName, "Fight") ? Strip::Level::BossFight : Strip::Level::Dialogue;
}

// Fills the strip on its object with points, links and the slot table.
class MapRoute final : public Component {
public:
    struct Stretch {
        Strip::Guard guard = Strip::Guard::Oracle;
        Color hue;
        std::vector<int> scenes;

        static void Describe(Schema<Stretch>& s) {
            s.Field("guard", &Stretch::guard);
            s.Field("hue", &Stretch::hue);
            s.Field("scenes", &Stretch::scenes);
        }
    };

    std::vector<Stretch> Stretches;
    // Hidden patterns. A level's number goes in its WorldText, and the hue in the Tint of its Point.
    Ref<MapLevelButton> Dialogue, Level, Fight;
    Ref<MapLine> Road;

    static void Describe(Schema<MapRoute>& s) {
        s.Needs<Strip>();
        s.Field("Stretches", &MapRoute::Stretches);
        s.Field("Dialogue", &MapRoute::Dialogue).Required();
        s.Field("Level", &MapRoute::Level).Required();
        s.Field("Fight", &MapRoute::Fight).Required();
        s.Field("Road", &MapRoute::Road).Required();
    }

private:
    void Validate() override {
        int previous = -1;
        for (const Stretch& stretch : Stretches) {
            for (const int scene : stretch.scenes) {
                if (scene <= std::exchange(previous, scene) || scene >= Scenes::Count())
                    Reject("scene {} is out of order on the map, or not listed", scene);
            }
        }
    }

    void OnCreate() override {
        std::vector<MapLevelButton*> points;
        for (const Stretch& stretch : Stretches) {
            for (const int scene : stretch.scenes) points.push_back(&AddPoint(stretch, scene));
        }
        // Links wake first: they may move the strip, and then the points look which of them is in the middle.
        for (size_t i = 1; i < points.size(); ++i) AddLink(*points[i - 1], *points[i]);
        for (MapLevelButton* point : points) point->Self().SetActive(true);
    }

    MapLevelButton& AddPoint(const Stretch& stretch, int scene) {
        std::vector<Strip::LVL>& slots = Own<Strip>().LVLss;
        const Strip::Level entry = EntryOf(Scenes::NameOf(scene));
        const auto& pattern = entry == Strip::Level::Dialogue    ? Dialogue
                              : entry == Strip::Level::BossFight ? Fight
                                                                 : Level;

        MapLevelButton& point = Place(*pattern, Strip::kSlotWidth * static_cast<float>(slots.size()));
        point.Self().SetName(format("Scene{}", scene));
        point.SceneNumber = scene;
        if (auto* tint = point.Point->Get<Tint>()) tint->color = stretch.hue;
        if (auto* number = point.Self().GetInChildren<WorldText>(/*includeInactive=*/true))
            number->text = format("{}", static_cast<int>(entry));
        slots.push_back({stretch.guard, entry});
        return point;
    }

    void AddLink(MapLevelButton& from, MapLevelButton& to) {
        MapLine& link = Place(*Road, (from.X() + to.X()) / 2);
        link.LevelButton1 = &from;
        link.LevelButton2 = &to;
        link.Self().SetActive(true);
    }

    template <class T>
    T& Place(const T& pattern, float x) {
        Object& copy = pattern.Self().Copy(&Self());
        copy.SetLocalPosition(kRight * x);
        return *copy.Get<T>();
    }
};

const Registered<MapRoute> types;

}  // namespace
}  // namespace game
