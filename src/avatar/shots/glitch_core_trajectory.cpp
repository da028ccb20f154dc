/*
 * Shows where the avatar will fly as a beam of particles, a line and a circle at either end. Two
 * scene flags choose which avatar events lead to Show: one for the way to the core, one for the
 * way to a given target. Hide ends both, on the avatar's own events as well as when the level ends
 * or the form switches.
 */
#include "avatar/glitch_core_trajectory.h"

#include "avatar/field_depth.h"
#include "avatar/stream.h"
#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "form/switch_forms.h"

namespace game {
namespace {

const Registered<GlitchCoreTrajectory> types;

// Hide leaves the circle active with its flag set, so the flag must be cleared for every new
// showing.
void ShowCircle(Animator& circle, Vec3 position) {
    circle.Self().SetPosition(position);
    circle.Self().SetActive(true);
    circle.SetBool("Hide", false);
}

}  // namespace

void GlitchCoreTrajectory::Describe(Schema<GlitchCoreTrajectory>& s) {
    s.Field("PS", &GlitchCoreTrajectory::PS).Required();
    s.Field("LR", &GlitchCoreTrajectory::LR).Required();
    s.Field("GlitchCircle", &GlitchCoreTrajectory::GlitchCircle).Required();
    s.Field("CoreCircle", &GlitchCoreTrajectory::CoreCircle).Required();
    s.Field("bShowCoreTrajectory", &GlitchCoreTrajectory::bShowCoreTrajectory);
    s.Field("bShowKillTrajectory", &GlitchCoreTrajectory::bShowKillTrajectory);
    s.Hook("Hide", &GlitchCoreTrajectory::Hide);
}

void GlitchCoreTrajectory::OnEnable() {
    if (bShowCoreTrajectory) {
        Listen(Vureru::CanShowCoreTrajectory, [this](Vureru& avatar) {
            if (const Object* core = GameManager::Instance->GetCoreTransform())
                Show(avatar.Self().Position(), core->Position());
        });
        Listen(Vureru::EndEnyInCenterHitEvent, &GlitchCoreTrajectory::Hide);
    }
    if (bShowKillTrajectory) {
        Listen(Vureru::CanShowKillTrajectory,
               [this](Vureru& avatar, Object&, Vec3 target) { Show(avatar.Self().Position(), target); });
        Listen(Vureru::HideKillTrajectory, &GlitchCoreTrajectory::Hide);
        // The start of a shot's wait ends this path, while the core path lasts until that wait is
        // over.
        Listen(Vureru::StartEnyInCenterHitEvent, &GlitchCoreTrajectory::Hide);
    }
    // The flight may never come.
    Listen(GameManager::LoseEvent, &GlitchCoreTrajectory::Hide);
    Listen(GameManager::WinEvent, &GlitchCoreTrajectory::Hide);
    Listen(SwitchForms::FormSwitchedEvent, &GlitchCoreTrajectory::Hide);
}

// At the camera's near plane, in front of all that the field holds.
void GlitchCoreTrajectory::Show(Vec3 from, Vec3 to) {
    // StretchStream measures in x and y alone: from (0, 0) to (3, 4) the beam is 5 long, centred
    // on (1.5, 2), with a rate of 1000.
    from.z = to.z = FieldDepth()[0];
    StretchStream(*PS, from, to, kPathDegreesPerRadian);
    PS->Self().SetActive(true);
    PS->Play();
    LR->SetEnds(from, to);
    LR->Self().SetActive(true);
    ShowCircle(*GlitchCircle, from);
    ShowCircle(*CoreCircle, to);
}

void GlitchCoreTrajectory::Hide() {
    PS->Stop();
    LR->Self().SetActive(false);
    GlitchCircle->SetBool("Hide", true);
    CoreCircle->SetBool("Hide", true);
}

}  // namespace game
