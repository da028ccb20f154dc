// Tells the player on the screen that is up that progress is not being saved, or that a damaged store was
// set aside, since the game goes on either way with no other sign of it.

#include "core/game.h"
#include "core/game_manager.h"

namespace game {
namespace {

// Shows its notice while progress is not being kept. The lasting one stays for the whole run and speaks as
// each spell of failing writes begins. At the start it speaks in the first scene that holds one of its own
// and stays up a moment, which a gate or a studio's logo that passes by itself does not; in a level it waits
// for the first launch, which takes the level's card and the pad away, and it speaks again at the run's
// first level. Each scene's lasting one takes over from the one before, since it is placed
// for its scene. Another belongs to a screen where what is lost is felt, such as a won level's result, and
// speaks as that screen shows.
class UnsavedProgressNotice final : public Component {
public:
    Ref<Object> notice;
    // Said instead where the store may only be read, which the player can mend.
    Ref<Object> readOnlyNotice;
    // Said once, at the start, of a store that was damaged; its words name the file it was kept as.
    Ref<Object> setAsideNotice;
    Ref<Text> setAsideWords;
    bool lasting = true;

    static void Describe(Schema<UnsavedProgressNotice>& s) {
        s.Field("notice", &UnsavedProgressNotice::notice).Required();
        s.Field("readOnlyNotice", &UnsavedProgressNotice::readOnlyNotice).Required();
        s.Field("setAsideNotice", &UnsavedProgressNotice::setAsideNotice).Required();
        s.Field("setAsideWords", &UnsavedProgressNotice::setAsideWords).Required();
        s.Field("lasting", &UnsavedProgressNotice::lasting);
    }

private:
    // Real seconds that a scene stays up before the start's word is spent on it.
    static constexpr float kSettle = 1;
    static constexpr std::string_view kFileMark = "{file}";

    struct Told {
        bool atTheStart = false;
        bool inALevel = false;
    };

    static inline Ref<UnsavedProgressNotice> instance;

    void OnCreate() override {
        if (!lasting) return;
        const bool showing = instance && instance->Showing();
        if (instance) instance->Self().Destroy();
        instance = this;
        Self().Persist();
        ListenUntilDestroyed(Preferences::Get().StoppedKeeping, &UnsavedProgressNotice::ShowLoss);
        if (showing) ShowIfLosing();
    }

    void OnEnable() override {
        if (!lasting) ShowIfLosing();
    }

    void OnFirstFrame() override {
        if (instance != this) return;
        if (InALevel()) return AwaitTheLaunch();
        if (!Shared<Told>().atTheStart) Restart(IESpeak, SpeakOnceSettled());
    }

    // A scene without a notice of its own keeps the last one, which waits for a scene that has.
    void OnSceneLoaded() override {
        if (instance != this) return;
        Stop(IESpeak);
        StopListening(GameManager::RunEvent);
        if (InALevel()) AwaitTheLaunch();
    }

    void OnLateFrame() override {
        if (setAsideNotice->IsActive()) NameTheFile();
    }

    static bool InALevel() { return GameManager::Instance; }

    Routine SpeakOnceSettled() {
        co_await RealSeconds(kSettle);
        SpeakAtTheStart();
    }

    void AwaitTheLaunch() {
        if (!Shared<Told>().inALevel) Listen(GameManager::RunEvent, &UnsavedProgressNotice::SpeakInALevel);
    }

    void SpeakInALevel() {
        StopListening(GameManager::RunEvent);
        if (std::exchange(Shared<Told>().inALevel, true)) return;
        if (!Shared<Told>().atTheStart) return SpeakAtTheStart();
        ShowIfLosing();
    }

    void SpeakAtTheStart() {
        if (std::exchange(Shared<Told>().atTheStart, true)) return;
        if (Preferences::KeptAside().empty()) return ShowIfLosing();
        setAsideNotice->SetActive(true);
        NameTheFile();
    }

    // The words come in the player's language, again at each change of it, with a mark for the name.
    void NameTheFile() {
        std::string& words = setAsideWords->text;
        if (const size_t at = words.find(kFileMark); at != std::string::npos)
            words.replace(at, kFileMark.size(), Preferences::KeptAside());
    }

    bool Showing() const {
        return notice->IsActive() || readOnlyNotice->IsActive() || setAsideNotice->IsActive();
    }

    void ShowIfLosing() {
        if (!Preferences::Keeping()) ShowLoss();
    }

    void ShowLoss() {
        notice->SetActive(!Preferences::ReadOnly());
        readOnlyNotice->SetActive(Preferences::ReadOnly());
    }

    RoutineHandle IESpeak;
};

const Registered<UnsavedProgressNotice> types;

}  // namespace
}  // namespace game
