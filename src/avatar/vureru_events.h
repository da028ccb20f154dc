#pragma once

// The avatar's states and what it announces; both are reached as Vureru::Name. Clones and visual copies are
// full avatars too, so every event names the one it concerns.

#include "core/game.h"

namespace game {

class Vureru;

struct VureruEvents {
    // The ability carried, or one of the two ends: dead, or inside the core.
    enum class BonusesGlitch { Non, Electric, Fire, Information, Super, Death, InCore };
    friend constexpr auto NamesOf(BonusesGlitch) {
        return "Non Electric Fire Information Super Death InCore";
    }

    enum class LaunchAndCrazyGlitches { DontLounch, Lounched, Crazy };
    friend constexpr auto NamesOf(LaunchAndCrazyGlitches) { return "DontLounch Lounched Crazy"; }

    enum class ClassesGlitch { Original, VisualCopy, Clone };
    friend constexpr auto NamesOf(ClassesGlitch) { return "Original VisualCopy Clone"; }

    enum class DeathType { Laser, Other };

    // The side of the field that the avatar crossed last.
    enum class GapEnum { Right, Left, Bot, Top };
    friend constexpr auto NamesOf(GapEnum) { return "Right Left Bot Top"; }

    // Ends and clones.
    static inline Event<Vureru&, DeathType> GlitchDiedEvent;  // the last avatar is gone
    static inline Event<Vureru&> CloneGlitchDiedEvent;
    static inline Event<Vureru&> HitCoreEvent;             // the avatar is inside the core
    static inline Event<Vureru&> CreateCloneEvent;         // once for each clone
    static inline Event<Vureru&> EnabledCloneGlitchEvent;  // a clone wave begins
    static inline Event<Vureru&> DisaledCloneGlitchEvent;

    // A look is put on or taken off.
    static inline Event<Vureru&> EnabledNormalGlitchEvent;
    static inline Event<Vureru&> DisaledNormalGlitchEvent;
    static inline Event<Vureru&> EnabledElectricGlitchEvent;
    static inline Event<Vureru&> DisaledElectricGlitchEvent;
    static inline Event<Vureru&> EnabledFireGlitchEvent;
    static inline Event<Vureru&> DisaledFireGlitchEvent;
    static inline Event<Vureru&> EnabledInformationGlitchEvent;
    static inline Event<Vureru&> DisaledInformationGlitchEvent;
    static inline Event<Vureru&> EnabledCrazyGlitchEvent;
    static inline Event<Vureru&> DisaledCrazyGlitchEvent;
    static inline Event<Vureru&> EnabledSuperGlitchEvent;
    static inline Event<Vureru&> DisaledSuperGlitchEvent;

    // Contacts. The object is the module touched.
    static inline Event<Vureru&> HitScreenEdgeEvent;
    static inline Event<Vureru&> SimpleBitCore;                      // the core was touched but not hurt
    static inline Event<Vureru&, Object&> WaweEvent;                 // any module
    static inline Event<Vureru&, Object&, Vec3> AddFormOffsetEvent;  // a push, by this offset
    static inline Event<Vureru&, Object&> HitRegularEvent;           // destroyed
    static inline Event<Vureru&, Object&> HitStrengthenedEvent;      // weakened
    static inline Event<Vureru&, Object&> HitIndescructibleEvent;
    static inline Event<Vureru&, Object&> HitReturnSecureEvent;
    static inline Event<Vureru&, Object&> HitSpringEvent;
    static inline Event<Vureru&, Object&> HitGrowingEvent;
    static inline Event<Vureru&, Object&> HitBlackHoleEvent;
    static inline Event<Vureru&, Object&> HitGravityEvent;
    static inline Event<Vureru&, Object&> HitPortalEvent;
    static inline Event<Vureru&, Object&> HitRamifyingRegularEvent;
    static inline Event<Vureru&, Object&> HitRamifyingEvent;
    static inline Event<Vureru&, Object&> HitCloneGlitchEvent;
    static inline Event<Vureru&, Object&> HitLaserFieldEvent;
    static inline Event<Vureru&, Object&> HitLaserRayEvent;

    // Abilities striking.
    static inline Event<Vureru&, Object&> ElectricHitEvent;
    static inline Event<Vureru&> FireHitEvent;  // only the first module that each use burns
    static inline Event<Vureru&> InformationHitEvent;
    static inline Event<Vureru&> SuperHitEvent;
    static inline Event<Vureru&> NormalInCenterHitEvent;
    static inline Event<Vureru&> ElectricInCenterHitEvent;
    static inline Event<Vureru&> SuperInCenterHitEvent;

    // A shot at the core starts when the avatar stops and ends when it takes off.
    static inline Event<Vureru&> StartEnyInCenterHitEvent;
    static inline Event<Vureru&> EndEnyInCenterHitEvent;
    static inline Event<Vureru&> CoreLevelEndHit;  // the armed final hit takes off
    // The main avatar only: a shot with a clear line to the core, and a lesser one shown in slow motion.
    static inline Event<Vureru&> StartWinHitEvent;
    static inline Event<Vureru&> EndWinHitEvent;
    static inline Event<Vureru&> StartSimpleHitEvent;
    static inline Event<Vureru&> EndSimpleHitEvent;

    // Hint lines: to the core, and to the lethal thing that a spring has aimed at.
    static inline Event<Vureru&> CanShowCoreTrajectory;
    static inline Event<Vureru&, Object&, Vec3> CanShowKillTrajectory;
    static inline Event<Vureru&> HideKillTrajectory;

    // The super strike, and the berserk that follows it.
    static inline Event<Vureru&> StartSuperIncenterEvent;  // main avatar only: the load is being held
    static inline Event<Vureru&> EndSuperIncenterEvent;    // main avatar only: it is complete
    static inline Event<Vureru&> ExitSuperIncenterEvent;   // main avatar only: let go early; any death or win
    static inline Event<Vureru&> ShowSuperInCenterEvent;
    static inline Event<Vureru&> TotalFlashEvent;
    static inline Event<Vureru&> StartBerserkEvent;
    static inline Event<Vureru&> EndBerserkEvent;
    static inline Event<Vureru&, float> BersercProgressEvent;  // the share of its time left

    // A stop module holds the avatar, then lets it go.
    static inline Event<Vureru&> DeceleratedOfSpeedEvent;
    static inline Event<Vureru&> DeceleratedOfSpeedEndEvent;
    // The slow motion after a burst of contacts.
    static inline Event<Vureru&> StartBouncingEvent;
    static inline Event<Vureru&> EndBouncingEvent;

    // The zone near the core: entered and left at all, with an ability, and while bouncing.
    static inline Event<Vureru&> GlitchEnterTriggerEvent;
    static inline Event<Vureru&> GlitchExitTriggerEvent;
    static inline Event<Vureru&> StartBonusInTriggerEvent;
    static inline Event<Vureru&> EndBonusInTriggerEvent;
    static inline Event<Vureru&> StartBouncingInTriggerEvent;
    static inline Event<Vureru&> EndBouncingInTriggerEvent;
};

}  // namespace game
