#include "support/scene_requests.h"

namespace test {
namespace {

// Components that scenes may name and that do nothing: each loads, takes its hooks and runs, and leaves the
// store, the clock, the scene and the outside world alone.
TEST(InertComponents, LoadRunAndChangeNothing) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"StreamButtons", {"StartStopStream"}},
        {"TestVideo", {}},
        {"TestCompression", {}},
        {"sv", {}},
        {"TEst", {}},
        {"SVGDebugMesh", {}},
        {"DebugString", {}},
        {"StaticWinrateCounterComponent", {}},
        {"FormInterface3D", {}},
        {"RequestPermission", {}},
        {"EmableCursorAndDisableAppleTvInterfaceEventForPC", {}},
        {"TapPrevLVL", {"StartLoadPrevScene", "StartLoadNextScene", "Stop"}},
        {"ResurrectForWatchingVideos", {"ShowRewardedAd"}},
        {"DayliBonusForWatchingVideos", {"ShowRewardedAd"}},
        // Its instance is for code that asks for the device's texts; none does now.
        {"LocalizationManager", {}},
        // Its event has no listener.
        {"PublicFlashIndestructibleSymbolEvent", {"FlashIndestructibleSymbol"}},
    };
    for (const auto& [type, hooks] : cases) {
        SCOPED_TRACE(type);
        Stage stage(format("children: {{It: {{{}: }}}}", type));
        stage.Frames();
        for (const std::string_view hook : hooks) stage.Call(format("It/{}.{}", type, hook));
        EXPECT_EQ(NextSceneAskedFor(stage, 1), "");
        EXPECT_TRUE(stage["It"].IsActive());
        EXPECT_TRUE(Preferences::All().empty());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Sharing::Get().recordedUrls.empty());
    }
}

}  // namespace
}  // namespace test
