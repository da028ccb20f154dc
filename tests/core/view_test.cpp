/*
 * Checks that two prefabs, each opened alone in a scene without a camera, are refused with a
 * DataError that says one is needed.
 */
#include "support/stage.h"

namespace test {
namespace {

TEST(View, WhatNeedsACameraRefusesASceneWithoutOne) {
    for (const char* prefab : {"edges/one_gap", "avatar/parts/pseudo_avatar"}) {
        Stage stage;
        const auto play = [&] {
            stage.Open(format("children: {{Thing: {}}}", prefab));
            stage.Frames(3);
        };
        EXPECT_THAT(play, testing::ThrowsMessage<DataError>(testing::HasSubstr("needs a camera"))) << prefab;
    }
}

}  // namespace
}  // namespace test
