/*
 * Holds the selector's state in plain members whose addresses are registered with the menu, so a
 * change here needs no further call; only the icon names are handed over one by one. The next and
 * previous keys go through mayCycle and beginCycling before they move the highlight, while
 * selectItem opens or closes the selector and tells the host. Nothing here advances mElapsed: the
 * methods only set it back to zero.
 */
#include "game/menu/hud/Weapon.h"

#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/LocalPlayer.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

#include <string>

namespace quor::gw::menu {

namespace {

constexpr const char* kWeaponGroup = "Weapon";
constexpr float kCyclingTimeOut = 3.0f;
constexpr float kPickedTimeOut = 1.5f;

}  // namespace

bool Weapon::registerMenuData() {
    MenuPublisher publish(*mSystem);
    publish.data<vyne::IntRefData>(kWeaponGroup, "WeaponSelect", &mHighlighted);
    publish.data<vyne::IntRefData>(kWeaponGroup, "ActiveWeapon", &mActive);
    publish.data<vyne::BoolRefData>(kWeaponGroup, "SelectingWeapon", &mSelecting);
    publish.data<vyne::BoolRefData>(kWeaponGroup, "ShowWeaponIcon", &mShown);
    publish.data<vyne::IntRefData>(kWeaponGroup, "NumberOfItems", &mNumberOfItems);
    publish.data<vyne::FloatRefData>(kWeaponGroup, "CurrentWeaponTimeOut", &mElapsed);
    publish.data<vyne::FloatRefData>(kWeaponGroup, "WeaponTimeOut", &mTimeOut);
    for (int i = 0; i < kMaxItems; ++i) {
        // Menu names count from 1, the array from 0: mIcons[0] is WeaponIcon1.
        const std::string name = "WeaponIcon" + std::to_string(i + 1);
        mIcons[i].data = publish.data<vyne::StringData>("Weapon/Icon", name.c_str(), mIcons[i].text.c_str());
    }
    return true;
}

bool Weapon::mayCycle() {
    GWPlayer* local = localGamePlayer();
    return local && mShown && local->getVehicle() == local->getDefaultVehicle();
}

void Weapon::beginCycling() {
    // Only a closed selector gets the cycling time-out. One that selectItem opened keeps its 1.5
    // seconds and its mPickedByKey while the keys move through it.
    if (!mSelecting) {
        mSelecting = true;
        mPickedByKey = false;
        mElapsed = 0.0f;
        mTimeOut = kCyclingTimeOut;
    }
    mElapsed = 0.0f;
    if (mReach.root)
        mReach.root->playHudToggleItem();
}

void Weapon::nextItem() {
    if (!mayCycle())
        return;
    beginCycling();
    // Items run from 1 to mNumberOfItems and wrap: with five, 5 goes on to 1, and previousItem
    // takes 1 back to 5.
    mHighlighted = mHighlighted + 1 <= mNumberOfItems ? mHighlighted + 1 : 1;
}

void Weapon::previousItem() {
    if (!mayCycle())
        return;
    beginCycling();
    mHighlighted = mHighlighted - 1 > 0 ? mHighlighted - 1 : mNumberOfItems;
}

void Weapon::selectItem(int item) {
    mVehicleAmmo.redrawAmmoIcon();
    mActive = item;
    // An open selector closes and leaves the highlight where cycling put it; a closed one opens on
    // the item with the shorter time-out.
    if (mSelecting) {
        mSelecting = false;
        mPickedByKey = false;
    } else {
        mHighlighted = item;
        mSelecting = true;
        mPickedByKey = true;
        mElapsed = 0.0f;
        mTimeOut = kPickedTimeOut;
    }
    mCrossHair.setScopeIndex(0);
    if (mReach.host)
        mReach.host->setItemSelection(item);
    if (mReach.root)
        mReach.root->playHudSelectItem();
}

void Weapon::stopSelectingItem() {
    // The host hears of an end only if the selector was open; after selectItem has closed it, this
    // does nothing.
    if (!mSelecting)
        return;
    mSelecting = false;
    mPickedByKey = false;
    if (mReach.host)
        mReach.host->setItemSelectionEnded();
}

void Weapon::updateWeaponIcons(const std::vector<std::string>& icons) {
    // Twelve names give a count of 10. With fewer names than before, the icons past the count keep
    // their old text, and mNumberOfItems keeps cycling off them.
    const int count = static_cast<int>(icons.size()) < kMaxItems ? static_cast<int>(icons.size()) : kMaxItems;
    for (int i = 0; i < count; ++i)
        mIcons[i].set(*mSystem, icons[i]);
    mNumberOfItems = count;
}

}  // namespace quor::gw::menu
