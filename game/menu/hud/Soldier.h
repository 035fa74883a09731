#pragma once
// The HUD element of the player on foot: the icon of his pose, the health bar with its pictures and hit points,
// and, through the ammunition, crosshair and recover displays it shares with the vehicle's, what the item in
// his hands holds. The per-frame HUD update shows it, gives it pose, pictures and hit points, and updates it
// with the player's soldier.
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/HudReach.h"

#include <string>

namespace quor::tal2::world {
class GWSoldier;
class IObject;
}

namespace quor::gw::menu {

class CrossHair;
class OverHeatRecover;

class Soldier : public HudVariables {
public:
    // What it reaches of the front end (the root's HUD item ids), and its ammunition, crosshair and recover displays.
    Soldier(const HudReach& reach, SoldierAmmo* soldierAmmo, CrossHair* crossHair, OverHeatRecover* overHeatRecover);

    bool registerMenuData() override;
    void show() override { mShowSoldierIcon = true; }
    void hide() override { mShowSoldierIcon = false; }
    // The player's soldier (an IObject); null, another object or an empty hand change nothing.
    void update(tal2::world::IObject* controlled) override;

    // Pose 0 standing, 1 crouching, 2 prone; the standing icon is remembered for setSoldierStanding.
    void setSoldierData(int pose, const std::string& icon);
    void setSoldierStanding() { setSoldierData(0, mStandingIcon); }
    void setHealthBarData(const std::string& bar, const std::string& fullBar);
    // What the per-frame HUD update and its tests read back.
    const std::string& getIcon() const { return mIcon.text; }
    const std::string& getHealthBarIcon() const { return mHealthBarIcon.text; }
    int getPose() const { return mPose; }
    bool isShown() const { return mShowSoldierIcon; }
    float getHitPoints() const { return mHitPoints; }
    float getMaxHitPoints() const { return mMaxHitPoints; }
    void setSoldierHitPoints(float hitPoints, float maxHitPoints) {
        mHitPoints = hitPoints;
        mMaxHitPoints = maxHitPoints;
    }

private:
    void showItem(tal2::world::GWSoldier& soldier, tal2::world::IObject* item);
    void showKitPartHeat(tal2::world::GWSoldier& soldier);

    const HudReach& mReach;
    SoldierAmmo* mSoldierAmmo;
    CrossHair* mCrossHair;
    OverHeatRecover* mOverHeatRecover;
    int mPose = 0;
    bool mShowSoldierIcon = false;
    float mHitPoints = 1.0f;
    float mMaxHitPoints = 1.0f;
    PublishedName mIcon, mHealthBarIcon, mHealthBarFullIcon;
    std::string mStandingIcon;
};

}  // namespace quor::gw::menu
