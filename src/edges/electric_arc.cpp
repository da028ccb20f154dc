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
        int Kinks = 0;
        float Sway = 0;  // how far a kink strays, in world units

        static void Describe(Schema<Bolt>& s) {
            s.Field("lineRenderer", &Bolt::lineRenderer).Required();
            s.Field("Kinks", &Bolt::Kinks);
            s.Field("Sway", &Bolt::Sway);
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
        Stop(IEActivated);
        SetOn(true);
    }

private:
    static constexpr float kFlickersPerSecond = 24;

    void OnEnable() override { Listen(GameManager::LoseEvent, &ElectricArc::OffLine); }

    void OnLateFrame() override {
        const Vec3 first = FirstButton->Position(), second = SecondButton->Position();
        RandomStream flicker(static_cast<uint64_t>(Time::Now() * kFlickersPerSecond));
        for (const Bolt& bolt : Lines) {
            if (bolt.lineRenderer->Self().IsActive()) Crackle(bolt, first, second, flicker);
        }

        Object& holder = KillCollider->Self();
        const float scale = holder.WorldScale().x;
        if (!holder.IsActive() || scale <= 0) return;
        PlaceBetween(holder, first, second);
        KillCollider->SetHeight(Distance(first, second) / scale);
    }

    static void Crackle(const Bolt& bolt, Vec3 from, Vec3 to, RandomStream& flicker) {
        std::vector<Vec3>& points = bolt.lineRenderer->points;
        const Vec3 across = Normalized(Cross(to - from, kForward)) * bolt.Sway;
        points.assign({from});
        for (int kink = 1; kink <= bolt.Kinks; ++kink) {
            const float along = static_cast<float>(kink) / static_cast<float>(bolt.Kinks + 1);
            points.push_back(Lerp(from, to, along) + across * flicker.Range(-1.0f, 1.0f));
        }
        points.push_back(to);
    }

    Routine Activated() {
        SetOn(false);
        co_await Seconds(Delay);
        co_await Until([this] { return FirstButton->IsActive() && SecondButton->IsActive(); });
        SetOn(true);
    }

    void SetOn(bool on) {
        animator->SetBool("On", on);
        for (Animator* other : AdditionalAnimators) {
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
    void OnContact(const Contact&) override { electricArc->OnLine(); }
};

const Registered<ElectricArc, ElectricArcButton> types;

}  // namespace
}  // namespace game
