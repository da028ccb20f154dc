// Where the player's sound and vibration settings meet the scene.

#include "core/hub/level_mix.h"
#include "core/vibration.h"
#include "presentation/sound/enable_sounds_event.h"

namespace game {
namespace {

// Leaving a scene turns the mixer down, so every scene needs one of these to bring it back.
class StartCheckMixer final : public Component {
public:
    static void Describe(Schema<StartCheckMixer>& s) { s.Hook("SetSnapshots", &SetSnapshots); }

    static void SetSnapshots(float norm, float death) {
        Mixer::BlendSnapshots(norm, death, kMixBlendSeconds);
    }

private:
    void OnFirstFrame() override {
        Mixer::SetLevel(UpgradeManager::IsSoundOff() ? Mixer::kSilentLevel : 0);
        SetSnapshots(1, 0);
    }
};

class PublicTapTic final : public Component {
public:
    static void Describe(Schema<PublicTapTic>& s) { s.Hook("PublicTapTic_", &PublicTapTic_); }

    // 0 is light, 1 medium and 2 heavy.
    static void PublicTapTic_(int strength) {
        const auto impact = static_cast<Impact>(strength);
        if (impact >= Impact::Light && impact <= Impact::Heavy) Vibrate(impact);
    }
};

const Registered<StartCheckMixer, PublicTapTic, EnableSoundsEvent> types;

}  // namespace

void EnableSoundsEvent::Describe(Schema<EnableSoundsEvent>& s) {
    s.Hook("SoundOn", SoundOnEvent);
    s.Hook("SoundOff", SoundOffEvent);
}

}  // namespace game
