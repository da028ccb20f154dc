#pragma once

// The walls around the screen. They bounce the avatar back except at their gaps, and slide along the border
// as the player swipes. The gaps are open only in free play: whenever it stops, the walls thin out and close
// into one frame. That takes a number of frames, not seconds, so it goes on while the game is paused.

#include "edges/border.h"

namespace game {

class ScreenEdges final : public Component {
public:
    // A corner, standing for the side that starts there.
    enum class ScreenPoint { BL, BR, TR, TL };
    friend constexpr auto NamesOf(ScreenPoint) { return "BL BR TR TL"; }

    // One wall, running counter-clockwise from its left end to its right.
    struct Edge {
        ScreenPoint LeftEdgePoint = ScreenPoint::BL;
        float LeftEdgeOffset = 0;
        ScreenPoint RightEdgePoint = ScreenPoint::BL;
        float RightEdgeOffset = 0;
        bool Mowable = true;

        // In shares of the border.
        float Center = 0;
        float Lenght = 0;
        Ref<Object> LeftElement, RightElement;

        static void Describe(Schema<Edge>& s);

        Border::Place Left() const { return {static_cast<int>(LeftEdgePoint), LeftEdgeOffset}; }
        Border::Place Right() const { return {static_cast<int>(RightEdgePoint), RightEdgeOffset}; }
        void SetEnds(Border::Place left, Border::Place right);
    };

    std::vector<Edge> Edges;
    // While set, the walls thin out and their gaps close.
    bool FadeEdgesFlag = true;
    bool WithoutAbysses = false;
    // Whether the pieces that cap each wall are shown.
    bool bShowElements = true;
    float EdgeWidth = 0.2f;
    float MaxAngleSpeed = 0.1f;

    static void Describe(Schema<ScreenEdges>& s);

    void SetStatic(bool b) { bStatic = b; }
    void Trim();
    // Lays the walls along the field's rim, from where each ends on its sides.
    void Measure();
    // The walls with their gaps, whether or not the border is closed.
    void Draw();

private:
    static constexpr float StartEdgeWidth = 0.06f;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // screen_edges.cpp
    void Control(const InputManager::InputEventArgs& move);
    void ListenForFades();
    bool Thin();
    bool Grow();
    bool HasFadedOut() const;
    // Closed or with gaps, as the border stands.
    void Redraw();
    Routine ReturnAbysses(float delay);

    // wall_drawing.cpp
    void InstanciateElements();
    void ShowElements(bool shown);
    void PlaceElement(Object& element, Border::Place place, float mirror) const;
    void DrawWithoutAbysses();
    void DestroyChilds();
    void Lay(Border::Place from, Border::Place to);
    void EndDraw();

    Border border;
    // Straight pieces from one template, reused from one drawing to the next.
    Asset<Prefab> piecePrefab;
    std::vector<Ref<Object>> pieces;
    size_t EdgeIndex = 0;
    std::vector<Vec3> path;

    bool bStatic = false;
    bool bDrawnClosed = false;
    bool bShowElementsPrev = true;
    bool CrazyGlitch = false;
    bool FadeOfBonusMenu = false;  // held by the level's state
    bool FadeOfWinHit = false;     // held by a shot or a zoom
    RoutineHandle IEnumeratorReturnAbysses;
};

}  // namespace game
