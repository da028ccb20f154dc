/*
 * Plays numbered sound slots and checks which clip sounds, how loud and what goes to the error
 * stream. A list that names a source shares it among its slots, so one slot takes over from
 * another, while a plain list gives its slots sources of their own and lets them overlap. Error
 * texts are compared whole, so an extra or missing message fails too. The last two tests cover
 * clips found in a user's folder and pitch that follows scale or time.
 */
#include "presentation/sound/play_sound.h"

#include <filesystem>
#include <set>

#include "engine/base/on_exit.h"
#include "engine/data/files.h"
#include "support/stage.h"

namespace test {
namespace {

using game::PlaySound;
using testing::ElementsAre;

// Slots 0 to 4 share one source, and MultiplyVolume halves what they ask for: 0.8 in slot 1 is
// heard as 0.4. Slot 3 is null, slot 4 has no clip, and 5 is the first number past the end.
class SharedSourceTest : public testing::Test {
protected:
    Stage stage{R"(
children:
  A:
    AudioSource: {enabled: false}
    PlaySound:
      AS: .
      MultiplyVolume: 0.5
      Sounds:
        - {AC: test/drone, Loop: true, Pich: 2}
        - {AC: test/tune, Volume: 0.8}
        - {AC: test/tune, Fade: true, FadeSpeed: 0.25}
        - ~
        - {Volume: 1}
)"};
    // Both references are initialised from the stage, so they have to be declared after it.
    PlaySound& sounds = stage.Get<PlaySound>("A");
    AudioSource& source = stage.Get<AudioSource>("A");
};

TEST_F(SharedSourceTest, ASlotTakesOverABusySourceThroughACrossfade) {
    sounds.PlaySoundNimber(0);
    EXPECT_TRUE(source.IsPlaying() && source.loop);
    EXPECT_EQ(source.pitch, 2);

    sounds.PlaySoundNimber(1);
    std::vector<std::string> heard;
    // The reading comes before the frame, so the first entry is the state straight after the call.
    // The drone falls by half its 0.5 a frame, the clip changes at 0, and the tune climbs by half
    // its 0.4.
    for (int frame = 0; frame < 5; ++frame, stage.Frames()) {
        heard.push_back(format("{} {}", source.clip.Name(), source.volume));
    }
    EXPECT_THAT(heard, ElementsAre("test/drone 0.5", "test/drone 0.25", "test/tune 0", "test/tune 0.2",
                                   "test/tune 0.4"));

    // Without StartFade the new clip is there at once. Stopping slot 1 then silences slot 0's
    // drone, since the source is common to both.
    sounds.StartFade = false;
    sounds.PlaySoundNimber(0);
    EXPECT_EQ(source.clip.Name(), "test/drone");
    sounds.StopSound(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SharedSourceTest, ADecayCutsInAndRunsOnRealTimeWhateverACopyDoes) {
    Time::SetScale(0);
    sounds.PlaySoundNimber(0);
    // A slot with Fade skips the crossfade. It starts at 0.5 and loses 0.25 a second, which gives
    // 0.25 after one second and 0 after two, even with the time scale at 0.
    sounds.PlaySoundNimber(2);
    EXPECT_EQ(source.clip.Name(), "test/tune");
    // The copy starts the same slot on its own object. The original's decay must neither restart
    // nor run faster for it.
    stage["A"].Copy().Get<PlaySound>()->PlaySoundNimber(2);
    stage.Wait(1);
    EXPECT_NEAR(source.volume, 0.25f, 0.01f);
    stage.Wait(1.1f);
    EXPECT_EQ(source.volume, 0);
}

TEST_F(SharedSourceTest, OnlyASlotWithoutAClipDisturbsTheSource) {
    sounds.StartFade = false;
    sounds.PlaySoundNimber(0);
    testing::internal::CaptureStderr();
    // Two slots but one pair of messages: the null entry 3 passes in silence, and 5 is reported as
    // out of range. Neither stops the drone, whereas slot 4, present but without a clip, does.
    for (const int slot : {3, 5}) {
        sounds.PlaySoundNimber(slot);
        sounds.StopSound(slot);
    }
    EXPECT_TRUE(source.IsPlaying());
    sounds.PlaySoundNimber(4);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "ERROR PlaySoundNimber_Lenght\nERROR StopSoundNimber_Lenght\nERROR PlaySoundNimber_Null_AC A\n");
}

TEST(PlaySound, RandomSlotsOfAPlainListOverlapOnSourcesOfTheirOwn) {
    Stage stage(R"(
children:
  A:
    PlaySound: [test/beep, test/whistle, test/tune, test/drone]
    RandomPlaySound: {playSound: ., MinIndex: 1, MaxIndex: 2, DontFirstPlay: true}
)");
    const auto playing = [&] {
        // A multiset keeps a clip that sounds on two sources twice, so it would show if a slot
        // repeated itself on a second source. It also sorts the names, which fixes the order
        // expected below.
        std::multiset<std::string_view> clips;
        for (const AudioSource* source : stage["A"].GetAll<AudioSource>()) {
            if (source->IsPlaying()) clips.insert(source->clip.Name());
        }
        return clips;
    };
    stage.Call("A/RandomPlaySound.RandomPlay");
    // DontFirstPlay swallows the first call.
    EXPECT_THAT(playing(), ElementsAre());
    // Thirty draws make it all but certain that both slots come up. Both ends of the range, 1 and
    // 2, are included.
    for (int i = 0; i < 30; ++i) stage.Call("A/RandomPlaySound.RandomPlay");
    EXPECT_THAT(playing(), ElementsAre("test/tune", "test/whistle"));
    stage.Wait(1);
    EXPECT_THAT(playing(), ElementsAre("test/tune"));
}

TEST(PlaySound, ASlotSpeaksOfItsOwnSourceAndIsSilentOnceItIsGone) {
    Stage stage("children: {A: {PlaySound: [{Volume: 1}, test/beep]}}");
    PlaySound& sounds = stage.Get<PlaySound>("A");
    testing::internal::CaptureStderr();
    sounds.PlaySoundNimber(0);
    for (AudioSource* source : stage["A"].GetAll<AudioSource>()) source->Remove();
    // Lets the removal take effect before slot 1 is asked to play. That slot must then neither
    // report anything nor make a new source.
    stage.Frames();
    sounds.PlaySoundNimber(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR PlaySoundNimber_Null_AC\nA\n");
    EXPECT_TRUE(stage["A"].GetAll<AudioSource>().empty());
}

TEST(PlaySound, UserSoundsAreFoundByLiteralPrefixInTheirFolderOnly) {
    namespace fs = std::filesystem;
    Stage stage;
    // The process number keeps test runs going on side by side out of each other's folder.
    const fs::path root = fs::path(testing::TempDir()) / format("user-sounds-{}", getpid());
    // Runs on leaving the test by any path, including a failed ASSERT.
    const OnExit cleanUp([&] { fs::remove_all(root); });
    fs::create_directories(root / "UserSounds/deep");
    for (const char* name : {"UserSounds/chime.ogg", "UserSounds/deep/gong.ogg", "outside.ogg"}) {
        fs::copy_file(Asset<SoundClip>::Named("test/beep")->File(), root / name);
    }
    Shared<DataFiles>().AddFolder(root);

    testing::internal::CaptureStderr();
    const auto chime = PlaySound::GetAudioClip("chi");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              format("{}\n{}\n", Shared<DataFiles>().Folders().front().string(),
                     fs::file_size(root / "UserSounds/chime.ogg")));
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->Length(), 0.5);
    // In turn: a wildcard taken literally, the middle of a name, a folder, a path that leads out
    // of UserSounds, and a name that matches nothing there.
    for (const char* name : {"c*", "ime", "deep", "../outside", "broken"}) {
        EXPECT_FALSE(PlaySound::GetAudioClip(name)) << name;
    }
}

TEST(PitchFollowers, FollowScaleAndTimeAndHoldAtScaleZero) {
    Stage stage(R"(
children:
  Grown: {scale: 4, AudioSource: , PitchScale: }
  Slowed: {AudioSource: , SetPitchWithGlobalTime: {audioSource: ., K: 1.5}}
)");
    Time::SetScale(0.5f);
    // This frame sets the pitch to 1/4 for scale 4. At scale 0 there is no reciprocal to take, so
    // the next frame has to keep 0.25. The other source gets 0.5 times 1.5, or 0.75.
    stage.Frames();
    stage["Grown"].SetLocalScale(kZero);
    stage.Frames();
    EXPECT_EQ(stage.Get<AudioSource>("Grown").pitch, 0.25f);
    EXPECT_EQ(stage.Get<AudioSource>("Slowed").pitch, 0.75f);
}

}  // namespace
}  // namespace test
