/*
 * Keeps the table of the form's modules and ties outside events to the methods that answer them.
 * OnFirstFrame walks the objects below and records how each module started, which later repairs
 * and restarts rely on. OnEnable subscribes at each waking and then lets ResumeInterrupted settle
 * the routines that a hiding cut short, while OnDisable credits the electric chains it ends. The
 * scale has one base, StartScale, which follows the screen's shape and which zooms multiply.
 */
#include "form/center_form.h"

#include "avatar/fire_trigger.h"
#include "avatar/input_manager.h"
#include "avatar/vureru.h"
#include "core/death_hooks.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/scene_name.h"
#include "edges/laser_mather.h"
#include "form/modules/trick_modules.h"
#include "form/motion.h"
#include "form/rotators.h"
#include "form/shake_form.h"
#include "interface/interface_canvas.h"
#include "presentation/screen/fps_checker.h"
#include "story/tutorials/glitch_tutorial.h"

namespace game {
namespace {

constexpr float kUsualScale = 0.4f;
constexpr float kHitZoomScale = 0.9f;
constexpr float kZoomInSpeed = 2, kZoomOutSpeed = 5;
constexpr float kLeastAudibleTurn = 0.1f;

// The layer's number picks a bit of the mask, so layer 9 tests bit 9. The core is ruled out
// whatever the mask holds.
bool IsModule(const Object& object) {
    return object.Layer() != Layers::kCore && (Layers::kFormAndBeams.bits >> object.Layer() & 1);
}

const Registered<CenterForm> types;

}  // namespace

void CenterForm::PartOffset::Describe(Schema<PartOffset>& s) {
    s.Field("Part", &PartOffset::Part).Required();
    s.Field("delta", &PartOffset::delta);
    s.Shorthand("Part");
}

void CenterForm::Describe(Schema<CenterForm>& s) {
    s.Field("Rotator2DForm", &CenterForm::rotator2DForm);
    s.Field("Rotator3DForm", &CenterForm::rotator3DForm);
    s.Field("RotationObject", &CenterForm::rotationObject);
    s.Field("PartOffset_", &CenterForm::PartOffset_);
    s.Field("HitRamifyingPrefabs", &CenterForm::HitRamifyingPrefabs);
    s.Field("Regeneration", &CenterForm::Regeneration);
    s.Field("TimeRegeneration", &CenterForm::TimeRegeneration);
    s.Hook("RestartForm", &CenterForm::RestartForm);
}

// The collider goes back on even when hiding. Electrocute turns it off ahead of the module's end,
// and a module that came back without it would be passed over by later chains.
void CenterForm::Module::SetShown(bool shown) {
    if (collider) collider->SetEnabled(true);
    gameObject->SetActive(shown);
}

void CenterForm::Module::SetMesh(Asset<Mesh> mesh) {
    if (auto* renderer = gameObject->Get<MeshRenderer>()) renderer->mesh = mesh;
}

void CenterForm::OnEnable() {
    Listen(GameManager::LoseEvent, &CenterForm::Lose);
    Listen(GameManager::WinEvent, &CenterForm::Win);
    Listen(GlitchTutorial::HitCoreEvent, &CenterForm::ClearAway);
    Listen(InputManager::InputBeganEvent, &CenterForm::Touched);

    Listen(Vureru::WaweEvent, &CenterForm::Wave);
    Listen(Vureru::AddFormOffsetEvent, &CenterForm::NudgeParts);
    Listen(Vureru::HitReturnSecureEvent, &CenterForm::ReturnSecure);
    Listen(Vureru::HitRamifyingRegularEvent, &CenterForm::RamifyIntoRegular);
    Listen(Vureru::HitRamifyingEvent, &CenterForm::RamifyIntoTemplates);
    Listen(Vureru::HitGrowingEvent, &CenterForm::Grow);
    Listen(Vureru::HitRegularEvent, &CenterForm::HitRegular);
    Listen(LaserMather::HitRegularEvent, &CenterForm::KnockedOut);
    Listen(FireTrigger::ModuleDestroyedEvent, &CenterForm::KnockedOut);

    Listen(Vureru::SuperHitEvent, &CenterForm::SuperHit);
    Listen(Vureru::InformationHitEvent, &CenterForm::InformationHit);
    Listen(Vureru::ElectricHitEvent, [this](Object& module) { Start(ElectricChain(module.Position())); });

    Listen(InterfaceCanvas::InCenterEvent, [this] { Zoom(kHitZoomScale, kZoomInSpeed); });
    Listen(Vureru::EndEnyInCenterHitEvent, [this] { Zoom(1, kZoomOutSpeed); });
    Listen(ShakeForm::StartRotEvent, [this] { CanRotateSound = false; });
    Listen(ShakeForm::EndRotEvent, [this] { CanRotateSound = true; });

    Listen(SetDeathNumToAnimator::DontRestartFormEvent, [this] { bDontRestartForm = true; });
    Listen(SetDeathNumToAnimator::RotateFormEvent,
           [this] { Collapse(std::exchange(bDontRestartForm, false)); });
    Listen(Ressurection::DontRessurectionEvent, [this] { Collapse(true); });
    Listen(Ressurection::DisableLaserEvent, [this] { Collapse(true); });

    Listen(FPSChecker::FastGraphics, &CenterForm::UpdateFastGraphicsFlag);
    Listen(FPSChecker::GoodGraphics, &CenterForm::UpdateFastGraphicsFlag);

    // At the first waking the table is still empty and no handle is held, so this changes nothing.
    ResumeInterrupted();
}

void CenterForm::OnFirstFrame() {
    if (!rotator2DForm) rotator2DForm = Self().Get<Rotator2DForm>();
    if (!rotator3DForm) rotator3DForm = Self().Get<Rotator3DForm>();
    if (!rotationObject) rotationObject = Self().Get<RotationObject>();

    UpdateFastGraphicsFlag();
    bAllUnlock = SceneNameHas("Mother") && LoadSave::LoadInt(Keys::kUnitPrincess) > 0;
    UpdateSceenSize();
    ListenUntilDestroyed(Screen::ShapeChangedEvent, &CenterForm::UpdateSceenSize);
    // Without this, the first angle measured in OnFrame would run from no rotation at all.
    prevQ = Self().Rotation();
    StartRotation = Self().LocalRotation();

    Modules.reserve(MaxNumberModulesInForm);
    InitialModulesArray(Self());
    for (PartOffset& part : PartOffset_) part.StartPosition = part.Part->LocalPosition();
}

void CenterForm::OnFrame() {
    // The last rotation is replaced even while the sound is barred, so allowing it again does not
    // report all the turning done in between as one jump.
    const float angle = Angle(std::exchange(prevQ, Self().Rotation()), Self().Rotation());
    if (CanRotateSound && angle > kLeastAudibleTurn) StartRotateSoundEvent.Raise(angle);
}

void CenterForm::OnDisable() {
    // The list is emptied as it is taken, so no tally can be credited twice. Each chain is paid
    // for what it had struck so far.
    for (const Harvest& tally : std::exchange(chains, {})) ReportChain(tally);
}

// Nothing is replayed from where it stopped. Waves, shrinks and part offsets jump to their end
// state, while pending breakages run again without their delay.
void CenterForm::ResumeInterrupted() {
    const auto cutShort = [](const RoutineHandle& handle) { return handle.IsHeld() && !handle.IsRunning(); };

    for (Module& module : InUse()) {
        if (!module.gameObject) continue;
        if (cutShort(module.IEnumeratorWawe)) {
            module.IEnumeratorWawe.Clear();
            module.WaweImpulse = kZero;
            module.gameObject->SetLocalPosition(module.StartLocalPosition);
        }
        if (cutShort(module.IEnumeratorInformation)) EndShrink(module);
        if (cutShort(module.IEnumeratorRegeneration)) ScheduleRegeneration(module);
        if (cutShort(module.IEDisable)) Restart(module.IEDisable, DisableModule(0, module));
        // The colour faded by distance is not kept, so a resumed blast uses the full one.
        if (cutShort(module.IESuperHit))
            Restart(module.IESuperHit, SuperHitModule(0, module, GameManager::Instance->SuperColor));
    }
    for (PartOffset& part : PartOffset_) {
        if (part.Part && cutShort(part.IEPartOffset)) part.Part->SetLocalPosition(part.StartPosition);
    }

    if (cutShort(IEScaleForm)) Self().SetLocalScale(StartScale);
    // This handle also serves the collapse, which changes the scale. The scale is therefore
    // restored first, and only the turn back is taken up again.
    if (cutShort(IEnumRotateToStartRotattion)) {
        Self().SetLocalScale(StartScale);
        Restart(IEnumRotateToStartRotattion, RotateToStartRotattion());
    }
    // A restart owed goes before clones owed, and only one of the two is begun here.
    if (restartOwed) {
        RestartForm();
    } else if (clonesOwed) {
        Start(DestroyNextInstModule());
    }
}

// Goes down through every object, module or not, so modules nested under other modules are listed
// too, each after its parent.
void CenterForm::InitialModulesArray(const Object& parent) {
    for (Object* child : parent.Children()) {
        if (IsModule(*child)) AddSceneModule(*child);
        InitialModulesArray(*child);
    }
}

void CenterForm::AddSceneModule(Object& object) {
    if (NumberModules == MaxNumberModulesInForm) {
        Log("{} is left out: a form holds {} modules at most", object.Path(), MaxNumberModulesInForm);
        return;
    }
    Module& module = AddEntry(object);
    // Raised only after AddEntry, which takes its slot from the counts.
    ++NumberModules;
    module.collider = object.Get<Collider>();
    module.StartActive = object.IsOwnActive();
    module.StrengthenedModule = object.Layer() == Layers::kStrengthened;
    if (object.Layer() == Layers::kTrick && object.HasTag("ElectricDisableModule"))
        module.electricDisableModule = object.Get<ElectricDisableModule>();
    for (int i = 0; i < std::ssize(PartOffset_); ++i) {
        // The test begins at the parent, so a module that is itself a part is not listed under it.
        // Nested parts can each add their index.
        if (object.Parent()->IsWithin(*PartOffset_[i].Part)) module.PartOffsetIndex.push_back(i);
    }
}

// Takes the slot after those in use, and the caller must then raise a count. With 40 scene modules
// and 3 clones that is slot 43: an entry left there by an earlier clone is reused, and otherwise
// one is appended.
CenterForm::Module& CenterForm::AddEntry(Object& object) {
    const size_t slot = NumberModules + NumberInstModules;
    Module& module = slot < Modules.size() ? Modules[slot] : Modules.emplace_back();
    module.gameObject = object;
    module.StartLocalScale = object.LocalScale();
    module.StartLocalPosition = object.LocalPosition();
    module.Resized = false;
    module.GrowFactor = 1;
    // A handle left by the slot's last module would make ResumeInterrupted move or rescale the new
    // one.
    module.IEnumeratorInformation.Clear();
    module.IEnumeratorWawe.Clear();
    return module;
}

// Gives null for an object that is not in the table, so a caller must check. Only the slots in use
// are searched.
CenterForm::Module* CenterForm::EntryOf(const Object& object) {
    const std::span<Module> modules = InUse();
    const auto found = std::ranges::find(modules, &object, [](Module& m) { return m.gameObject.Get(); });
    return found == modules.end() ? nullptr : &*found;
}

void CenterForm::UpdateSceenSize() {
    StartScale = Vec3(FormScaleForScreen().value_or(kUsualScale));
    Self().SetLocalScale(StartScale);
}

void CenterForm::UpdateFastGraphicsFlag() { FastGraphicsFlag = LoadSave::LoadInt(Keys::kFastGraphics) != 0; }

void CenterForm::Zoom(float factor, float speed) {
    // The target is a share of StartScale, not of the present scale, so repeated zooms do not add
    // up: at the usual 0.4 a factor of 0.9 leads to 0.36, and 1 leads back to 0.4.
    Restart(IEScaleForm, DriftToScale(Self(), StartScale * factor, speed, Ends::Within(kEaseTolerance)));
}

}  // namespace game
