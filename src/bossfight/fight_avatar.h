#pragma once

// What the avatars of both kinds of fight have in common: a glow, sounds, a death, and the figure that
// appears in the slow motion before a big shot.

#include "core/game.h"
#include "presentation/sound/play_sound.h"

namespace game {

class FightAvatar : public Component {
public:
    static void Describe(Schema<FightAvatar>& s);

protected:
    // The camera closes in on a win hit, so there the figure and the glows are smaller.
    void ShowFigure(bool forWinHit, bool mirrored);
    void HideFigure();
    void SizeShines(bool small);

    Ref<Object> Man, BlackBackMan, ShineOut, Death;
    Ref<Particles> NormalShine, InCenterShineInParticleSystem;
    Ref<PlaySound> playSound;
};

}  // namespace game
