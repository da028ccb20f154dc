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

    void Show(float beat) const {
        if (spriteRenderer) spriteRenderer->color.a = std::lerp(StartAlpha, MaxAlpha, beat);
    }
};

}  // namespace game
