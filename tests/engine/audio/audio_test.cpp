/*
 * Plays short clips on a simulated stage and compares what the sources, clips and mixer report
 * with times and levels worked out by hand. A scene comes from a line or so of YAML, and playback
 * moves on as the stage steps its frames, so a check reads the state left by the last step. One
 * test goes through the data files instead and decodes the rendered sounds to measure peaks, ends
 * and lengths. Clock scale, mixer level and descriptor limit are process-wide, so their settings
 * reach beyond one source.
 */
#include <sys/resource.h>
#include <unistd.h>

#include "engine/data/files.h"
#include "support/stage.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// The first of equally loud bands wins, so silence gives band 0.
int LoudestBand(AudioSource& source) {
    const auto bands = source.Spectrum();
    return static_cast<int>(std::ranges::max_element(bands) - bands.begin());
}

// The beep lasts half a second, so pitch 0.25 stretches it to 2 s. An infinite pitch is held to 3
// and takes a sixth of a second. With the time scale at 0, only real time can bring a source to
// its end.
TEST(AudioSource, LastsItsLengthOverItsPitchWhateverTheTimeScale) {
    const struct {
        float pitch;
        float seconds;
    } cases[] = {{1, 0.5f}, {0.25f, 2}, {2, 0.25f}, {kInfinity, 0.5f / 3}};
    for (const auto& [pitch, seconds] : cases) {
        Stage stage("children: {A: {AudioSource: test/beep}}");
        auto& source = stage.Get<AudioSource>("A");
        Time::SetScale(0);
        source.pitch = pitch;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        ASSERT_TRUE(stage.WaitUntil([&] { return !source.IsPlaying(); }));
        EXPECT_NEAR(Time::UnscaledNow(), seconds + Stage::kFrame, 1.1f * Stage::kFrame) << "pitch " << pitch;
    }
}

// After 1.25 s the half-second loop is in its third round, at 0.25 s. Each unusable pitch is then
// held for 1.1 s, no whole number of rounds, so that a source still moving would end up elsewhere.
TEST(AudioSource, StandsStillWhenPausedOrWithoutAUsablePitch) {
    Stage stage("children: {A: {AudioSource: {clip: test/beep, autoplay: true, loop: true}}}");
    auto& source = stage.Get<AudioSource>("A");
    stage.Wait(1.25f);
    source.Pause();
    stage.Wait(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    for (const float pitch : {0.0f, -1.0f, std::nanf("")}) {
        source.pitch = pitch;
        stage.Wait(1.1f);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.Position(), 0.25f, 1e-4f);
    }
}

TEST(AudioSource, SoundsOnlyWhileEnabledAndShown) {
    Stage stage(
        "children: {A: {AudioSource: {clip: test/beep, autoplay: true}}, B: {AudioSource: test/beep}}");
    auto& automatic = stage.Get<AudioSource>("A");
    auto& manual = stage.Get<AudioSource>("B");
    EXPECT_FALSE(manual.IsPlaying());
    stage.Wait(0.2f);
    // Still inside the beep, so position 0 afterwards shows a fresh start and not a continuation.
    // A source without autoplay stays stopped when shown again.
    stage["A"].Reshow();
    EXPECT_TRUE(automatic.IsPlaying());
    EXPECT_EQ(automatic.Position(), 0);

    manual.Play();
    stage["B"].Reshow();
    EXPECT_FALSE(manual.IsPlaying());
    manual.SetEnabled(false);
    manual.Play();
    EXPECT_FALSE(manual.IsPlaying());

    automatic.PlayClip(nullptr);
    EXPECT_FALSE(automatic.IsPlaying());
}

TEST(AudioSource, SpectrumFollowsAStreamedClipRoundItsLoopAfterTheVolume) {
    Stage stage("children: {A: {AudioSource: {clip: test/tune, autoplay: true, loop: true, volume: 0.4}}}");
    auto& source = stage.Get<AudioSource>("A");
    ASSERT_TRUE(source.clip->IsStreamed());
    // Spectrum and last sample are read before the mixer's level, so silencing it leaves both
    // unchanged.
    Mixer::SetLevel(Mixer::kSilentLevel);

    for (const int band : {2, 8, 2}) {
        stage.Wait(2.6f);
        float peak = 0;
        // One sample may fall anywhere in the wave, so the peak is gathered over thirty frames. It
        // comes to 0.2 at volume 0.4, half of full scale before the volume. The third round hears
        // band 2 again, after the loop.
        for (int frame = 0; frame < 30; ++frame) {
            EXPECT_EQ(LoudestBand(source), band);
            EXPECT_NEAR(source.Spectrum()[band], 0.1f, 0.005f);
            peak = std::max(peak, std::abs(source.LastSample()));
            stage.Frames();
        }
        EXPECT_NEAR(peak, 0.2f, 0.02f);
    }
    source.Stop();
    EXPECT_THAT(source.Spectrum(), Each(0));
}

TEST(SoundClip, AnUnknownNameIsRefusedAndAFileThatIsNoSoundStaysSilent) {
    Stage stage;
    EXPECT_THAT(stage.ErrorOf("children:\n  A: {AudioSource: test/absent}"),
                AllOf(HasSubstr("test.yaml:2"), HasSubstr("test/absent")));
    stage.Open("children: {A: {AudioSource: {clip: /UserSounds/broken, autoplay: true, loop: true}}}");
    stage.Frames();
    EXPECT_FALSE(stage.Get<AudioSource>("A").IsPlaying());
}

// With no descriptor left, the system's reason is given, and the sound plays once one is free again.
TEST(SoundClip, OneThatCouldNotBeOpenedPlaysOnceItCan) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitisers' runtime needs descriptors of its own";
#endif
    Stage stage("children: {A: {AudioSource: {clip: test/beep}}}");
    AudioSource& source = stage.Get<AudioSource>("A");
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    // Leaves descriptors 0 to 2 only. The hard limit is kept, since an unprivileged process could
    // not raise it again. Capturing needs a file of its own, so it begins before the limit drops
    // and is read after it is restored.
    const rlimit onlyTheStandardOnes{STDERR_FILENO + 1, descriptors.rlim_max};
    testing::internal::CaptureStderr();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &onlyTheStandardOnes), 0);
    source.Play();
    const bool playedWithout = source.IsPlaying();
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &descriptors), 0);
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        AllOf(HasSubstr("beep.ogg cannot be opened: Too many open files"), Not(HasSubstr("not mono"))));
    EXPECT_FALSE(playedWithout);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

struct Recording {
    SoundFormat format;
    std::vector<std::int16_t> samples;
};

// A file that cannot be opened gives no samples, which the caller must check before using front or
// back. The samples of the channels are interleaved, hence frames times channels. The name has no
// extension and must be one that can be located.
Recording Decoded(const std::string& name) {
    std::error_code error;
    const auto ogg = OggFile::Open(*Shared<DataFiles>().Locate(name + ".ogg"), error);
    if (!ogg) return {};
    Recording recording{ogg->Format(), {}};
    recording.samples.resize(static_cast<std::size_t>(recording.format.frames * recording.format.channels));
    ogg->Read(recording.samples);
    return recording;
}

// What the build renders: headroom for the mix, effects that neither begin nor end with a click, music
// long enough not to tire, and fight layers that stay in step because they are equally long.
TEST(SoundClip, EveryRenderedSoundLeavesHeadroomAndAnEffectStartsAndEndsInSilence) {
    // Of a full scale of 32767: 0.891 of it is 29204, and a hundredth is 328.
    constexpr int kHighestPeak = 29204;  // -1 dBFS
    constexpr int kSilence = 328;        // -40 dBFS
    constexpr int kShortestMusicSeconds = 30;
    Stage stage;
    int checked = 0;
    std::set<std::int64_t> fightLengths;
    for (const std::string& name : Shared<DataFiles>().List("sounds", ".ogg")) {
        if (name.starts_with("sounds/test/")) continue;
        ++checked;
        const auto [format, samples] = Decoded(name);
        ASSERT_FALSE(samples.empty()) << name;
        // The projection only ranks the samples, so the result keeps its sign: 100 and -200 give
        // -200. Taking the absolute value as an int also holds for -32768.
        const auto loudest = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
        EXPECT_LT(std::abs(loudest), kHighestPeak) << name;
        if (name.starts_with("sounds/music/")) {
            EXPECT_GE(format.frames, kShortestMusicSeconds * format.rate) << name;
            if (name.starts_with("sounds/music/fight_")) fightLengths.insert(format.frames);
        } else if (!name.ends_with("_loop")) {
            EXPECT_LT(std::abs(samples.front()), kSilence) << name;
            EXPECT_LT(std::abs(samples.back()), kSilence) << name;
        }
    }
    // An empty listing would pass the loop unchecked.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(fightLengths.size(), 1);
}

// The first two arguments are weights and the third is seconds: the muffling heads for the second
// weight's share of both. Halfway to 1 it stands at 0.5, and half of the way from there to 0
// leaves 0.25. Weights 1 and 3 give 0.75, at once when the time is 0.
TEST(Mixer, BlendsSnapshotsInRealTimeFromWhereItStands) {
    Stage stage("children: {}");
    Time::SetScale(0);
    Mixer::BlendSnapshots(0, 1, 1);
    stage.Wait(0.5f);
    EXPECT_NEAR(Mixer::Muffling(), 0.5f, 1e-4f);
    Mixer::BlendSnapshots(1, 0, 2);
    stage.Wait(1);
    EXPECT_NEAR(Mixer::Muffling(), 0.25f, 1e-4f);
    Mixer::BlendSnapshots(1, 3, 0);
    EXPECT_EQ(Mixer::Muffling(), 0.75f);
    stage.Wait(1);
    EXPECT_EQ(Mixer::Muffling(), 0.75f);
}

}  // namespace
}  // namespace test
