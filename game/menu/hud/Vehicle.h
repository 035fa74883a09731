#pragma once
// The HUD element of a player in a vehicle or a manned position: the vehicle's icon with a dot per seat (empty,
// the local player, a team mate or an enemy), the players aboard, the ammunition and reload bars of its first two
// kinds of weapon, the engine's or the weapon's heat, the crosshair kind and the vehicle's tool tip; it switches
// the local player's control map as he gets in or out. The ammunition, crosshair and heat displays are the HUD
// manager's, shared with the soldier's display; the reload bar, the direction bar and the submarine display are
// its own.
#include "core/Vector.h"
#include "game/api/IHudManager.h"
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/HudReach.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quor::vyne {
class GwOccupiedVehicleData;
}

namespace quor::tal2::world {
class Engine;
class FireArms;
class FireArmsTemplate;
class IObject;
}  // namespace quor::tal2::world

namespace quor::gw::menu {

class CrossHair;
class DirectionBar;
class OverHeatRecover;
class ReloadBar;
class Score;
class Submarine;
class ToolTipManager;
class Weapon;

// The control map a player steers a vehicle of the category (a world::VehicleCategory) with: land and sea
// vehicles share one, aircraft have their own; empty for any other.
std::string vehicleControlMap(int category);

class Vehicle : public HudVariables, public IVehicleElement {
public:
    static constexpr int kSeats = 10;
    static constexpr int kPlayerLines = 7;

    // What it reaches of the front end, its ammunition, crosshair and recover displays, and the score (its
    // parachute) and tool tips of the HUD it belongs to; the last two may be null.
    Vehicle(const HudReach& reach, VehicleAmmo* vehicleAmmo, CrossHair* crossHair, OverHeatRecover* overHeatRecover,
        Score* score, ToolTipManager* toolTips);
    ~Vehicle() override;
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    void init(vyne::System* system) override;
    // False only when the seat data cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void show() override { mShowVehicleIcon = true; }
    void hide() override { mShowVehicleIcon = false; }
    // Each frame with the object the local player controls (null: only the bars).
    void update(tal2::world::IObject* controlled) override;

    void enable();
    void disable();
    void enterVehicle(tal2::world::IObject* vehicle, bool local) override;
    void exitVehicle(tal2::world::IObject* vehicle, bool local) override;
    // The player lines of the vehicle; without one, of the local player's vehicle when he is not on foot.
    void outputVehicleOccupiedStatus(tal2::world::IObject* vehicle);
    void outputVehicleOccupiedStatus() override;
    void updateVehicleOccupiedStatus(tal2::world::IObject* vehicle);
    void setVehicleIcon(const std::string& name);
    void updateAmmoBar(tal2::world::FireArms* weapon, float timeToReload, float timeToFire, float reloadTime,
        float timeBetweenShots, int slot);
    void enableVehicleTooltip(int toolTipType);
    void saveShowVehicleIcon() override;
    void restoreShowVehicleIcon() override;

    // The weapon selector it hides in a vehicle and shows again outside (the HUD manager's).
    void setWeaponSelector(Weapon* weapon) { mWeapon = weapon; }
    // The view of the frame, for the submarine display.
    void setViewDirection(const tal2::Vec3& view) { mView = view; }
    // Written by the HUD's frame.
    void setHitPoints(float hitPoints, float maxHitPoints) {
        mHitPoints = hitPoints;
        mMaxHitPoints = maxHitPoints;
    }
    void setShowTurretIcon(bool shown) { mShowTurretIcon = shown; }

    ReloadBar* getReloadBar() const { return mReloadBar.get(); }
    DirectionBar* getDirectionBar() const { return mDirectionBar.get(); }
    Submarine* getSubmarine() const { return mSubmarine.get(); }
    bool isShown() const { return mShowVehicleIcon; }
    bool getShowVehiclePlayers() const { return mShowVehiclePlayers; }
    int getSeatState(int seat) const { return mSeatStates[seat]; }
    int getSeatX(int seat) const { return mSeatX[seat]; }
    int getSeatY(int seat) const { return mSeatY[seat]; }
    const std::string& getPlayerLine(int line) const { return mPlayerLines[line].text; }
    const std::string& getVehicleIcon() const { return mVehicleIcon.text; }
    // How often the engine was looked for, a vehicle at a time.
    int getEngineSearches() const { return mEngineSearches; }

private:
    void weapons(const std::vector<tal2::world::IObject*>& list);
    void heat(tal2::world::IObject& vehicle);
    void showEngineHeat();
    static float reloadFraction(float timeToReload, float timeToFire, const tal2::world::FireArmsTemplate& t);
    static float pauseFraction(float timeToFire, float timeBetweenShots);
    void setReloadBar(float fraction, int slot);

    const HudReach& mReach;
    VehicleAmmo* mVehicleAmmo;
    CrossHair* mCrossHair;
    OverHeatRecover* mOverHeatRecover;
    Score* mScore;
    ToolTipManager* mToolTips;
    std::unique_ptr<ReloadBar> mReloadBar;
    std::unique_ptr<DirectionBar> mDirectionBar;
    std::unique_ptr<Submarine> mSubmarine;
    Weapon* mWeapon = nullptr;
    tal2::world::Engine* mHeatEngine = nullptr;
    int mHeatVehicleId = -1;
    int mEngineSearches = 0;
    vyne::GwOccupiedVehicleData* mOccupied = nullptr;
    std::array<int, kSeats> mSeatStates{};
    bool mShowVehicleIcon = false;
    bool mSavedShowVehicleIcon = false;
    float mHitPoints = 1.0f;
    float mMaxHitPoints = 1.0f;
    PublishedName mVehicleIcon;
    bool mRedrawVehicleIcon = false;
    std::array<int, kSeats> mSeatX{};
    std::array<int, kSeats> mSeatY{};
    bool mShowTurretIcon = false;
    bool mShowVehiclePlayers = false;
    std::array<PublishedName, kSeats> mPlayerLines;
    tal2::Vec3 mView{0.0f, 0.0f, 1.0f};
};

// The engine below the object, breadth first; effect bundles and soldiers are not looked into. Null for none.
tal2::world::Engine* getEngineFromChildsAndSiblings(tal2::world::IObject* object);

}  // namespace quor::gw::menu
