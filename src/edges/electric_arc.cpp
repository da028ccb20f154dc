/*
 * Keeps an arc stretched between two buttons and breaks it for a time when either is struck. A
 * button hands its contact to the arc, which restarts a single routine that switches the animators
 * off, waits, and switches them on again. Independently of that, each late frame lays the visible
 * bolts and the capsule between the buttons' present positions. A loss ends the break early.
 */
#include "core/game_manager.h"
#include "edges/beam.h"

namespace game {
namespace {

// Lightning between two buttons. Striking either breaks it for a while. Its animators, told by "On", show the
// bolts and arm the capsule; this only keeps both between the buttons.
class ElectricArc final : public Component {
public:
    struct Bolt {
        Ref<Line> lineRenderer;

        static void Describe(Schema<Bolt>& s) {
            s.Field("lineRenderer", &Bolt::lineRenderer).Required();
            s.Shorthand("lineRenderer");
        }
    };

    Ref<Animator> animator;
    std::vector<Ref<Animator>> AdditionalAnimators;
    float Delay = 5;
    Ref<Object> FirstButton, SecondButton;
    Ref<CapsuleCollider> KillCollider;
    std::vector<Bolt> Lines;

    static void Describe(Schema<ElectricArc>& s) {
        s.Field("animator", &ElectricArc::animator).Required();
        s.Field("AdditionalAnimators", &ElectricArc::AdditionalAnimators);
        s.Field("Delay", &ElectricArc::Delay);
        s.Field("FirstButton", &ElectricArc::FirstButton).Required();
        s.Field("SecondButton", &ElectricArc::SecondButton).Required();
        s.Field("KillCollider", &ElectricArc::KillCollider).Required();
        s.Field("Lines", &ElectricArc::Lines);
        s.Hook("OnLine", &ElectricArc::OnLine);
        s.Hook("OffLine", &ElectricArc::OffLine);
    }

    // Starts the break afresh.
    void OnLine() { Restart(IEActivated, Activated()); }
    // Ends it.
    void OffLine() {
        // Left running, the routine would switch the animators on a second time later.
        Stop(IEActivated);
        SetOn(true);
    }

private:
    void OnEnable() override { Listen(GameManager::LoseEvent, &ElectricArc::OffLine); }

    void OnLateFrame() override {
        const Vec3 first = FirstButton->Position(), second = SecondButton->Position();
        for (const Bolt& bolt : Lines) {
            if (bolt.lineRenderer->Self().IsActive()) bolt.lineRenderer->SetEnds(first, second);
        }

        Object& holder = KillCollider->Self();
        const float scale = holder.WorldScale().x;
        // A scale of zero or less would make the division below fail or give a negative height.
        if (!holder.IsActive() || scale <= 0) return;
        PlaceBetween(holder, first, second);
        // The height is in the holder's own units: buttons 6 apart under a scale of 2 need a
        // height of 3.
        KillCollider->SetHeight(Distance(first, second) / scale);
    }

    Routine Activated() {
        SetOn(false);
        co_await Seconds(Delay);
        // Checked only after the delay, so an inactive button prolongs the break: with a Delay of
        // 5 and a button back after 8 seconds, the arc returns at 8.
        co_await Until([this] { return FirstButton->IsActive() && SecondButton->IsActive(); });
        SetOn(true);
    }

    void SetOn(bool on) {
        animator->SetBool("On", on);
        for (Animator* other : AdditionalAnimators) {
            // Empty slots in the list are allowed; the main animator is required.
            if (other) other->SetBool("On", on);
        }
    }

    RoutineHandle IEActivated;
};

class ElectricArcButton final : public Component {
public:
    Ref<ElectricArc> electricArc;

    static void Describe(Schema<ElectricArcButton>& s) {
        s.Field("electricArc", &ElectricArcButton::electricArc).Required();
    }

private:
    // A strike during a break starts the delay over: hits at 0 and 3 seconds with a Delay of 5
    // keep the arc off until at least 8.
    void OnContact(const Contact&) override { electricArc->OnLine(); }
};

const Registered<ElectricArc, ElectricArcButton> types;

}  // namespace
}  // namespace game
