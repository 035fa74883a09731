/*
 * Copies weapon data into fields that the HUD's menu variables are bound to. Numbers and flags are
 * simply assigned, as the menus read the fields themselves, while picture names have to be pushed
 * through PublishedName::set. A soldier's weapon and a vehicle's primary weapon both end in
 * Ammo::setPrimaryAmmo, but with different meanings: the soldier's rounds are those of the active
 * magazine, the vehicle's are the sum of all magazines. Registration needs the system, and so do
 * the setters that change a picture.
 */
#include "game/menu/hud/Ammo.h"

#include <numeric>
#include <vector>

#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/game/firearms/FireArms.h"

namespace quor::gw::menu {

using vyne::BoolRefData;
using vyne::IntRefData;
using vyne::StringData;

// Text and variable are updated together, so text can be used later to tell whether a name is new.
void PublishedName::set(vyne::System& system, const std::string& name) { text = menu::set(system, data, name); }

bool Ammo::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<IntRefData>("Ammo", "PrimaryAmmo", &mPrimaryAmmo);
    publish.data<IntRefData>("Ammo", "MaxPrimaryAmmo", &mMaxPrimaryAmmo);
    publish.data<IntRefData>("Ammo", "PrimaryMag", &mPrimaryMag);
    return true;
}

void Ammo::setPrimaryAmmo(int rounds, int full, int furtherMagazines) {
    mPrimaryAmmo = rounds;
    mMaxPrimaryAmmo = full;
    mPrimaryMag = furtherMagazines;
}

// The ammunition type goes into the common "Ammo" group, while the layout and pictures get a group
// of their own.
bool SoldierAmmo::registerMenuData() {
    MenuPublisher publish(*mSystem);
    const char* group = "Ammo/SoldierAmmo";
    publish.data<IntRefData>("Ammo", "AmmoType", &mAmmoType);
    publish.data<IntRefData>(group, "SoldierAmmoPosX", &mPosX);
    publish.data<IntRefData>(group, "SoldierAmmoPosY", &mPosY);
    publish.data<IntRefData>(group, "SoldierAmmoTextPosX", &mTextPosX);
    publish.data<IntRefData>(group, "SoldierAmmoTextPosY", &mTextPosY);
    publish.data<IntRefData>(group, "SoldierAmmoBarSize", &mBarSize);
    publish.data<BoolRefData>(group, "SoldierAmmoHasMag", &mHasMag);
    // The returned handle has to be kept: a string variable is not bound to the text field, so
    // later changes reach the menu only through it.
    mBar.data = publish.data<StringData>(group, "SoldierAmmoBar", mBar.text.c_str());
    mBarFill.data = publish.data<StringData>(group, "SoldierAmmoBarFill", mBarFill.text.c_str());
    mIcon.data = publish.data<StringData>(group, "SoldierAmmoIcon", mIcon.text.c_str());
    return true;
}

void SoldierAmmo::setSoldierAmmoData(const tal2::world::FireArmsTemplate* weapon) {
    const tal2::world::FireArmsSettings& s = weapon->fireArmsSettings();
    mAmmoType = s.hudAmmoType;
    mBar.set(*mSystem, s.ammoBar);
    mBarFill.set(*mSystem, s.ammoBarFill);
    mIcon.set(*mSystem, s.ammoIcon);
    mBarSize = s.ammoBarSize;
    mPosX = s.ammoBarPosX;
    mPosY = s.ammoBarPosY;
    mTextPosX = s.ammoBarTextPosX;
    mTextPosY = s.ammoBarTextPosY;
    mHasMag = s.hasMag;
}

// The first magazine is the active one. Magazines of 12, 30 and 30 rounds with a size of 30 give
// 12 rounds of 30 and 2 further magazines. With no magazines the rounds are 0 and the further
// count is -1.
void SoldierAmmo::setPrimaryAmmo(tal2::world::FireArms* weapon) {
    const std::vector<int>& magazines = weapon->getAmmo();
    const int count = static_cast<int>(magazines.size());
    mAmmo->setPrimaryAmmo(count > 0 ? magazines.front() : 0, weapon->armsSettings().magSize, count - 1);
}

bool VehicleAmmo::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<IntRefData>("Ammo", "NumberOfWeaponIcons", &mNumberOfWeaponIcons);
    publish.data<IntRefData>("Ammo", "PrimaryAmmoText", &mPrimaryAmmoText);
    publish.data<IntRefData>("Ammo", "PrimaryAmmoBar", &mPrimaryAmmoBar);
    publish.data<BoolRefData>("Ammo", "RedrawPrimaryAmmo", &mRedrawPrimaryAmmo);
    publish.data<IntRefData>("Ammo", "SecondaryAmmo", &mSecondaryAmmo);
    publish.data<IntRefData>("Ammo", "SecondaryAmmoText", &mSecondaryAmmoText);
    publish.data<IntRefData>("Ammo", "MaxSecondaryAmmo", &mMaxSecondaryAmmo);
    publish.data<IntRefData>("Ammo", "SecondaryAmmoBar", &mSecondaryAmmoBar);
    publish.data<BoolRefData>("Ammo", "RedrawSecondaryAmmo", &mRedrawSecondaryAmmo);
    publish.data<BoolRefData>("Ammo", "UnlimitedPrimaryAmmo", &mUnlimitedPrimaryAmmo);
    publish.data<BoolRefData>("Ammo", "UnlimitedSecondaryAmmo", &mUnlimitedSecondaryAmmo);
    mPrimaryAmmoIcon.data = publish.data<StringData>("Ammo", "PrimaryAmmoIcon", mPrimaryAmmoIcon.text.c_str());
    mSecondaryAmmoIcon.data = publish.data<StringData>("Ammo", "SecondaryAmmoIcon", mSecondaryAmmoIcon.text.c_str());
    return true;
}

// Works out three figures: the active magazine, the full load and the sum of all magazines.
// Magazines of 20, 50 and 50 rounds, with 3 magazines of 50 in the settings, give 20, 150 and 120.
// As the primary weapon this shows 20 as text and passes 120, 150 and 2 further magazines to the
// shared Ammo.
void VehicleAmmo::setAmmo(tal2::world::FireArms* weapon, bool primary) {
    const std::vector<int>& magazines = weapon->getAmmo();
    const tal2::world::FireArmsSettings& s = weapon->armsSettings();
    // These stay zero for a weapon without magazines, so front() is never called on an empty list.
    // Such a weapon can still count as unlimited through its number of magazines.
    int active = 0, full = 0, total = 0;
    if (!magazines.empty()) {
        active = magazines.front();
        full = s.numOfMag * s.magSize;
        total = std::accumulate(magazines.begin(), magazines.end(), 0);
    }
    // Endless magazines are unlimited whatever their size: their product with the size is no count to show.
    const bool unlimited = active == -1 || full == -1 || s.numOfMag == -1;
    if (primary) {
        setPrimaryAmmo(active, unlimited);
        mAmmo->setPrimaryAmmo(total, full, static_cast<int>(magazines.size()) - 1);
    } else {
        setSecondaryAmmo(total, full, active, unlimited);
    }
}

// Only the active rounds and the endless flag are kept here; the total and the full load of the
// primary weapon live in the shared Ammo, so setAmmo has to write both.
void VehicleAmmo::setPrimaryAmmo(int activeRounds, bool unlimited) {
    mPrimaryAmmoText = activeRounds;
    mUnlimitedPrimaryAmmo = unlimited;
}

// The secondary weapon has no shared counterpart, so all four of its values are stored in this
// class.
void VehicleAmmo::setSecondaryAmmo(int rounds, int full, int activeRounds, bool unlimited) {
    mSecondaryAmmo = rounds;
    mMaxSecondaryAmmo = full;
    mSecondaryAmmoText = activeRounds;
    mUnlimitedSecondaryAmmo = unlimited;
}

// The comparison is with the name last set, so callers may repeat the same name without forcing a
// redraw. An empty name before any other changes nothing either, as the text starts empty.
void VehicleAmmo::setPrimaryAmmoIcon(const std::string& name) {
    if (name == mPrimaryAmmoIcon.text)
        return;
    mPrimaryAmmoIcon.set(*mSystem, name);
    // Raised after the new name is in place, so a redraw set off by the flag finds the new
    // picture.
    mRedrawPrimaryAmmo = true;
}

void VehicleAmmo::setSecondaryAmmoIcon(const std::string& name) {
    if (name == mSecondaryAmmoIcon.text)
        return;
    mSecondaryAmmoIcon.set(*mSystem, name);
    mRedrawSecondaryAmmo = true;
}

}  // namespace quor::gw::menu
