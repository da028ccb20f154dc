// Sources that come and go beside the main music.

#include "avatar/vureru.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/easing.h"
#include "core/flow/public_next_level.h"
#include "core/game_manager.h"
#include "interface/level/next_level_panel.h"
#include "presentation/if_present.h"

namespace game {
namespace {

// A volume this near its target counts as arrived: Glide hands it to Ends::Snap, and
// MusicByEvent::FadeOut takes anything from -0.1 to 0.1 for silence.
constexpr float kVolumeDelta = 0.1f;

// Both bounds count as inside.
bool InInterval(float value, float min, float max) { return min <= value && value <= max; }

// Waits, then glides to a volume.
struct VolumeStep {
    float Delay = 0;
    float Speed = 0;
    float Volume = 0;

    // A template, so that EventStep can add these three fields to its own schema.
    template <class T>
    static void Describe(Schema<T>& s) {
        s.Field("Delay", &VolumeStep::Delay);
        s.Field("Speed", &VolumeStep::Speed);
        s.Field("Volume", &VolumeStep::Volume);
    }

    // Delay is not waited for here. FadeIn and Perform each wait it out before they call this, and
    // a new caller has to do the same.
    Routine Glide(Ref<AudioSource> source) const {
        return Ease(source, &AudioSource::volume, Volume, Speed, Ends::Snap(kVolumeDelta));
    }
};

// Fades one source in at one moment and out at another. Where both name the same moment, it only stops.
class MusicByEvent final : public Component {
public:
    enum class Events { Start, Win, NextLevel };
    friend constexpr auto NamesOf(Events) { return "Start Win NextLevel"; }

    // A step tied to the moment that sets it off. Left out of the data, the moment is Start for
    // play and stop alike, and then the first frame runs the fade-out alone.
    struct EventStep : VolumeStep {
        Events ThisEvent = Events::Start;

        static void Describe(Schema<EventStep>& s) {
            VolumeStep::Describe(s);
            s.Field("ThisEvent", &EventStep::ThisEvent);
        }
    };

    Ref<AudioSource> AS;
    EventStep play, stop;

    static void Describe(Schema<MusicByEvent>& s) {
        s.Field("AS", &MusicByEvent::AS).Required();
        s.Field("Play", &MusicByEvent::play);
        s.Field("Stop", &MusicByEvent::stop);
        s.Hook("ChekEvent", &MusicByEvent::ChekEvent);
    }

    // Stop is tested first, which is what lets it win a moment that both steps name. Both fades
    // share one handle, so a later moment replaces a fade still under way, or one still waiting
    // out its delay.
    void ChekEvent(Events moment) {
        if (moment == stop.ThisEvent)
            Restart(IEPS, FadeOut());
        else if (moment == play.ThisEvent)
            Restart(IEPS, FadeIn());
    }

private:
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { ChekEvent(Events::Win); });
        Listen(PublicNextLevel::NextLevelEvent, [this] { ChekEvent(Events::NextLevel); });
        // The panel starting to hide counts as NextLevel too. If both events come, the second
        // begins the step again, its delay included.
        Listen(NextLevelPanelEvents::StartHideEvent, [this] { ChekEvent(Events::NextLevel); });
    }
    void OnFirstFrame() override { ChekEvent(Events::Start); }

    Routine FadeIn() {
        co_await Seconds(play.Delay);
        // Silence comes after the delay and before the glide, so the source is switched on at 0
        // and rises from there, whatever volume it had before.
        SwitchFromSilence(true);
        co_await play.Glide(AS);
    }

    Routine FadeOut() {
        co_await Seconds(stop.Delay);
        // Lerp covers a share of what is left and never quite arrives, hence the band around zero.
        // From 1 towards 0 at Speed 2 and 0.05 s a frame, each frame leaves nine tenths, and the
        // 22nd gets below 0.1. The loop has no other way out while the source lives, so
        // stop.Volume must lie inside the band and stop.Speed above zero.
        while (AS && !InInterval(AS->volume, -kVolumeDelta, kVolumeDelta)) {
            AS->volume = Lerp(AS->volume, stop.Volume, Time::Delta() * stop.Speed);
            co_await FrameEnd();
        }
        SwitchFromSilence(false);
    }

    // The volume is zeroed before the switch in both directions: going on, no frame sounds at the
    // old level; going off, the remainder of up to 0.1 is dropped.
    void SwitchFromSilence(bool on) {
        if (AS) AS->volume = 0;
        EnableIfPresent(AS, on);
    }

    RoutineHandle IEPS;
};

// Layers that all play from the start. Each has a programme of volume steps for the moments it cares about.
class MusicMultiTrack final : public Component {
public:
    enum class Events {
        Start,
        Win,
        HitIndescructible,
        HitRegular,
        BFActivation,
        BF1Phase,
        BF2Phase,
        BF3Phase
    };
    // The same names in the same order as the enumerators; a new moment has to go into both.
    friend constexpr auto NamesOf(Events) {
        return "Start Win HitIndescructible HitRegular BFActivation BF1Phase BF2Phase BF3Phase";
    }

    struct Programme {
        Events ThisEvent = Events::Start;
        std::vector<VolumeStep> Steps;

        static void Describe(Schema<Programme>& s) {
            s.Field("ThisEvent", &Programme::ThisEvent);
            s.Field("Steps", &Programme::Steps);
        }
    };

    struct Track {
        Ref<AudioSource> AS;
        std::vector<Programme> programmes;
        // One handle to a track, so that a moment restarts only the tracks that have a programme
        // for it and the others carry on with theirs.
        RoutineHandle IE;

        static void Describe(Schema<Track>& s) {
            s.Field("AS", &Track::AS).Required();
            s.Field("Events", &Track::programmes);
        }
    };

    std::vector<Track> Tracks;

    static void Describe(Schema<MusicMultiTrack>& s) {
        s.Field("Tracks", &MusicMultiTrack::Tracks);
        s.Shorthand("Tracks");
        s.Hook("WinEvent", &MusicMultiTrack::WinEvent);
    }

    void WinEvent() { SetVolume(Events::Win); }

private:
    void SetVolume(Events moment) {
        for (Track& track : Tracks) {
            for (const auto& [when, steps] : track.programmes) {
                // If a track lists the same moment twice, the later programme replaces the earlier
                // at once. A programme without steps ends the one before it and leaves the volume
                // where it stood.
                if (when == moment) Restart(track.IE, Perform(track.AS, steps));
            }
        }
    }

    static constexpr std::array kPhases{Events::BF1Phase, Events::BF2Phase, Events::BF3Phase};

    void OnEnable() override {
        Listen(GameManager::WinEvent, &MusicMultiTrack::WinEvent);
        Listen(BossFightManager::WinEvent, &MusicMultiTrack::WinEvent);
        Listen(Vureru::HitIndescructibleEvent, [this] { SetVolume(Events::HitIndescructible); });
        Listen(Vureru::HitRegularEvent, [this] { SetVolume(Events::HitRegular); });
        Listen(BossFightManager::ActivationEvent, [this] { SetVolume(Events::BFActivation); });
        Listen(BossFightManager::StartPhaseEvent, [this](int phase) {
            // Phases count from 0, so phase 0 plays BF1Phase and phase 2 BF3Phase. A number
            // outside the table changes nothing.
            if (phase >= 0 && phase < std::ssize(kPhases)) SetVolume(kPhases[phase]);
        });
    }
    void OnFirstFrame() override { SetVolume(Events::Start); }

    // Takes the steps by value, since the routine runs on over many frames and keeps its own copy.
    // Each delay counts from the end of the glide before it: with delays of 1 and 2, the second
    // glide starts 2 seconds after the first has finished.
    static Routine Perform(Ref<AudioSource> source, std::vector<VolumeStep> steps) {
        for (const VolumeStep& step : steps) {
            co_await Seconds(step.Delay);
            co_await step.Glide(source);
        }
    }
};

// Switches sources on, or off without a click. They come back as quiet as the fade left them.
class OnOffAudioSource final : public Component {
public:
    std::vector<Ref<AudioSource>> Sources;

    static void Describe(Schema<OnOffAudioSource>& s) {
        s.Field("Sources", &OnOffAudioSource::Sources);
        s.Shorthand("Sources");
        s.Hook("OnAudioSource", &OnOffAudioSource::OnAudioSource);
        s.Hook("OffAudioSource", &OnOffAudioSource::OffAudioSource);
    }

    void OnAudioSource() {
        for (AudioSource* source : Sources) EnableIfPresent(source);
    }

    void OffAudioSource() { Restart(IEOffAudioSources, FadeOff()); }

private:
    // Five halvings leave 1/32 of the volume, so 0.8 ends at 0.025, quiet enough to cut.
    static constexpr int kHalvings = 5;

    Routine FadeOff() {
        for (int i = 0; i < kHalvings; ++i) {
            for (AudioSource* source : Sources) {
                if (source) source->volume /= 2;
            }
            // Counted in frames, not seconds. All sources are halved together before each wait,
            // and the last wait lets the lowest level be heard before the switch-off.
            co_await FrameEnd();
        }
        for (AudioSource* source : Sources) EnableIfPresent(source, false);
    }

    RoutineHandle IEOffAudioSources;
};

const Registered<MusicByEvent, MusicMultiTrack, OnOffAudioSource> types;

}  // namespace
}  // namespace game
