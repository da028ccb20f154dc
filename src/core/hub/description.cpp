// What scene data may set on the hub.

#include "avatar/input_manager.h"
#include "core/game_manager.h"

namespace game {
namespace {

// Nothing names this object again. It exists for the effect of its construction, so taking it out
// as unused would take the hub's registration with it.
const Registered<GameManager> types;

}  // namespace

// An entry ties a name used in data to a member. The two sides are separate: a member can be
// renamed here without touching any scene, but a changed string no longer matches data written
// with the old one.
void GameManager::Describe(Schema<GameManager>& s) {
    s.GoesFirst();
    s.Hook("StopTime_CloseBonuseMenuEvent", &GameManager::StopTime_CloseBonuseMenuEvent);

    // The state a scene starts in decides what the hub does. OnStep works on the zoom only in Run,
    // and WinHitPause leaves the time scale alone in Bonuse.
    s.Field("GameState", &GameManager::GameState);
    s.Field("inputManager", &GameManager::inputManager);
    s.Field("incrementUnlocedLevel", &GameManager::incrementUnlocedLevel);
    // The speed that play returns to. WinHitPause asks for it whenever no slow motion is wanted,
    // so with 0.8 here Pause(false) goes back to 0.8 and not to 1, unless a win hit is on.
    s.Field("GlobalTimeScale", &GameManager::GlobalTimeScale);

    s.Field("AS", &GameManager::AS);
    s.Field("ClipLounch", &GameManager::ClipLounch);
    s.Field("ClipRun", &GameManager::ClipRun);
    s.Field("ClipLose", &GameManager::ClipLose);
    s.Field("ClipWin", &GameManager::ClipWin);
    s.Field("ClipBonuse", &GameManager::ClipBonuse);
    s.Field("ClipCenterHit", &GameManager::ClipCenterHit);

    s.Field("GlitchSpeed", &GameManager::GlitchSpeed);
    s.Field("CrazyGlitchSpeed", &GameManager::CrazyGlitchSpeed);
    s.Field("GlitchControled", &GameManager::GlitchControled);
    s.Field("GlitchForceFactor", &GameManager::GlitchForceFactor);
    // A threshold for the remembered distance, which fades by 0.1 a second. With 0.5 here and a
    // memory of 0.8, the zoom routine starts after about three seconds and raises its event half a
    // second later, if zooming is permitted then. A new reading above the threshold calls it off.
    s.Field("PercentMaxGlitchPosZoomCamera", &GameManager::PercentMaxGlitchPosZoomCamera);
    s.Field("ShareScreenCost", &GameManager::ShareScreenCost);

    s.Field("WaweHitRadius", &GameManager::WaweHitRadius);
    s.Field("WaweExtensionSpeed", &GameManager::WaweExtensionSpeed);
    s.Field("WaweStrength", &GameManager::WaweStrength);
    s.Field("PlayWaweSpeed", &GameManager::PlayWaweSpeed);
    s.Field("PauseWaweSpeed", &GameManager::PauseWaweSpeed);
    s.Field("PlayReturnSpeed", &GameManager::PlayReturnSpeed);
    s.Field("PauseReturnSpeed", &GameManager::PauseReturnSpeed);
    s.Field("GrowFactor", &GameManager::GrowFactor);
    s.Field("MaxGrowFactor", &GameManager::MaxGrowFactor);
    s.Field("RegularMesh", &GameManager::RegularMesh);
    s.Field("StrengthenedMesh", &GameManager::StrengthenedMesh);

    // The name in data begins with a capital, the member does not. PrepareEffects copies this
    // original into a pool, so it must be set before that runs. Left unset, the pool is not filled
    // and InstanciateExplode finds nothing to show.
    s.Field("MeshExplode", &GameManager::meshExplode);
    s.Field("MeshEasyExplode", &GameManager::MeshEasyExplode);
    s.Field("FlareExplode", &GameManager::FlareExplode);
    // Not pooled: InstanciateEdgeExplode copies it for each burst, and shows nothing if it is
    // unset. Here too the member begins with a small letter.
    s.Field("EdgesExplode", &GameManager::edgesExplode);
    // May be left out. PrepareEffects then looks for an object named "BoxTriggerLaserField", and
    // for "LaserRay" in the case of the next one.
    s.Field("MeshTriggerLaserField", &GameManager::MeshTriggerLaserField);
    s.Field("MeshLaserRay", &GameManager::MeshLaserRay);
    // ExplodeMeshFor picks one of these three by the name of the breaking module. If the one it
    // picks is unset, the shards are not given a new mesh or colour.
    s.Field("BoxExplodeMesh", &GameManager::BoxExplodeMesh);
    s.Field("SphereExplodeMesh", &GameManager::SphereExplodeMesh);
    s.Field("PyramidExplodeMesh", &GameManager::PyramidExplodeMesh);
    // Limits how many slots InstanciateEasyExplode searches. The value from data is just a start:
    // the listeners for clones and the electric glitch write their own limits over it.
    s.Field("MaxExplodesNum", &GameManager::MaxExplodesNum);

    s.Field("NormalColor", &GameManager::NormalColor);
    s.Field("BrightNormalColor", &GameManager::BrightNormalColor);

    s.Field("LevelAccessElectric", &GameManager::LevelAccessElectric);
    s.Field("ElectricColor", &GameManager::ElectricColor);
    s.Field("BrightElectricColor", &GameManager::BrightElectricColor);
    s.Field("ElectricRadius", &GameManager::ElectricRadius);
    s.Field("ElectricUpgradedRadius", &GameManager::ElectricUpgradedRadius);
    s.Field("ElectricBonuseTime", &GameManager::ElectricBonuseTime);
    s.Field("ElectricBonuseUpgradedTime", &GameManager::ElectricBonuseUpgradedTime);
    s.Field("ElectricBonuseCooldown", &GameManager::ElectricBonuseCooldown);
    s.Field("ElectricBonuseFastCooldown", &GameManager::ElectricBonuseFastCooldown);

    s.Field("LevelAccessClon", &GameManager::LevelAccessClon);
    s.Field("CloneGlitchBonuseTime", &GameManager::CloneGlitchBonuseTime);
    s.Field("CloneGlitchBonuseCooldown", &GameManager::CloneGlitchBonuseCooldown);
    s.Field("CloneGlitchBonuseFastCooldown", &GameManager::CloneGlitchBonuseFastCooldown);

    s.Field("LevelAccessInformation", &GameManager::LevelAccessInformation);
    s.Field("InformationColor", &GameManager::InformationColor);
    s.Field("BrightInformationColor", &GameManager::BrightInformationColor);
    s.Field("InformationRadius", &GameManager::InformationRadius);
    s.Field("InformationUpgradedRadius", &GameManager::InformationUpgradedRadius);
    s.Field("InformationBonuseTime", &GameManager::InformationBonuseTime);
    s.Field("InformationDurationTime", &GameManager::InformationDurationTime);
    s.Field("InformationUpgradedDurationTime", &GameManager::InformationUpgradedDurationTime);
    s.Field("InformationBonuseCooldown", &GameManager::InformationBonuseCooldown);
    s.Field("InformationBonuseFastCooldown", &GameManager::InformationBonuseFastCooldown);

    s.Field("LevelAccessFire", &GameManager::LevelAccessFire);
    s.Field("FireColor", &GameManager::FireColor);
    s.Field("BrightFireColor", &GameManager::BrightFireColor);
    s.Field("FireBonuseTime", &GameManager::FireBonuseTime);
    s.Field("FireBonuseUpgradedTime", &GameManager::FireBonuseUpgradedTime);
    s.Field("FireBonuseCooldown", &GameManager::FireBonuseCooldown);
    s.Field("FireBonuseFastCooldown", &GameManager::FireBonuseFastCooldown);

    s.Field("LevelAccessCrazy", &GameManager::LevelAccessCrazy);
    s.Field("CrazyBonuseTime", &GameManager::CrazyBonuseTime);
    s.Field("CrazyBonuseUpgradedTime", &GameManager::CrazyBonuseUpgradedTime);
    s.Field("CrazyBonuseCooldown", &GameManager::CrazyBonuseCooldown);
    s.Field("CrazyBonuseFastCooldown", &GameManager::CrazyBonuseFastCooldown);

    s.Field("LevelAccessSuper", &GameManager::LevelAccessSuper);
    s.Field("SuperColor", &GameManager::SuperColor);
    s.Field("BrightSuperColor", &GameManager::BrightSuperColor);
    s.Field("SuperRadius", &GameManager::SuperRadius);
    s.Field("SuperUpgradedRadius", &GameManager::SuperUpgradedRadius);
    s.Field("SuperBonuseTime", &GameManager::SuperBonuseTime);
    s.Field("SuperBonuseCooldown", &GameManager::SuperBonuseCooldown);
    s.Field("SuperBonuseFastCooldown", &GameManager::SuperBonuseFastCooldown);

    // How many emitters must hold the core at once. Zero or less turns the laser win off, since
    // OnLaserHolds and OnLaserLetsGo then return at once.
    s.Field("CoreLaserModuleWin", &GameManager::CoreLaserModuleWin);
    // Seconds the full number of beams must hold. If one lets go earlier, the countdown stops, and
    // the next starts from the beginning.
    s.Field("WinLaserTime", &GameManager::WinLaserTime);
    // Compared for equality as a laser is switched on. With 2 here, the slow timer event comes
    // when the count goes from 1 to 2, but not from 2 to 3 unless just one holder is missing.
    s.Field("CoreLaserModuleActivatedForSlow", &GameManager::CoreLaserModuleActivatedForSlow);
}

}  // namespace game
