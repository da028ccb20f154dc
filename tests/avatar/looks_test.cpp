/*
 * Checks which looks, flare colours and sounds an avatar shows as abilities begin, end and meet a
 * death or a clone. Tests raise the static InterfaceCanvas events to start an ability, and many
 * put a block in the avatar's way so that a hit ends it. A look's parent tells its stage: the
 * avatar while it is worn, none while it is left in the world to fade, and the avatar again, but
 * inactive, once it is put away. References to looks are therefore taken before the launch and
 * followed through these changes.
 */
#include "arena.h"
#include "core/time/time_scale.h"
#include "story/demonstrations/ability_combination.h"

namespace test {
namespace {

// The hit flare keeps an Information hit's colour for a moment after the ability ends.
constexpr float kAfterglow = 0.25f;

TEST(Looks, AnAbilityIsWornThenLeftBehindToFadeAndOnlyInformationLeavesItsColourAMoment) {
    // Looks and colours are held as pointers to members, because each case builds its own arena
    // and reads them from a different avatar.
    struct Case {
        const char* name;
        Event<>& button;
        Ref<Object> VureruLooks::*look;
        int flare;  // the glow's "Bonuse"
        Color VureruLooks::*colour;
        bool lingers;
    };
    const Case cases[] = {
        {"Information", InterfaceCanvas::InformationBonuseEvent, &VureruLooks::Information, 2,
         &VureruLooks::SmallFlareColor, true},
        {"Electric", InterfaceCanvas::ElectricBonuseEvent, &VureruLooks::Electric, 1,
         &VureruLooks::ElectroFlareColor, false},
        {"Super", InterfaceCanvas::SuperBonuseEvent, &VureruLooks::Super, 4, &VureruLooks::SuperFlareColor,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box stands in the avatar's way; hitting it is what ends the ability in each case.
        Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
        Vureru& avatar = arena.Avatar();
        Object& worn = *(avatar.*c.look);
        arena.Launch();
        c.button.Raise();
        arena.Frames(2);
        EXPECT_EQ(worn.Parent(), &avatar.Self());
        EXPECT_EQ(avatar.LensFlareAnimator->GetInt("Bonuse"), c.flare);
        EXPECT_EQ(avatar.lensFlare->color, avatar.*c.colour);
        // Putting on the ability's look takes the normal one off, and that is left in the world
        // just as the ability's own look is later.
        EXPECT_EQ(avatar.Normal->Parent(), nullptr);

        // The loss of the parent marks the end of the ability. The frame after it lets the flares
        // take their new colours before they are read.
        ASSERT_TRUE(arena.WaitUntil([&] { return worn.Parent() == nullptr; }));
        arena.Frames();
        EXPECT_TRUE(worn.IsActive()) << "left in the world to fade";
        EXPECT_EQ(avatar.Normal->Parent(), &avatar.Self());
        EXPECT_EQ(avatar.lensFlare->color, avatar.NormFlareColor);
        // Two flares part ways here: the avatar's own is back to normal at once, while the hit
        // flare may still hold the ability's colour, as it does for Information alone.
        EXPECT_EQ(avatar.HitlensFlare->color, c.lingers ? avatar.*c.colour : avatar.NormFlareColor);
        // The extra 0.05 s steps past the end of the afterglow, so the check does not fall on its
        // very edge.
        arena.Wait(kAfterglow + 0.05f);
        EXPECT_EQ(avatar.HitlensFlare->color, avatar.NormFlareColor);
        arena.Wait(1);
        // About 1.3 s after the hit the fade is over: the look is switched off and back under the
        // avatar, ready to be worn again.
        EXPECT_FALSE(worn.IsActive());
        EXPECT_EQ(worn.Parent(), &avatar.Self());
    }
}

// Unlike the flashes left at the modules it hits, the electric one rides along.
TEST(Looks, TheElectricFlashGoesWithTheAvatar) {
    Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
    Vureru& avatar = arena.Avatar();
    const Tally discharges(Vureru::ElectricHitEvent);
    arena.Launch();
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return discharges.count == 1; }));
    // The place of the hit is kept so that the checks below can tell a flash that travels from one
    // that stayed behind.
    const Vec2 hit = arena.Position();
    arena.Wait(0.5f);
    const Object& flash = avatar.ElectricHitShine->Self();
    EXPECT_TRUE(flash.IsActive());
    // The avatar must have gone more than one unit from the hit. Otherwise a flash left at the hit
    // could pass for one that rides along.
    EXPECT_GT(Distance(arena.Position(), hit), 1);
    EXPECT_LT(Distance(Vec2(flash.Position()), arena.Position()), 0.001f);
}

// A death takes the normal look off to fade where it fell; the end of the death's shot must not light its
// haze again.
TEST(Looks, ALookLeftToFadeAtADeathStaysOut) {
    Arena arena(Block("Laser", "lethal", {1.5f, 0, 0}, "tag: ScreenLaser"));
    Vureru& avatar = arena.Avatar();
    arena.Launch();
    // The normal look coming off is the sign that the laser has killed the avatar; the next frame
    // gives anything that might restart the haze a chance to do so.
    ASSERT_TRUE(arena.WaitUntil([&] { return avatar.Normal->Parent() == nullptr; }));
    arena.Frames();
    EXPECT_FALSE(avatar.NormalTailSecond->IsPlaying());
}

TEST(Looks, AnAbilityTakenAgainWhileItsOldLookFadesWearsItAfresh) {
    Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
    Object& look = *arena.Avatar().Electric;
    arena.Launch();
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return look.Parent() == nullptr; }));
    // The ability is taken again while the look is still loose in the world, so the same object
    // must be called back from its fade.
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    // The wait outlasts a fade. If the first fade's putting away were still pending, it would
    // switch off the look that is now being worn.
    arena.Wait(1.2f);
    EXPECT_TRUE(look.IsActive());
    EXPECT_EQ(look.Parent(), &arena.Avatar().Self());
}

TEST(Looks, ACopyMadeWhileALookFadesGetsItsOwnAndTheFadingOneStaysWhereItWas) {
    Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
    Vureru& maker = arena.Avatar();
    Object &look = *maker.Electric, &flare = maker.HitlensFlare->Self();
    arena.Launch();
    InterfaceCanvas::ElectricBonuseEvent.Raise();
    ASSERT_TRUE(arena.WaitUntil([&] { return look.Parent() == nullptr; }));
    ASSERT_EQ(flare.Parent(), nullptr);
    // Both positions are noted before the cloning, because making the copy must neither move the
    // maker's loose objects nor take them back under it.
    const Vec3 lookAt = look.Position(), flareAt = flare.Position();

    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    const Vureru& clone = *arena.Avatars()[1];
    EXPECT_EQ(look.Parent(), nullptr);
    EXPECT_EQ(look.Position(), lookAt);
    EXPECT_EQ(flare.Parent(), nullptr);
    EXPECT_EQ(flare.Position(), flareAt);
    // The maker's hit flare is loose at this moment, yet the copy's must hang under the copy. A
    // copy that shared the maker's flare would fail here.
    EXPECT_EQ(clone.HitlensFlare->Self().Parent(), &clone.Self());
    // The copy takes its own down with the rest of its looks: it fades where it is, and is put away later.
    Object& copied = *clone.Electric;
    EXPECT_EQ(copied.Parent(), nullptr);
    arena.Wait(1.1f);
    // After 1.1 s the copy's look has ended its own fade and is back under the copy, not under the
    // maker.
    EXPECT_EQ(copied.Parent(), &clone.Self());
    EXPECT_FALSE(copied.IsActive());
}

// A flash under way stays its maker's; the copy has its own, put away, and the maker's outlasts the copy.
TEST(Looks, ACopyMadeWhileAFlashShowsHasItsOwnPutAway) {
    Arena arena(Block("Box", "regular", {1.5f, -1, 0}));
    Vureru& maker = arena.Avatar();
    Object& flash = maker.RegularHitShine->Self();
    arena.Launch();
    // The box disappearing marks the hit, and the flash must still be showing when the clone is
    // made, or the test would prove nothing.
    ASSERT_TRUE(arena.WaitUntil([&] { return !arena["Box"].IsActive(); }));
    ASSERT_TRUE(flash.IsActive());
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    ASSERT_EQ(arena.Avatars().size(), 2u);
    Vureru& clone = *arena.Avatars()[1];
    Object& copied = clone.RegularHitShine->Self();
    EXPECT_NE(&copied, &flash);
    EXPECT_EQ(copied.Parent(), &clone.Self());
    // Reads the object's own switch, so the flash has to be off in itself and not merely hidden by
    // an inactive parent.
    EXPECT_FALSE(copied.IsOwnActive());
    EXPECT_TRUE(flash.IsActive());

    clone.BonusGlitch = Bonus::Death;
    arena.Wait(1.5f);
    ASSERT_EQ(arena.Avatars().size(), 1u);
    // The reference must still lead to an object once the clone is gone: taking the copy down must
    // not take the maker's flash with it.
    EXPECT_TRUE(maker.RegularHitShine);
}

TEST(Looks, CrazyRecoloursTheNormalLookWhileItLasts) {
    Arena arena;
    Vureru& avatar = arena.Avatar();
    arena.Launch();
    // The haze size is read before the ability starts, since Crazy shrinks it and must give back
    // exactly this value at the end.
    const float haze = avatar.NormalTailSecond->size;
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    arena.Frames(2);
    EXPECT_EQ(avatar.NormalShine->color, avatar.CrazyColor);
    EXPECT_EQ(avatar.NormalTail->color, avatar.CrazyColor);
    EXPECT_LT(avatar.NormalTailSecond->size, haze);
    // Crazy uses the speed colour for both flares, while the shine and the tail take the crazy
    // colour itself.
    EXPECT_EQ(avatar.lensFlare->color, avatar.SpeedFlareColor);
    EXPECT_EQ(avatar.HitlensFlare->color, avatar.SpeedFlareColor);
    ASSERT_TRUE(arena.WaitUntil([&] { return !avatar.IsCrazy(); }));
    // The looks are read two frames after the ability ends, to give the change back time to show.
    arena.Frames(2);
    EXPECT_EQ(avatar.NormalShine->color, avatar.NormalColor);
    EXPECT_EQ(avatar.NormalTailSecond->size, haze);
    EXPECT_EQ(avatar.lensFlare->color, avatar.NormFlareColor);
}

TEST(Looks, ASuperAvatarStartsInTheCrazyFlareUntilItPutsOnItsOwnLook) {
    // The avatar has the Super state from the scene, without the button ever being raised, so its
    // look has not been put on yet.
    Arena arena("set: {Vureru/Vureru.BonusGlitch: Super}\n");
    Vureru& avatar = arena.Avatar();
    EXPECT_EQ(avatar.lensFlare->color, avatar.SpeedFlareColor);
    EXPECT_EQ(avatar.InCenterShineIn->color, arena.Hub().SuperColor);
    arena.Launch();
    // Raising the button puts on the look itself, and the flare changes from the speed colour to
    // the super one.
    InterfaceCanvas::SuperBonuseEvent.Raise();
    arena.Frames(2);
    EXPECT_EQ(avatar.lensFlare->color, avatar.SuperFlareColor);
}

TEST(Looks, TheGlowSaysWhetherTheAvatarFliesWaitsOrHasTheSuperStrikeReady) {
    // The order gives the values the animator holds: 0 for still, 1 for flying and 2 for the super
    // strike being ready.
    enum { kStill, kFlying, kSuperReady };
    Arena arena;
    Vureru& avatar = arena.Avatar();
    const auto glow = [&] { return avatar.LensFlareAnimator->GetInt("GlitchFlareState"); };
    arena.Launch();
    EXPECT_EQ(glow(), kFlying);
    InterfaceCanvas::InCenterEvent.Raise();
    // The call to the centre stills the glow at once, and it shows flying again only when the
    // flight there starts.
    EXPECT_EQ(glow(), kStill);
    ASSERT_TRUE(arena.WaitUntil([&] { return avatar.bInCenterFlyNow; }));
    EXPECT_EQ(glow(), kFlying);
    InterfaceCanvas::RedySuperInCenterEvent.Raise();
    EXPECT_EQ(glow(), kSuperReady);

    // Only a super load leaves an avatar that has ended as it is.
    avatar.BonusGlitch = Bonus::Death;
    arena.Frames(2);
    EXPECT_EQ(glow(), kStill);
    InterfaceCanvas::RedySuperInCenterEvent.Raise();
    EXPECT_EQ(glow(), kSuperReady);
    // Starting the strike would set an avatar in flight, but this one has ended, so the glow stays
    // at ready instead of going to flying.
    Vureru::StartSuperIncenterEvent.Raise(avatar);
    EXPECT_EQ(glow(), kSuperReady);
    arena.BringBackPad();
    arena.Launch();
    // A new launch clears what the super load left behind, and the glow is back to flying.
    EXPECT_EQ(glow(), kFlying);
}

// Crazy and clones recolour the light of the look and its flare, not the glow, which follows the look alone.
TEST(Looks, TheGlowTakesItsColourFromTheLookAlone) {
    Arena arena;
    // This reads the flare that sits on the animator's object, which is not the avatar's lensFlare
    // that Crazy recolours.
    const auto glow = [](const Vureru& avatar) {
        return avatar.LensFlareAnimator->Self().Get<Flare>()->color;
    };
    arena.Launch();
    // The plain colour is taken after half a second of flight, so that it is a settled value the
    // later ones can be compared with.
    arena.Wait(0.5f);
    const Color plain = glow(arena.Avatar());
    InterfaceCanvas::CrazyBonuseEvent.Raise();
    arena.Wait(0.3f);
    // Makes sure Crazy is still on; an ability that had already ended would leave the glow plain
    // for the wrong reason.
    ASSERT_TRUE(arena.Avatar().IsCrazy());
    EXPECT_EQ(glow(arena.Avatar()), plain);
    InterfaceCanvas::CloneGlitchBonuseEvent.Raise();
    arena.Wait(0.3f);
    ASSERT_EQ(arena.Avatars().size(), 2u);
    for (const Vureru* avatar : arena.Avatars()) EXPECT_EQ(glow(*avatar), plain);
}

TEST(Looks, TheSharedFlareShowsTheLastLookThatAnyAvatarPutOn) {
    Arena arena(
        "  Shared: {Animator: {parameters: {Bonuse: -1}, states: {Idle: {}}}, GlitchLensFlare: {animator: "
        ".}}\n");
    // The parameter starts at -1, so each number read below, 0 included, must have been written by
    // a look. The numbering differs from the avatar's own animator: Information is 3 here and 2
    // there.
    const Animator& shared = arena.Get<Animator>("Shared");
    arena.Launch();
    // The arena's fire lasts a second, and cuts the crazy ability short.
    const std::pair<Event<>*, int> looks[] = {{&InterfaceCanvas::InformationBonuseEvent, 3},
                                              {&InterfaceCanvas::CrazyBonuseEvent, 5},
                                              {&InterfaceCanvas::FireBonuseEvent, 4}};
    for (const auto& [button, number] : looks) {
        button->Raise();
        arena.Frames(2);
        EXPECT_EQ(shared.GetInt("Bonuse"), number);
    }
    ASSERT_TRUE(arena.WaitUntil([&] { return arena.Avatar().BonusGlitch == Bonus::Non; }));
    arena.Frames(2);
    // With no ability left the normal look is put on again, and it writes 0.
    EXPECT_EQ(shared.GetInt("Bonuse"), 0);
}

// Three trick modules on the way up: the second comes 0.1 s after the first, the third 0.25 s after that.
std::string ThreeTouches() {
    // Distances stand for times: at kSpeed the avatar covers kSpeed * 0.1 in 0.1 s. The third zone
    // therefore lies 0.35 s of flight beyond the first.
    constexpr float kFirst = -2, kSoon = kSpeed * 0.1f, kLater = kSpeed * 0.25f;
    return Zone("A", "trick", {kStart.x, kFirst}, "tag: GrowingModule") +
           Zone("B", "trick", {kStart.x, kFirst + kSoon}, "tag: GrowingModule") +
           Zone("C", "trick", {kStart.x, kFirst + kSoon + kLater}, "tag: GrowingModule") +
           "set:\n  Vureru/Vureru.ClipHitNonstandart: {audioClips: test/drone, AudioPatch: {SlowPitch: "
           "0.5}}\n";
}

TEST(Sounds, AHitSoonAfterAnotherIsDroppedAndALaterOneFadesInAfterAShortSilence) {
    for (const float timeScale : {1.0f, 0.4f}) {
        SCOPED_TRACE(timeScale);
        Arena arena(ThreeTouches());
        AudioSource& hits = *arena.Avatar().AS1;
        const Tally touches(Vureru::HitGrowingEvent);
        SetTimeScale(timeScale);
        arena.Launch();

        ASSERT_TRUE(arena.WaitUntil([&] { return touches.count == 1; }, 3));
        EXPECT_TRUE(hits.IsPlaying());
        // The slow pitch of 0.5 set in the scene applies at a time scale of 0.4; at normal speed
        // the clip keeps its pitch of 1.
        EXPECT_EQ(hits.pitch, timeScale == 1 ? 1 : 0.5f);
        ASSERT_TRUE(arena.WaitUntil([&] { return touches.count == 2; }, 3));
        const float played = hits.Position();
        EXPECT_EQ(hits.volume, 1) << "the second is not heard at all";

        ASSERT_TRUE(arena.WaitUntil([&] { return touches.count == 3; }, 3));
        // The first clip is still running past the point noted at the second touch, so that touch
        // did not restart it, and the third has not done so yet.
        EXPECT_GT(hits.Position(), played);
        std::vector<float> volumes;
        for (int frame = 0; frame < 8; ++frame) {
            volumes.push_back(hits.volume);
            arena.Frames();
        }
        // Four silent frames, then four equal steps up to full volume. The same list holds at both
        // time scales, so the silence and the fade do not stretch when the game slows down.
        EXPECT_THAT(volumes, ::testing::ElementsAre(0, 0, 0, 0, 0.25f, 0.5f, 0.75f, 1));
        // The position has dropped below the one noted at the second touch, which can only happen
        // if the clip was started again during the silence.
        EXPECT_LT(hits.Position(), played) << "the third starts its clip again";
        // The scale is set apart from the arena, so it goes back to 1 before the next one is
        // built.
        SetTimeScale(1);
    }
}

TEST(Sounds, TheAbilityMenuLowersTheLooksVoiceAndADemonstrationTunesAllThree) {
    Arena arena;
    const Vureru& avatar = arena.Avatar();
    arena.Launch();
    InterfaceCanvas::OpenBonuseMenuEvent.Raise();
    // Opening the menu halves the pitch of the third source, and closing it brings back exactly 1.
    EXPECT_EQ(avatar.AS3->pitch, 0.5f);
    InterfaceCanvas::CloseBonuseMenuEvent.Raise();
    EXPECT_EQ(avatar.AS3->pitch, 1);

    // The event carries the pitch first and the volume second, and both must reach all three of
    // the avatar's sources.
    Info_AbilityCombination::SetGlitchAudioSoursePitchEvent.Raise(0.7f, 0.3f);
    for (const AudioSource* source : {avatar.AS1.Get(), avatar.AS2.Get(), avatar.AS3.Get()}) {
        EXPECT_EQ(source->pitch, 0.7f);
        EXPECT_EQ(source->volume, 0.3f);
    }
}

}  // namespace
}  // namespace test
