#pragma once

// The points on the map's strip, and the links between them.

#include "core/game.h"

namespace game {

class ConteinerLevelButtons;

// One scene's point on the map. It stays locked until the player has come that far.
class MapLevelButton final : public Component {
public:
    // An unlocked level was chosen; carries its scene index.
    static inline Event<int> LoadLVLEvent;

    int SceneNumber = 0;
    // The ring of the point in the middle. The other two show only within the map's trigger area.
    Ref<Object> Selected, Point, Unloced;
    Ref<Object> Ancor;
    float DistanceToAncor = 1;
    Ref<ConteinerLevelButtons> conteinerLevelButtons;

    static void Describe(Schema<MapLevelButton>& s);

    bool GetLocked() const { return Locked; }
    void ChoseThisLevel() const;
    // How far along the map it stands.
    float X() const { return Self().LocalPosition().x; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { CheckCenter(false); }
    void OnTriggerEnter(Collider&) override { ShowPoint(true); }
    void OnTriggerExit(Collider&) override { ShowPoint(false); }

    void ShowPoint(bool shown);
    void CheckCenter(bool fadeIfAway);
    Routine FollowTheSnap();

    bool Locked = false, IsSelect = false;
    RoutineHandle IEnumeratorCheckCenter;
};

// Joins two neighbours, the earlier scene first. The one from an open point to a locked one ends the open
// map.
class MapLine final : public Component {
public:
    // Carries how far along the map the last open point stands.
    static inline Event<float> SetMaxPosEvent;

    Ref<MapLevelButton> LevelButton1, LevelButton2;
    Ref<Object> UnlockedLine, LockedLine;
    Ref<ConteinerLevelButtons> CLB;

    static void Describe(Schema<MapLine>& s);

private:
    void OnFirstFrame() override;
};

}  // namespace game
