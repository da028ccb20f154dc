/*
 * Plays clips through the sound output into a recorder and judges the samples that come out. A
 * test starts sources with Loop, changes their volume or pitch or the mixer, and lets the stage
 * run. Hear advances the stage itself and cuts out what was recorded meanwhile, so each call
 * covers the time after the one before it. The helpers above the fixture then reduce that wave to
 * a peak, a frequency or a steepest step.
 */
#include "engine/audio/audio.h"
#include "platform/sound/openal_output.h"
#include "platform/sound/sound_recorder.h"
#include "support/stage.h"

namespace test {
namespace {

using platform::SoundRecorder;
using Wave = std::vector<float>;

float Peak(const Wave& wave) {
    return std::abs(std::ranges::max(wave, {}, [](float s) { return std::abs(s); }));
}

// The peak before the output took its headroom off.
float Loudness(const Wave& wave) { return Peak(wave) / platform::OpenAlOutput::kHeadroom; }

// Counts the upward zero crossings per second. Over half a second one crossing is worth 2 Hz,
// which the tolerance of 3 allows for; a silent wave gives 0.
float Frequency(const Wave& wave) {
    int rises = 0;
    for (size_t i = 1; i < wave.size(); ++i) rises += wave[i - 1] < 0 && wave[i] >= 0;
    return static_cast<float>(rises) * SoundRecorder::kRate / static_cast<float>(wave.size());
}

// A click shows as a step far steeper than the tone itself makes.
float SteepestStep(const Wave& wave) {
    float steepest = 0;
    for (size_t i = 1; i < wave.size(); ++i) steepest = std::max(steepest, std::abs(wave[i] - wave[i - 1]));
    return steepest;
}

// The real mixing library, playing into memory.
class SoundOutputTest : public testing::Test {
protected:
    SoundOutputTest() {
        stage.Open("children: {}");
        Shared<Audio>().SetOutput(&recorder);
    }

    AudioSource& Loop(const std::string& clip, float volume = 1) {
        auto& source = Object::Create("Sound").Add<AudioSource>();
        source.loop = true;
        source.volume = volume;
        source.PlayClip(Asset<SoundClip>::Named(clip));
        return source;
    }

    // The left channel of the next so many seconds.
    Wave Hear(float seconds) {
        const size_t from = recorder.Samples().size();
        stage.Wait(seconds);
        Wave wave;
        // Left and right samples alternate, so a step of two from an even start stays on the left.
        for (size_t i = from; i < recorder.Samples().size(); i += 2) wave.push_back(recorder.Samples()[i]);
        return wave;
    }
    Wave HearSettled() {
        stage.Wait(0.15f);
        return Hear(0.5f);
    }

    // Declared before the stage, so it still exists while the stage is torn down.
    SoundRecorder recorder;
    Stage stage;
};

TEST_F(SoundOutputTest, VolumePitchAndMixerLevelAreHeard) {
    // Volume 4 counts as 1: with the level at -20 dB, a tenth, 0.5 becomes 0.05. Pitch scales the
    // 440 Hz, so 0.3 gives 132. The last row repeats the first to show that the source recovers
    // from pitch 0 and from -80.
    const struct {
        float volume, pitch, level;
        float peak, frequency;
    } cases[] = {{1, 1, 0, 0.5f, 440}, {0.5f, 0.3f, 0, 0.25f, 132}, {4, 3, -20, 0.05f, 1320},
                 {1, 0, 0, 0, 0},      {1, 1, -80, 0, 0},           {1, 1, 0, 0.5f, 440}};
    AudioSource& source = Loop("test/beep");
    for (const auto& row : cases) {
        SCOPED_TRACE(format("volume {}, pitch {}, level {}", row.volume, row.pitch, row.level));
        source.volume = row.volume;
        source.pitch = row.pitch;
        Mixer::SetLevel(row.level);
        const Wave wave = HearSettled();
        // Where the peak is 0 the tolerance is 0 too, so silence has to be exact.
        EXPECT_NEAR(Loudness(wave), row.peak, row.peak * 0.1f);
        EXPECT_NEAR(Frequency(wave), row.frequency, 3);
    }
}

TEST_F(SoundOutputTest, MufflingTakesTheTrebleAndLeavesTheBass) {
    AudioSource& source = Loop("test/whistle");
    EXPECT_GT(Loudness(HearSettled()), 0.45f);
    Mixer::BlendSnapshots(0, 1, 0);
    EXPECT_LT(Loudness(HearSettled()), 0.05f);
    source.PlayClip(Asset<SoundClip>::Named("test/drone"));
    EXPECT_GT(Loudness(HearSettled()), 0.22f);
}

TEST_F(SoundOutputTest, AStreamLoopsAndStopsWithoutAClick) {
    AudioSource& source = Loop("test/drone");
    const float toneStep = SteepestStep(HearSettled());
    const Wave acrossTheSeam = Hear(7);
    EXPECT_LT(SteepestStep(acrossTheSeam), 3 * toneStep);
    EXPECT_NEAR(Frequency(acrossTheSeam), 200, 0.2f);

    // Each stop catches the wave at another height.
    for (int frames = 10; frames < 13; ++frames) {
        source.Play();
        stage.Frames(frames);
        source.Stop();
        EXPECT_LT(SteepestStep(Hear(0.3f)), 3 * toneStep);
    }
    EXPECT_EQ(Peak(Hear(0.1f)), 0);
}

TEST_F(SoundOutputTest, ALayerThatWaitedInSilenceIsInStep) {
    AudioSource& base = Loop("test/tune", 0.5f);
    // The silent layer goes through the same pitches as the base, 0 included. Once audible, two
    // halves add up to the full tone if their crests coincide.
    AudioSource& layer = Loop("test/tune", 0);
    for (const float pitch : {0.37f, 0.0f, 2.3f, 1.0f}) {
        base.pitch = layer.pitch = pitch;
        stage.Wait(1.1f);
    }
    // A slip of a few samples would cancel much of this tone.
    layer.volume = 0.5f;
    const Wave wave = HearSettled();
    EXPECT_NEAR(Frequency(wave), 2756, 3);
    EXPECT_GT(Loudness(wave), 0.49f);
}

TEST_F(SoundOutputTest, MusicComesBackAtItsPlaceAfterAStall) {
    Loop("test/tune");
    stage.Frames();
    stage.engine.Frame(4);
    EXPECT_NEAR(Frequency(HearSettled()), 2756, 3);
}

TEST_F(SoundOutputTest, APileOfSoundsNeitherClipsNorUsesUpTheChannels) {
    // Turning the loop off after the start lets each beep end, which frees its channel for the
    // whistle below.
    for (int i = 0; i < 100; ++i) Loop("test/beep").loop = false;
    const float peak = Peak(Hear(1));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.0001f);
    stage.Wait(3);
    Loop("test/whistle");
    EXPECT_GT(Loudness(HearSettled()), 0.45f);
}

}  // namespace
}  // namespace test
