#pragma once

// The base of what animates a renderer by showing one cell of its picture at a time. Cells count row by row
// from the one at `colNumber` and `rowNumber`, and rows from the top. With no cells to choose from, the
// current one stays.

#include "core/game.h"

namespace game {

class TextureSheet : public Component {
public:
    int colCount = 4, rowCount = 4;
    int colNumber = 0, rowNumber = 0;
    int totalCells = 4;
    float fps = 10;
    int MaterialNum = 0;  // which of the object's renderers

    // A sheet without a material number draws on its object's first renderer.
    template <class T>
    static void Describe(Schema<T>& s, bool numbered = true) {
        s.template Needs<TexturedRenderer>();
        s.Field("colCount", &TextureSheet::colCount);
        s.Field("rowCount", &TextureSheet::rowCount);
        s.Field("colNumber", &TextureSheet::colNumber);
        s.Field("rowNumber", &TextureSheet::rowNumber);
        s.Field("totalCells", &TextureSheet::totalCells);
        s.Field("fps", &TextureSheet::fps);
        if (numbered) s.Field("MaterialNum", &TextureSheet::MaterialNum);
    }

protected:
    // Shows the n-th cell of a cycle of totalCells, in rows of this length.
    void ShowCell(int n, int rowLength);
    void ShowCell(int n) { ShowCell(n, colCount); }
    // Moves to the cell only, for a material whose scale is already one cell.
    void MoveToCell(int n);
    // Call once a frame: true in the frame after the wait has passed.
    bool HasWaited(float seconds);
    // Call once a frame: the cells that are due since the start.
    int CellsDue();

private:
    void OnCreate() override;
    Vec2 CellSize() const { return 1.0f / Vec2(colCount, rowCount); }
    std::optional<Vec2> OffsetOf(int n, int rowLength) const;

    Ref<TexturedRenderer> renderer;
    float time = 0;
};

}  // namespace game
