/*
 * Renders small scenes through the real GL renderer in an offscreen window and compares the pixels
 * that come back. Most tests describe objects as scene text, pass it to Shoot, and sample the
 * picture at world positions with At. Others compare two whole pictures, or the amount of shading
 * behind them, to show that trimming, atlas changes and effects alter only what they should. The
 * last two tests go on to Show, which fills the window, and compare it with the renderer's own
 * target or check whether the picture was drawn straight to it.
 */
#include "platform/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include <functional>
#include <string>

#include "engine/data/files.h"
#include "engine/graphics/pictures/atlas.h"
#include "engine/scene/scene_loader.h"
#include "platform/window/window.h"
#include "support/stage.h"

namespace test {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

class Rendering : public testing::Test {
protected:
    // A camera of size 5 sees 10 units from bottom to top, so at 480 rows a unit is 48 pixels. The
    // width of 270 pixels is 5.625 units, and points beyond about 2.8 to either side are out of
    // the picture.
    Rendering() { Screen::SetDisplaySize(270, 480); }

    // These objects before a camera of size 5.
    Bitmap Shoot(std::string_view objects) {
        stage.Open(
            format("children: {{Camera: {{position: [0, 0, -10], tag: MainCamera, Camera: {{layers: "
                   "[default]}}}}, {}}}",
                   objects));
        return Shoot();
    }
    // Draws the scene as it stands, without letting time pass, so two shots in a row differ only
    // by what was changed between them. Each one also checks that GL has recorded no error.
    Bitmap Shoot() {
        renderer.Render();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return renderer.ReadPixels();
    }

    // The viewport's share counts up from the bottom and the bitmap's rows down from the top,
    // hence 1 - share.y: a point at height 3 has a share of 0.8 and lies about 96 rows from the
    // top. It needs the main camera of the scene still open, and a point inside its view, as a
    // share of 1 would index past the last column.
    static Color At(const Bitmap& picture, Vec2 world) {
        const Vec3 share = Camera::Main()->WorldToViewport(Flat(world));
        const Pixel pixel =
            picture.At(int(share.x * float(picture.width)), int((1 - share.y) * float(picture.height)));
        return Color::From(Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f);
    }

    // A red square, and a green one that a second camera sees.
    static std::string Highlighted(std::string_view highlight) {
        // The argument is pasted inside the braces of the second camera, right after its layers,
        // so it must leave the braces balanced.
        return format(
            "A: {{position: [-2, 0], Sprite: {{color: '#ff0000'}}}}, B: {{layer: backdrop, position: [2, 0], "
            "Sprite: {{color: '#00ff00'}}}}, Highlight: {{position: [0, 0, -10], Camera: {{depth: 1, layers: "
            "[backdrop]{}}}}}",
            highlight);
    }
    // Closes the camera's own brace and opens one for ScreenPass, which the end of Highlighted
    // then closes.
    static constexpr std::string_view kOutlinedApart =
        ", apart: true, replacement: flat}, ScreenPass: {material: wire";

    // The window's own framebuffer, as the last picture shown left it.
    static Bitmap WindowPixels() {
        Bitmap bitmap(kWindow.width, kWindow.height);
        // Framebuffer 0 is the window itself. glReadPixels returns the bottom row first, while
        // Bitmap keeps the top row first, so the loop swaps rows from both ends towards the
        // middle.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        for (int y = 0; y < bitmap.height / 2; ++y)
            std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width,
                             &bitmap.At(0, bitmap.height - 1 - y));
        return bitmap;
    }

    // Wider than the screen's shape, so that the picture stands between bars.
    static constexpr Resolution kWindow{300, 480};

    // Members are built in this order and destroyed in reverse, so the renderer is made after the
    // window's GL context and is gone before it.
    Stage stage;
    platform::Window context{platform::Window::Offscreen{kWindow}};
    platform::GlRenderer renderer;
};

TEST_F(Rendering, EachPointHasTheColourItShould) {
    struct Probe {
        const char* what;
        const char* objects;
        Color expected;
        Vec2 at{0};
    };
    // The point defaults to the middle, and where nothing is drawn the picture is black. The
    // full-height bar covers 0.3 of 10 units from the top, from 5 down to 2, so height 3 is lit
    // and 1 is not. Two opacities of 0.5 leave 0.25. The ring of scale 4 has radius 2 and a line
    // of 0.2, from 1.9 to 2.1; had the line grown with the scale, 2.2 would be white.
    const Probe probes[] = {
        {"y is up", "A: {position: [1, 3], Sprite: {color: '#ff0000'}}", kRed, {1, 3}},
        {"nearer covers", "A: {position: [0, 0, -1], Sprite: {color: '#ff0000'}}, B: {Sprite: {}}", kRed},
        {"order beats depth",
         "A: {position: [0, 0, 1], Sprite: {color: '#ff0000', order: 1}}, B: {Sprite: {}}", kRed},
        {"light adds", "A: {Sprite: {color: '#ff0000'}}, B: {Sprite: {color: '#00ff00', additive: true}}",
         kYellow},
        {"a bar fills from its start", "A: {Canvas: {}, Image: {fill: 0.3, towards: down}}", kWhite, {0, 3}},
        {"and no further", "A: {Canvas: {}, Image: {fill: 0.3, towards: down}}", kBlack, {0, 1}},
        {"a dial turns its way",
         "A: {Canvas: {}, Image: {fill: 0.25, towards: anticlockwise}}",
         kWhite,
         {-1, 1}},
        {"a mask clips",
         "A: {Canvas: {}, children: {B: {Widget: {size: 99, mask: true}, children: {C: ui/panel}}}}",
         kBlack,
         {1, 0}},
        {"opacity multiplies down",
         "A: {Canvas: {}, Widget: {opacity: 0.5}, children: {B: {Widget: {opacity: 0.5}, Image: {}}}}",
         {0.25f, 0.25f, 0.25f, 1}},
        {"a tag's alpha replaces the text's",
         "A: {Canvas: {}, Text: {text: '<color=#00FF00>I</color>', size: 900, color: clear}}", kGreen},
        {"behind the camera", "A: {position: [0, 0, -11], Sprite: {}, MeshRenderer: box}", kBlack},
        {"an unseen layer", "A: {layer: backdrop, Sprite: {}}", kBlack},
        {"a later camera covers an earlier one",
         "A: {position: [0, 0, 5], MeshRenderer: {mesh: box, material: flat, color: '#00ff00'}}, "
         "B: {layer: backdrop, MeshRenderer: box}, Back: {position: [0, 0, -10], Camera: {depth: -1, layers: "
         "[backdrop]}}",
         kGreen},
        {"the nearer solid wins across meshes",
         "A: {position: [0, 0, -2], MeshRenderer: {mesh: box, material: flat, color: '#0000ff'}}, B: "
         "{MeshRenderer: sphere}",
         kBlue},
        {"mirrored meshes show", "A: {scale: [-1, 1, 1], MeshRenderer: {mesh: box, material: flat}}", kWhite},
        {"flattened meshes show", "A: {scale: [1, 1, 0], MeshRenderer: {mesh: box, material: flat}}", kWhite},
        {"emission", "A: {MeshRenderer: {mesh: box, color: black, emission: '#00ff00'}}", kGreen},
        {"tints nest",
         "A: {Tint: {color: '#ffff00'}, children: {B: {Tint: {opacity: 0.5}, Sprite: {}}}}",
         {0.5f, 0.5f, 0, 1}},
        {"a mask's open quarter", "A: {SpriteMask: {cutoff: 0.75}, Sprite: {}}", kWhite, {0.4f, 0.4f}},
        {"a mask's closed part", "A: {SpriteMask: {cutoff: 0.75}, Sprite: {}}", kBlack, {0.4f, -0.1f}},
        {"a ring grows", "A: {scale: 4, Shape: {width: 0.2}}", kWhite, {2, 0}},
        {"but its line does not", "A: {scale: 4, Shape: {width: 0.2}}", kBlack, {2.2f, 0}},
        {"a line", "A: {position: [0, 1], Line: {points: [[0, 0], [2, 2]], width: 0.2}}", kWhite, {1, 2}},
        {"a sheet's top left cell",
         "A: {Sprite: {picture: quarters, size: 1, textureScale: 0.5, textureOffset: [0, 0.5]}}",
         kRed,
         {0.3f, -0.3f}},
        {"a marking stands upright",
         "A: {scale: 2, MeshRenderer: {mesh: box, mark: quarters}}",
         kGreen,
         {0.5f, 0.5f}},
    };
    for (const Probe& probe : probes) {
        const Bitmap picture = Shoot(probe.objects);
        const Color seen = At(picture, probe.at);
        // The distance spans all four channels, and 0.02 is about five steps of 255: enough for
        // rounding, too little for a wrong colour.
        EXPECT_LT(Distance(seen.Channels(), probe.expected.Channels()), 0.02f)
            << format("{}: {} {} {}", probe.what, seen.r, seen.g, seen.b);
    }
}

// The light of a ring, a square and a dashed ring, across each line where it lies 3 from the middle.
TEST_F(Rendering, AGlowFadesAlikeEitherSideOfItsLineAndEndsAtItsReach) {
    // The ring's radius is half its scale of 6. The square's corners lie 8.4853 / 2 = 4.243 from
    // the middle, which puts its sides at 4.243 / √2 = 3, met squarely along the diagonal. The
    // ring is probed upwards because 3 units to the side would be outside the picture.
    const struct {
        const char* what;
        const char* shape;
        Vec2 towards;
    } cases[] = {
        {"a ring", "scale: 6, Shape: {width: 0.02, glow: 0.5}", {0, 1}},
        {"a square", "scale: 8.4853, Shape: {sides: 4, width: 0.02, glow: 0.5}", Normalized(Vec2(1))},
        {"a dash", "scale: 6, Shape: {width: 0.02, glow: 0.5, dashes: 4, gap: 0.5}", {0.38268f, 0.92388f}},
    };
    for (const auto& c : cases) {
        const Bitmap picture = Shoot(format("A: {{{}}}", c.shape));
        // Samples come in pairs equally far inside and outside the line at 3: 2.85 with 3.15, then
        // 2.7 with 3.3. The glow reaches 0.5, so 2.45 and 3.55 must be dark.
        const auto light = [&](float away) { return At(picture, c.towards * away).r; };
        EXPECT_GT(light(2.85f), 0.1f) << c.what;
        // As near as the pixels that the points fall in allow.
        EXPECT_NEAR(light(2.85f), light(3.15f), 0.04f) << c.what;
        EXPECT_NEAR(light(2.7f), light(3.3f), 0.02f) << c.what;
        EXPECT_GT(light(3.15f), light(3.3f) + 0.05f) << c.what;
        EXPECT_LT(light(3.55f), 0.01f) << c.what;
        EXPECT_LT(light(2.45f), 0.01f) << c.what;
    }
}

TEST_F(Rendering, TrimmingABackdropLosesNoInk) {
    const auto ink = [](const Bitmap& picture) {
        return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 8; });
    };
    // Twice the usual size, so that the ink is counted over four times as many pixels.
    Screen::SetDisplaySize(540, 960);
    // Under a mask a sprite is drawn whole.
    const auto whole = ink(Shoot("A: {Sprite: backdrops/oracle, SpriteMask: {cutoff: 0.00001}}"));
    const auto trimmed = ink(Shoot("A: {Sprite: backdrops/oracle}"));
    // Guards against two empty pictures agreeing. The counts may then differ by half a percent.
    EXPECT_GT(whole, 1000);
    EXPECT_NEAR(trimmed, whole, whole / 200);
}

TEST_F(Rendering, AFaintGlowLeavesOutOnlyWhatWouldNotShow) {
    // The colour's alpha, 1a, is 26 / 255 or about 0.1, so where the glow itself is weaker than
    // about 4% it adds less than one step of 255. Leaving such parts out is what saves shading.
    // The overdraw is read right after its own picture, before another is drawn.
    const auto shoot = [&](std::string_view more) {
        const Bitmap picture = Shoot(
            format("A: {{scale: 2, Sprite: {{picture: glow, color: '#ffffff1a', additive: true}}{}}}", more));
        return std::pair(picture, renderer.Overdraw());
    };
    const auto [whole, wholeShaded] = shoot(", SpriteMask: {cutoff: 0.00001}");
    const auto [trimmed, trimmedShaded] = shoot("");
    EXPECT_LT(trimmedShaded, 0.8 * wholeShaded);
    int apart = 0;
    // A difference of one step is let pass as rounding; anything more counts as visible.
    for (size_t i = 0; i < whole.pixels.size(); ++i)
        apart += std::abs(whole.pixels[i].r - trimmed.pixels[i].r) > 1;
    EXPECT_EQ(apart, 0);
}

// Under a mask the picture is drawn whole, so the two differ only in what they leave out.
TEST_F(Rendering, APictureWithClearMarginsIsKeptAndDrawnOnlyWhereItHasInk) {
    const auto shoot = [&](std::string_view more) {
        const Bitmap picture = Shoot(format("A: {{scale: 4, Sprite: {{picture: islands}}{}}}", more));
        return std::pair(picture, renderer.Overdraw());
    };
    const auto [whole, wholeShaded] = shoot(", SpriteMask: {cutoff: 0.00001}");
    const auto [trimmed, trimmedShaded] = shoot("");
    // Unlike the faint glow, the two pictures must match exactly here, since the margins left out
    // are fully clear. The count of bright pixels rules out two black pictures.
    EXPECT_TRUE(whole.pixels == trimmed.pixels);
    EXPECT_GT(std::ranges::count_if(trimmed.pixels, [](Pixel pixel) { return pixel.r > 128; }), 100);
    EXPECT_LT(trimmedShaded, 0.5 * wholeShaded);
}

TEST_F(Rendering, TheGallerySurvivesAClearedAtlasAndAnswersToEachEffect) {
    Shared<SceneLoader>().Open({-1, "Gallery", Shared<DataFiles>().Document("graphics/gallery")});
    stage.Wait(0.5f);
    const Bitmap plain = Shoot();
    // The atlas has to be filled again for the next shot, and the picture must come out the same
    // to the last pixel.
    Shared<Atlas>().Clear();
    EXPECT_TRUE(Shoot().pixels == plain.pixels);

    for (const char* field :
         {"ScreenOverlay.intensity", "Vignette.intensity", "Vignette.aberration", "ScreenPass.intensity"}) {
        stage.Call(format("Camera/{} = 5", field));
        EXPECT_FALSE(Shoot().pixels == plain.pixels) << field;
        // Each field goes back to 0 before the next is tried, so that no effect left at 5 accounts
        // for the next difference.
        stage.Call(format("Camera/{} = 0", field));
    }

    Screen::SetAntiAliasing(4);
    Screen::SetResolution(540, 960);
    const Bitmap coarse = Shoot();
    // The resolution is not taken as the picture's literal size: with a display 480 high, asking
    // for 960 gives 240 rows here.
    EXPECT_EQ(coarse.height, 240);
    EXPECT_GT(At(coarse, {0, 0}).r, 0.8f);  // the core
}

// A white picture lies on a grey page, a coloured one on a page of its own kind.
TEST_F(Rendering, APageRefilledWithAnotherKindOfPictureShowsIt) {
    // The alpha of 80 in hexadecimal is 128 / 255, so the red comes out at half strength over
    // black while the picture itself stays opaque.
    const Bitmap white = Shoot("A: {Sprite: {color: '#ff000080'}}");
    EXPECT_LT(Distance(At(white, {0, 0}).Channels(), Vec4(0.5f, 0, 0, 1)), 0.02f);
    Shared<Atlas>().Clear();
    const Bitmap sheet =
        Shoot("A: {Sprite: {picture: quarters, size: 1, textureScale: 0.5, textureOffset: [0, 0.5]}}");
    EXPECT_LT(Distance(At(sheet, {0.3f, -0.3f}).Channels(), kRed.Channels()), 0.02f);
}

TEST_F(Rendering, APictureStaysWhereItWasAsItsPageGrows) {
    const Bitmap before = Shoot("A: {Sprite: {picture: quarters, size: 1}}");
    Atlas& atlas = Shared<Atlas>();
    // Finds the page of the coloured sheet just drawn: if page 0 is the grey one, the coloured one
    // is page 1.
    const int page = atlas.IsGrey(0) ? 1 : 0;
    const glm::ivec2 small = atlas.PageSize(page);
    Bitmap red(Atlas::kSmallestPageSide / 2, Atlas::kSmallestPageSide / 2);
    std::ranges::fill(red.pixels, Pixel{255, 0, 0, 255});
    // Four squares of half the smallest side would fill a smallest page exactly, and the sheet
    // already has its place there, so the page has to grow. They are red to keep them on the
    // coloured page. A place kept as a share of the old size would now point elsewhere, which the
    // last comparison would show.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(atlas.Add(red).page, page);
    EXPECT_GT(atlas.PageSize(page).x * atlas.PageSize(page).y, small.x * small.y);
    EXPECT_TRUE(Shoot().pixels == before.pixels);
}

TEST_F(Rendering, ACameraDrawnApartIsOutlinedAloneAndLetsTheRestThrough) {
    const Bitmap plain = Shoot(Highlighted(""));
    const Bitmap outlined = Shoot(Highlighted(kOutlinedApart));
    EXPECT_LT(Distance(At(outlined, {-2, 0}).Channels(), kRed.Channels()), 0.02f);
    EXPECT_LT(Distance(At(outlined, {2, 0}).Channels(), kWhite.Channels()), 0.02f);

    int changedLeft = 0, changedRight = 0;
    // Comparing red alone is enough: the square on the right turns from green to white, and the
    // one on the left is red in both pictures.
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            if (plain.At(x, y).r != outlined.At(x, y).r) ++(x < plain.width / 2 ? changedLeft : changedRight);
    EXPECT_EQ(changedLeft, 0);
    EXPECT_GT(changedRight, 100);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(Rendering, TheWindowShowsWhatTheTargetHoldsWhetherDrawnStraightOrNot) {
    constexpr int kBar = 15;  // of the window's 300 pixels, the picture takes 270
    constexpr int kRounding = 16;
    const auto gallery = [&] {
        Shared<SceneLoader>().Open({-1, "Gallery", Shared<DataFiles>().Document("graphics/gallery")});
        stage.Wait(0.5f);
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        bool straight;
    };
    // The cases build on each other and must keep their order: the second and third change the
    // gallery that the first opened, and the fourth replaces it.
    const Case cases[] = {
        {"plain", gallery, true},
        {"a full-screen filter reads the picture", [&] { stage.Call("Camera/Vignette.aberration = 5"); },
         false},
        {"the filter off again", [&] { stage.Call("Camera/Vignette.aberration = 0"); }, true},
        {"a camera drawn apart merges into the window", [&] { Shoot(Highlighted(kOutlinedApart)); }, true},
    };
    for (const auto& [what, set, straight] : cases) {
        set();
        Screen::SetDisplaySize(kWindow.width, kWindow.height);
        renderer.Show(kWindow.width, kWindow.height);
        EXPECT_EQ(renderer.DrewStraight(), straight) << what;
        const Bitmap window = WindowPixels();
        const Bitmap target = renderer.ReadPixels();
        // Also keeps the loop below in range, as it reads the target at the window's column less
        // the bar: columns 15 to 284 become 0 to 269.
        ASSERT_EQ(target.width, kWindow.width - 2 * kBar) << what;
        int apart = 0, lit = 0, barsLit = 0;
        for (int y = 0; y < window.height; ++y) {
            for (int x = 0; x < window.width; ++x) {
                const Pixel shown = window.At(x, y);
                if (x < kBar || x >= kWindow.width - kBar) {
                    barsLit += shown.r + shown.g + shown.b > 0;
                    continue;
                }
                const Pixel kept = target.At(x - kBar, y);
                // The window's pixels round a blend a little otherwise, and the dither follows them.
                apart += std::max({std::abs(shown.r - kept.r), std::abs(shown.g - kept.g),
                                   std::abs(shown.b - kept.b)}) > kRounding;
                lit += kept.r > 8;
            }
        }
        EXPECT_EQ(apart, 0) << what;
        EXPECT_EQ(barsLit, 0) << what;
        // Two black pictures would agree as well, so a good part of the picture has to be lit.
        EXPECT_GT(lit, 1000) << what;
    }
}

TEST_F(Rendering, AResolutionOrSamplesOfTheirOwnGoThroughTheTarget) {
    Shoot("A: {Sprite: {color: '#ff0000'}}");
    Screen::SetDisplaySize(kWindow.width, kWindow.height);
    renderer.Show(kWindow.width, kWindow.height);
    // The starting point: with no settings of its own, the same scene goes straight to the window.
    // Each change after it is therefore what sends the picture through the target.
    EXPECT_TRUE(renderer.DrewStraight());

    Screen::SetAntiAliasing(4);
    renderer.Show(kWindow.width, kWindow.height);
    EXPECT_FALSE(renderer.DrewStraight());
    // Samples are switched off again so that the next check rests on the resolution alone.
    Screen::SetAntiAliasing(0);

    Screen::SetResolution(540, 960);
    renderer.Show(kWindow.width, kWindow.height);
    EXPECT_FALSE(renderer.DrewStraight());
    // The red square, scaled up to the window.
    const Pixel centre = WindowPixels().At(kWindow.width / 2, kWindow.height / 2);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 16);
}

}  // namespace
}  // namespace test
