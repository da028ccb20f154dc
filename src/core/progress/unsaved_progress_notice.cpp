// Tells the player on whatever screen is up that progress is not being saved, since a store that
// cannot write keeps the game going with no other sign of it.

#include "core/game.h"
#include "core/game_manager.h"

namespace game {
namespace {

// Shows its notice while progress is not being kept. The lasting one, the gate's, stays for the whole run
// and speaks at the start, as each later spell of failing writes begins, and as the run's first level
// starts; lasting ones of scenes loaded later remove themselves. Another belongs to a screen where what is
// lost is felt, such as a won level's result, and speaks as that screen shows.
class UnsavedProgressNotice final : public Component {
public:
    Ref<Object> notice;
    // Said instead where the store may only be read, which the player can mend.
    Ref<Object> readOnlyNotice;
    bool lasting = true;

    static void Describe(Schema<UnsavedProgressNotice>& s) {
        s.Field("notice", &UnsavedProgressNotice::notice).Required();
        s.Field("readOnlyNotice", &UnsavedProgressNotice::readOnlyNotice).Required();
        s.Field("lasting", &UnsavedProgressNotice::lasting);
    }

private:
    static inline Ref<UnsavedProgressNotice> instance;

    void OnCreate() override {
        if (!lasting) return;
        if (instance) return Self().Destroy();
        instance = this;
        Self().Persist();
        ListenUntilDestroyed(Preferences::Get().StoppedKeeping, &UnsavedProgressNotice::Show);
    }

    void OnEnable() override {
        if (!lasting) ShowIfLosing();
    }

    void OnFirstFrame() override {
        if (instance != this) return;
        ShowIfLosing();
        toldInALevel = InALevel();
    }

    void OnSceneLoaded() override {
        if (InALevel() && !std::exchange(toldInALevel, true)) ShowIfLosing();
    }

    static bool InALevel() { return GameManager::Instance; }

    void ShowIfLosing() {
        if (!Preferences::Keeping()) Show();
    }

    void Show() {
        notice->SetActive(!Preferences::ReadOnly());
        readOnlyNotice->SetActive(Preferences::ReadOnly());
    }

    bool toldInALevel = false;
};

const Registered<UnsavedProgressNotice> types;

}  // namespace
}  // namespace game
