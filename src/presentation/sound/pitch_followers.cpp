#include "core/game.h"

namespace game {
namespace {

// Lowers the pitch of its object's sound as the object grows.
class PitchScale final : public Component {
public:
    static void Describe(Schema<PitchScale>& s) { s.Needs<AudioSource>(); }

private:
    void OnFrame() override {
        const float scale = Self().LocalScale().x;
        if (scale != 0) Own<AudioSource>().pitch = 1 / scale;
    }
};

// Slows a sound down with the game.
class SetPitchWithGlobalTime final : public Component {
public:
    Ref<AudioSource> audioSource;
    float K = 0;

    static void Describe(Schema<SetPitchWithGlobalTime>& s) {
        s.Field("audioSource", &SetPitchWithGlobalTime::audioSource).Required();
        s.Field("K", &SetPitchWithGlobalTime::K);
    }

private:
    void OnFrame() override {
        if (audioSource) audioSource->pitch = Time::Scale() * K;
    }
};

const Registered<PitchScale, SetPitchWithGlobalTime> types;

}  // namespace
}  // namespace game
