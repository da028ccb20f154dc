/*
 * Checks the drawing side of the engine without looking at a finished picture: cameras and
 * resolutions by their numbers, draw lists by the pixels they count, and scenes by the commands
 * and vertices that the compositor makes of them. The atlas is tested by filling it with bitmaps
 * and reading back pages, regions and queued uploads. Taking the uploads empties their queue, so
 * where a test takes them decides which additions it sees. Tests with a stage share its atlas and
 * compositor, while the atlas tests proper build their own.
 */
#include "engine/data/files.h"
#include "engine/graphics/compositor.h"
#include "engine/graphics/meshes/mesh.h"
#include "support/stage.h"

namespace test {
namespace {

using testing::HasSubstr;

// Rectangles that merely touch do not overlap, as the far edges are exclusive: one from 0 to 10
// and one from 10 to 20 are apart. An upload overlaps itself, which callers have to allow for.
bool Overlap(const Atlas::Upload& a, const Atlas::Upload& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Turned by 90 degrees, the camera has its up along negative x, so four units up from x = 1 is x =
// -3. Size 4 is half the height of the view, which puts that point at the middle of the top edge
// of a 1080 by 1920 screen. The third screen coordinate is the distance from the camera, here from
// z = -10 to 0.
TEST(Camera, ConvertsBetweenWorldAndScreen) {
    Stage stage("children: {Eye: {position: [1, 2, -10], rotation: 90, tag: MainCamera, Camera: {size: 4}}}");
    const Camera& camera = *Camera::Main();
    const Vec3 world(-3, 2, 0);  // four units along the camera's up
    const Vec3 screen(540, 1920, 10);

    EXPECT_LT(Distance(camera.WorldToScreen(world), screen), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToWorld(screen), world), 0.01f);
    EXPECT_LT(Distance(camera.ScreenToRay(screen).At(10), world), 0.01f);
    // No division by w is needed, as this projection leaves w at 1.
    EXPECT_LT(Distance(Vec2(camera.WorldToScreenMatrix() * Vec4(world, 1)), Vec2(screen)), 0.01f);

    stage["Eye"].SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// The logical screen of 1080 by 1920 fits a display 960 high at half its size, 540 by 960. Asking
// for 540 by 960 means half of the logical screen, and so half of that again. A request beyond the
// logical size is cut to the whole, and the logical width never changes.
TEST(Screen, ARequestedResolutionIsAShareOfTheDisplay) {
    Stage stage;
    Screen::SetDisplaySize(2000, 960);
    EXPECT_EQ(Screen::RenderSize(), (Resolution{540, 960}));
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::RenderSize(), (Resolution{270, 480}));
    EXPECT_EQ(Screen::Width(), 1080);
    Screen::SetResolution(1920, 2560);
    EXPECT_EQ(Screen::RenderSize(), (Resolution{540, 960}));
}

// 810 of 1080 is a share of three quarters. On its side that is 1440 of 1920 by 810 of 1080, and
// turning back restores the first size, so it is the share that is kept and not the pixels.
TEST(Screen, AResolutionKeepsItsShareWhenTheWindowTurnsOnItsSide) {
    Stage stage;
    Screen::SetResolution(810, 1440);
    Screen::SetLogicalSize(1920, 1080);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1440, 810}));
    Screen::SetLogicalSize(1080, 1920);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{810, 1440}));
}

// A square of 100 logical pixels a side, with its bottom left at `corner`.
void Square(DrawList& list, Vec2 corner) {
    // The corners go left, left, right, right, alternating bottom and top, so that the strip's two
    // triangles share a diagonal and cover the square once, with 5000 pixels each.
    auto vertex = list.Strip(0, 2).begin();
    for (const Vec2& offset : {Vec2(0, 0), Vec2(0, 100), Vec2(100, 0), Vec2(100, 100)})
        *vertex++ = {corner + offset, Vec2(0), Vec4(1)};
}

Mesh Cube() {
    Polyhedron cube;
    // The three bits of i choose x, y and z, so corner 6 is (-0.5, 0.5, 0.5). The result is a unit
    // cube around the origin.
    for (int i = 0; i < 8; ++i) cube.corners.push_back(Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f);
    // Each face lists its corners anticlockwise as seen from outside. Turning one round would
    // point it inwards, and the count of a cube seen face on depends on which faces look towards
    // the viewer.
    cube.faces = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    Mesh mesh;
    mesh.Add(cube);
    return mesh;
}

TEST(DrawList, CountsThePixelsItShadesWithinTheScreenAndTheClip) {
    Stage stage;
    const Mesh cube = Cube();
    // Pixels are counted as often as they are shaded, so overlapping squares count twice. A square
    // 50 pixels over two edges keeps 50 by 50, or 2500, and one wholly outside adds nothing. The
    // filter counts the whole screen twice, once for the copy and once for the drawing.
    const struct {
        const char* what;
        std::function<void(DrawList&)> draw;
        double pixels;
    } cases[] = {
        {"a square",
         [](DrawList& list) {
             Square(list, {200, 200});
         },
         10000},
        {"two, one on the other",
         [](DrawList& list) {
             Square(list, {200, 200}), Square(list, {250, 200});
         },
         20000},
        {"a corner off the screen",
         [](DrawList& list) {
             Square(list, {-50, 1870});
         },
         2500},
        {"a quarter within the clip",
         [](DrawList& list) {
             list.PushClip({{250, 250}, {400, 400}});
             Square(list, {200, 200});
             list.PopClip();
             Square(list, {2000, 200});
         },
         2500},
        {"a cube seen face on, its far side hidden",
         [&](DrawList& list) {
             MeshInstance instance{};
             // Each row scales by 100, and the first two move the centre to 500, so the cube
             // covers 450 to 550 both ways. The four sides seen edge on add no area.
             instance.toScreen[0] = {100, 0, 0, 500};
             instance.toScreen[1] = {0, 100, 0, 500};
             instance.toScreen[2] = {0, 0, 100, 0};
             list.Instance(cube, 0, true, instance);
         },
         10000},
        {"a filter, which copies the picture first", [](DrawList& list) { list.Add(FilterScreen{}); },
         2.0 * 1080 * 1920},
    };
    for (const auto& c : cases) {
        DrawList list;
        list.Reset();
        c.draw(list);
        EXPECT_NEAR(list.ShadedPixels(), c.pixels, 1) << c.what;
    }
    // At half the resolution each side of the square halves to 50 pixels.
    Screen::SetResolution(540, 960);
    DrawList list;
    list.Reset();
    Square(list, {200, 200});
    EXPECT_NEAR(list.ShadedPixels(), 2500, 1) << "counted in rendered pixels";
}

// The object climbs 6 units a second and the trail remembers a quarter of a second, so the ink is
// 1.5 units tall, however far the object has come in its sixty frames.
TEST(Trail, FollowsItsObjectForItsTimeAndIsErasedAtZero) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Comet: {position: [0, -3], Trail: {time: 0.25}})");
    for (int frame = 0; frame < 60; ++frame) {
        stage["Comet"].Move({0, 6 * Stage::kFrame, 0});
        stage.Frames();
    }
    EXPECT_NEAR(InkBounds().Size().y / Sprite::kPixelsPerUnit, 6 * 0.25f, 0.01f);

    Trail& trail = stage.Get<Trail>("Comet");
    // One frame at zero has to forget the points themselves. If they were only hidden, they would
    // be back once the time is raised again.
    trail.time = 0;
    stage.Frames();
    trail.time = 0.25f;
    EXPECT_TRUE(Shared<Compositor>().Compose().Vertices().empty());
}

// Sends its body elsewhere in the frame in which it first bounces, as a wrapping field does.
class Jumper final : public Component {
public:
    // It has no settings, so a scene writes it with empty braces.
    static void Describe(Schema<Jumper>&) {}

private:
    void OnFrame() override {
        // Bends are what the body reports of its bounces. The flag keeps a later bounce from
        // sending it back again.
        if (jumped || Own<Body>().Bends().empty()) return;
        jumped = true;
        Self().SetPosition({-2, 3, 0});
        // Clearing comes after the move. Without it the trail would keep the bounce and run on
        // from there to the new place.
        Own<Trail>().Clear();
    }

    bool jumped = false;
};
// Registration at namespace scope happens before the tests run, so that a scene can name the
// component.
const Registered<Jumper> types;

TEST(Trail, GoesThroughTheBouncesOfItsBody) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], tag: MainCamera, Camera: {}}
  Wall: {position: [2, 0], BoxCollider: [1, 10, 1]}
  Ball: {position: [0.2, -2], Body: {}, SphereCollider: 0.05, Trail: {time: 1, width: 0.02}})");
    // It strikes the wall halfway between two frames.
    stage.Get<Body>("Ball").SetVelocity({30, 30, 0});
    stage.Frames(5);
    // Without the bounce behind it, the measurement below would say nothing.
    ASSERT_LT(stage.Get<Body>("Ball").Velocity().x, 0);
    const float wall = Camera::Main()->WorldToScreen(Vec3(1.45f, 0, 0)).x;
    EXPECT_NEAR(InkBounds().max.x, wall, 0.02f * Sprite::kPixelsPerUnit);
}

TEST(Trail, ThatIsClearedForAJumpForgetsTheBounceBeforeIt) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], tag: MainCamera, Camera: {}}
  Wall: {position: [2, 0], BoxCollider: [1, 10, 1]}
  Ball: {position: [0.2, -2], Body: {}, SphereCollider: 0.05, Trail: {time: 1, width: 0.02}, Jumper: {}})");
    stage.Get<Body>("Ball").SetVelocity({30, 30, 0});
    stage.Frames(4);
    // Only the jump can have brought the ball this far left. Everything drawn before it lies right
    // of x = 0, so ink there would be left over from the old path.
    ASSERT_LT(stage["Ball"].Position().x, -1);
    EXPECT_LT(InkBounds().max.x, Camera::Main()->WorldToScreen(Vec3(0, 0, 0)).x);
}

// The forms mix two meshes with different materials, marks and depths. Boxes share one command in
// spite of their looks and spheres take the other. Sprites, flares and the camera's overlays all
// go into a single run of triangles, and overlays left at their defaults ask for no filter.
TEST(Compositor, DrawsEachMeshOnceWhateverItsLooksAndDepths) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], Camera: {}, ScreenOverlay: {}, Vignette: {}}
  Form:
    layout:
      shell: {count: 90, radius: 2}
      pattern: abc
      legend:
        a: {MeshRenderer: box, Sprite: glow}
        b: {MeshRenderer: {mesh: box, material: dark, mark: marks/spring}}
        c: {MeshRenderer: sphere, Flare: lens})");
    const auto commands = Shared<Compositor>().Compose().Commands();
    // The argument serves only to choose the command type, so its value is never read.
    const auto count = [&]<class Command>(Command) {
        return std::ranges::count_if(commands,
                                     [](auto& command) { return std::holds_alternative<Command>(command); });
    };
    EXPECT_EQ(count(DrawMeshes{}), 2);
    EXPECT_EQ(count(DrawTriangles{}), 1);
    EXPECT_EQ(count(FilterScreen{}), 0);
}

TEST(Compositor, MakesThePicturesOfHiddenPreloadedSpritesBeforeTheyAreShown) {
    Stage stage(R"(children:
  Camera: {position: [0, 0, -10], Camera: {}}
  Hidden: {active: false, Sprite: {picture: figures/oracle/body, preload: true}}
  Unasked: {active: false, Sprite: figures/oracle/face})");
    // Counts the pictures made since the last call, as each call composes and then empties the
    // queue. The first call therefore takes whatever the scene and the preloading need, and later
    // ones show only what is new.
    const auto made = [] {
        Shared<Compositor>().Compose();
        return Shared<Atlas>().TakeUploads().size();
    };
    made();
    EXPECT_EQ(made(), 0);  // and neither is made again
    stage["Hidden"].SetActive(true);
    EXPECT_EQ(made(), 0);
    stage["Unasked"].SetActive(true);
    EXPECT_EQ(made(), 1);
}

// The world's lights, in the layers and orders that the avatar's looks and the level's effects use, lie
// under the interface: under a canvas on the screen and under one that stands in front of the camera.
TEST(Compositor, DrawsTheWorldsLightUnderTheInterface) {
    // The lights are pure red and the label pure green, so a vertex's colour tells which of them
    // it belongs to. White or grey ones have equal red and green and count as neither.
    const std::string_view lights[] = {
        "Flare: {style: lens, color: '#ff0000', sortingLayer: Particles, order: 1}",
        "Flare: {style: star, color: '#ff0000', sortingLayer: Flares, order: 100}",
        "Sprite: {picture: glow, color: '#ff0000', additive: true, sortingLayer: Effects, order: 100}",
        "Particles: {picture: spark, color: '#ff0000', rate: 100, prewarm: true, sortingLayer: Effects}",
    };
    // An order of -100 is far below those of the lights, so the canvas cannot owe its place on top
    // to its own order.
    const std::string_view canvases[] = {"{order: -100}", "{space: camera}"};
    for (const std::string_view light : lights) {
        for (const std::string_view canvas : canvases) {
            SCOPED_TRACE(format("{} under a canvas {}", light, canvas));
            // Doubled braces come out as single ones, so three around a placeholder put the
            // light's text inside one pair.
            Stage stage(format(R"(children:
  Camera: {{tag: MainCamera, position: [0, 0, -10], Camera: {{}}}}
  Light: {{{}}}
  Interface:
    Canvas: {}
    children:
      Label: {{Widget: {{size: 200}}, Image: {{color: '#00ff00'}}}})",
                               light, canvas));
            stage.Frames(2);
            // Vertices are kept in the order in which they are drawn.
            std::optional<std::size_t> lastLight, firstLabel;
            const auto vertices = Shared<Compositor>().Compose().Vertices();
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                if (vertices[i].color.r > vertices[i].color.g) lastLight = i;
                if (vertices[i].color.g > vertices[i].color.r && !firstLabel) firstLabel = i;
            }
            // Both must have been found: the comparison reads them unchecked, and a scene without
            // a light would prove nothing.
            ASSERT_TRUE(lastLight && firstLabel);
            EXPECT_LT(*lastLight, *firstLabel);
        }
    }
}

TEST(Picture, EveryPieceOfArtRasterisesToSomethingVisible) {
    Stage stage;
    const auto files = Shared<DataFiles>().List("art", ".svg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // The listing starts with the folder and pictures are named without it, so only the part
        // after the first slash is passed on. Taking the uploads in every round makes the first
        // one this file's own.
        Asset<Picture>::Named(file.substr(file.find('/') + 1))->RasterFor(0.125f);
        const auto uploads = Shared<Atlas>().TakeUploads();
        EXPECT_TRUE(std::ranges::any_of(uploads.at(0).bytes, [](std::uint8_t byte) { return byte > 0; }))
            << file;
    }
}

TEST(Atlas, SpillsOntoNewPagesWithoutOverlap) {
    Atlas atlas;
    // The multipliers scatter the sizes while keeping them the same in every run: widths from 20
    // to 519 and heights from 20 to 419.
    for (int i = 0; i < 120; ++i) atlas.Add(Bitmap(20 + i * 37 % 500, 20 + i * 91 % 400));
    EXPECT_GT(atlas.PageCount(), 1);

    const auto uploads = atlas.TakeUploads();
    for (const auto& a : uploads) {
        EXPECT_TRUE(
            glm::all(glm::lessThanEqual(glm::ivec2(a.x + a.width, a.y + a.height), atlas.PageSize(a.page))));
        // The one overlap allowed is that of the upload with itself.
        EXPECT_EQ(std::ranges::count_if(uploads, [&](const Atlas::Upload& b) { return Overlap(a, b); }), 1);
    }
}

// Each bitmap takes a quarter of the smallest page, framed.
TEST(Atlas, AFullPageDoublesInWidthThenHeightAndKeepsItsBitmapsWhereTheyWere) {
    // On the smallest page of 256 this is 128 less a pixel of frame on either side, 126. Four fill
    // the page exactly, and each doubling of the page doubles how many fit, up to 64 at 1024 by
    // 1024. The next one opens a second page, which starts small again.
    constexpr int kQuarter = Atlas::kSmallestPageSide / 2 - 2 * Atlas::kFrame;
    Atlas atlas;
    const AtlasRegion first = atlas.Add(Bitmap(kQuarter, kQuarter));
    const struct {
        int bitmaps, pages;
        glm::ivec2 size;  // of the first page
    } steps[] = {
        {4, 1, glm::ivec2(256, 256)},   {8, 1, glm::ivec2(512, 256)},    {16, 1, glm::ivec2(512, 512)},
        {32, 1, glm::ivec2(1024, 512)}, {64, 1, glm::ivec2(1024, 1024)}, {65, 2, glm::ivec2(1024, 1024)},
    };
    int added = 1;
    for (const auto& step : steps) {
        for (; added < step.bitmaps; ++added) atlas.Add(Bitmap(kQuarter, kQuarter));
        EXPECT_EQ(atlas.PageCount(), step.pages) << step.bitmaps;
        EXPECT_EQ(atlas.PageSize(0), step.size) << step.bitmaps;
    }
    EXPECT_EQ(atlas.PageSize(1), glm::ivec2(Atlas::kSmallestPageSide));
    // The top left corner of the first bitmap is still just inside its frame, so regions handed
    // out earlier stay valid while a page grows.
    EXPECT_EQ(first.At(Vec2(0, 1)), Vec2(Atlas::kFrame));
    EXPECT_EQ(atlas.TakeUploads().at(0).x, 0);
}

TEST(Atlas, FillsBesideATallBitmapBeforeStartingAPage) {
    Atlas atlas;
    // Framed, this is 502 wide, which leaves 522 of a 1024 page beside it, room for two of 202.
    // Three such rows reach down to 606, and the 418 left below take two more.
    atlas.Add(Bitmap(500, 500));
    // Three rows of two fit beside it, and two rows of five beneath those.
    for (int i = 0; i < 16; ++i) atlas.Add(Bitmap(200, 200));
    EXPECT_EQ(atlas.PageCount(), 1);
    atlas.Add(Bitmap(200, 200));
    EXPECT_EQ(atlas.PageCount(), 2);
}

TEST(Atlas, KeepsWhiteBitmapsApartOnGreyPagesNoLargerThanNeeded) {
    // White of any opacity needs only that opacity, a single byte, so it can go on a grey page. A
    // bitmap with no opacity at all counts as white too, but one red pixel makes a bitmap
    // coloured.
    const auto white = [](int side, std::uint8_t opacity) {
        Bitmap bitmap(side, side);
        std::ranges::fill(bitmap.pixels, Pixel::White(opacity));
        return bitmap;
    };
    Bitmap red(10, 10);
    red.At(5, 5) = {255, 0, 0, 255};

    Atlas atlas;
    const AtlasRegion glow = atlas.Add(white(100, 128));
    const AtlasRegion sheet = atlas.Add(red);
    const AtlasRegion clear = atlas.Add(white(20, 0));
    // Larger than a full page may be, so it gets a page of the largest side to itself, while the
    // clear bitmap joins the glow.
    const AtlasRegion backdrop = atlas.Add(white(Atlas::kPageSide + 10, 255));
    const struct {
        const char* what;
        AtlasRegion region;
        bool grey;
        int side;
    } cases[] = {
        {"a glow", glow, true, Atlas::kSmallestPageSide},
        {"a coloured sheet", sheet, false, Atlas::kSmallestPageSide},
        {"nothing at all", clear, true, Atlas::kSmallestPageSide},
        {"a backdrop too large for a full page", backdrop, true, Atlas::kLargestPageSide},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atlas.IsGrey(c.region.page), c.grey) << c.what;
        EXPECT_EQ(atlas.PageSize(c.region.page), glm::ivec2(c.side)) << c.what;
    }
    EXPECT_EQ(glow.page, clear.page);
    EXPECT_EQ(atlas.PageCount(), 3);
    // Queued in their pages' own format, framed: a grey page takes a byte a pixel.
    const auto uploads = atlas.TakeUploads();
    // All bytes are 128, those of the frame included: the frame repeats the bitmap's edge instead
    // of being clear.
    EXPECT_EQ(uploads[0].bytes, std::vector<std::uint8_t>(102 * 102, 128));
    EXPECT_EQ(uploads[1].bytes.size(), 12 * 12 * sizeof(Pixel));
    EXPECT_EQ(uploads[1].bytes[(6 * 12 + 6) * sizeof(Pixel)], 255);  // the red pixel, moved by the frame
}

// A side of a power of two would need a page of twice that side for its frame alone.
TEST(Atlas, LaysALargeSideOfAPowerOfTwoAgainstTheEdgesOfAPageOfThatSideWhichThenNeverGrows) {
    Atlas atlas;
    // Takes up nearly all of a 1024 page, so that what follows cannot be placed beside it.
    atlas.Add(Bitmap(1000, 1000));
    const AtlasRegion wide = atlas.Add(Bitmap(512, 300));
    // Framed, this is 152 high and fits under the 302 rows already used on a page of 512. The next
    // one needs 252, which would reach 554, and gets another page because this one does not grow.
    const AtlasRegion beneath = atlas.Add(Bitmap(200, 150));
    const AtlasRegion next = atlas.Add(Bitmap(400, 250));
    const AtlasRegion backdrop = atlas.Add(Bitmap(Atlas::kPageSide, Atlas::kPageSide));

    EXPECT_EQ(atlas.PageSize(wide.page), glm::ivec2(512));
    EXPECT_EQ(wide.At(Vec2(0, 1)), Vec2(0, Atlas::kFrame));  // its top left: against the edge, framed above
    EXPECT_EQ(beneath.page, wide.page);
    EXPECT_NE(next.page, wide.page);
    EXPECT_EQ(atlas.PageSize(backdrop.page), glm::ivec2(Atlas::kPageSide));
    EXPECT_EQ(backdrop.At(Vec2(0, 1)), Vec2(0));
    const auto uploads = atlas.TakeUploads();
    EXPECT_EQ(uploads.at(1).width, 512);
    EXPECT_EQ(uploads.at(1).height, 300 + 2 * Atlas::kFrame);
    // An empty bitmap counts as white, hence one byte a pixel. The frame is added only above and
    // below, as the width already fills the page.
    EXPECT_EQ(uploads.at(1).bytes.size(), 512u * (300 + 2 * Atlas::kFrame));
}

TEST(Atlas, KeepsOnlyTheInkOfATrimmedBitmapWithAClearMargin) {
    // The right and bottom bounds are exclusive, so 10 to 30 inks twenty columns.
    const auto inked = [](int left, int top, int right, int bottom) {
        Bitmap bitmap(100, 50);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) bitmap.At(x, y) = {200, 0, 0, 255};
        }
        return bitmap;
    };
    // Trimming keeps two clear pixels around the ink, as far as the bitmap reaches. Ink from 10 to
    // 30 keeps columns 8 to 32, which is 24, or 26 framed, and holds 0.08 to 0.32 of the width.
    // Heights are measured from the bottom: rows 18 to 32 of 50 are held as 0.36 to 0.64. A bitmap
    // without ink still keeps one pixel, the top left, so that its region is not empty.
    const struct {
        const char* what;
        Bitmap bitmap;
        bool trimmed;
        int width, height;  // kept, framed
        Rect held;
    } cases[] = {
        {"ink in a corner", inked(10, 20, 30, 30), true, 26, 16, {{0.08f, 0.36f}, {0.32f, 0.64f}}},
        {"ink at an edge", inked(0, 0, 20, 50), true, 24, 52, {{0, 0}, {0.22f, 1}}},
        {"not trimmed", inked(10, 20, 30, 30), false, 102, 52, {{0, 0}, {1, 1}}},
        {"nearly all ink", inked(2, 2, 98, 48), true, 102, 52, {{0, 0}, {1, 1}}},
        {"no ink", Bitmap(100, 50), true, 3, 3, {{0, 0.98f}, {0.01f, 1}}},
    };
    for (const auto& c : cases) {
        Atlas atlas;
        const AtlasRegion region = atlas.Add(c.bitmap, nullptr, c.trimmed);
        const Atlas::Upload upload = atlas.TakeUploads().at(0);
        EXPECT_EQ(glm::ivec2(upload.width, upload.height), glm::ivec2(c.width, c.height)) << c.what;
        EXPECT_LT(Distance(region.held.min, c.held.min) + Distance(region.held.max, c.held.max), 1e-5f)
            << c.what;
        // The corners of what is held fall on the corners of the upload, inside its frame.
        const Vec2 corner = region.At({region.held.min.x, region.held.max.y});
        EXPECT_LT(Distance(corner, Vec2(upload.x, upload.y) + float(Atlas::kFrame)), 1e-3f) << c.what;
    }
}

TEST(Picture, ARasterDrawnWholeAfterATrimmedOneServesBoth) {
    Stage stage;
    const Picture& islands = *Asset<Picture>::Named("islands");
    EXPECT_LT(islands.RasterFor(1, true).region.held.max.x, 1);
    EXPECT_EQ(islands.RasterFor(1).region.held.max, Vec2(1));
    // Empties the queue, so that the last check sees only what the second trimmed request adds.
    // That request must be met by the whole raster, which has all that a trimmed one would hold.
    Shared<Atlas>().TakeUploads();
    EXPECT_EQ(islands.RasterFor(1, true).region.held.max, Vec2(1));
    EXPECT_TRUE(Shared<Atlas>().TakeUploads().empty());
}

// Framed, 702 and 302 fit side by side on a page of 1024, but 602 fits beside neither 702 nor
// below it. It can stay on the first page only if the first size is given back, which takes two
// things: its picture has a newer size, and the old one has gone undrawn for a while.
TEST(Atlas, GivesBackASizeThatItsPictureNoLongerDrawsRatherThanStartAPage) {
    const struct {
        const char* what;
        bool resized, drawnLately;
        int pages;
    } cases[] = {
        {"a size left a while ago", true, false, 1},
        {"a size still drawn beside the new one", true, true, 2},
        {"the only size, not yet shown", false, false, 2},
    };
    for (const auto& c : cases) {
        Atlas atlas;
        // The atlas tells pictures apart by address, so the values do not matter but the two must
        // be separate objects.
        const int picture = 0, stranger = 0;
        const AtlasRegion first = atlas.Add(Bitmap(700, 700), &picture);
        const AtlasRegion second = c.resized ? atlas.Add(Bitmap(300, 300), &picture) : AtlasRegion{};
        for (int frame = 0; frame < 100; ++frame) {
            atlas.NextFrame();
            if (c.resized) atlas.Use(second);
            if (c.drawnLately) atlas.Use(first);
        }
        atlas.Add(Bitmap(600, 600), &stranger);  // fits only where the first size was
        EXPECT_EQ(atlas.PageCount(), c.pages) << c.what;
        // Use also reports whether the region is still held, so a false answer means that the
        // picture must be added again.
        EXPECT_EQ(atlas.Use(first), c.pages == 2) << c.what;  // else its picture makes it again
    }
}

// A large power of two that its picture leaves and comes back to, on an atlas whose other pages are full.
TEST(Atlas, TakesBackTheEmptyPageOfItsOwnThatALargePowerOfTwoLeft) {
    Atlas atlas;
    const int picture = 0;
    atlas.Add(Bitmap(1000, 1000));
    const AtlasRegion large = atlas.Add(Bitmap(512, 512), &picture);
    // A second size of the same picture, and the only one used from here on, so that the 512
    // square becomes one that its picture has left. At 902 framed it needs a page of its own.
    const AtlasRegion other = atlas.Add(Bitmap(900, 900), &picture);
    for (int frame = 0; frame < 100; ++frame) {
        atlas.NextFrame();
        atlas.Use(other);
    }
    const AtlasRegion again = atlas.Add(Bitmap(512, 512), &picture);
    // Had the empty page not been taken back, this would be a fourth one. The bitmap again lies at
    // its very corner, without a frame.
    EXPECT_EQ(again.page, large.page);
    EXPECT_EQ(again.At(Vec2(0, 1)), Vec2(0));
    EXPECT_EQ(atlas.PageCount(), 3);
    EXPECT_EQ(atlas.PageSize(again.page), glm::ivec2(512));
}

// Pictures that keep changing size, drawn at their latest, on a crowded atlas.
TEST(Atlas, ReusesWhatIsGivenBackWithoutOverlap) {
    Atlas atlas;
    std::array<int, 40> pictures{};
    std::vector<AtlasRegion> regions;
    std::vector<int> latest(pictures.size(), -1);
    for (int i = 0; i < 600; ++i) {
        // As 7 and 40 have no common factor, each run of forty steps visits every picture once, so
        // a size stays in use for eighty frames before its successor comes.
        const int picture = i * 7 % int(pictures.size());
        regions.push_back(atlas.Add(Bitmap(10 + i * 37 % 140, 10 + i * 91 % 140), &pictures[picture]));
        latest[picture] = i;
        for (int frame = 0; frame < 2; ++frame) {
            atlas.NextFrame();
            for (const int region : latest) {
                if (region >= 0) atlas.Use(regions[region]);
            }
        }
    }
    // Together the 600 bitmaps cover several times the area of a 1024 page, so they fit on one
    // only by taking over places given back.
    EXPECT_EQ(atlas.PageCount(), 1);

    // The uploads are left untaken until now, so upload i belongs to region i.
    const auto uploads = atlas.TakeUploads();
    const auto held = [&](size_t i) { return atlas.Use(regions[i]); };
    for (size_t i = 0; i < uploads.size(); ++i) {
        // Places given back may have been filled again, so only pairs that are both still held
        // have to be apart. The latest size of every picture must be among them, since it was used
        // in each frame.
        if (!held(i)) continue;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(held(j) && Overlap(uploads[i], uploads[j])) << i << ", " << j;
    }
    EXPECT_TRUE(std::ranges::all_of(latest, held));
}

TEST(GraphicsData, MistakesAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Sprite: nothing", "test.yaml:1: there is no picture art/nothing.svg"},
        {"MeshRenderer: nothing", "test.yaml:1: there is no file meshes/nothing.yaml"},
        {"MeshRenderer: torn", "meshes/torn.yaml:2: expected three or more corner numbers below 3"},
        {"MeshRenderer: {material: odd}", "materials/odd.yaml:1:"},
        {"Camera: {nearClip: 5, farClip: 5}", "test.yaml:1:"},
    };
    for (const auto& [component, error] : mistakes) {
        Stage stage;
        // The faulty files are there in every round, yet do harm only where the component names
        // them, so each round sees just its own mistake.
        stage.AddFile("meshes/torn", "corners: [[0, 0], [1, 0], [0, 1]]\nfaces: [[0, 1, 3]]");
        stage.AddFile("materials/odd", "shine: 1");
        EXPECT_THAT(stage.ErrorOf(format("children: {{A: {{{}}}}}", component)), HasSubstr(error));
    }
}

}  // namespace
}  // namespace test
