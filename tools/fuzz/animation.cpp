// Runs the input as a state machine, on an object that has what the shared machines animate.
#include "engine/data/files.h"
#include "fuzz/fuzz.h"

using namespace fuzz;

constexpr std::string_view kScene = R"(
children:
  Canvas:
    Canvas:
    children:
      Animated:
        Image:
        Tint:
        Animator: fuzzed
        children: {Glow: {Image: }, Icon: {Sprite: }}
)";

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    return Try(bytes, size, [](Engine& engine, std::string_view text) {
        Shared<DataFiles>().AddDocument("animations/fuzzed", text);
        PlayScene(engine, kScene, 20);
    });
}
