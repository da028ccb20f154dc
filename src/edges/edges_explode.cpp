/*
 * Maps the burst's settings and, on its first frame, gives its sound source a pitch that depends
 * on the current time scale.
 */
#include "edges/edges_explode.h"

namespace game {
namespace {

const Registered<EdgesExplode> types;

// Scales above this count as full speed, so 0.995 still takes the normal pitch.
constexpr float kSlowMotion = 0.99f;

}  // namespace

void EdgesExplode::Pitches::Describe(Schema<Pitches>& s) {
    s.Field("Pitch", &Pitches::Pitch);
    s.Field("SlowPitch", &Pitches::SlowPitch);
}

void EdgesExplode::Describe(Schema<EdgesExplode>& s) {
    s.Field("AS", &EdgesExplode::AS).Required();
    s.Field("PitchList", &EdgesExplode::PitchList);
    s.Field("Glow", &EdgesExplode::Glow).Required();
    s.Field("EdgesExplodeMesh", &EdgesExplode::EdgesExplodeMesh).Required();
}

void EdgesExplode::OnFirstFrame() {
    // An empty list leaves the source at its own pitch.
    if (PitchList.empty()) return;
    const Pitches& note = Random::Pick(PitchList);
    AS->pitch = Time::Scale() > kSlowMotion ? note.Pitch : note.SlowPitch;
}

}  // namespace game
