// Effects on a camera's object that change the whole picture once that camera has drawn. They cost
// nothing while disabled or at zero. Low quality leaves out the filters: aberration and outlines.
#pragma once

#include "engine/data/asset.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/meshes/material.h"

namespace engine {

class ImageEffect : public Drawable {
public:
    ImageEffect() { sortingLayer = SortingLayer::Effects; }

    bool SeenBy(const Camera* camera) const override;
    bool Dressable() const override { return false; }  // they work on the picture, not in it
};

// Adds a picture's light over the screen.
class ScreenOverlay final : public ImageEffect {
public:
    Asset<Picture> picture;  // an even wash when empty
    Color color{1, 1, 1, 0.05f};
    float intensity = 0;  // multiplies the colour's alpha

    static void Describe(Schema<ScreenOverlay>& s);

    void Draw(DrawList& list, const Camera* camera) override;
};

// Darkens the corners and parts red from blue toward them.
class Vignette final : public ImageEffect {
public:
    float intensity = 0;   // 1 takes the corners to black
    float aberration = 0;  // 5 is a hint and 20 a jolt

    static void Describe(Schema<Vignette>& s);

    void Draw(DrawList& list, const Camera* camera) override;

private:
    void OnCreate() override { shade_ = Asset<Picture>::Named("vignette"); }

    Asset<Picture> shade_;
};

// Passes the picture through a material: contrasts are traced in its edge colour. On a camera drawn
// apart, only that camera's picture is traced.
class ScreenPass final : public ImageEffect {
public:
    Asset<Material> material;
    float intensity = 1;

    static void Describe(Schema<ScreenPass>& s);

    void Draw(DrawList& list, const Camera* camera) override;
};

}  // namespace engine
