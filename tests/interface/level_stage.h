#pragma once

// The real level prefab with a bare core, for tests of the interface on top of it.

#include "avatar/vureru.h"
#include "core/game_manager.h"
#include "core/progress/load_save.h"
#include "core/progress/upgrade_manager.h"
#include "hand/sight.h"
#include "interface/interface_canvas.h"
#include "support/stage.h"

namespace test {

using namespace game;
using State = GameManager::GameStates;
using Upgrades = UpgradeManager::Upgrades;

inline const std::string kOracleLevel = "12_OracleV.0.2.";

class LevelStage : public Stage {
public:
    LevelStage() { Grant(Upgrades::NormalMod); }

    static void Grant(Upgrades upgrade) { UpgradeManager::SetUpgradesVector(upgrade, true); }
    static GameManager& Hub() { return *GameManager::Instance; }
    static Vureru& Avatar() { return *Hub().OriginalGlitch()->Get<Vureru>(); }
    InterfaceCanvas& Hud() const { return Get<InterfaceCanvas>("Interface"); }

    void OpenLevel(const std::string& name = kOracleLevel, const std::string& more = "") {
        Open("base: level/base\n" + more, name);
        Wait(0.5f);
    }

    // All these paths start under /Interface.
    bool Shown(std::string_view path) const { return (*this)[format("Interface/{}", path)].IsActive(); }
    template <class T>
    T& Part(std::string_view path) const {
        return Get<T>(format("Interface/{}", path));
    }
    std::string TextOf(std::string_view path) const { return Part<Text>(path).text; }
    Vec2 CentreOf(std::string_view path) const { return Part<Widget>(path).ScreenCentre(); }
    // Also waits for it to come in.
    void Await(std::string_view path) {
        if (!WaitUntil([&] { return Shown(path); }, 40))
            throw std::runtime_error(format("no sign of {}", path));
        Wait(0.4f);
    }

    // Sideways, so that the avatar stays clear of the core.
    void Launch() {
        hand.Swipe(At(0.5f, 0.15f), At(0.6f, 0.15f));
        Wait(0.1f);
        if (Hub().GameState != State::Run) throw std::runtime_error("the avatar did not launch");
    }

    void Die() {
        Avatar().BonusGlitch = Vureru::BonusesGlitch::Death;
        Await("DeathPanel");
        if (!WaitUntil([&] { return !Shown("DeathPanel"); }))
            throw std::runtime_error("the death panel stays");
        Wait(0.5f);
    }

    void OpenMenu() {
        Tap("OpenAbilities");
        Wait(0.3f);
    }

    // By a shot at the core, with this much experience collected on the way.
    void Win(float experience) {
        Launch();
        Tap("InCenterButton");
        if (!WaitUntil([] { return Hub().GameState == State::Win; })) throw std::runtime_error("no win");
        LoadSave::SaveFloat("RecEXP", experience);
    }
};

}  // namespace test
