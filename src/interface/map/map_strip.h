#pragma once

// The map is a strip of slots that is dragged sideways, drifts on, and settles with one slot in the middle.
// Slot n is there when the strip's local x is -n × kSlotWidth; half a slot before the first, a tip shows.
// The strip names what is in the middle, and tells the rest of the map what happens through its events.

#include "avatar/input_manager.h"

namespace game {

class MapGuardianPopup;
class map_ShowFadeName;

class ConteinerLevelButtons final : public Component {
public:
    enum class Guard {
        Oracle,
        Guardian,
        Ghost,
        OracleReborn,
        JokPrincess,
        Warrior,
        Joker,
        Princess,
        Cage,
        Core,
        Mother,
        Credits
    };
    friend constexpr auto NamesOf(Guard) {
        return "Oracle Guardian Ghost OracleReborn JokPrincess Warrior Joker Princess Cage Core Mother "
               "Credits";
    }

    enum class Level {
        Dialogue,
        _0_1,
        _0_2,
        _0_3,
        _0_4,
        _0_5,
        _0_6,
        _0_7,
        _0_8,
        _0_9,
        _1_0,
        _1_1,
        BossFight
    };
    friend constexpr auto NamesOf(Level) {
        return "Dialogue _0_1 _0_2 _0_3 _0_4 _0_5 _0_6 _0_7 _0_8 _0_9 _1_0 _1_1 BossFight";
    }

    struct LVL {
        Guard guard = Guard::Oracle;
        Level level = Level::Dialogue;

        static void Describe(Schema<LVL>& s);
    };

    static constexpr float kSlotWidth = 256;
    static constexpr float kHalfSlot = kSlotWidth / 2;

    // A touch has begun; the drift after it has ended; the strip has settled, or was caught doing so.
    static inline Event<> StartMoweEvent, EndMoweEvent, EndAlignmentEvent;
    // The middle has passed the last open slot, outward or back.
    static inline Event<> AccessDeniedEvent, AccessEvent;
    // Another entry is in the middle.
    static inline Event<> ClickEvent;
    // Another chapter is, open or not.
    static inline Event<> SetAccessibleNameEvent, SetUnavailableNameEvent;

    std::vector<LVL> LVLss;
    // Distances along the map: of the last open slot, and of the two stops.
    float MaxXPos = 29567, StartLocedXPos = -383, LocedXPos = 29567;
    float DampingFactor = 0.1f;  // the seconds of a drag that count toward its drift
    float SwipeFactor = 15000;
    float Koef = 1;

    Ref<Text> Version;
    Color NormColor, LocedColor;
    Ref<Animator> Achievement1, Achievement2, Achievement3, Achievements, ComingS;
    Ref<Image> Icon1, Icon2, Icon3;
    Color OracleColor, GuardianColor, GhostColor, JokerColor, WariorColor, PrincessColor, MotherColor;
    Ref<map_ShowFadeName> Oracle, Guardian, Ghost, Joker, Warior, Princess, Titan, Scientist, Mother, Cage,
        Core;
    Ref<MapGuardianPopup> mapGuardianPopup;

    static void Describe(Schema<ConteinerLevelButtons>& s);

    void SetMaxXPos(float x) { MaxXPos = x; }
    float GetMaxXPos() const { return MaxXPos; }
    void SetStartPosition(float x);
    void OpenGuardPopup();
    // Brings the label, the caption and the keys up to date with the position.
    void SetVersion(bool UpdateAchievementsAnyway);

private:
    // Chapters count as the statistics do, from 0 to 8; the Core is 9.
    static constexpr int kNoChapter = 10;
    static constexpr int kAtTheTip = -1;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { SetVersion(true); }
    void OnDisable() override;

    float X() const { return Self().LocalPosition().x; }
    bool IsWithinStops(float x) const { return x >= -LocedXPos && x <= -StartLocedXPos; }
    void Halt();
    void Control(const InputManager::InputEventArgs& touch);
    Routine InercialMowe(float swipe);
    Routine SetPos(float target);

    bool IsPastTheEnd() const;
    void ChekLevelAccess();
    void ShowTip();
    void ShowChapter();
    void WriteLabel(bool inPlayersLanguage);
    void UpdateAchievements();

    RoutineHandle IEnumeratorInercialMowe, IEnumeratorSetPos;
    float DeltaSwipe = 0;  // units a frame

    // Read as the map opens, in the language of that moment.
    std::string Dialog1, BossFight, Tutorial, ComingSoon;

    LVL CurLVL;
    int iGuardianNum = 0, iPrevGuardianNum = kNoChapter;
    std::optional<Level> iTPrevVersion;
    bool FlagAcces = true;
};

}  // namespace game
