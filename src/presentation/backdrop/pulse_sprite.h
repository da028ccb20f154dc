#pragma once

#include "core/game.h"

namespace game {

// Something in a backdrop whose opacity follows a beat from 0 to 1.
struct PulseSprite {
    Ref<Renderer> spriteRenderer;
    float StartAlpha = 0;
    float MaxAlpha = 1;

    static void Describe(Schema<PulseSprite>& s) {
        s.Field("spriteRenderer", &PulseSprite::spriteRenderer).Required();
        s.Field("StartAlpha", &PulseSprite::StartAlpha);
        s.Field("MaxAlpha", &PulseSprite::MaxAlpha);
    }

    // The colour that the beat keeps, all but its opacity.
    void Keep() {
        if (spriteRenderer) color = spriteRenderer->color;
    }
    void Show(float beat) const {
        if (!spriteRenderer) return;
        spriteRenderer->color = color.WithAlpha(StartAlpha + beat * (MaxAlpha - StartAlpha));
    }

    Color color;
};

}  // namespace game
