// Where the walls are, and when their gaps are open.

#include "edges/screen_edges.h"

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "interface/level/zoom_panel.h"

namespace game {
namespace {

const Registered<ScreenEdges> types;

// The share of the way to the wanted thickness that one frame covers.
constexpr float kFadeShare = 0.3f;
// Thinning keeps 0.7 of the thickness per frame, so a wall at the full 0.06 drops below this on
// the 18th frame.
constexpr float kClosedWidth = 0.0001f;
// Growing from almost nothing passes this share on the 13th frame, where Grow snaps to the full
// thickness.
constexpr float kGrownShare = 0.99f;
constexpr float kClosedAfterCrazy = 0.5f;

}  // namespace

// Center and Lenght are left out because Measure derives them from these ends, and the caps
// because they are created on the first frame.
void ScreenEdges::Edge::Describe(Schema<Edge>& s) {
    s.Field("LeftEdgePoint", &Edge::LeftEdgePoint);
    s.Field("LeftEdgeOffset", &Edge::LeftEdgeOffset);
    s.Field("RightEdgePoint", &Edge::RightEdgePoint);
    s.Field("RightEdgeOffset", &Edge::RightEdgeOffset);
    s.Field("Mowable", &Edge::Mowable);
}

// The inverse of Left and Right: it relies on the sides being numbered in the order of
// ScreenPoint.
void ScreenEdges::Edge::SetEnds(Border::Place left, Border::Place right) {
    LeftEdgePoint = static_cast<ScreenPoint>(left.side);
    LeftEdgeOffset = left.fraction;
    RightEdgePoint = static_cast<ScreenPoint>(right.side);
    RightEdgeOffset = right.fraction;
}

void ScreenEdges::Describe(Schema<ScreenEdges>& s) {
    s.Field("Edges", &ScreenEdges::Edges);
    s.Field("FadeEdgesFlag", &ScreenEdges::FadeEdgesFlag);
    s.Field("WithoutAbysses", &ScreenEdges::WithoutAbysses);
    s.Field("___WithoutAbysses", &ScreenEdges::bDrawnClosed);
    s.Field("bShowElements", &ScreenEdges::bShowElements);
    s.Field("EdgeWidth", &ScreenEdges::EdgeWidth);
    s.Field("MaxAngleSpeed", &ScreenEdges::MaxAngleSpeed);
    s.Hook("SetStatic", &ScreenEdges::SetStatic);
    s.Hook("Trim", &ScreenEdges::Trim);
}

void ScreenEdges::OnEnable() {
    Listen(InputManager::InputContinuesEvent, &ScreenEdges::Control);
    ListenForFades();
    Listen(Vureru::EnabledCrazyGlitchEvent, [this] {
        // A return still waiting from the last Crazy would otherwise open the gaps in the middle
        // of this one.
        Stop(IEnumeratorReturnAbysses);
        WithoutAbysses = CrazyGlitch = true;
    });
    // A return already under way still runs: only a new start of Crazy stops one.
    Listen(Vureru::DisaledCrazyGlitchEvent,
           [this] { IEnumeratorReturnAbysses = Start(ReturnAbysses(kClosedAfterCrazy)); });
}

void ScreenEdges::ListenForFades() {
    // Two holds keep the walls faded, FadeOfBonusMenu and FadeOfWinHit. Whoever releases one may
    // clear FadeEdgesFlag only if the other is free: a run that starts during a zoom leaves the
    // walls faded until the zoom ends.
    for (Event<>* stop : {&GameManager::WinEvent, &GameManager::LoseEvent, &GameManager::BonuseEvent})
        Listen(*stop, [this] { FadeEdgesFlag = FadeOfBonusMenu = true; });
    Listen(GameManager::RunEvent, [this] {
        FadeOfBonusMenu = false;
        if (!FadeOfWinHit) FadeEdgesFlag = false;
    });

    const auto hold = [this] { FadeEdgesFlag = FadeOfWinHit = true; };
    Listen(Vureru::StartWinHitEvent, hold);
    Listen(Vureru::StartSuperIncenterEvent, hold);
    Listen(ZoomPanelEvents::StartZoom, hold);

    for (auto* end :
         {&Vureru::EndWinHitEvent, &Vureru::EndSuperIncenterEvent, &Vureru::ExitSuperIncenterEvent}) {
        Listen(*end, [this] {
            FadeOfWinHit = false;
            if (!FadeOfBonusMenu) FadeEdgesFlag = false;
        });
    }
    // Asks the game's state as well as the flag, so a zoom that ends in the bonus menu does not
    // open the walls. Without a manager only the flag counts.
    Listen(ZoomPanelEvents::EndZoom, [this] {
        const GameManager* hub = GameManager::Instance;
        const bool inMenu = hub && hub->GameState == GameManager::GameStates::Bonuse;
        FadeOfWinHit = false;
        if (!FadeOfBonusMenu && !inMenu) FadeEdgesFlag = false;
    });
}

void ScreenEdges::OnFirstFrame() {
    border = Border(Self().Position());
    piecePrefab = Asset<Prefab>::Named("Prefabs/Edge");
    // Measured as the data gives them: a fraction past its side counts in that side's shares.
    Measure();
    // The caps must exist before Draw, which places them without a null test.
    InstanciateElements();
    // A closed border that the data marks as drawn already shows its walls until the next drawing.
    if (WithoutAbysses && !bDrawnClosed) {
        DrawWithoutAbysses();
    } else {
        Trim();
        Draw();
    }
    // A rim of another shape keeps each wall at the same places of its sides, as if it had started there.
    ListenUntilDestroyed(Screen::ShapeChangedEvent, [this] {
        border = Border(Self().Position());
        Measure();
        Redraw();
    });
}

void ScreenEdges::Measure() {
    for (Edge& wall : Edges) {
        const float left = border.ShareAt(wall.Left());
        // Repeat handles a wall that runs past the start of the border: from 0.9 to 0.15 the
        // difference is -0.75, which becomes 0.25, with its center at 1.025. Ends at the same
        // share give 0, not a full lap.
        wall.Lenght = Repeat(border.ShareAt(wall.Right()) - left, 1);
        wall.Center = left + wall.Lenght / 2;
    }
}

void ScreenEdges::Trim() {
    for (Edge& wall : Edges) wall.SetEnds(wall.Left().Trimmed(), wall.Right().Trimmed());
}

void ScreenEdges::Control(const InputManager::InputEventArgs& move) {
    // Swipes can arrive before the first frame has loaded the template, hence the last test.
    if (WithoutAbysses || bStatic || !piecePrefab) return;
    const float laps = BorderTurn(move, MaxAngleSpeed) / (2 * kPi);
    for (Edge& wall : Edges) {
        if (!wall.Mowable) continue;
        wall.Center = Repeat(wall.Center + laps, 1);
        // Both ends are worked out afresh from Center and an unchanged Lenght, so trimming them
        // after each swipe never alters the wall's size.
        wall.SetEnds(border.PlaceAt(wall.Center - wall.Lenght / 2),
                     border.PlaceAt(wall.Center + wall.Lenght / 2));
    }
    Trim();
    Draw();
}

void ScreenEdges::OnFrame() {
    // Must come first: Thin and Grow may change WithoutAbysses, which the next test compares with
    // what was last drawn.
    if (FadeEdgesFlag ? Thin() : Grow()) Redraw();
    if (std::exchange(bDrawnClosed, WithoutAbysses) != WithoutAbysses) {
        if (WithoutAbysses || bShowElements) ShowElements(!WithoutAbysses);
        Redraw();
    }
    if (std::exchange(bShowElementsPrev, bShowElements) != bShowElements) ShowElements(bShowElements);
}

void ScreenEdges::Redraw() {
    if (WithoutAbysses) return DrawWithoutAbysses();
    Trim();
    Draw();
}

// This and Grow tell whether the new thickness needs drawing.
bool ScreenEdges::Thin() {
    ShowElements(false);
    EdgeWidth = Lerp(EdgeWidth, 0, kFadeShare);
    // The frame that closes the gaps returns false here, and OnFrame then draws the closed border
    // because WithoutAbysses has changed.
    if (HasFadedOut()) WithoutAbysses = true;
    return !HasFadedOut();
}

bool ScreenEdges::Grow() {
    // During Crazy the border stays closed even while the walls grow.
    if (!CrazyGlitch) WithoutAbysses = false;
    EdgeWidth = Lerp(EdgeWidth, StartEdgeWidth, kFadeShare);
    // Within one percent of full the thickness snaps and no drawing is asked for, so walls at rest
    // are not laid anew on each frame.
    if (EdgeWidth < StartEdgeWidth * kGrownShare) return true;
    EdgeWidth = StartEdgeWidth;
    return false;
}

bool ScreenEdges::HasFadedOut() const { return FadeEdgesFlag && EdgeWidth < kClosedWidth; }

Routine ScreenEdges::ReturnAbysses(float delay) {
    co_await Seconds(delay);
    CrazyGlitch = false;
    // If the walls have faded out meanwhile, the gaps stay closed until Grow opens them.
    if (HasFadedOut()) co_return;
    WithoutAbysses = false;
    Trim();
    Draw();
}

}  // namespace game
