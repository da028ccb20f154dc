#include <cmath>
#include <sstream>

#include "drive/layout.h"
#include "drive/script.h"
#include "drive/session.h"
#include "platform/gl/gl_renderer.h"
#include "support/folders.h"
#include "support/stage.h"

namespace test {
namespace {

// How bright a pixel looks, from 0 for black to 1 for white.
float Luminance(Pixel pixel) {
    const auto linear = [](std::uint8_t channel) {
        const float c = float(channel) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
}

// How far the ink that a widget adds stands out from what lies under it: the ratio of the two luminances,
// lighter over darker, each lifted by a little stray light, over the pixels that the widget changes.
float ContrastOfInk(drive::Session& session, Object& widget) {
    const Rect area = drive::ScreenArea(*widget.Get<Widget>());
    const auto shoot = [&] {
        session.Renderer().Render();
        return session.Renderer().ReadPixels();
    };
    const Bitmap with = shoot();
    widget.SetActive(false);
    const Bitmap without = shoot();
    widget.SetActive(true);

    const Vec2 scale = Vec2(float(with.width), float(with.height)) / Screen::Size();
    float sum = 0;
    int inked = 0;
    for (int y = int(area.min.y * scale.y); y < int(area.max.y * scale.y); ++y) {
        for (int x = int(area.min.x * scale.x); x < int(area.max.x * scale.x); ++x) {
            const int row = with.height - 1 - y;
            const float ink = Luminance(with.At(x, row)) + 0.05f,
                        under = Luminance(without.At(x, row)) + 0.05f;
            if (std::abs(ink - under) < 0.02f) continue;
            sum += std::max(ink, under) / std::min(ink, under);
            ++inked;
        }
    }
    EXPECT_GT(inked, 0);
    return inked ? sum / float(inked) : 0;
}

// The first levels name the in-centre button under it. The avatar's light passes right behind that word on a
// phone, where the field runs down under the button, and burns to white in the word's own hue.
TEST(Legibility, TheInCentreButtonsWordReadsWhileTheAvatarsLightPassesBehindIt) {
    for (const Resolution size : {Resolution{1125, 2436}, Resolution{1080, 1920}}) {
        SCOPED_TRACE(format("{}x{}", size.width, size.height));
        drive::Options options;
        options.dataFolders = DataFolders();
        options.scene = "14";
        options.size = size;
        drive::Session session(options);
        session.Start();
        std::istringstream launch("wait 2.5\ndown 0.5 0.16\nmove 0.49 0.1 0.2\nup\n");
        std::ostringstream out;
        drive::RunScript(session, launch, "launch", out);

        Object& word = drive::RequireObject("Thumb/InCenter/AttackText/Label");
        const Object& avatar = drive::RequireObject("Vureru");
        ASSERT_TRUE(session.WaitUntil(
            [&] {
                const Vec3 seen = Camera::Main()->WorldToScreen(avatar.DrawnPosition());
                return drive::ScreenArea(*word.Get<Widget>()).Contains(Vec2(seen));
            },
            2));
        EXPECT_GE(ContrastOfInk(session, word), 3);
    }
}

}  // namespace
}  // namespace test
