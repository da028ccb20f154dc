// The form between attempts: turning back, collapsing, being rebuilt, and clearing away at the win.

#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "form/center_form.h"
#include "form/motion.h"
#include "form/rotators.h"

namespace game {
namespace {

constexpr float kRestartStep = 0.005f;

constexpr float kCollapseDelay = 0.5f;
constexpr float kCollapseSwell = 1.4f;
constexpr Vec3 kCollapseTwist{15, 15, 0};
constexpr float kSwellSpeed = 1, kSwellTolerance = 0.1f;
constexpr float kRecoilSpeed = 10, kRecoilTolerance = 0.005f;
constexpr float kUntwistSpeed = 15, kUntwistTolerance = 1;

// The more clones there are, the faster they go.
size_t CloneBatch(size_t clones) {
    constexpr size_t kCrowd = 100, kCrowdBatch = 30;
    constexpr size_t kGroup = 20, kGroupBatch = 5;
    // The limits are strict: 101 clones go thirty at a time, 100 go five at a time, and 20 go
    // singly.
    return clones > kCrowd ? kCrowdBatch : clones > kGroup ? kGroupBatch : 1;
}

void StepToward(Object& form, Vec3 scale, Pace scalePace, Quat rotation, Pace turnPace) {
    form.SetLocalScale(Lerp(form.LocalScale(), scale, scalePace.Share()));
    form.SetLocalRotation(Lerp(form.LocalRotation(), rotation, turnPace.Share()));
}

}  // namespace

void CenterForm::Lose() {
    // The handle is shared with the collapse, so this also ends a collapse under way.
    Cancel(IEnumRotateToStartRotattion);
    const bool staysBroken =
        !bAllUnlock && UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod);
    if (!staysBroken) {
        // The flag spares the form one loss only: reading it clears it, and this return also skips
        // the turn back.
        if (std::exchange(bDontRestartForm, false)) return;
        RestartForm();
    }
    Restart(IEnumRotateToStartRotattion, RotateToStartRotattion());
}

void CenterForm::RestartForm() {
    for (Module& module : SceneModules()) {
        Cancel(module.IEnumeratorRegeneration);
        StopShrink(module);
        // Only modules that have grown are scaled back, and the mark is cleared in the same step.
        if (!module.gameObject || !std::exchange(module.Resized, false)) continue;
        module.gameObject->SetLocalScale(module.StartLocalScale);
        module.GrowFactor = 1;
    }
    // Both flags go up before the routines start. With no clones, the first routine clears its
    // flag without waiting, so raising it afterwards could leave it up for good.
    restartOwed = clonesOwed = true;
    Start(DestroyNextInstModule());
    Start(ReturnNextModule());
}

// Another removal may be under way beside this one, and may have taken the last clone meanwhile.
Routine CenterForm::DestroyNextInstModule() {
    while (NumberInstModules > 0) {
        co_await Seconds(kRestartStep);
        for (size_t batch = CloneBatch(NumberInstModules); batch > 0 && NumberInstModules > 0; --batch) {
            // Clones lie behind the form's own modules. With 40 modules and 3 clones this lowers
            // the count to 2 and takes index 42, so no other removal can take the same one.
            Module& clone = Modules[NumberModules + --NumberInstModules];
            // These routines work on the entry and its object, so they are stopped before the
            // object goes.
            for (RoutineHandle* routine : {&clone.IEnumeratorInformation, &clone.IEnumeratorWawe,
                                           &clone.IEnumeratorRegeneration, &clone.IESuperHit})
                routine->Stop();
            if (clone.gameObject) {
                GameManager::Instance->InstanciateExplode(clone.gameObject,
                                                          GameManager::Instance->NormalColor);
                clone.gameObject->Destroy();
            }
        }
    }
    clonesOwed = false;
}

Routine CenterForm::ReturnNextModule() {
    co_await Seconds(kRestartStep);
    restartOwed = false;
    for (Module& module : SceneModules()) {
        if (!module.gameObject) continue;
        // The starting state counts, not visibility as such: a module that began hidden is hidden
        // again.
        if (module.gameObject->IsOwnActive() != module.StartActive) module.SetShown(module.StartActive);
        if (!module.StrengthenedModule) continue;
        module.SetMesh(GameManager::Instance->StrengthenedMesh);
        module.gameObject->SetLayer(Layers::kStrengthened);
    }
}

Routine CenterForm::RotateToStartRotattion() {
    co_await TurnBack(Self(), StartRotation, rotationObject);
    IEnumRotateToStartRotattion.Clear();
}

void CenterForm::Touched() {
    // An interrupted collapse could leave the form swollen, so the scale is put right at once.
    Self().SetLocalScale(StartScale);
    Cancel(IEnumRotateToStartRotattion);
}

// Collapse and turn back use one handle, so that two routines never turn the form at the same
// time.
void CenterForm::Collapse(bool restart) { Restart(IEnumRotateToStartRotattion, DeathScale(restart)); }

Routine CenterForm::DeathScale(bool restart) {
    Object& form = Self();
    const Vec3 swollen = StartScale * kCollapseSwell;
    // The form untwists to the rotation it had when the collapse began, not to StartRotation.
    const Quat before = form.LocalRotation();
    const Quat twisted = before * FromEuler(kCollapseTwist);
    co_await Seconds(kCollapseDelay);

    // Easing never quite arrives, so the loop ends within a tolerance. From a scale of 1 on all
    // axes, the distance to 1.4 falls from about 0.69 to 0.1.
    while (Distance(form.LocalScale(), swollen) > kSwellTolerance) {
        StepToward(form, swollen, kSwellSpeed, twisted, kSwellSpeed);
        co_await FrameEnd();
    }
    // Listeners are told at the height of the swell, before any rebuilding starts.
    FormCollapseEvent.Raise();
    if (restart) RestartForm();

    while (Distance(form.LocalScale(), StartScale) > kRecoilTolerance) {
        StepToward(form, StartScale, kRecoilSpeed, before, kUntwistSpeed);
        co_await FrameEnd();
    }
    form.SetLocalScale(StartScale);
    // The scale may be back before the rotation is, so the rest of the untwisting is finished
    // here.
    co_await SettleRotation(form, before, kUntwistSpeed, Ends::Snap(kUntwistTolerance));
    IEnumRotateToStartRotattion.Clear();
}

void CenterForm::Win() {
    // Set first, because it keeps ScheduleRegeneration and ReturnSecure from bringing modules back
    // after the win.
    win = true;
    for (Module& module : InUse()) {
        // A regeneration already waiting doesn't look at the win flag, so it has to be cancelled
        // or it would show its module again.
        Cancel(module.IEnumeratorRegeneration);
        StopShrink(module);
    }
    ClearAway();
}

void CenterForm::ClearAway() {
    if (rotator2DForm) rotator2DForm->SetEnabled(false);
    if (rotator3DForm) rotator3DForm->SetEnabled(false);
    if (rotationObject) rotationObject->SetEnabled(false);
    for (Module& module : InUse()) {
        // Modules on the core layer stay visible; all other shown ones are switched off.
        if (module.IsShown() && module.gameObject->Layer() != Layers::kCore)
            module.gameObject->SetActive(false);
    }
}

}  // namespace game
