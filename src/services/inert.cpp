// Components that scenes may name but that do nothing.

#include "core/game.h"

namespace game {
namespace {

class StreamButtons final : public Component {
public:
    static void Describe(Schema<StreamButtons>& s) {
        s.Hook("StartStopStream", [] {});
    }
};

class TestVideo final : public Component {};
class TestCompression final : public Component {};
class sv final : public Component {};
class TEst final : public Component {};
class SVGDebugMesh final : public Component {};

const Registered<StreamButtons, TestVideo, TestCompression, sv, TEst, SVGDebugMesh> types;

}  // namespace
}  // namespace game
