// Builds the input as a prefab, as a check of the data would, and then plays it as part of a scene.
#include "engine/data/files.h"
#include "fuzz/fuzz.h"

using namespace fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    return Try(bytes, size, [](Engine& engine, std::string_view text) {
        Shared<DataFiles>().AddDocument("prefabs/fuzzed", text);
        CheckPrefab("fuzzed");
        PlayScene(engine, "children: {Camera: {tag: MainCamera, Camera: }, Fuzzed: fuzzed}", 3);
    });
}
