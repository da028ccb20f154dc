/*
 * Runs short scenes, raises the game's static events and reads volume, pitch and clip names
 * straight off the audio sources. Time moves only when a test lets frames pass, so the order of
 * raising, waiting and reading is the substance of each test. A source is mostly fetched once, by
 * reference, and read again after each wait. Where a fade or glide has had time to finish, the
 * value is compared exactly, so it must land on its target and not merely come near it. The last
 * test checks the mixer level across the game's scenes.
 */
#include "../show_stage.h"
#include "bossfight/ring/boss_fight_manager.h"
#include "core/flow/public_next_level.h"
#include "core/progress/upgrade_manager.h"
#include "hand/sight.h"
#include "interface/interface_canvas.h"

namespace test {
namespace {

using testing::UnorderedElementsAre;

// One stage goes through the whole life of the music, so each stretch starts from where the last
// one ended. The fade in must be complete, at exactly 1, before the shot, and the pitch must be
// back at exactly 1 before the win.
TEST(Music, FadesInDipsForAShotReturnsAndEndsAtTheWin) {
    ShowStage stage("Music: {vars: {chapter: ghost}}");
    const AudioSource& music = stage.Get<AudioSource>("Music");
    EXPECT_EQ(music.clip.Name(), "music/ghost");
    // Read before any wait, while the fade in has hardly begun.
    EXPECT_LT(music.volume, 0.1f);
    stage.Wait(4.5f);
    EXPECT_EQ(music.volume, 1);

    stage.Raise(Vureru::StartWinHitEvent);
    stage.Wait(1);
    // Anything from 0.53 to 0.57 passes one second into the shot.
    EXPECT_NEAR(music.pitch, 0.55f, 0.02f);
    stage.Raise(Vureru::EndWinHitEvent);
    stage.Wait(1.1f);
    EXPECT_EQ(music.pitch, 1);

    GameManager::WinEvent.Raise();
    stage.Wait(1.05f);
    EXPECT_EQ(music.volume, 0);
}

TEST(Music, LeavingTheSceneFadesItToAWhisperAndLeavesItThere) {
    // The level's own scene data sets EndSpeed, and with it the fade on leaving still stops short
    // of silence: above 0, at most 0.01.
    ShowStage stage("Music: {Music: {EndSpeed: 0.7}}");
    const AudioSource& music = stage.Get<AudioSource>("Music");
    stage.Wait(4.5f);
    PublicNextLevel::NextLevelEvent.Raise();
    stage.Wait(2);
    EXPECT_GT(music.volume, 0);
    EXPECT_LE(music.volume, 0.01f);
}

// The level is left half a second after the win, while the win's fade may still be running. The
// fade on leaving must not take over, or the volume would rest at the whisper of the test above
// instead of 0.
TEST(Music, LeavingAWonSceneLetsTheWinsFadeEndInSilence) {
    ShowStage stage;
    const AudioSource& music = stage.Get<AudioSource>("Music");
    stage.Wait(4.5f);
    GameManager::WinEvent.Raise();
    stage.Wait(0.5f);
    PublicNextLevel::NextLevelEvent.Raise();
    stage.Wait(1);
    EXPECT_EQ(music.volume, 0);
}

TEST(Music, TheAbilityMenuKeepsThePitchDownEvenWhileTimeStandsStill) {
    ShowStage stage;
    const AudioSource& music = stage.Get<AudioSource>("Music");
    // With the scale at 0 only unscaled time can move the pitch, so a delay or glide on scaled
    // time would never get past 1 here.
    Time::SetScale(0);
    InterfaceCanvas::OpenBonuseMenuEvent.Raise();
    stage.Wait(1.9f);
    EXPECT_EQ(music.pitch, 1);
    // The end of a shot comes just before the menu's two seconds are up. It must not cancel the
    // menu's hold on the pitch, which still settles at exactly 0.6.
    stage.Raise(Vureru::EndEnyInCenterHitEvent);
    stage.Wait(5);
    EXPECT_EQ(music.pitch, 0.6f);
    InterfaceCanvas::CloseBonuseMenuEvent.Raise();
    stage.Wait(1.1f);
    EXPECT_EQ(music.pitch, 1);
}

TEST(Music, TheAbilityMenuSinksThePitchOneGlideStepAFrameAfterTwoSecondsOfFrames) {
    ShowStage stage;
    const AudioSource& music = stage.Get<AudioSource>("Music");
    InterfaceCanvas::OpenBonuseMenuEvent.Raise();
    int frames = 0;
    // Counts the frames up to and including the first that changes the pitch. The limit of 200
    // ends the loop if it never changes.
    for (; music.pitch == 1 && frames < 200; ++frames) stage.Frames();
    EXPECT_NEAR(frames, 120, 1);
    // One step from 1 towards 0.6 takes off 0.4 times the frame's unscaled time: at 60 frames a
    // second that leaves about 0.9933.
    EXPECT_FLOAT_EQ(music.pitch, Lerp(1.0f, 0.6f, Time::UnscaledDelta()));
}

TEST(Music, PlaysOnThroughItsScenesAloneAndEndsOutsideThem) {
    const std::string scene = R"(
children:
  Music:
    base: level/music
    Music: {DondDestroySceneNames: [A, B]}
    SetParamsOnNextLevel: {music: ., SoundSet: {Pich: 0.5, Volume: 1, Speed: 10}}
)";
    Stage stage;
    stage.Open(scene, "A");
    stage.Frames(2);
    // A Ref and not a plain reference, because it is tested for life after the scenes that may
    // have ended its object.
    const Ref<AudioSource> first = stage.Get<AudioSource>("Music");
    PublicNextLevel::NextLevelEvent.Raise();
    stage.Open(scene, "B");
    stage.Wait(1);
    ASSERT_TRUE(first);
    // Scene B brings a Music of its own, so a count of one means that the newcomer gave way to the
    // source that came over from A.
    EXPECT_EQ(Object::FindAllByTag("LevelMusic").size(), 1u);
    EXPECT_NEAR(first->pitch, 0.5f, 0.01f);

    // C is not among the names in DondDestroySceneNames, so here the carried music has to end.
    stage.Open("children: {Nothing: {}}", "C");
    stage.Wait(1.1f);
    EXPECT_FALSE(first);
}

TEST(Music, LayersFollowTheirMoments) {
    Stage stage(R"(
children:
  Sting:
    AudioSource: {clip: test/drone, loop: true, autoplay: true, enabled: false}
    MusicByEvent: {AS: ., Play: {Volume: 0.8, Speed: 5}, Stop: {ThisEvent: Win, Speed: 5}}
  Lead:
    AudioSource: {volume: 0}
    MusicMultiTrack:
      - AS: .
        Events: {ThisEvent: BF2Phase, Steps: [{Volume: 1, Speed: 5}, {Delay: 2, Volume: 0.2, Speed: 5}]}
)");
    const AudioSource &sting = stage.Get<AudioSource>("Sting"), &lead = stage.Get<AudioSource>("Lead");
    // None of these three phases may move the lead, whose steps wait for BF2Phase. That moment
    // comes with the 1 raised further down.
    for (const int phase : {-1, 0, 3}) BossFightManager::StartPhaseEvent.Raise(phase);
    stage.Wait(1);
    EXPECT_TRUE(sting.IsPlaying());
    EXPECT_EQ(sting.volume, 0.8f);
    EXPECT_EQ(lead.volume, 0);

    BossFightManager::StartPhaseEvent.Raise(1);
    GameManager::WinEvent.Raise();
    // Two seconds in, the lead still holds its first step at 1, as the second has a delay of 2. By
    // 3.5 seconds it must have come down to exactly 0.2.
    stage.Wait(2);
    EXPECT_FALSE(sting.IsEnabled());
    EXPECT_EQ(lead.volume, 1);
    stage.Wait(1.5f);
    EXPECT_EQ(lead.volume, 0.2f);
}

TEST(Music, ARingFightsLayersOutliveADeath) {
    UpgradeManager::SetUpgradesVector(UpgradeManager::Upgrades::NormalMod, true);
    Stage stage;
    stage.Open("base: fight/ring_fight", "31_Oracle_RingFight");
    const AudioSource& drive = stage.Get<AudioSource>("Music/Drive");
    ASSERT_TRUE(
        stage.WaitUntil([&] { return stage["Interface/Controls/InCenter/InCenterButton"].IsActive(); }));
    // The hit brings the Drive layer in. The five raised events that follow must not take it out
    // again, and the three seconds after them give a fade time to show.
    BossFightManager::Instance->CorePseudoHited(40);
    ASSERT_TRUE(stage.WaitUntil([&] { return drive.volume == 1; }));
    for (int life = 0; life < 5; ++life) BossFightManager::GlitchHitedEvent.Raise();
    stage.Wait(3);
    EXPECT_EQ(drive.volume, 1);
}

TEST(Music, ASwipeFightsLayersComeInAsTheBattleGoesOn) {
    Stage stage;
    stage.Open("base: scenes/ghost/swipe_fight", "71_Ghost_SwipeFight");
    const auto volume = [&](const char* layer) {
        return stage.Get<AudioSource>(format("Music/{}", layer)).volume;
    };
    // The layers are read only once the tip is up. Until the tap Pulse plays alone, then Drive
    // joins, and Lead is still silent three seconds later.
    ASSERT_TRUE(stage.WaitUntil([&] { return stage["Overlay/SwipeTip"].IsActive(); }));
    stage.Wait(2);
    EXPECT_EQ(volume("Pulse"), 1);
    EXPECT_EQ(volume("Drive"), 0);
    stage.hand.Tap(At(0.5f, 0.5f));
    stage.Wait(3);
    EXPECT_EQ(volume("Drive"), 1);
    EXPECT_EQ(volume("Lead"), 0);
    stage.Wait(15);
    EXPECT_EQ(volume("Lead"), 1);
}

TEST(GameplaySounds, OnlyAShotThatWoundUpIsHeardToFly) {
    ShowStage stage;
    // Silences the sources first, so that the clips returned are those this moment started and not
    // the tail of an earlier one.
    const auto heardAfter = [&](Event<Vureru&>& moment) {
        for (AudioSource* source : stage["Sounds"].GetAll<AudioSource>()) source->Stop();
        stage.Raise(moment);
        std::vector<std::string_view> clips;
        for (const AudioSource* source : stage["Sounds"].GetAll<AudioSource>()) {
            if (source->IsPlaying()) clips.push_back(source->clip.Name());
        }
        return clips;
    };
    EXPECT_THAT(heardAfter(Vureru::StartWinHitEvent),
                UnorderedElementsAre("avatar/win_hit_start", "avatar/win_hit_shimmer"));
    EXPECT_THAT(heardAfter(Vureru::EndEnyInCenterHitEvent), UnorderedElementsAre("avatar/win_hit_shot"));
    EXPECT_THAT(heardAfter(Vureru::StartSuperIncenterEvent), UnorderedElementsAre("avatar/super_load"));
    EXPECT_THAT(heardAfter(Vureru::EndSuperIncenterEvent), UnorderedElementsAre("avatar/super_loaded"));
    // The same event gave the shot's clip after StartWinHitEvent. Now it follows the super's
    // events, with no new wind-up, and must be silent, so the order of these calls matters.
    EXPECT_THAT(heardAfter(Vureru::EndEnyInCenterHitEvent), UnorderedElementsAre());
}

TEST(GameplaySounds, TheHumOfABriskTurnFallsInTheFramesItPeaksAndStopsAfterIt) {
    ShowStage stage("Core: {OnRotateSound: , AnimatedRotationObjekt: {Vector: [0, 0, 1], Angle: 800}}");
    const AudioSource& hum = stage.Get<AudioSource>("Sounds");
    stage.Wait(1);
    float loudest = 0, softest = 1;
    for (int frame = 0; frame < 30; ++frame, stage.Frames()) {
        ASSERT_TRUE(hum.IsPlaying());
        loudest = std::max(loudest, hum.volume);
        softest = std::min(softest, hum.volume);
    }
    // At its peak the fall begins at once, and takes five sixths of it at once and again at the frame's end.
    EXPECT_GT(loudest, 0.5f);
    // Two falls in one frame, each leaving a sixth: 1 becomes 1/6, then 1/36, about 0.028.
    EXPECT_NEAR(softest, 1.0f / 36, 0.001f);
    stage.Call("Core/AnimatedRotationObjekt.Stop");
    stage.Wait(0.6f);
    EXPECT_FALSE(hum.IsPlaying());
}

TEST(SoundSetting, EveryMadeSceneAppliesItWhateverTheLastOneLeft) {
    Stage stage;
    for (int index = 0; index < Scenes::Count(); ++index) {
        if (!Scenes::IsMade(index)) continue;
        const bool off = index % 2 == 0;
        UpgradeManager::SetAdditionalUpgradesVector(UpgradeManager::AdditionalUpgrades::SoundOff, off);
        // Differs from the 0 expected with the sound on, so a scene that left the level alone
        // would fail there.
        Mixer::SetLevel(-40);
        stage.Load(Scenes::NameOf(index));
        stage.Frames();
        EXPECT_EQ(Mixer::Level(), off ? Mixer::kSilentLevel : 0) << Scenes::NameOf(index);
    }
}

}  // namespace
}  // namespace test
