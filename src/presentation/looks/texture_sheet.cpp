/*
 * Animates a texture sheet by moving a renderer's texture offset from cell to cell. Each class
 * turns time into a cell number in its own way, and OffsetOf turns that into an offset, or into
 * nothing when there is no renderer or no cell to show. HasWaited and CellsDue both run on the one
 * time field, so a class must use only one of them.
 */
#include "presentation/if_present.h"
#include "presentation/looks/core_texture_sheet.h"

namespace game {
namespace {

// Flickers among its cells.
class AnimatedTextureExtendedUV2 final : public TextureSheet {
public:
    static void Describe(Schema<AnimatedTextureExtendedUV2>& s) { TextureSheet::Describe(s, false); }

private:
    static constexpr int kLots = 100;

    void OnFirstFrame() override { ShowAnyCell(); }
    void OnFrame() override {
        if (HasWaited(1 / fps)) ShowAnyCell();
    }

    // OffsetOf wraps the draw into totalCells: with 4 cells, 57 shows cell 1.
    void ShowAnyCell() { MoveToCell(Random::Range(0, kLots)); }
};

// Loops over a rectangle of the sheet, which stops short of the end row and column.
class CellAnimatedTextureExtendedUV1 final : public TextureSheet {
public:
    int rowEndNumber = 0, colEndNumber = 0;

    static void Describe(Schema<CellAnimatedTextureExtendedUV1>& s) {
        TextureSheet::Describe(s);
        s.Field("rowEndNumber", &CellAnimatedTextureExtendedUV1::rowEndNumber);
        s.Field("colEndNumber", &CellAnimatedTextureExtendedUV1::colEndNumber);
    }

private:
    int Width() const { return colEndNumber - colNumber; }

    // Replaces the configured total: rows 1 to 3 and columns 2 to 5 give 6 cells.
    void OnFirstFrame() override { totalCells = (rowEndNumber - rowNumber) * Width(); }
    void OnFrame() override { ShowCell(CellsDue(), Width()); }
};

// Goes to and fro.
class AnimatedTextureLoop final : public TextureSheet {
    void OnFrame() override {
        // With 4 cells the period is 6 and the cells run 0, 1, 2, 3, 2, 1. One cell would give a
        // period of 0, and the floor of 1 keeps the modulo valid.
        const int period = std::max(2 * totalCells - 2, 1);
        const int phase = CellsDue() % period;
        ShowCell(phase < totalCells ? phase : period - phase);
    }
};

const Registered<CoreTextureAnimatedTextureExtendedUV, AnimatedTextureExtendedUV2,
                 CellAnimatedTextureExtendedUV1, AnimatedTextureLoop>
    types;

}  // namespace

void TextureSheet::OnCreate() { renderer = ItemAt(Self().GetAll<TexturedRenderer>(), MaterialNum); }

std::optional<Vec2> TextureSheet::OffsetOf(int n, int rowLength) const {
    if (!renderer || std::min({totalCells, rowLength, colCount, rowCount}) <= 0) return std::nullopt;
    const int cell = n % totalCells;
    const int column = colNumber + cell % rowLength;
    const int row = rowNumber + cell / rowLength;
    // Offsets count rows from the bottom, hence the flip: on a 4 by 4 sheet counted from its first
    // cell, cell 5 is column 1, row 1, and gives (0.25, 0.5).
    return Vec2(column, rowCount - 1 - row) * CellSize();
}

void TextureSheet::ShowCell(int n, int rowLength) {
    if (const std::optional<Vec2> offset = OffsetOf(n, rowLength)) {
        renderer->textureScale = CellSize();
        renderer->textureOffset = *offset;
    }
}

void TextureSheet::MoveToCell(int n) {
    if (const std::optional<Vec2> offset = OffsetOf(n, colCount)) renderer->textureOffset = *offset;
}

bool TextureSheet::HasWaited(float seconds) {
    const bool over = time >= seconds;
    time = over ? 0 : time + Time::Delta();
    return over;
}

int TextureSheet::CellsDue() {
    time += Time::Delta();
    return static_cast<int>(fps * time);
}

void CoreTextureAnimatedTextureExtendedUV::Describe(Schema<CoreTextureAnimatedTextureExtendedUV>& s) {
    using T = CoreTextureAnimatedTextureExtendedUV;
    TextureSheet::Describe(s);
    s.Field("StartIndexTexture", &T::StartIndexTexture);
    s.Field("Animate", &T::Animate);
    s.Field("Pause", &T::Pause);
    s.Hook("SetTotalCells", &T::SetTotalCells);
}

void CoreTextureAnimatedTextureExtendedUV::OnFrame() {
    if (!Animate || totalCells <= 0 || colCount <= 0) return;
    const bool rowDone = index > 0 && index % colCount == 0;
    if (!HasWaited(rowDone ? Pause : 1 / fps)) return;
    // Wraps only after the row check, so that an index of 8 with 4 columns and 8 cells still earns
    // the pause of its last row.
    index %= totalCells;
    ShowCell(index++);
}

}  // namespace game
