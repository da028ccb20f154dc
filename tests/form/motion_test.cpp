/*
 * Asks the compiler which argument lists the gliding helpers accept; no glide is ever run. Each
 * helper is wrapped in a generic lambda whose trailing return type repeats the call, so arguments
 * that do not fit rule the lambda out quietly instead of breaking the build. kTakes turns that
 * answer into a bool, and the expectations read it.
 */
#include "form/motion.h"

#include "support/stage.h"

namespace test {
namespace {

using namespace game;

// Whether a helper takes its subject and target, then these.
template <class Helper, class Target, class... Args>
constexpr bool kTakes = std::is_invocable_v<Helper, Ref<Object>, Target, Args...>;

// A rate and a tolerance given in the wrong order must not compile as some other glide.
template <class Helper, class Target>
void ExpectATolerancesOnlyByName() {
    EXPECT_FALSE((kTakes<Helper, Target, float, float>));
    // Ints are tried as well because they convert to float implicitly, so a pair such as 5 and
    // 0.1f could otherwise slip into an overload meant for floats.
    EXPECT_FALSE((kTakes<Helper, Target, int, float>));
    EXPECT_FALSE((kTakes<Helper, Target, float, int>));
    // Without this line the three refusals above would also hold for a helper that could not be
    // called at all.
    EXPECT_TRUE((kTakes<Helper, Target, float, Ends>));
}

TEST(FormMotion, TakesATolerancesOnlyByName) {
    // Drift also needs a getter and a setter; naming them here leaves the object, target, rate
    // shape that kTakes probes.
    const auto drift = [](auto object, Quat target,
                          auto... args) -> decltype(Drift(object, &Object::Rotation, &Object::SetRotation,
                                                          target, args...)) {
        return Drift(object, &Object::Rotation, &Object::SetRotation, target, args...);
    };
    const auto driftTo = [](auto... args) -> decltype(DriftTo(args...)) { return DriftTo(args...); };
    const auto driftToLocal = [](auto... args) -> decltype(DriftToLocal(args...)) {
        return DriftToLocal(args...);
    };
    const auto driftToScale = [](auto... args) -> decltype(DriftToScale(args...)) {
        return DriftToScale(args...);
    };
    const auto settleAt = [](auto... args) -> decltype(SettleAt(args...)) { return SettleAt(args...); };
    const auto settleScale = [](auto... args) -> decltype(SettleScale(args...)) {
        return SettleScale(args...);
    };
    const auto settleRotation = [](auto... args) -> decltype(SettleRotation(args...)) {
        return SettleRotation(args...);
    };
    ExpectATolerancesOnlyByName<decltype(drift), Quat>();
    ExpectATolerancesOnlyByName<decltype(driftTo), Vec3>();
    ExpectATolerancesOnlyByName<decltype(driftToLocal), Vec3>();
    ExpectATolerancesOnlyByName<decltype(driftToScale), Vec3>();
    ExpectATolerancesOnlyByName<decltype(settleAt), Vec3>();
    ExpectATolerancesOnlyByName<decltype(settleScale), Vec3>();
    ExpectATolerancesOnlyByName<decltype(settleRotation), Quat>();
    // Settling with no tolerance named lands exactly on the target.
    EXPECT_TRUE((kTakes<decltype(settleAt), Vec3, float>));
    EXPECT_TRUE((kTakes<decltype(settleScale), Vec3, float>));
}

}  // namespace
}  // namespace test
