// Hardcore's extra danger: a rigid chain of lasers that slides round the rim of the screen with the swipe.
// It is put away by scaling it up until it lies outside the view.

#include "avatar/vureru.h"
#include "core/death_hooks.h"
#include "core/easing.h"
#include "core/game_manager.h"
#include "core/progress/upgrade_manager.h"
#include "core/view.h"
#include "edges/border.h"
#include "interface/level/death_panel.h"
#include "interface/level/zoom_panel.h"

namespace game {
namespace {

// One laser of the chain: its lines, its caps, and a lethal box on each straight stretch.
class ScreenLaser final : public Component {
public:
    Ref<Line> line, GlowLine;
    Ref<Object> collider, CollidersContainer;
    Ref<Object> L, LGlowAncor, R, RGlowAncor;

    static void Describe(Schema<ScreenLaser>& s) {
        s.Field("Line", &ScreenLaser::line).Required();
        s.Field("GlowLine", &ScreenLaser::GlowLine).Required();
        s.Field("Collider", &ScreenLaser::collider).Required();
        s.Field("CollidersContainer", &ScreenLaser::CollidersContainer).Required();
        s.Field("L", &ScreenLaser::L).Required();
        s.Field("LGlowAncor", &ScreenLaser::LGlowAncor).Required();
        s.Field("R", &ScreenLaser::R).Required();
        s.Field("RGlowAncor", &ScreenLaser::RGlowAncor).Required();
    }

    void UpdatePositions(const std::vector<Vec3>& points) {
        if (points.size() < 2 || !line->IsEnabled()) return;
        line->points = GlowLine->points = points;
        PlaceColliders(points);

        const Vec3 first = points[1] - points[0];
        const Vec3 last = points.back() - points[points.size() - 2];
        const bool bent = points.size() > 2;
        PlaceCap(*L, *LGlowAncor, points.front(), first, bent);
        PlaceCap(*R, *RGlowAncor, points.back(), last, bent && (IsUpright(first) || IsUpright(last)));
    }

private:
    static constexpr float kColliderShare = 0.3f;  // of the line's width
    static constexpr float kCornerGlowAngle = -45;
    static constexpr float kUprightTolerance = 0.001f;

    static bool IsUpright(Vec3 stretch) { return std::abs(stretch.x) <= kUprightTolerance; }

    static void PlaceCap(Object& cap, Object& glow, Vec3 point, Vec3 stretch, bool turned) {
        cap.SetLocalPosition(point);
        cap.SetRotation(AboutZ(Heading(stretch)));
        glow.SetLocalRotation(AboutZ(turned ? kCornerGlowAngle : 0));
    }

    void PlaceColliders(const std::vector<Vec3>& points) {
        const size_t stretches = points.size() - 1;
        while (Colliders.size() < stretches) Colliders.emplace_back(collider->Copy(CollidersContainer));
        for (size_t i = 0; i < Colliders.size(); ++i) {
            Object& box = *Colliders[i];
            if (i < stretches) {
                const Vec3 stretch = points[i] - points[i + 1];
                box.SetLocalScale({Length(stretch), line->width * kColliderShare, 1});
                box.SetLocalPosition((points[i] + points[i + 1]) / 2.0f);
                box.SetRotation(AboutZ(Heading(stretch)));
            }
            box.SetActive(i < stretches);
        }
    }

    std::vector<Ref<Object>> Colliders;
};

// Owns the chain, and lays the four side objects that wait beyond the walls' gaps.
class LaserEdge final : public Component {
public:
    enum class ScreenPoint { Bottom, Right, Top, Left };
    friend constexpr auto NamesOf(ScreenPoint) { return "Bottom Right Top Left"; }

    // Runs counter-clockwise from its left end to its right, each a fraction of a side.
    struct Laser {
        ScreenPoint LeftEdgePoint = ScreenPoint::Bottom;
        float NormLeftEdge = 0;
        ScreenPoint RightEdgePoint = ScreenPoint::Bottom;
        float NormRightEdge = 0;
        // In world units. Data's value holds only if the two ends coincide.
        float Lenght = 0;

        float FromPrevPosLLenght = 0;
        Ref<ScreenLaser> screenLaser;

        static void Describe(Schema<Laser>& s) {
            s.Field("LeftEdgePoint", &Laser::LeftEdgePoint);
            s.Field("NormLeftEdge", &Laser::NormLeftEdge);
            s.Field("RightEdgePoint", &Laser::RightEdgePoint);
            s.Field("NormRightEdge", &Laser::NormRightEdge);
            s.Field("Lenght", &Laser::Lenght);
        }

        Border::Place Left() const { return {static_cast<int>(LeftEdgePoint), NormLeftEdge}; }
        Border::Place Right() const { return {static_cast<int>(RightEdgePoint), NormRightEdge}; }
    };

    Ref<Object> Top, Bottom, Left, Right;
    Ref<ScreenLaser> screenLaser;
    Ref<Object> ScreenLasersContainer;
    std::vector<Laser> Lasers;
    bool DontMowe = false;
    // The avatar falls toward the first laser.
    bool Gravity = false;
    Ref<Body> GlitchRigidbody;

    static void Describe(Schema<LaserEdge>& s) {
        s.Field("Top", &LaserEdge::Top).Required();
        s.Field("Bottom", &LaserEdge::Bottom).Required();
        s.Field("Left", &LaserEdge::Left).Required();
        s.Field("Right", &LaserEdge::Right).Required();
        s.Field("ScreenLaser", &LaserEdge::screenLaser).Required();
        s.Field("ScreenLasersContainer", &LaserEdge::ScreenLasersContainer).Required();
        s.Field("Lasers", &LaserEdge::Lasers);
        s.Field("DontMowe", &LaserEdge::DontMowe);
        s.Field("Gravity", &LaserEdge::Gravity);
        s.Field("GlitchRigidbody", &LaserEdge::GlitchRigidbody);
    }

private:
    static constexpr float kMaxTurn = 0.5f;
    static constexpr float kUnitsPerRadian = 3;
    static constexpr float kGravity = 7.5f;
    // Hidden, the chain is blown up past the edges of the view, which may lie far beyond the field's, and far
    // enough past them that the glow of its lasers and their caps, which grows with it, does not reach in.
    static constexpr float kHiddenScale = 1.2f;
    static constexpr float kGlowReach = 0.75f;
    static constexpr float kShowDelay = 0.5f;
    static constexpr Pace kScalePace = Pace::Real(5);
    static constexpr float kScaleTolerance = 0.001f;

    static bool IsHardcore() { return !UpgradeManager::GetUpgradeFlag(UpgradeManager::Upgrades::NormalMod); }

    void OnCreate() override {
        UpdateSceenSize();
        if (!IsHardcore()) ScaleChain(hiddenScale, 0);
    }

    void OnEnable() override {
        Listen(InputManager::InputContinuesEvent, [this](const InputManager::InputEventArgs& move) {
            if (bOn && !DontMowe) UpdateLasers(BorderTurn(move, kMaxTurn) * kUnitsPerRadian);
        });

        Gate(bGameManagerOn, true, GameManager::RunEvent);
        Gate(bGameManagerOn, false, GameManager::BonuseEvent, GameManager::WinEvent, GameManager::LoseEvent,
             DeathPanel::DeathPanelDasableEvent);
        Gate(bGlitchOn, true, Vureru::EndWinHitEvent, Vureru::EndSuperIncenterEvent,
             Vureru::ExitSuperIncenterEvent, Vureru::DisaledCrazyGlitchEvent);
        Gate(bGlitchOn, false, Vureru::StartWinHitEvent, Vureru::StartSuperIncenterEvent,
             Vureru::EnabledCrazyGlitchEvent);
        Gate(bZoomPanelOn, true, ZoomPanelEvents::EndZoom);
        Gate(bZoomPanelOn, false, ZoomPanelEvents::StartZoom);

        Listen(ChangeDifficulty::DifficulryChangedEvent, [this] { IsHardcore() ? On() : Off(); });
        Listen(GameManager::LoseEvent, [this] { bLaserDisabled = false; });
        Listen(Ressurection::DisableLaserEvent, [this] {
            bLaserDisabled = true;
            ScaleChain(hiddenScale, 0);
        });
    }

    void OnFirstFrame() override {
        if (Gravity && GlitchRigidbody) GlitchRigidbody->useGravity = true;
        ListenUntilDestroyed(Screen::ShapeChangedEvent, &LaserEdge::UpdateSceenSize);
    }

    // These events open or shut one of the three gates. The chain shows only when all are open.
    template <class... Events>
    void Gate(bool& gate, bool open, Events&... events) {
        const auto set = [this, &gate, open] {
            gate = open;
            if (!open) return Off();
            if (bGameManagerOn && bGlitchOn && bZoomPanelOn && IsHardcore()) On();
        };
        (Listen(events, set), ...);
    }

    void On() {
        bOn = true;
        if (!bLaserDisabled) ScaleChain(1, kShowDelay);
    }

    void Off() {
        bOn = false;
        ScaleChain(hiddenScale, 0);
    }

    void ScaleChain(float scale, float delay) {
        Restart(IESetScreenLasersContainerScale, SetScreenLasersContainerScale(delay, scale));
    }

    Routine SetScreenLasersContainerScale(float delay, float scale) {
        co_await Seconds(delay);
        ScreenLasersContainer->SetActive(true);
        co_await Ease(ScreenLasersContainer, &Object::LocalScale, &Object::SetLocalScale, Vec3(scale),
                      kScalePace, Ends::Snap(kScaleTolerance).FromFrameEnd());
    }

    void UpdateSceenSize() {
        const Vec2 size = Screen::Size();
        if (size == curScreenSize || size.x <= 0 || size.y <= 0) return;
        const bool first = curScreenSize == Vec2(0);
        curScreenSize = size;
        // The chain keeps its place in world units from its side's first corner, as it keeps its spacing.
        const float along = lead.fraction * border.LengthOf(lead.side);
        border = Border(Self().Position());
        lead = border.PlaceAt(border.ShareAt({lead.side, 0}) + along / border.Perimeter());
        const Vec2 view = RequireCamera().HalfExtents(), field = FieldHalfExtents();
        const Vec2 beyond = view / glm::max(field - kGlowReach, Vec2(kGlowReach));
        hiddenScale = std::max({kHiddenScale, beyond.x, beyond.y});
        SetSideColliders();
        if (first) InstanciatLasers();
        UpdateLasers(0);
        // A hidden chain goes beyond the new view at once.
        if (!first && (!bOn || bLaserDisabled || !IsHardcore())) {
            Stop(IESetScreenLasersContainerScale);
            ScreenLasersContainer->SetLocalScale(Vec3(hiddenScale));
        }
    }

    void SetSideColliders() {
        const Vec2 half = FieldHalfExtents();
        const auto lay = [&](Object& side, int axis, float sign) {
            Vec3 position = side.Position();
            position[axis] = sign * (half[axis] + side.LocalScale().y / 2);
            side.SetPosition(position);
        };
        lay(*Right, 0, 1);
        lay(*Left, 0, -1);
        lay(*Top, 1, 1);
        lay(*Bottom, 1, -1);
    }

    void InstanciatLasers() {
        if (Lasers.empty()) return;
        const float perimeter = border.Perimeter();
        const auto at = [&](Border::Place place) { return border.ShareAt(place) * perimeter; };
        Border::Place previous = lead = Lasers.front().Left();
        for (Laser& laser : Lasers) {
            Object& drawing = screenLaser->Self().Copy(ScreenLasersContainer);
            drawing.SetActive(true);
            laser.screenLaser = drawing.Get<ScreenLaser>();
            laser.FromPrevPosLLenght =
                Repeat(at(laser.Left()) - at(std::exchange(previous, laser.Left())), perimeter);
            // An end behind the start runs the long way, through the bottom-left corner.
            const float start = at(laser.Left()), end = at(laser.Right());
            if (start != end) laser.Lenght = start < end ? end - start : end + perimeter - start;
        }
    }

    // Only the first laser remembers its place, so the chain's spacing never drifts.
    void UpdateLasers(float distance) {
        if (Lasers.empty() || !Lasers.front().screenLaser) return;
        float share = border.ShareAt(lead) + distance / border.Perimeter();
        lead = border.PlaceAt(share);
        for (const Laser& laser : Lasers) {
            share += laser.FromPrevPosLLenght / border.Perimeter();
            border.Walk(border.PlaceAt(share), laser.Lenght, path);
            path.erase(std::unique(path.begin(), path.end(), Near<3>), path.end());
            laser.screenLaser->UpdatePositions(path);
        }
        if (!Gravity) return;
        const ScreenLaser& first = *Lasers.front().screenLaser;
        Physics::SetGravity(Normalized(first.L->Position() + first.R->Position()) * kGravity);
    }

    Border border;
    Border::Place lead;
    std::vector<Vec3> path;
    Vec2 curScreenSize{0};

    bool bOn = true;
    bool bGameManagerOn = true, bGlitchOn = true, bZoomPanelOn = true;
    bool bLaserDisabled = false;  // the player's choice after a death; it lasts until the next
    RoutineHandle IESetScreenLasersContainerScale;
    float hiddenScale = kHiddenScale;
};

const Registered<LaserEdge, ScreenLaser> types;

}  // namespace
}  // namespace game
