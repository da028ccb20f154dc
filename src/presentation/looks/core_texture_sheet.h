#pragma once

#include "presentation/looks/texture_sheet.h"

namespace game {

// Steps the core's symbol through the cells of a picture sheet, resting at the end of each row.
class CoreTextureAnimatedTextureExtendedUV final : public TextureSheet {
public:
    int StartIndexTexture = 0;
    bool Animate = true;
    float Pause = 1.5f;

    static void Describe(Schema<CoreTextureAnimatedTextureExtendedUV>& s);

    // How many cells take part, from the next step on.
    void SetTotalCells(int count) { totalCells = count; }

private:
    void OnFirstFrame() override { ShowCell(StartIndexTexture); }
    void OnFrame() override;

    int index = 0;  // the next cell
};

}  // namespace game
