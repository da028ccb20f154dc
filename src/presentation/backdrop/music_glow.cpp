#include "core/easing.h"
#include "core/game_manager.h"
#include "presentation/sound/level_music.h"

namespace game {
namespace {

// Glows that listen to the music: a sound louder than they are bright lights them up, and they die away.
class PusleGlow final : public Component {
public:
    Ref<AudioSource> audioSource;  // the level's music if none is given
    std::vector<Ref<Renderer>> PulseImages;
    bool GetSpectrumData = true;  // listens to one band, or else to the raw signal
    int Chanal = 0;
    float Factor = 10;
    float Threshold = 0;
    float Speed = 5;
    Ref<Object> FormTransform;  // swells with the glow
    float TransformFactor = 0.04f;

    static void Describe(Schema<PusleGlow>& s) {
        s.Field("audioSource", &PusleGlow::audioSource);
        s.Field("PulseImages", &PusleGlow::PulseImages);
        s.Field("GetSpectrumData", &PusleGlow::GetSpectrumData);
        s.Field("Chanal", &PusleGlow::Chanal);
        s.Field("Factor", &PusleGlow::Factor);
        s.Field("Threshold", &PusleGlow::Threshold);
        s.Field("Speed", &PusleGlow::Speed);
        s.Field("FormTransform", &PusleGlow::FormTransform);
        s.Field("TransformFactor", &PusleGlow::TransformFactor);
    }

private:
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] {
            bWin = true;
            Stop(IEnumeratorPulse);
            if (FormTransform) FormTransform->SetLocalScale(kOne);
        });
    }

    void OnFirstFrame() override {
        if (!audioSource) audioSource = FindOnLevelMusic<AudioSource>();
        if (!FormTransform) FormTransform = Object::FindByName("ShakeForm");
        for (const Renderer* image : PulseImages) colours.push_back(image ? image->color : Color());
        Restart(IEnumeratorPulse, Pulse(0));
    }

    void OnFrame() override {
        if (bWin) return;
        const float level = Level();
        if (level > Threshold && level > brightness) Restart(IEnumeratorPulse, Pulse(level));
    }

    // As it would be at full volume.
    float Level() const {
        if (!audioSource || audioSource->volume <= 0) return 0;
        if (GetSpectrumData && (Chanal < 0 || Chanal >= AudioSource::kSpectrumBands)) return 0;
        const float sample = GetSpectrumData ? audioSource->Spectrum()[Chanal] : audioSource->LastSample();
        return sample * Factor / audioSource->volume;
    }

    Routine Pulse(float level) {
        return EaseWith(
            level, 0, Pace::Real(Speed),
            [this](float alpha) {
                brightness = alpha;
                for (size_t i = 0; i < PulseImages.size(); ++i) {
                    if (!PulseImages[i]) continue;
                    PulseImages[i]->color = colours[i].WithAlpha(alpha);
                }
                if (FormTransform) FormTransform->SetLocalScale(Vec3(1 + alpha * TransformFactor));
            },
            Ends::Within(kEaseTolerance).AfterStep());
    }

    // Each image's colour at the start: a pulse changes only how bright it is.
    std::vector<Color> colours;
    float brightness = 0;
    bool bWin = false;
    RoutineHandle IEnumeratorPulse;
};

const Registered<PusleGlow> types;

}  // namespace
}  // namespace game
