#pragma once

// The form of modules around the core. On its first frame it lists the modules below it; from then on it
// answers the avatar's hits and abilities, puts itself back together after a loss and clears away on a win.
//
// The form is hidden during a super load and between the forms of a level, which ends its routines. So each
// routine with work that must not be lost clears its handle when done: one still held on waking was cut
// short.

#include <list>

#include "core/game.h"

namespace game {

class ElectricDisableModule;
class RotationObject;
class Rotator2DForm;
class Rotator3DForm;
class Vureru;

class CenterForm final : public Component {
public:
    static constexpr int MaxNumberModulesInForm = 1000;

    // A subtree that gives way when one of its modules is struck, and springs back.
    struct PartOffset {
        Ref<Object> Part;
        float delta = 0.01f;
        Vec3 StartPosition = kZero;
        RoutineHandle IEPartOffset;

        static void Describe(Schema<PartOffset>& s);
    };

    static inline Event<Object&> ModuleRegeneratedEvent;
    static inline Event<> FormCollapseEvent;           // at the collapse's widest
    static inline Event<int> AddBerserkPointsEvent;    // the modules that a blast or a chain has struck
    static inline Event<float> StartRotateSoundEvent;  // every frame of a turn, with that frame's degrees
    static inline Event<float> EndRotateSoundEvent;

    // Those of the form's own object, unless data names others.
    Ref<Rotator2DForm> rotator2DForm;
    Ref<Rotator3DForm> rotator3DForm;
    Ref<RotationObject> rotationObject;

    std::vector<PartOffset> PartOffset_;
    std::vector<Ref<Object>> HitRamifyingPrefabs;
    // Whether modules whose parent is on the regenerating layer come back.
    bool Regeneration = false;
    float TimeRegeneration = 5;

    static void Describe(Schema<CenterForm>& s);

    void RestartForm();
    // What a loss does to the form: rebuilt on hardcore, then turned back to how it started.
    void Lose();

private:
    struct Module {
        Ref<Object> gameObject;
        Ref<Collider> collider;  // none for a clone
        Ref<ElectricDisableModule> electricDisableModule;
        std::vector<int> PartOffsetIndex;

        bool StartActive = true;
        bool StrengthenedModule = false;
        Vec3 StartLocalScale = kOne;
        Vec3 StartLocalPosition = kZero;

        Vec3 WaweImpulse = kZero;
        float GrowFactor = 1;
        bool Resized = false;
        bool ShrunkAway = false;

        RoutineHandle IEnumeratorInformation, IEnumeratorWawe, IEnumeratorRegeneration;
        RoutineHandle IESuperHit, IEDisable;

        bool IsShown() const { return gameObject && gameObject->IsActive(); }
        void SetShown(bool shown);
        void SetMesh(Asset<Mesh> mesh);
    };

    // What one electric chain has broken, credited when it is done.
    struct Harvest {
        int modules = 0;
        float exp = 0;

        void Add(const Object& module);
    };

    // Ends a routine for good, so that it is not taken up again.
    static void Cancel(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

    // center_form.cpp: the table, and the form as a whole.
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void ResumeInterrupted();
    void InitialModulesArray(const Object& parent);
    void AddSceneModule(Object& object);
    Module& AddEntry(Object& object);
    Module* EntryOf(const Object& object);
    std::span<Module> SceneModules() { return std::span(Modules).first(NumberModules); }
    std::span<Module> InUse() { return std::span(Modules).first(NumberModules + NumberInstModules); }
    void UpdateSceenSize();
    void UpdateFastGraphicsFlag();
    void Zoom(float factor, float speed);

    // center_form_hits.cpp: plain contacts.
    void HitRegular(Vureru& avatar, Object& object);
    void KnockedOut(Object& object);
    void ScheduleRegeneration(Module& module);
    Routine Regenerate(Module& module);
    void ReturnSecure();
    void RamifyIntoRegular(Object& origin);
    void RamifyIntoTemplates(Object& origin);
    Module* SpawnClone(const Object& pattern, const Object& origin);
    void Grow(Object& object);
    void Wave(Vureru& avatar);
    Routine StartImpulseModule(float delay, Module& module);
    void NudgeParts(Object& object, Vec3 offset);
    void Explode(Object& object, Color color) const;
    Routine InformationExplodeModule(float delay, Ref<Object> object, Color color);

    // center_form_blasts.cpp: abilities.
    void SuperHit(Vureru& avatar);
    Routine SuperHitModule(float delay, Module& module, Color color);
    void InformationHit(Vureru& avatar);
    Routine ScaleModule(float delay, Module& module, float factor, float pause);
    void EndShrink(Module& module);
    void StopShrink(Module& module);
    Routine ElectricChain(Vec3 centre);
    void Electrocute(Module& module, float distance, Harvest& tally);
    Routine DisableModule(float delay, Module& module);
    void ReportChain(const Harvest& tally);

    // center_form_restart.cpp: losing and winning.
    void Win();
    void ClearAway();
    void Touched();
    void Collapse(bool restart);
    Routine DeathScale(bool restart);
    Routine RotateToStartRotattion();
    Routine DestroyNextInstModule();
    Routine ReturnNextModule();

    // The scene's modules, then the clones. Routines refer to entries, so it never outgrows its reserve. The
    // slot of a removed clone keeps what the next clone there does not write.
    std::vector<Module> Modules;
    size_t NumberModules = 0, NumberInstModules = 0;
    // Those of the chains under way, which a hiding cuts short.
    std::list<Harvest> chains;

    Quat StartRotation = kNoRotation, prevQ = kNoRotation;
    Vec3 StartScale = kOne;

    bool FastGraphicsFlag = false;
    // Fused with the Princess, the player has most upgrades in the Mother's levels, and no mercy.
    bool bAllUnlock = false;
    bool CanRotateSound = false;
    bool bDontRestartForm = false;
    bool restartOwed = false, clonesOwed = false;
    bool win = false;

    RoutineHandle IEScaleForm;
    RoutineHandle IEnumRotateToStartRotattion;  // or the collapse
};

}  // namespace game
