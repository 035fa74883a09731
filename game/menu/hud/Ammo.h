#pragma once
// What the player's current weapons hold, as menu variables for the HUD's menu files: the primary weapon's
// rounds and magazines (one Ammo, shared by the soldier's and the vehicle's displays, so whichever wrote last
// is what the menus show), the look of the infantry ammunition display and the vehicle weapons' rounds, bars
// and icons. They decide nothing per frame and draw nothing: their owners call the setters.
#include "game/menu/hud/HudVariables.h"

#include <string>

namespace quor::vyne {
class StringData;
}

namespace quor::tal2::world {
class FireArms;
class FireArmsTemplate;
}  // namespace quor::tal2::world

namespace quor::gw::menu {

// A picture name published as StringData, with the text the owner last gave it.
struct PublishedName {
    std::string text;
    vyne::StringData* data = nullptr;
    // Gives the data the name (only the mirror while the data could not be made).
    void set(vyne::System& system, const std::string& name);
};

class Ammo : public HudVariables {
public:
    bool registerMenuData() override;

    // Rounds, the full amount they are measured against, and the magazines beyond the active one.
    void setPrimaryAmmo(int rounds, int full, int furtherMagazines);

private:
    int mPrimaryAmmo = 0;
    int mMaxPrimaryAmmo = 0;
    int mPrimaryMag = 0;
};

class SoldierAmmo : public HudVariables {
public:
    explicit SoldierAmmo(Ammo* ammo) : mAmmo(ammo) {}
    bool registerMenuData() override;

    // The display settings of the active weapon's template, copied every time.
    void setSoldierAmmoData(const tal2::world::FireArmsTemplate* weapon);
    // The active magazine's rounds against the template's magazine size.
    void setPrimaryAmmo(tal2::world::FireArms* weapon);
    // For what the soldier's display counts itself (packs, mines).
    void setPrimaryAmmo(int rounds, int full, int furtherMagazines) {
        mAmmo->setPrimaryAmmo(rounds, full, furtherMagazines);
    }

private:
    Ammo* mAmmo;
    int mAmmoType = 0;
    PublishedName mBar, mBarFill, mIcon;
    int mPosX = 0, mPosY = 0, mTextPosX = 0, mTextPosY = 0;
    int mBarSize = 0;
    bool mHasMag = false;
};

class VehicleAmmo : public HudVariables {
public:
    explicit VehicleAmmo(Ammo* ammo) : mAmmo(ammo) {}
    bool registerMenuData() override;

    // One of the vehicle's first two weapons: all its rounds, its active magazine and whether it is endless.
    void setAmmo(tal2::world::FireArms* weapon, bool primary);
    void setPrimaryAmmo(int activeRounds, bool unlimited);
    void setSecondaryAmmo(int rounds, int full, int activeRounds, bool unlimited);
    void setPrimaryAmmoBar(int bar) { mPrimaryAmmoBar = bar; }
    void setSecondaryAmmoBar(int bar) { mSecondaryAmmoBar = bar; }
    // A new name raises its redraw flag; the same name again changes nothing.
    void setPrimaryAmmoIcon(const std::string& name);
    void setSecondaryAmmoIcon(const std::string& name);
    // Nothing here lowers the flags again: the menu files do.
    void redrawAmmoIcon() { mRedrawPrimaryAmmo = mRedrawSecondaryAmmo = true; }
    void setNumberOfWeaponIcons(int count) { mNumberOfWeaponIcons = count; }

private:
    Ammo* mAmmo;
    int mNumberOfWeaponIcons = 0;
    int mPrimaryAmmoBar = 0;
    PublishedName mPrimaryAmmoIcon;
    int mPrimaryAmmoText = 0;
    bool mRedrawPrimaryAmmo = false;
    int mSecondaryAmmo = 0;
    int mSecondaryAmmoBar = 0;
    PublishedName mSecondaryAmmoIcon;
    int mSecondaryAmmoText = 0;
    int mMaxSecondaryAmmo = 0;
    bool mRedrawSecondaryAmmo = false;
    bool mUnlimitedPrimaryAmmo = false;
    bool mUnlimitedSecondaryAmmo = false;
};

}  // namespace quor::gw::menu
