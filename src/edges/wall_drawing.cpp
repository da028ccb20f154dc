// Turns the walls into objects: a straight piece for each side that a wall touches, and a cap at each end.

#include "edges/screen_edges.h"

#include "engine/graphics/renderers/tint.h"

namespace game {
namespace {

constexpr float kDegreesPerSide = 90;
// A closed border still bounces, so it never quite disappears.
constexpr float kClosedOpacity = 0.2f;
// While the gaps are closed their marks stay, this strong and this thick, to show where they will open.
constexpr float kClosedMarkOpacity = 0.45f;
constexpr float kClosedMarkWidth = 0.02f;
// The dark break between a wall and the mark in its gap, in world units.
constexpr float kMarkMargin = 0.15f;
// Walls that meet may miss each other by this share of the border.
constexpr float kSeam = 1e-4f;
// However long the fade has gone on, a wall must keep a collider.
constexpr float kThinnest = 1e-5f;

}  // namespace

void ScreenEdges::InstanciateElements() {
    const auto cap = Asset<Prefab>::Named("Prefabs/EdgeElement");
    for (Edge& wall : Edges) {
        wall.LeftElement = cap->Create(&Self());
        wall.RightElement = cap->Create(&Self());
    }
}

void ScreenEdges::ShowElements(bool shown) {
    for (Edge& wall : Edges) {
        wall.RightElement->SetActive(shown);
        wall.LeftElement->SetActive(shown);
    }
}

void ScreenEdges::PlaceElement(Object& element, Border::Place place, float mirror) const {
    element.SetPosition(border.PointAt(place));
    element.SetRotation(AboutZ(kDegreesPerSide * static_cast<float>(place.side)));
    element.SetLocalScale({mirror, 1, 1});
}

void ScreenEdges::Draw() {
    if (WithoutAbysses) return DrawWithoutAbysses();
    for (const Edge& wall : Edges) {
        PlaceElement(*wall.LeftElement, wall.Left(), 1);
        PlaceElement(*wall.RightElement, wall.Right(), -1);
        Lay(wallPieces, wall.Left(), wall.Right(), EdgeWidth);
    }
    DrawGaps();
    EndDraw();
}

void ScreenEdges::DrawWithoutAbysses() {
    for (int side = 0; side < Border::kSides; ++side) Lay(wallPieces, {side, 0}, {side, 1}, EdgeWidth);
    DrawGaps();
    EndDraw();
}

// Open gaps are marked as thick as the walls. Closed ones keep a faint mark, which the walls' fade leads
// into, so that the player sees while aiming where the border will kill.
void ScreenEdges::DrawGaps() {
    if (!GapMark) return;
    const float open = WithoutAbysses ? 0 : EdgeWidth / StartEdgeWidth;
    const float width = Lerp(kClosedMarkWidth, StartEdgeWidth, open);
    for (const Edge& wall : Edges) DrawGapAfter(wall, width);
    // The pieces lie under the walls' own fade, which a tint of their own undoes.
    const float opacity = Lerp(kClosedMarkOpacity, 1, open) / WallOpacity();
    for (size_t i = 0; i < gapPieces.placed; ++i) {
        Object& mark = *gapPieces.objects[i];
        Tint* tint = mark.Get<Tint>();
        (tint ? *tint : mark.Add<Tint>()).opacity = opacity;
    }
}

// Walls may overlap, as when a sliding one passes a fixed one.
void ScreenEdges::DrawGapAfter(const Edge& wall, float width) {
    const float end = wall.Center + wall.Lenght / 2;
    float gap = 1;
    for (const Edge& other : Edges) {
        const float ahead = Repeat(other.Center - other.Lenght / 2 - end, 1);
        if (1 - ahead < other.Lenght - kSeam) return;
        gap = std::min(gap, ahead);
    }
    const float margin = kMarkMargin / border.Perimeter();
    if (gap > 2 * margin)
        Lay(gapPieces, border.PlaceAt(end + margin), border.PlaceAt(end + gap - margin), width);
}

void ScreenEdges::Lay(Pieces& pieces, Border::Place from, Border::Place to, float width) {
    width = std::max(width, kThinnest);
    border.Trace(from, to, path);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (pieces.placed == pieces.objects.size())
            pieces.objects.emplace_back(pieces.prefab->Create(&Self()));
        Object& piece = *pieces.objects[pieces.placed++];
        const float length = Distance(path[i], path[i + 1]);
        const bool level = (from.side + i) % 2 == 0;
        piece.SetPosition((path[i] + path[i + 1]) / 2.0f);
        piece.SetLocalScale(level ? Vec3(length, width, 1) : Vec3(width, length, 1));
    }
}

void ScreenEdges::EndDraw() {
    wallPieces.DropUnplaced();
    gapPieces.DropUnplaced();
    Own<Tint>().opacity = WallOpacity();
}

float ScreenEdges::WallOpacity() const { return Lerp(kClosedOpacity, 1, EdgeWidth / StartEdgeWidth); }

void ScreenEdges::Pieces::DropUnplaced() {
    for (; objects.size() > placed; objects.pop_back()) objects.back()->DestroyNow();
    placed = 0;
}

}  // namespace game
