// Turns the walls into objects: a straight piece for each side that a wall touches, and a cap at each end.
// The gaps are simply where no piece lies.

#include "edges/screen_edges.h"

namespace game {
namespace {

constexpr float kDegreesPerSide = 90;
// However long the fade has gone on, a wall must keep a collider.
constexpr float kThinnest = 1e-5f;

}  // namespace

// The caps stand on their own in the scene: only the pieces are the edges' children.
void ScreenEdges::InstanciateElements() {
    const auto cap = Asset<Prefab>::Named("Prefabs/EdgeElement");
    for (Edge& wall : Edges) {
        wall.LeftElement = cap->Create();
        wall.RightElement = cap->Create();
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
    for (const Edge& wall : Edges) {
        PlaceElement(*wall.LeftElement, wall.Left(), 1);
        PlaceElement(*wall.RightElement, wall.Right(), -1);
        Lay(wall.Left(), wall.Right());
    }
    EndDraw();
}

// Built anew each time, from four new pieces.
void ScreenEdges::DrawWithoutAbysses() {
    DestroyChilds();
    for (int side = 0; side < Border::kSides; ++side) Lay({side, 0}, {side, 1});
    EndDraw();
}

void ScreenEdges::DestroyChilds() {
    EdgeIndex = 0;
    EndDraw();
}

void ScreenEdges::Lay(Border::Place from, Border::Place to) {
    const float width = std::max(EdgeWidth, kThinnest);
    border.Trace(from, to, path);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (EdgeIndex == pieces.size()) pieces.emplace_back(piecePrefab->Create(&Self()));
        Object& piece = *pieces[EdgeIndex++];
        const float length = Distance(path[i], path[i + 1]);
        const bool level = (from.side + i) % 2 == 0;
        piece.SetPosition((path[i] + path[i + 1]) / 2.0f);
        piece.SetLocalScale(level ? Vec3(length, width, 1) : Vec3(width, length, 1));
    }
}

// Removes what this drawing did not place.
void ScreenEdges::EndDraw() {
    for (; pieces.size() > EdgeIndex; pieces.pop_back()) pieces.back()->DestroyNow();
    EdgeIndex = 0;
}

}  // namespace game
