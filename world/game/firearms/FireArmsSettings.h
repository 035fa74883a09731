#pragma once
// The settings of a firearm template, each with its default: what it fires and from where, its magazines,
// rate of fire, heat, deviation, recoil, zoom and HUD. fireArmsSettingRows() gives their saved lines and
// console rows (world/template/SettingRows.h).
#include "core/Random.h"
#include "core/Vector.h"
#include "io/api/Input.h"
#include "world/game/GameObjectTypes.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

template <class S>
class SettingRows;

struct FireArmsSettings {
    float fireDelay = 0.0f;
    // After a shot the weapon's first child is hidden this long.
    float hideDuringFireTime = 0.0f;
    float recoilSpeed = 0.0f;
    float recoilSize = 1.0f;
    bool changeWeaponWhenNoAmmo = false;
    bool destroyVehicleWhenNoAmmo = false;
    std::string projectileTemplate;
    std::string projectile2Template;
    std::string tracerTemplate;
    std::string visibleDummyProjectileTemplate;
    std::string visibleBarrelTemplate;
    Vec3 projectilePosition{0.0f, 0.0f, 0.0f};
    // The extra barrels: their positions, and their yaw, pitch and roll.
    std::vector<Vec3> firingPositions;
    std::vector<Vec3> firingRotations;
    int magSize = 30;
    bool startUnloaded = false;
    // The magazine kind: 0 rounds, 1 regenerating charge, 2 scout camera.
    int type = 0;
    // -1: endless magazines.
    int numOfMag = 3;
    int ammoType = 0;
    float reloadTime = 1.0f;
    float roundOfFire = 10.0f;
    float delayToUse = 0.0f;
    RandomDistribution tracerDistribution{CRD_NONE, 1.0f, 0.0f, false, {}};
    // A state of the level's state machine; -1: none.
    int fireCameraShakeState = -1;
    bool fireOnce = false;
    bool altFireOnce = false;
    bool autoReload = false;
    bool selfDestroy = false;
    bool fireInCameraDof = false;
    bool autoFire = false;
    // Non-zero leaves the zoom on release.
    float unZoomBetweenFireTime = 0.0f;
    bool useScope = false;
    float zoomFov = -1.0f;
    float soldierZoomFov = -1.0f;
    Vec3 soldierZoomPosition{0.0f, 0.0f, 0.0f};
    Vec3 soldierCameraPosition{0.0f, 0.0f, 0.0f};
    bool addRootSpeed = true;
    int guiIndex = 0;
    AmmoType hudAmmoType = ATNone;
    std::string ammoIcon;
    std::string ammoBar;
    std::string ammoBarFill;
    int ammoBarSize = 0;
    int ammoBarPosX = 5;
    int ammoBarPosY = -11;
    int ammoBarTextPosX = 6;
    int ammoBarTextPosY = 4;
    bool hasMag = true;
    CrossHairType crossHairType = CHTNone;
    std::string crossHairIcon = "hk.tga";
    std::string scopeIcon = "sniper.tga";
    std::string sightIcon = "scout_ring_128x128.tga";
    bool sniperSight = false;
    io::PlayerInputMap inputFire = io::PIFire;
    io::PlayerInputMap inputReload = io::PIReload;
    Vec3 rotationalSpeed{0.0f, 0.0f, 0.0f};
    float velocity = 200.0f;
    float fireingForce = 0.0f;
    float fireDevAdd = 0.0f;
    float fireDevDecrease = 0.0f;
    float fireDevMax = 0.0f;
    float minDev = 0.0f;
    float heatAddWhenFire = 0.0f;
    // Scripts give the cooling per second; the weapon cools per tick.
    float coolDownPerTick = 0.0f;
    RandomDistribution recoilForceUp{CRD_NONE, 1.0f, 0.0f, false, {}};
    RandomDistribution recoilForceLeftRight{CRD_NONE, 0.0f, 0.0f, false, {}};
    bool hasRecoilForce = false;
    bool goBackOnRecoil = true;
    bool velocityDependentOnHeat = false;
    float timeDelayOnOverHeat = 0.0f;
    bool asynchronyFire = false;
    // -1: the whole shot interval.
    float timeToNotAllowChange = -1.0f;
    int weaponLink = -1;
    int selectInhibitLink = -1;
    bool blastAmmoCount = false;
    bool allowReloadOnEmptyClipOnly = false;
    bool disableWhenFired = false;
    // 0 disables the eject-clip action.
    float ejectClipTime = 0.0f;
};

// In the order of the saved lines.
const SettingRows<FireArmsSettings>& fireArmsSettingRows();

// The cooling a script gives per second, kept per tick, and back.
float coolingPerTick(float perSecond);
float coolingPerSecond(float perTick);

}  // namespace quor::tal2::world
