#pragma once

// The hub of a level: its state, its time scale, its challenge counters, its shared effects and the values
// that tune it. Anyone may assign GameState; the hub applies the change on its next frame, at most one a
// frame, and only then raises the state's event. A level starts in Lounch without an event.

#include <cstdint>

#include "core/game.h"
#include "core/progress/save_load_stats.h"

namespace game {

class InputManager;

class GameManager final : public Component {
public:
    enum class GameStates { StartScreen, Lounch, Run, Win, Lose, Bonuse, CenterHit };
    friend constexpr auto NamesOf(GameStates) { return "StartScreen Lounch Run Win Lose Bonuse CenterHit"; }

    // What it takes to earn each of the level's three keys.
    struct Chalange {
        int64_t MaxTime = 0;  // seconds
        int MaxDeaths = 0;
        int MinDestroyed = 0;
    };

    // Empty in scenes that are not levels.
    static inline Ref<GameManager> Instance;

    static inline Event<> LounchEvent;
    static inline Event<> RunEvent;  // at a launch, and again whenever the ability menu has closed
    static inline Event<> WinEvent;  // the keys are counted over the next few frames
    static inline Event<> LoseEvent;
    static inline Event<> BonuseEvent;  // the ability menu is open
    static inline Event<> CenterHitEvent;

    // The avatar keeps near the middle of the field, so the camera may close in; it has strayed again.
    static inline Event<> EnableGlitchPosZoomEvent;
    static inline Event<> DisableGlitchPosZoomEvent;

    static inline Event<> StartSlowLaserTimerEvent;  // the laser that may decide the level has come on
    static inline Event<> StartWinLaserTimerEvent;   // enough lasers hold the core
    static inline Event<> EndWinLaserTimerEvent;     // one of them let go, or any was switched off
    static inline Event<> LaserWinEvent;

    // Not clamped. Time and deaths fall from 1 to 0 at their limit; modules rise from 0 to 1 at their goal.
    static inline Event<float> UpdateTimeProgressEvent;
    static inline Event<float> UpdateDeathsProgressEvent;
    static inline Event<float> UpdateDestroyedProgressEvent;

    GameStates GameState = GameStates::Lounch;
    Ref<InputManager> inputManager;
    // The chapter's sums as they stood before this level was played.
    SaveLoadStats::PartStats StartPartStats;
    int Clones = 0;
    // The speed of unpaused play. Pause(false) applies it.
    float GlobalTimeScale = 1;

    float GlitchSpeed = 5.8f;
    float CrazyGlitchSpeed = 50;
    bool GlitchControled = false;
    float GlitchForceFactor = 100;

    // The wave that a contact sends through the form, and how modules grow.
    float WaweHitRadius = 1.5f, WaweExtensionSpeed = 0.3f, WaweStrength = 0.4f;
    float PlayWaweSpeed = 0.5f, PauseWaweSpeed = 0.5f;
    float PlayReturnSpeed = 0.5f, PauseReturnSpeed = 0.5f;
    float GrowFactor = 1.1f, MaxGrowFactor = 1.331f;
    Asset<Mesh> RegularMesh, StrengthenedMesh;

    Color NormalColor, BrightNormalColor;
    Color ElectricColor, BrightElectricColor;
    Color FireColor, BrightFireColor;
    Color InformationColor, BrightInformationColor;
    Color SuperColor, BrightSuperColor;

    float ElectricRadius = 0.3f, ElectricUpgradedRadius = 0.6f;
    float InformationRadius = 1, InformationUpgradedRadius = 2;
    float SuperRadius = 1, SuperUpgradedRadius = 2;

    // How long each ability lasts, in seconds.
    float ElectricBonuseTime = 0, ElectricBonuseUpgradedTime = 0;
    float FireBonuseTime = 0, FireBonuseUpgradedTime = 0;
    float CrazyBonuseTime = 0, CrazyBonuseUpgradedTime = 0;
    float InformationBonuseTime = 0, CloneGlitchBonuseTime = 0, SuperBonuseTime = 0;
    // How long modules stay shrunk.
    float InformationDurationTime = 0, InformationUpgradedDurationTime = 0;

    float ElectricBonuseCooldown = 2, ElectricBonuseFastCooldown = 2;
    float InformationBonuseCooldown = 5, InformationBonuseFastCooldown = 5;
    float FireBonuseCooldown = 3.8f, FireBonuseFastCooldown = 3.8f;
    float CloneGlitchBonuseCooldown = 8, CloneGlitchBonuseFastCooldown = 8;
    float CrazyBonuseCooldown = 12, CrazyBonuseFastCooldown = 12;
    float SuperBonuseCooldown = 20, SuperBonuseFastCooldown = 20;

    // The unlocked level from which each ability may be used.
    int LevelAccessElectric = 0, LevelAccessFire = 0, LevelAccessInformation = 0;
    int LevelAccessClon = 0, LevelAccessCrazy = 0, LevelAccessSuper = 0;

    int ShareScreenCost = 50;
    float PercentMaxGlitchPosZoomCamera = 0.7f;
    // This many lasers must hold the core for WinLaserTime seconds; 0 where lasers cannot win.
    int CoreLaserModuleWin = 0;
    float WinLaserTime = 1;

    static void Describe(Schema<GameManager>& s);

    GameStates GetGameState() const { return GameState; }
    // The main avatar's object; none in a scene without an avatar.
    Object* OriginalGlitch();
    void SetOriginalGlitch(Object* avatar);
    Object* GetCoreTransform() const;
    // False on hardcore.
    bool GetNormalMode() const;
    // Over all attempts since the scene was loaded.
    int GetDeathCount() const;
    // Whole seconds of the latest attempt, so already right while its death or win is being announced.
    int LastDuration() const;

    // These numbers come from the scene's name. None of them is its build index. The level number stays
    // after its scene, for a fight that follows the level and has no hub of its own.
    static int LevelNumber();
    int PartNumber() const;
    int GetAnaliticLevelNumber() const;
    Chalange GetCurChalange() const;
    // The very record that a win updates.
    static SaveLoadStats::LevelStats& GetLevelStats();

    // Pausing slows time to a crawl. Resuming keeps a winning shot's slow motion, and waits for the
    // ability menu to close. While the pause menu holds time, both only choose what it will return to.
    void Pause(bool pause);
    // Slows time to the given scale, or returns it to GlobalTimeScale. Does nothing in the ability menu.
    void WinHitPause(bool pause, float timeScale);

    // Pooled effects: none when all are in use. The module itself is left as it is.
    Object* InstanciateExplode(Object* module, Color color);
    Object* InstanciateEasyExplode(Object* module, Color color);
    Object* InstanciateFlare(Object& module);
    // By the shape that the module's name gives, if any.
    Asset<Mesh> ExplodeMeshFor(const Object& module) const;

    void InstanciateEdgeExplode(Vec3 position, float angle, Color color);
    void InstanciateTriggerLaserField(Object& module);
    void InstanciateLaserRay(Object& module);

    // The lifetime score counts reports, not modules: a report of five adds one, and so does one of none.
    void IncrementDataDestroyed(int Add);
    // How far out the avatar is: 0 in the middle of the field, 1 at its border.
    void RefreshMaxGlitchPos(float percent);

    // The next loss, or the next closing of the ability menu, leaves the time scale alone.
    void StopTime_CloseBonuseMenuEvent() { bStopTime_CloseBonuseMenu = true; }

private:
    static constexpr int kPoolSize = 15;
    using Pool = std::array<Ref<Object>, kPoolSize>;

    // What FitToScreen has made of the data's figures.
    float fittedRadiusFactor = 1, fittedSpeedFactor = 1, uprightZoomThreshold = 0;

    void Validate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnStep() override;
    void OnFrame() override;

    // game_manager.cpp
    void ReadDifficulty();
    void RecordEntry();
    void FitToScreen();
    void SetInputActive(bool active);
    void ApplyState();
    void PlayStateClip(Asset<SoundClip> clip);
    void Announce(Asset<SoundClip> clip, Event<>& event);

    // hub/attempts.cpp
    void OnLaunched();
    void OnDied();
    void OnLose();
    void OnWin();
    void EndAttempt();
    void StoreKeys();
    Routine CountPlaySeconds();
    Routine CalculateWin();

    // hub/time_control.cpp
    void ListenForTimeControl();
    void RequestTimeScale(float scale);
    void ResumeUnlessHeld();
    Routine SlowTimeToStop();
    Routine ReturnTime();

    // hub/effects.cpp
    void ListenForPoolLimit();
    void PrepareEffects();
    Object* Explode(std::span<const Ref<Object>> pool, Object* module, Color color) const;

    // hub/laser_win.cpp
    void ListenForLasers();
    void OnLaserHolds(Component& emitter);
    void OnLaserLetsGo(Component& emitter);
    Routine CountDownToLaserWin();

    // hub/avatar_zoom.cpp
    void ListenForZoomPermission();
    Routine ZoomOnAvatar();

    int incrementUnlocedLevel = 1;
    Ref<AudioSource> AS;
    Asset<SoundClip> ClipLounch, ClipRun, ClipLose, ClipWin, ClipBonuse, ClipCenterHit;
    Ref<Object> meshExplode, MeshEasyExplode, FlareExplode, edgesExplode, MeshTriggerLaserField, MeshLaserRay;
    Asset<Mesh> BoxExplodeMesh, SphereExplodeMesh, PyramidExplodeMesh;
    int CoreLaserModuleActivatedForSlow = 0;

    GameStates PrevGameState = GameStates::Lounch;
    Ref<Object> originalGlitch, CoreTransform;
    int partNumber = 0;
    bool bNormalMode = false;

    int DeathCount = 0, DataDestroyed = 0;
    float playSeconds = 0;
    std::optional<int> lastDuration;  // none while an attempt is under way
    bool DontRestartForm = false;
    RoutineHandle IEPlaySeconds;

    bool WinHit = false, bStopTime_CloseBonuseMenu = false;
    bool bMenuHoldsTime = false;
    float TimeScale = 1;  // what the pause menu returns to
    RoutineHandle IEMenuTime;

    Pool MeshExplodeMass, MeshEasyExplodeMass, Flares;
    int MaxExplodesNum = kPoolSize;
    bool bGlirchElectric = false;

    std::vector<Ref<Component>> LaserModules;  // those holding the core
    int CoreLaserModuleNow = 0, CoreLaserModuleActivated = 0;
    RoutineHandle IEWinLaserTimer;

    float PercentMaxGlitchPos = 1;
    bool bZoomedMaxGlitchPos = false, bCanEnableGlitchPosZoom = true;
    RoutineHandle IEGlitchPosZoom;
};

}  // namespace game
