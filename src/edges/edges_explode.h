#pragma once

#include "core/game.h"

namespace game {

// The short burst where the avatar strikes a wall. Each one sounds a note picked at random.
class EdgesExplode final : public Component {
public:
    struct Pitches {
        float Pitch = 1;
        float SlowPitch = 1;

        static void Describe(Schema<Pitches>& s);
    };

    Ref<AudioSource> AS;
    std::vector<Pitches> PitchList;
    Ref<Renderer> Glow, EdgesExplodeMesh;

    static void Describe(Schema<EdgesExplode>& s);

    void SetColor(Color color) { Glow->color = EdgesExplodeMesh->color = color; }

private:
    void OnFirstFrame() override;
};

}  // namespace game
