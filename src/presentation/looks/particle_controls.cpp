/*
 * Drives Particles emitters, on request or by itself as frames go by. Two of the components wait
 * for named hooks and pass the request on, one to a single emitter and the other to a list. The
 * other two need no request: one pushes its emitter forward each frame, the other sets a sorting
 * layer once. They share no state, and an empty reference is passed over.
 */
#include "core/game.h"

namespace game {
namespace {

class PlayStopParticle final : public Component {
public:
    Ref<Particles> particleSystem;

    static void Describe(Schema<PlayStopParticle>& s) {
        s.Field("particleSystem", &PlayStopParticle::particleSystem).Required();
        s.Shorthand("particleSystem");
        s.Hook("PlayParticleSystem", &PlayStopParticle::PlayParticleSystem);
        s.Hook("StopParticleSystem", &PlayStopParticle::StopParticleSystem);
        s.Hook("ReplayParticleSystem", &PlayStopParticle::ReplayParticleSystem);
    }

    void PlayParticleSystem() {
        if (particleSystem) particleSystem->Play();
    }
    void StopParticleSystem() {
        if (particleSystem) particleSystem->Stop();
    }
    void ReplayParticleSystem() {
        // Stopping comes first so that the emitter ends up playing; the other order would leave it
        // stopped.
        StopParticleSystem();
        PlayParticleSystem();
    }
};

class PlayStopParticles final : public Component {
public:
    std::vector<Ref<Particles>> particles;

    static void Describe(Schema<PlayStopParticles>& s) {
        s.Field("Particles", &PlayStopParticles::particles);
        s.Shorthand("Particles");
        s.Hook("Play", [](PlayStopParticles& self) { self.TellAll(&Particles::Play); });
        s.Hook("Stop", [](PlayStopParticles& self) { self.TellAll(&Particles::Stop); });
    }

private:
    // Takes the command as a member pointer, so that Play and Stop share one loop and one check
    // for empty entries.
    void TellAll(void (Particles::*command)()) {
        for (Particles* emitter : particles) {
            if (emitter) (emitter->*command)();
        }
    }
};

// Runs an emitter, and those below it, at real speed through slow motion and pause.
class UnscaledTimeParticle final : public Component {
public:
    Ref<Particles> particleSystem;

    static void Describe(Schema<UnscaledTimeParticle>& s) {
        s.Field("particleSystem", &UnscaledTimeParticle::particleSystem).Required();
        s.Shorthand("particleSystem");
    }

private:
    void OnFrame() override {
        if (particleSystem) particleSystem->Advance(Time::UnscaledDelta());
    }
};

class SetsortingLayer final : public Component {
public:
    static void Describe(Schema<SetsortingLayer>& s) { s.Needs<Particles>(); }

private:
    void OnFirstFrame() override { Own<Particles>().sortingLayer = SortingLayer::Particles; }
};

const Registered<PlayStopParticle, PlayStopParticles, UnscaledTimeParticle, SetsortingLayer> types;

}  // namespace
}  // namespace game
