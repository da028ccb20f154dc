// A web of beams between point modules. Each beam bounces once and then kills; a point goes, and takes its
// beams along, once all of them have been touched.

#include "edges/beam.h"

namespace game {
namespace {

// Beams and points call each other, so the point's methods are defined below, once the beam is
// complete.
class MotherYellowLather;

class YellowLatherPointModule final : public Component {
public:
    void AddLaser(MotherYellowLather& beam);
    void CheckLasers();

private:
    void OnEnable() override;
    void OnDisable() override;

    // Filled by the beams on their first frame. Entries are not removed, so users must allow for
    // beams that are gone.
    std::vector<Ref<MotherYellowLather>> Lasers;
};

// The object is a unit length along its z axis.
class MotherYellowLather final : public Component {
public:
    Ref<YellowLatherPointModule> Point1, Point2;
    Color ShieldColor, KillColor;
    Ref<Line> lineRenderer;

    static void Describe(Schema<MotherYellowLather>& s) {
        s.Field("Point1", &MotherYellowLather::Point1).Required();
        s.Field("Point2", &MotherYellowLather::Point2).Required();
        s.Field("ShieldColor", &MotherYellowLather::ShieldColor);
        s.Field("KillColor", &MotherYellowLather::KillColor);
        s.Field("lineRenderer", &MotherYellowLather::lineRenderer).Required();
    }

    bool GetLaserActivated() const { return LaserActivated; }
    // Keeps a returning point from showing a beam whose other end is still hidden: whichever point
    // comes back last shows it.
    bool HasBothPoints() const { return Point1->Self().IsActive() && Point2->Self().IsActive(); }

private:
    static constexpr float kBlendRate = 5;
    // The red channel alone times the blend, and with it the avatar's chance to get clear.
    static constexpr float kRedTolerance = 0.05f;

    void OnEnable() override {
        LaserActivated = false;
        lineRenderer->color = ShieldColor;
        Self().SetLayer(Layers::kHarmlessLaser);
    }

    // The color may be left half blended, since OnEnable resets it along with the layer and the
    // touched mark.
    void OnDisable() override { Stop(IESwitchLaser); }

    void OnFirstFrame() override {
        // Done on the first frame and not in OnEnable, because AddLaser does not look for
        // duplicates and a beam may be shown many times.
        Point1->AddLaser(*this);
        Point2->AddLaser(*this);
    }

    void OnLateFrame() override {
        const Vec3 first = Point1->Self().Position(), second = Point2->Self().Position();
        const auto length = LocalLength(Self(), Distance(first, second));
        // Without a usable length the beam keeps its last place and scale.
        if (!length) return;
        PlaceBetween(Self(), first, second);
        Self().SetLocalScale(Flat(Self().LocalScale(), *length));
    }

    void OnContact(const Contact&) override {
        // Must be set before the points check their beams, or this one would still count as
        // untouched.
        LaserActivated = true;
        Point1->CheckLasers();
        Point2->CheckLasers();
        // Further touches neither restart a blend under way nor repeat a finished one.
        if (Self().Layer() != Layers::kLethal && !IESwitchLaser.IsRunning())
            Restart(IESwitchLaser, TurnLethal());
    }

    // At 60 frames a second each step covers a twelfth of what remains, so a red difference of 1
    // takes 35 steps, about 0.6 seconds. The layer changes only after that. Colors with equal red
    // would make the beam lethal at once.
    Routine TurnLethal() {
        while (std::abs(lineRenderer->color.r - KillColor.r) > kRedTolerance) {
            lineRenderer->color = Lerp(lineRenderer->color, KillColor, kBlendRate * Time::Delta());
            co_await FrameEnd();
        }
        lineRenderer->color = KillColor;
        Self().SetLayer(Layers::kLethal);
    }

    bool LaserActivated = false;
    RoutineHandle IESwitchLaser;
};

void YellowLatherPointModule::AddLaser(MotherYellowLather& beam) { Lasers.emplace_back(beam); }

// Beams that are gone or hidden count as done. With three beams the point stays after two are
// touched and hides at the third.
void YellowLatherPointModule::CheckLasers() {
    const auto untouched = [](const MotherYellowLather* beam) {
        return beam && beam->Self().IsActive() && !beam->GetLaserActivated();
    };
    if (std::ranges::none_of(Lasers, untouched)) Self().SetActive(false);
}

// Showing a beam runs its own OnEnable, so a point that returns gets harmless, untouched beams.
void YellowLatherPointModule::OnEnable() {
    for (MotherYellowLather* beam : Lasers) {
        if (beam && beam->HasBothPoints()) beam->Self().SetActive(true);
    }
}

// This also takes the beams from the points at their other ends, where a hidden beam no longer
// holds up CheckLasers.
void YellowLatherPointModule::OnDisable() {
    for (MotherYellowLather* beam : Lasers) {
        if (beam) beam->Self().SetActive(false);
    }
}

const Registered<MotherYellowLather, YellowLatherPointModule> types;

}  // namespace
}  // namespace game
