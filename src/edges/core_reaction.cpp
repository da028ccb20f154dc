/*
 * Counts the beams resting on the core and turns the count into a look. Landing and leaving events
 * move one counter up and down. Each change goes to the animator as an integer and picks the list
 * entry with that index, whose particle settings apply at once while its colours blend in over
 * several frames. The count holds only while landings and departures come in pairs.
 */
#include "core/game_manager.h"
#include "edges/core_laser_module.h"

namespace game {
namespace {

// Shows how many beams hold the core: each count has its own flare colour, glow and stream of particles.
class CoreScript_HitedCoreLaserModule final : public Component {
public:
    struct Color_ {
        Color color;
        Color colorMesh;
        float LifeTime = 0, Speed = 0, Emission = 0;

        static void Describe(Schema<Color_>& s) {
            s.Field("color", &Color_::color);
            s.Field("colorMesh", &Color_::colorMesh);
            s.Field("LifeTime", &Color_::LifeTime);
            s.Field("Speed", &Color_::Speed);
            s.Field("Emission", &Color_::Emission);
        }
    };

    Ref<Flare> LF;
    Ref<Object> GlitchColorMesh;
    Ref<MeshRenderer> RendererGlitchColorMesh;
    Ref<Animator> CoreAnimator;
    Ref<Particles> particleSystem;
    // Indexed by the number of beams: entry 0 is the untouched core, so showing up to three beams
    // takes four entries.
    std::vector<Color_> Colors_;

    static void Describe(Schema<CoreScript_HitedCoreLaserModule>& s) {
        using Self = CoreScript_HitedCoreLaserModule;
        s.Field("LF", &Self::LF).Required();
        s.Field("GlitchColorMesh", &Self::GlitchColorMesh).Required();
        s.Field("RendererGlitchColorMesh", &Self::RendererGlitchColorMesh).Required();
        s.Field("CoreAnimator", &Self::CoreAnimator).Required();
        s.Field("particleSystem", &Self::particleSystem).Required();
        s.Field("Colors_", &Self::Colors_);
    }

private:
    static constexpr float kBlendRate = 5;

    void OnEnable() override {
        Listen(CoreLaserModule::StartHitLaserModuleCoreEvent, [this] { SetStep(step + 1); });
        Listen(CoreLaserModule::EndHitLaserModuleCoreEvent, [this] { SetStep(step - 1); });
        Listen(GameManager::WinEvent, [this] { LF->Self().SetActive(false); });
    }

    void OnFirstFrame() override {
        RendererGlitchColorMesh->color.a = 0;
        GlitchColorMesh->SetActive(true);
        ShowStep();
    }

    void SetStep(int beams) {
        step = beams;
        // Enabled on each change, so the animator may start out disabled.
        CoreAnimator->SetEnabled(true);
        CoreAnimator->SetInt("CoreLaserStep", step);
        ShowStep();
    }

    void ShowStep() {
        // A count without an entry keeps the previous look: with three entries, a count of 3
        // leaves entry 2 showing, though the animator has already been told 3.
        if (step < 0 || step >= std::ssize(Colors_)) return;
        const Color_& look = Colors_[step];
        particleSystem->lifetime = look.LifeTime;
        particleSystem->speed = look.Speed;
        particleSystem->rate = look.Emission;
        // Replaces a blend still under way and sets out from the colours reached so far, so quick
        // changes cause no jump.
        Restart(IEnumeratorChangeColorFlare, ChangeColorFlare(look.color, look.colorMesh));
    }

    // The flare alone decides when the blend is over, so neighbouring steps need different flare colours.
    Routine ChangeColorFlare(Color color, Color colorMesh) {
        while (LF->color != color) {
            // At 60 frames a second this is 5 / 60, about 0.083 of the remaining difference, so
            // the blend slows toward its end.
            const float share = kBlendRate * Time::Delta();
            MeshRenderer& glow = *RendererGlitchColorMesh;
            LF->color = Lerp(LF->color, color, share);
            glow.color.a = Lerp(glow.color.a, colorMesh.a, share);
            glow.emission = Lerp(glow.emission, colorMesh, share);
            co_await FrameEnd();
        }
    }

    int step = 0;
    RoutineHandle IEnumeratorChangeColorFlare;
};

const Registered<CoreScript_HitedCoreLaserModule> types;

}  // namespace
}  // namespace game
