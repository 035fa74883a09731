#pragma once
// The HUD's weapon selector: a row of up to ten icons of the soldier's items, one of them highlighted while the
// player cycles through them with the next and previous item keys or picks one directly. The open selector's
// elapsed time and time-out are menu data: the menu files count the one and close the selector at the other.
// The root menu puts it in the slot of the game's weapon element (hudWeaponElement).
#include "game/api/IHudWeaponElement.h"
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/HudReach.h"

#include <array>
#include <string>
#include <vector>

namespace quor::gw::menu {

class CrossHair;

class Weapon : public HudVariables, public IHudWeaponElement {
public:
    static constexpr int kMaxItems = 10;

    // What it reaches of the front end, the vehicle's ammunition display, drawn again when an item is picked, and
    // the crosshair, whose scope a picked item leaves.
    Weapon(const HudReach& reach, VehicleAmmo& vehicleAmmo, CrossHair& crossHair)
        : mReach(reach), mVehicleAmmo(vehicleAmmo), mCrossHair(crossHair) {}
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    bool registerMenuData() override;
    void show() override { mShown = true; }
    void hide() override { mShown = false; }

    // Only on foot, with the selector shown; every press restarts the time-out.
    void nextItem() override;
    void previousItem() override;
    int getSelectedItem() override { return mHighlighted; }
    // The soldier switched to the item: the selector opens on it, or closes when it was open.
    void selectItem(int item) override;
    void stopSelectingItem() override;
    bool isSelectingItem() override { return mSelecting; }
    // Set while selectItem opened the selector: the fire button then confirms nothing.
    bool isSelectionConfirmed() override { return mPickedByKey; }
    // At most the first ten names.
    void updateWeaponIcons(const std::vector<std::string>& icons);

    bool isShown() const { return mShown; }
    int getActiveItem() const { return mActive; }
    int getNumberOfItems() const { return mNumberOfItems; }
    float getTimeOut() const { return mTimeOut; }
    float getElapsedTime() const { return mElapsed; }
    const std::string& getIcon(int index) const { return mIcons[index].text; }

private:
    const HudReach& mReach;
    VehicleAmmo& mVehicleAmmo;
    CrossHair& mCrossHair;

    // False when the keys change nothing now.
    bool mayCycle();
    void beginCycling();

    int mHighlighted = 1;
    int mActive = 2;
    bool mSelecting = false;
    bool mPickedByKey = false;
    bool mShown = false;
    int mNumberOfItems = 0;
    float mElapsed = 0.0f;
    float mTimeOut = 0.0f;
    std::array<PublishedName, kMaxItems> mIcons;
};

}  // namespace quor::gw::menu
