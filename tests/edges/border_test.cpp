/*
 * Checks the border of the field in play: walls and their gaps, the lasers that run round it, and
 * the wrap from side to side. Each test lays configuration text over a Range, drives it with
 * throws, swipes, twists or raised events, and reads back the avatar's fate or the state of the
 * pieces. Places on the border run anticlockwise, and a corner's name stands for the side that
 * starts there: BL the bottom, BR the right, TR the top, TL the left. The screen's size outlives a
 * Range, so a test that changes it puts it back.
 */
#include "core/death_hooks.h"
#include "edges/edges_explode.h"
#include "edges/screen_edges.h"
#include "engine/graphics/compositor.h"
#include "engine/graphics/renderers/shape.h"
#include "interface/level/zoom_panel.h"
#include "range.h"

namespace test {
namespace {

// Half the field in world units on a 1080x1920 screen: 5 * 1080 / 1920 = 2.8125.
constexpr float kHalfWidth = 2.8125f, kHalfHeight = 5;

// The pointers do not own the objects, so take the list again after anything that may lay the
// pieces anew.
std::vector<Object*> Under(Object& top, int layer) {
    std::vector<Object*> found;
    top.Walk([&](Object& object) {
        if (object.Layer() == layer) found.push_back(&object);
    });
    return found;
}

// A piece is long along x or along y, depending on its side, so the larger scale is its length.
// This holds only while a piece is longer than it is thick.
float TotalLength(const std::vector<Object*>& pieces) {
    float total = 0;
    for (const Object* piece : pieces) total += std::max(piece->LocalScale().x, piece->LocalScale().y);
    return total;
}

// Offsets are fractions of the named side, and the wall runs anticlockwise from left to right. The
// doubled braces come out of format as single ones.
std::string Wall(std::string_view left, float from, std::string_view right, float to, bool moves = true) {
    return format(
        "{{LeftEdgePoint: {}, LeftEdgeOffset: {}, RightEdgePoint: {}, RightEdgeOffset: {}, Mowable: {}}}",
        left, from, right, to, moves);
}

std::string Walls(std::string_view list) { return format("Edges: {{ScreenEdges: {{Edges: [{}]}}}}", list); }

TEST(Walls, AWallHasAPieceOnEachSideItTouches) {
    // The second wall starts at 0.8 of the bottom and goes all round to 0.2 of it: two bits of the
    // bottom and three whole sides make five pieces, 0.4 * 5.625 + 10 + 5.625 + 10 long. In the
    // last, 1.5 from BL is 0.5 up the right side and -0.25 from TR is 0.75 up it, which leaves a
    // quarter of 10.
    const struct {
        std::string wall;
        size_t pieces;
        float length;
    } cases[] = {{Wall("BL", 0.25f, "BL", 0.75f), 1, kHalfWidth},
                 {Wall("BL", 0.8f, "BL", 0.2f), 5, 4 * kHalfHeight + 2.8f * kHalfWidth},
                 {Wall("TL", 0.5f, "BR", 0.5f), 3, 2 * kHalfHeight + 2 * kHalfWidth},
                 {Wall("BL", 1.5f, "TR", -0.25f), 1, kHalfHeight / 2}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.wall);
        Range range("", Walls(expected.wall));
        range.Launch();
        const auto pieces = range["Edges"].Children();
        EXPECT_EQ(pieces.size(), expected.pieces);
        EXPECT_NEAR(TotalLength(pieces), expected.length, 0.001f);
    }
}

// A level is laid out for an upright screen. A wider one plays the field of an upright tablet in its middle,
// walls and gaps at the field's sides, and hides the border lasers beyond the edges of the whole view.
TEST(Walls, AWideScreenPlaysTheFieldOfAnUprightTablet) {
    // From the tablet on, the field keeps the shape 3:4: 3.75 / 5 and 4.6875 / 6.25 are both 0.75.
    // The two landscape screens differ in width but expect the same field.
    const struct {
        Resolution screen;
        Vec2 half;
    } shapes[] = {{{1080, 1920}, {kHalfWidth, kHalfHeight}},
                  {{1536, 2048}, {3.75f, 5}},
                  {{1920, 1080}, {4.6875f, 6.25f}},
                  {{2560, 1080}, {4.6875f, 6.25f}}};
    for (const auto& [screen, half] : shapes) {
        SCOPED_TRACE(format("{}x{}", screen.width, screen.height));
        Screen::SetLogicalSize(screen.width, screen.height);
        Range range("", Walls(Wall("BL", 0, "BR", 1)));
        range.Launch();
        // The caps at its ends reach a little past them.
        EXPECT_NEAR(TotalLength(Under(range["Edges"], Layers::kEdges)), 2 * (half.x + half.y), 0.1f);
        // Throw tells whether the avatar died. A throw that should kill comes last in its Range,
        // so that no throw starts with a dead avatar.
        EXPECT_FALSE(range.Throw({half.x - 0.5f, 0}, {1, 0})) << "the right side is walled";
        EXPECT_TRUE(range.Throw({0.5f - half.x, 0}, {-1, 0})) << "the left side is open";

        // Far enough that the glow of a cap, as large as the chain is blown up, does not reach in either.
        const Vec2 sight = Camera::Main()->HalfExtents() + 0.7f * range["BorderLasers/Chain"].LocalScale().x;
        // Taking absolute values folds the four sides into one quarter. Being out of sight along
        // one axis is enough.
        range["BorderLasers"].Walk([&](Object& end) {
            if (end.Name() != "L" && end.Name() != "R") return;
            const Vec2 at = glm::abs(Vec2(end.Position()));
            EXPECT_TRUE(at.x > sight.x || at.y > sight.y) << "a hidden laser ends in sight at " << at.x;
        });
    }
    // Later tests count on kHalfWidth and kHalfHeight, which hold for this shape only.
    Screen::SetLogicalSize(1080, 1920);
}

// Without walls the avatar goes out by one side and in by the other, at the sides of the field; where those
// lie inside the view, a line shows each.
TEST(Walls, AWrappingFieldShowsItsSidesWhereTheyLieInsideTheView) {
    const struct {
        Resolution screen;
        float side;
        bool shown;
    } shapes[] = {{{1080, 1920}, kHalfWidth, false}, {{1920, 1080}, 4.6875f, true}};
    for (const auto& [screen, side, shown] : shapes) {
        SCOPED_TRACE(format("{}x{}", screen.width, screen.height));
        Screen::SetLogicalSize(screen.width, screen.height);
        Range range("", "Edges: edges/wrapping");
        range.Launch();
        EXPECT_EQ(range["Edges/Left"].IsActive(), shown);
        EXPECT_NEAR(range["Edges/Right"].Position().x, side, 0.001f);

        // The avatar starts 0.3 short of the right side and has to cross it within the 0.15
        // seconds. It must not be kinematic, or the velocity would not carry it.
        range.Avatar().Self().SetPosition({side - 0.3f, 0, 0});
        range.Avatar().Own<Body>().SetKinematic(false);
        range.Avatar().Own<Body>().SetVelocity({kCruise, 0, 0});
        range.Wait(0.15f);
        EXPECT_FALSE(range.IsDead());
        EXPECT_LT(range.Avatar().Self().Position().x, -side / 2) << "it comes in by the left side";
    }
    Screen::SetLogicalSize(1080, 1920);
}

TEST(Walls, WallsBounceAndGapsKillAtAnySpeed) {
    for (const float speed : {kCruise, kCrazy}) {
        Range range("", "Edges: edges/one_gap");
        range.Launch();
        EXPECT_FALSE(range.Throw({2, 4}, {0, 1}, speed));
        // The bounce has left its effect in the scene; the wait below also shows that the effect
        // goes away by itself.
        EXPECT_NE(Object::FindComponent<EdgesExplode>(), nullptr);

        range.Get<ScreenEdges>("Edges").FadeEdgesFlag = true;
        range.Wait(3);
        EXPECT_EQ(Object::FindComponent<EdgesExplode>(), nullptr);
        // The same throw as the last one below, which kills once the flag is cleared and the gap
        // is back.
        EXPECT_FALSE(range.Throw({0, 4}, {0, 1}, speed)) << "the gap is closed";

        range.Get<ScreenEdges>("Edges").FadeEdgesFlag = false;
        range.Wait(0.5f);
        EXPECT_TRUE(range.Throw({0, 4}, {0, 1}, speed));
    }
}

TEST(Walls, ATurnSlidesTheMovableOnesByALimitedStep) {
    Range range("", Walls(Wall("BL", 0.1f, "BL", 0.3f) + ", " + Wall("TR", 0.1f, "TR", 0.3f, false)));
    // A reference, so the checks below read the walls as they stand after each twist.
    const auto& walls = range.Get<ScreenEdges>("Edges").Edges;
    Twist(0.5f);
    EXPECT_FLOAT_EQ(walls[0].LeftEdgeOffset, 0.1f) << "closed walls stay put";

    range.Launch();
    Twist(0.5f);
    // A twist of 0.5 counts as only 0.1 of a full turn's 2 pi. That share of the whole border,
    // divided by the bottom's share of it, 5.625 / 31.25 = 0.18, gives a step of about 0.088 of
    // the side.
    EXPECT_NEAR(walls[0].LeftEdgeOffset, 0.1f + 0.1f / (2 * kPi) / 0.18f, 1e-4f);
    // One step forward and three back leave the wall two steps, about 0.177, behind its start. Its
    // left end goes from 0.1 to below zero and so onto TL, while its right end, at about 0.123, is
    // still on BL.
    for (int i = 0; i < 3; ++i) Twist(-0.5f);
    EXPECT_EQ(walls[0].LeftEdgePoint, ScreenEdges::ScreenPoint::TL);
    EXPECT_EQ(walls[0].RightEdgePoint, ScreenEdges::ScreenPoint::BL);
    EXPECT_FLOAT_EQ(walls[1].LeftEdgeOffset, 0.1f);
}

// A fraction past its side counts in shares of that side for the wall's length, and only then moves over: by
// one side at each drawing.
TEST(Walls, AFractionPastItsSideMeasuresTheWallBeforeItIsTrimmed) {
    const struct {
        float from;
        ScreenEdges::ScreenPoint side;
    } cases[] = {{1.5f, ScreenEdges::ScreenPoint::BR}, {2.5f, ScreenEdges::ScreenPoint::TR}};
    for (const auto& [from, side] : cases) {
        SCOPED_TRACE(from);
        Range range("", Walls(Wall("BL", from, "TL", 0.5f)));
        const auto& wall = range.Get<ScreenEdges>("Edges").Edges[0];
        // Lengths are shares of the border: 0.18 for the bottom or top, 0.32 for the left or
        // right. From 1.5 the wall measures 0.84 - 0.27 = 0.57; had the start been moved to BR 0.5
        // first, it would be 0.50.
        EXPECT_NEAR(wall.Lenght, 0.18f + 0.32f + 0.18f + 0.16f - from * 0.18f, 1e-4f);
        EXPECT_EQ(wall.LeftEdgePoint, side);
        EXPECT_NEAR(wall.LeftEdgeOffset, 0.5f, 1e-5f);
    }
}

// Thinning changes only the walls' thickness. Once closed, the border is four pieces made anew, and the caps,
// which stand on their own, are not among them.
TEST(Walls, ThinningWallsKeepTheirLookAndCloseIntoFourNewPieces) {
    Range range("", "Edges: edges/one_gap");
    auto& edges = range.Get<ScreenEdges>("Edges");
    range.Launch();
    // These references do not keep the pieces alive: they turn false once the pieces are
    // destroyed, which is what the check below relies on.
    std::vector<Ref<Object>> before;
    for (Object* piece : range["Edges"].Children()) before.emplace_back(piece);
    // Without this, an empty list would satisfy none_of below.
    ASSERT_EQ(before.size(), 5u);

    edges.FadeEdgesFlag = true;
    range.Frames(5);
    // The tint checked next is the inherited one, so the frame is composed first.
    Shared<Compositor>().Compose();
    for (Object* piece : range["Edges"].Children()) EXPECT_EQ(piece->Get<Shape>()->inherited.tint.a, 1);

    ASSERT_TRUE(range.WaitUntil([&] { return edges.WithoutAbysses; }));
    EXPECT_EQ(range["Edges"].Children().size(), 4u);
    EXPECT_TRUE(std::ranges::none_of(before, [](const Ref<Object>& piece) { return bool(piece); }));
    for (const ScreenEdges::Edge& wall : edges.Edges)
        EXPECT_NE(wall.LeftElement->Parent(), &range["Edges"]) << "a cap is no piece";
}

TEST(Walls, GapsReopenOnlyWhenNothingHoldsThemShut) {
    Range range("", "Edges: edges/one_gap");
    const auto& edges = range.Get<ScreenEdges>("Edges");
    range.Launch();

    // Zooming shuts the gaps on the 18th frame, not before. A run that starts meanwhile does not
    // open them; the end of the zoom does.
    ZoomPanelEvents::StartZoom.Raise();
    range.Frames(17);
    EXPECT_FALSE(edges.WithoutAbysses);
    range.Frames(1);
    EXPECT_TRUE(edges.WithoutAbysses);
    GameManager::RunEvent.Raise();
    range.Frames(2);
    EXPECT_TRUE(edges.WithoutAbysses);
    ZoomPanelEvents::EndZoom.Raise();
    range.Frames(2);
    EXPECT_FALSE(edges.WithoutAbysses);

    // Crazy switched on or off, each followed by a wait; then whether the border is closed.
    const auto crazy = [&](std::initializer_list<std::pair<bool, float>> steps) {
        for (const auto& [on, wait] : steps) {
            (on ? Vureru::EnabledCrazyGlitchEvent : Vureru::DisaledCrazyGlitchEvent).Raise(range.Avatar());
            range.Wait(wait);
        }
        return edges.WithoutAbysses;
    };
    // The calls build on each other: this one leaves crazy on, and the next switches it off. The
    // gaps return within 0.6 seconds of the first switch-off; switching on again cancels that
    // return, while a second switch-off does not restart the wait.
    EXPECT_TRUE(crazy({{true, 0}, {false, 0.3f}, {true, 1}})) << "on again before the gaps returned";
    EXPECT_FALSE(crazy({{false, 0.6f}}));
    EXPECT_FALSE(crazy({{true, 0}, {false, 0.3f}, {false, 0.3f}})) << "the first end's return still runs";
}

// With no pitch to choose from, the sound keeps a pitch of 1.
TEST(Walls, AHitEffectNeedsNoPitches) {
    Range range("", "EdgeEffects: {children: {EdgesExplode: {EdgesExplode: {PitchList: []}}}}");
    range.Launch();
    range.Throw({2, 4}, {0, 1});
    EXPECT_EQ(Object::FindComponent<EdgesExplode>()->AS->pitch, 1);
}

TEST(BorderLasers, TheyKillOnlyOnHardcore) {
    for (const auto difficulty : {Range::kNormal, Range::kHardcore}) {
        for (const float speed : {kCruise, kCrazy}) {
            Range range("", "", difficulty);
            range.Launch();
            // Gives the lasers time to come in from beyond the view.
            range.Wait(2);
            EXPECT_FALSE(range.Throw({2, -2}, {1, 0}, speed));
            EXPECT_EQ(range.Throw({2, 0.5f}, {1, 0}, speed), difficulty == Range::kHardcore);
        }
    }
}

// What kills is 0.3 of the line's width: an avatar that flies up beside the wall, clear of it, passes the
// laser.
TEST(BorderLasers, TheyKillOnlyAsFarInAsTheirBoxesReach) {
    Range range("", "", Range::kHardcore);
    range.Launch();
    range.Wait(2);
    EXPECT_FALSE(range.Throw({kHalfWidth - 0.15f, -1.5f}, {0, 1}));
    EXPECT_TRUE(range.Throw({kHalfWidth - 0.5f, 0.3f}, {1, 0}));
}

TEST(BorderLasers, OneFromTheFirstCornerToTheLastRunsAllRound) {
    // The laser's two ends are the same corner, bottom left, yet it must cover the whole border
    // and not shrink to nothing. Each side gets its own Range because each throw kills.
    const Vec2 sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const Vec2& side : sides) {
        // Gives each side a number of its own: -2, 1, 2 and -1.
        SCOPED_TRACE(side.x + 2 * side.y);
        Range range("",
                    "BorderLasers: {base: edges/border_lasers, LaserEdge: {Lasers: [{LeftEdgePoint: Bottom, "
                    "NormLeftEdge: 0, RightEdgePoint: Left, NormRightEdge: 1}]}}",
                    Range::kHardcore);
        range.Launch();
        range.Wait(2);
        EXPECT_TRUE(range.Throw(side * Vec2(kHalfWidth - 0.8f, kHalfHeight - 0.8f) + Vec2(0.5f, 0), side));
    }
}

TEST(BorderLasers, ASwipeSlidesTheChainRoundCornersAtItsFullLength) {
    Range range("", "", Range::kHardcore);
    range.Launch();
    range.Wait(2);
    Object& chain = range["BorderLasers/Chain"];
    // Measured before the swipe, to show that turning a corner splits a laser without shortening
    // it.
    const float length = TotalLength(Under(chain, Layers::kLethal));

    range.hand.Swipe(At(0.9, 0.5), At(0.9, 0.65), 0.3f);
    const auto stretches = Under(chain, Layers::kLethal);
    EXPECT_EQ(stretches.size(), 3u) << "the first laser has turned the top-right corner";
    EXPECT_NEAR(TotalLength(stretches), length, 0.001f);
    EXPECT_FALSE(range.Throw({2, 0.5f}, {1, 0}));
    EXPECT_TRUE(range.Throw({2, 4.6f}, {1, 0}));
}

TEST(BorderLasers, TheyStayAwayWhileAnythingForbidsThem) {
    Range range("", "", Range::kHardcore);
    const auto shown = [&] {
        range.Wait(3);
        // The chain is blown up while it is away and has a scale of exactly 1 once in place, so
        // the wait must outlast its coming in.
        return range["BorderLasers/Chain"].LocalScale().x == 1;
    };
    EXPECT_FALSE(shown());
    range.Launch();
    EXPECT_TRUE(shown());

    ZoomPanelEvents::StartZoom.Raise();
    // A run is started under each ban to show that this alone does not bring the lasers back.
    // After DisableLaserEvent it takes a loss and then a new run.
    GameManager::RunEvent.Raise();
    EXPECT_FALSE(shown());
    ZoomPanelEvents::EndZoom.Raise();
    EXPECT_TRUE(shown());

    Ressurection::DisableLaserEvent.Raise();
    GameManager::RunEvent.Raise();
    EXPECT_FALSE(shown());
    GameManager::LoseEvent.Raise();
    GameManager::RunEvent.Raise();
    EXPECT_TRUE(shown());
}

TEST(BorderLasers, GravityFollowsTheLaserAndAnEmptyScreenIsIgnored) {
    Range range("", "BorderLasers: edges/gravity_laser", Range::kHardcore);
    EXPECT_LT(Distance(Physics::Gravity(), {0, 7.5f, 0}), 0.001f);
    EXPECT_TRUE(range.Avatar().Own<Body>().useGravity);

    const Vec2 size = Screen::Size();
    // One frame with no screen at all. Had it spoiled the gravity with a NaN, the last check would
    // fail, as NaN compares false.
    Screen::SetLogicalSize(0, 0);
    range.Frames(1);
    Screen::SetLogicalSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Twist(0.4f);
    EXPECT_LT(Physics::Gravity().x, -1);
}

// The first laser starts on the right side, 4.2 units up; 7.5 units of swipe bring it 1.7 onto the top. The
// second starts 12.025 units further round.
TEST(BorderLasers, AChangeOfScreenShapeKeepsTheChainsPlaceInWorldUnits) {
    Range range("", "", Range::kHardcore);
    range.Launch();
    range.Wait(2);
    // Five twists at 1.5 units each make the 7.5.
    for (int i = 0; i < 5; ++i) Twist(0.5f);
    Object& chain = range["BorderLasers/Chain"];
    const auto start = [&](int laser) { return Vec2(chain.Child(laser)->Find("L")->LocalPosition()); };
    // At a half width of 2.8125, 3.925 of the top is left beyond the first start, so the second
    // lies 8.1 down the left side, at y = -3.1. At 3.75 that is 5.8 and 6.225, at y = -1.225.
    const auto expected = [](Vec2 half) {
        const float downTheLeft = 12.025f - (2 * half.x - 1.7f);
        return std::pair{Vec2(half.x - 1.7f, half.y), Vec2(-half.x, half.y - downTheLeft)};
    };
    const auto [first, second] = expected({kHalfWidth, kHalfHeight});
    EXPECT_LT(Distance(start(0), first), 0.001f);
    EXPECT_LT(Distance(start(1), second), 0.001f);

    const Vec2 size = Screen::Size();
    Screen::SetLogicalSize(720, 960);
    range.Frames(2);
    const Vec2 half = Camera::Main()->HalfExtents();
    // Read before the old size returns, since the lasers move with the screen.
    const Vec2 wideFirst = start(0), wideSecond = start(1);
    Screen::SetLogicalSize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_NEAR(half.x, 3.75f, 0.001f);
    const auto [nowFirst, nowSecond] = expected(half);
    EXPECT_LT(Distance(wideFirst, nowFirst), 0.001f);
    EXPECT_LT(Distance(wideSecond, nowSecond), 0.001f);
}

TEST(Wrapping, TheAvatarComesInByTheOtherSide) {
    Range range("", "Edges: edges/wrapping", Range::kHardcore);
    range.Launch();
    range.Park({2.9f, 0});
    range.Wait(0.2f);
    // The avatar lands on the left side itself: the 0.0875 by which 2.9 overshoots the right side
    // is not carried over.
    EXPECT_FLOAT_EQ(range.Avatar().Self().Position().x, -kHalfWidth);
    EXPECT_FALSE(range.Throw({2, 3}, {1, 0}));
}

}  // namespace
}  // namespace test
