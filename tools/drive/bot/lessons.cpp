#include "core/game_manager.h"
#include "drive/bot/bot.h"

namespace drive {
namespace {

// The opening's wire and the practice flight, which have controls of their own and no level behind them.
class LessonTactic final : public Tactic {
public:
    using Tactic::Tactic;

    bool Act() override {
        if (game::GameManager::Instance) return false;
        if (Object::FindByName("Plug")) return Drag(At(0.1f, 0.5f), At(0.9f, 0.5f));
        if (!Object::FindByName("Lesson")) return false;
        if (const Object* pad = Reachable("Pad/Canvas/Zone"))
            return Drag(*ScreenCentre(*pad), At(0.55f, 0.3f));
        for (const char* name : {"Abilities/Electric", "OpenAbilities", "Attack"}) {
            if (const Object* button = Reachable(name)) {
                hand_.Tap(*ScreenCentre(*button));
                break;
            }
        }
        // Turning all the while, so that no strike meets the same side twice.
        return Drag(At(0.4f, 0.3f), At(0.6f, 0.3f));
    }

private:
    static constexpr float kMoment = 0.4f;

    static const Object* Reachable(std::string_view path) {
        const Object* object = FindObject(path);
        return object && ObstacleTo(*object).empty() ? object : nullptr;
    }

    bool Drag(Vec2 from, Vec2 to) {
        hand_.Swipe(from, to, kMoment);
        return true;
    }
};

}  // namespace

std::unique_ptr<Tactic> MakeLessonTactic(Session& session) { return std::make_unique<LessonTactic>(session); }

}  // namespace drive
