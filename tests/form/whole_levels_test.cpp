// Levels played to the win with touches alone.

#include "form/form_arena.h"

namespace test {
namespace {

// Opens a test level and plays it with one hand. The hand steps the stage's frames through its
// callback, so the game keeps running while a touch is in progress.
class Player : public Stage {
public:
    explicit Player(std::string_view scene) {
        Open(format("base: test/levels/{}", scene));
        Wait(3);
    }

    static State Now() { return GameManager::Instance->GetGameState(); }
    static Vureru& Avatar() { return *GameManager::Instance->OriginalGlitch()->Get<Vureru>(); }

    // Where the avatar will be when a tap begun now has ended.
    static Vec2 Aim() {
        // For example, at (1, 2) with velocity (10, 0) and a hold of 0.05 s this gives (1.5, 2).
        // It is a straight line, so a bounce during the tap is not foreseen.
        return Avatar().Self().Position() + Avatar().Own<Body>().Velocity() * drive::Hand::kShortestHold;
    }

    void Launch() {
        hand.Swipe(Arena::OnScreen({0, -3.5f}), Arena::OnScreen({1, -2.7f}));
        Wait(0.5f);
    }

    // Presses the in-centre button at the right moment, and waits for the shot to land.
    bool ShootWhen(const std::function<bool()>& ready) {
        const Object& button = (*this)["Interface/Thumb/InCenter/InCenterButton"];
        // Both conditions must hold in the same check, and ready() is not asked while something
        // covers the button. If the wait runs out, no tap is made.
        if (!WaitUntil([&] { return drive::ObstacleTo(button).empty() && ready(); }, 60)) return false;
        hand.Tap(button);
        const bool landed = WaitUntil([] { return !Avatar().bGlitchStoped && !Avatar().bInCenterFlyNow; });
        Wait(2);
        return landed;
    }

    // Keeps shooting through clear lines until the attempt is over, one way or another.
    void StrikeTheCore() {
        const auto clear = [] { return Length(Avatar().Self().Position()) > 1.5f && Avatar().CheckInCore(); };
        // The limit of ten shots keeps a core that never falls from looping for ever. A failed
        // ASSERT_TRUE leaves only this function, so callers check the state themselves afterwards.
        for (int shot = 0; shot < 10 && Now() == State::Run; ++shot) ASSERT_TRUE(ShootWhen(clear));
    }

    drive::Hand hand{kFrame, [this] { Frames(); }};
};

TEST(WholeLevel, SeveralFormsAreWonOneAfterAnother) {
    Player player("several_forms");
    player.Launch();
    player.StrikeTheCore();
    // Winning a form that is not the last brings the game back to this state, which is why the
    // level needs a second Launch.
    ASSERT_EQ(player.Now(), State::Lounch);
    EXPECT_FALSE(player["Shaker/Form/First"].IsActive());
    EXPECT_TRUE(player["Shaker/Form/Second"].IsActive());

    player.Wait(2);
    player.Launch();
    player.StrikeTheCore();
    EXPECT_EQ(player.Now(), State::Win);
}

TEST(WholeLevel, ATumblingFormIsRolledOpen) {
    Player player("tumbling_form");
    player.Launch();
    ASSERT_TRUE(player.ShootWhen([&] { return Length(player.Aim()) > 2; }));
    ASSERT_EQ(player.Now(), State::Run);
    // On a 1080 by 1920 screen this runs from (324, 1536) to (648, 1536).
    player.hand.Swipe(Screen::Size() * Vec2(0.3f, 0.8f), Screen::Size() * Vec2(0.6f, 0.8f), 0.6f);
    player.StrikeTheCore();
    EXPECT_EQ(player.Now(), State::Win);
}

TEST(WholeLevel, TheSlicePuzzleIsSolvedByShootingItsRotators) {
    Player player("slice_puzzle");
    player.Launch();
    // Front is listed twice because it has to be shot twice, and it must still be active before
    // the second shot.
    for (const std::string_view name : {"Right", "Front", "Front"}) {
        const Object& rotator = player[format("Shaker/Form/Puzzle/Walls/{}", name)];
        ASSERT_TRUE(rotator.IsActive());
        ASSERT_TRUE(player.ShootWhen([&] {
            const Vec2 avatar = player.Aim();
            // Seen from the origin, the avatar must stand in nearly the same direction as the
            // rotator, and far enough out.
            return Length(avatar) > 2 && Angle(avatar, Vec2(rotator.Position())) < 3;
        }));
    }
    ASSERT_FALSE(player["Shaker/Form/Puzzle/Walls"].IsActive());
    player.StrikeTheCore();
    EXPECT_EQ(player.Now(), State::Win);
}

}  // namespace
}  // namespace test
