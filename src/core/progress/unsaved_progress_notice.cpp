// Tells the player on whatever screen is up that progress is not being saved, since a store that
// cannot write keeps the game going with no other sign of it.

#include "core/game.h"

namespace game {
namespace {

// Shows its notice at the start if the store cannot write, and again as each later spell of failing
// writes begins. The first one lasts for the whole run; those of scenes loaded later remove themselves.
class UnsavedProgressNotice final : public Component {
public:
    Ref<Object> notice;

    static void Describe(Schema<UnsavedProgressNotice>& s) {
        s.Field("notice", &UnsavedProgressNotice::notice).Required();
        s.Shorthand("notice");
    }

private:
    static inline Ref<UnsavedProgressNotice> instance;

    void OnCreate() override {
        if (instance) return Self().Destroy();
        instance = this;
        Self().Persist();
        ListenUntilDestroyed(Preferences::Get().StoppedKeeping, [this] { notice->SetActive(true); });
    }

    void OnFirstFrame() override {
        if (instance == this && !Preferences::Keeping()) notice->SetActive(true);
    }
};

const Registered<UnsavedProgressNotice> types;

}  // namespace
}  // namespace game
