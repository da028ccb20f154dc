// Components that bring objects into the scene and take them out again.

#include "core/game_manager.h"

namespace game {
namespace {

class SelfDisable final : public Component {
public:
    static void Describe(Schema<SelfDisable>& s) { s.Hook("Disable", &SelfDisable::Disable); }

    void Disable() { Self().SetActive(false); }
};

// Each time it is shown, its object stays for `Delay` seconds.
class SelfDisableAfterTime final : public Component {
public:
    float Delay = 0;

    static void Describe(Schema<SelfDisableAfterTime>& s) {
        s.Field("Delay", &SelfDisableAfterTime::Delay);
        s.Shorthand("Delay");
    }

private:
    // Restarting gives each showing the full delay.
    void OnEnable() override { Restart(IESelfDisableDelay, HideLater()); }
    // Drops a wait that is still running, so it cannot cut the next showing short. With a Delay of
    // 2, an object shown at 0, hidden at 1 and shown at 1.5 goes at 3.5, not at 2.
    void OnDisable() override { Stop(IESelfDisableDelay); }

    Routine HideLater() {
        co_await Seconds(Delay);
        Self().SetActive(false);
    }

    RoutineHandle IESelfDisableDelay;
};

class SelfDestroy final : public Component {
public:
    float time = 1;

    static void Describe(Schema<SelfDestroy>& s) {
        s.Field("time", &SelfDestroy::time);
        s.Shorthand("time");
    }

private:
    // The time counts from the first frame, and hiding and showing the object does not start it
    // afresh.
    void OnFirstFrame() override { Self().Destroy(time); }
};

class DestroyAfterWin final : public Component {
    void OnEnable() override {
        Listen(GameManager::WinEvent, [this] { Self().Destroy(); });
    }
};

// Makes hiding final: an object with this component cannot be hidden and then shown again.
class DestroyOnDisable final : public Component {
    void OnDisable() override { Self().Destroy(); }
};

class PublicDestroyObject final : public Component {
public:
    Ref<Object> gameObject;

    static void Describe(Schema<PublicDestroyObject>& s) {
        s.Field("gameObject", &PublicDestroyObject::gameObject).Required();
        s.Shorthand("gameObject");
        s.Hook("destroyObject", &PublicDestroyObject::destroyObject);
    }

    void destroyObject() {
        if (gameObject) gameObject->Destroy();
    }
};

// Makes one more copy of a template at each call, standing where the anchor does.
class PublicInstanciateModule final : public Component {
public:
    Ref<Object> InstanciateModule;
    Ref<Object> Ancore;
    Ref<Object> Parent;

    static void Describe(Schema<PublicInstanciateModule>& s) {
        s.Field("InstanciateModule", &PublicInstanciateModule::InstanciateModule).Required();
        s.Field("Ancore", &PublicInstanciateModule::Ancore).Required();
        // Optional, unlike the other two: InstanciatenceModule does not check it and hands it to
        // Copy as it is.
        s.Field("Parent", &PublicInstanciateModule::Parent);
        s.Hook("InstanciatenceModule", &PublicInstanciateModule::InstanciatenceModule);
    }

    // Without a template or an anchor nothing is made. No record of the copies is kept here, so
    // removing them is left to others.
    void InstanciatenceModule() {
        if (!InstanciateModule || !Ancore) return;
        Object& copy = InstanciateModule->Copy(Ancore->Position(), Ancore->Rotation(), Parent);
        // Replaces whatever local scale the copy came with, so its size follows from its parent
        // and not from the template's own scale.
        copy.SetLocalScale(kOne);
    }
};

const Registered<SelfDisable, SelfDisableAfterTime, SelfDestroy, DestroyAfterWin, DestroyOnDisable,
                 PublicDestroyObject, PublicInstanciateModule>
    types;

}  // namespace
}  // namespace game
