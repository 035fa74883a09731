// The vehicle display's publishing, its switches, getting in and out, and the seats and players aboard.
#include "game/menu/hud/Vehicle.h"

#include "game/api/GwMenu.h"
#include "game/api/IMenuPages.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/LocalPlayer.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Submarine.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/menu/hud/Weapon.h"
#include "game/menu/widgets/GwOccupiedVehicleData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/rules/GWPlayer.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectTree.h"

#include <map>
#include <string>

namespace quor::gw::menu {

namespace {

constexpr const char* kVehicleGroup = "Vehicle";
constexpr float kBarsAway = 999.0f;
// These values are handed to the seat data as plain integers, so renumbering them changes what the
// menu receives.
enum SeatState { kNoDot = 0, kLocalSeat = 1, kEmptySeat = 2, kMateSeat = 3, kEnemySeat = 4 };

// Null when there is no player manager or no local human player; callers must test it.
tal2::world::IPlayer* vehicleLocalPlayer() {
    return tal2::world::playerManager ? tal2::world::playerManager->getLocalHumanPlayer() : nullptr;
}


// Null for no object, for one without a template and for a template of another kind, so one test
// covers all three.
const tal2::world::PlayerControlObjectTemplate* vehicleTemplate(const tal2::world::IObject* object) {
    return object ? dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(object->getTemplate()) : nullptr;
}

// A copy of the positions of the vehicle the object belongs to; empty when its root controls nothing.
std::map<int, tal2::world::IPlayerControlObject*> vehiclePositions(tal2::world::IObject* object) {
    tal2::world::IObject* root = tal2::world::getRootParent(object);
    auto* control = root ? static_cast<tal2::world::IPlayerControlObject*>(
                               root->queryInterface(tal2::world::IID_IPlayerControlObject))
                         : nullptr;
    // The map is ordered by its integer key, and both the player lines and the dots number the
    // seats by walking it. They therefore agree on which seat is first.
    return control ? control->getPcos() : std::map<int, tal2::world::IPlayerControlObject*>();
}

// A player who is not a GWPlayer counts as team 0.
int seatTeam(tal2::world::IPlayer* player) {
    GWPlayer* gamePlayer = asGWPlayer(player);
    return gamePlayer ? gamePlayer->getTeam() : 0;
}

bool vehicleToolTipsOn(const HudReach& reach) { return reach.pages && reach.pages->getToolTip(); }

}  // namespace

std::string vehicleControlMap(int category) {
    switch (category) {
    case tal2::world::VCLand:
    case tal2::world::VCSea: return "LandSeaPlayerInputControlMap";
    case tal2::world::VCAir: return "AirPlayerInputControlMap";
    default: return std::string();
    }
}

Vehicle::Vehicle(const HudReach& reach, VehicleAmmo* vehicleAmmo, CrossHair* crossHair,
    OverHeatRecover* overHeatRecover, Score* score, ToolTipManager* toolTips)
    : mReach(reach), mVehicleAmmo(vehicleAmmo), mCrossHair(crossHair), mOverHeatRecover(overHeatRecover), mScore(score),
      mToolTips(toolTips), mReloadBar(std::make_unique<ReloadBar>()), mDirectionBar(std::make_unique<DirectionBar>()),
      mSubmarine(std::make_unique<Submarine>(reach.host)) {}

// Defined here and not in the header, where the types held by the unique pointers are only
// declared; destroying them needs the complete types.
Vehicle::~Vehicle() = default;

// Passes the system on to the three displays it owns. It has to run before registerMenuData, which
// dereferences mSystem.
void Vehicle::init(vyne::System* system) {
    mSystem = system;
    mReloadBar->init(system);
    mDirectionBar->init(system);
    mSubmarine->init(system);
}

bool Vehicle::registerMenuData() {
    mReloadBar->registerMenuData();
    mDirectionBar->registerMenuData();
    mSubmarine->registerMenuData();
    MenuPublisher publish(*mSystem);
    // The seat data is the one item that must exist. If it cannot be made, nothing below is
    // published, though the three owned displays have registered by then.
    if (!publish.required(mOccupied, "Occupied", "OccupiedData"))
        return false;
    publish.data<vyne::BoolRefData>(kVehicleGroup, "ShowVehicleIcon", &mShowVehicleIcon);
    publish.data<vyne::BoolRefData>(kVehicleGroup, "ShowTurretIcon", &mShowTurretIcon);
    publish.data<vyne::FloatRefData>(kVehicleGroup, "VehicleHitPoints", &mHitPoints);
    publish.data<vyne::FloatRefData>(kVehicleGroup, "VehicleMaxHitPoints", &mMaxHitPoints);
    mVehicleIcon.data = publish.data<vyne::StringData>(kVehicleGroup, "VehicleIcon", mVehicleIcon.text.c_str());
    publish.data<vyne::BoolRefData>(kVehicleGroup, "RedrawVehicleIcon", &mRedrawVehicleIcon);
    // Seats count from 0 here and from 1 in the menu: seat 0 is VehiclePosX1 and VehiclePosY1,
    // seat 9 is VehiclePosX10 and VehiclePosY10.
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string x = "VehiclePosX" + std::to_string(seat + 1);
        const std::string y = "VehiclePosY" + std::to_string(seat + 1);
        publish.data<vyne::IntRefData>("Vehicle/VehiclePos", x.c_str(), &mSeatX[seat]);
        publish.data<vyne::IntRefData>("Vehicle/VehiclePos", y.c_str(), &mSeatY[seat]);
    }
    publish.data<vyne::BoolRefData>(kVehicleGroup, "ShowVehiclePlayers", &mShowVehiclePlayers);
    for (int line = 0; line < kPlayerLines; ++line) {
        const std::string name = "VehiclePlayersText" + std::to_string(line + 1);
        mPlayerLines[line].data =
            publish.data<vyne::StringData>("Vehicle/VehiclePlayers", name.c_str(), mPlayerLines[line].text.c_str());
    }
    return true;
}

bool Vehicle::registerMenuFunctions() {
    mReloadBar->registerMenuFunctions();
    mDirectionBar->registerMenuFunctions();
    mSubmarine->registerMenuFunctions();
    return true;
}

// Besides showing the icon, clears the scope, recover and reload values that an earlier vehicle or
// weapon may have left.
void Vehicle::enable() {
    mShowVehicleIcon = true;
    mCrossHair->setScopeIndex(0);
    mOverHeatRecover->setShowRecover(0);
    mReloadBar->setReloadTime(0.0f);
}

// Takes down all that a vehicle puts on the HUD, including the player list, and brings the weapon
// selector back. The selector and the front end's root may be missing and are tested; the
// ammunition, crosshair and recover displays must exist.
void Vehicle::disable() {
    mShowVehicleIcon = false;
    mShowVehiclePlayers = false;
    mVehicleAmmo->redrawAmmoIcon();
    mCrossHair->setScopeIndex(0);
    mOverHeatRecover->hide();
    mReloadBar->hide();
    if (mWeapon)
        mWeapon->show();
    if (mReach.root) {
        mReach.root->clearTimers();
        if (IMenuMapNode* map = mReach.root->getMapPictureNode())
            map->setSonarSweepAngle(0.0f);
    }
    mDirectionBar->hide();
    mDirectionBar->setOldDirectionBar(kBarsAway, kBarsAway);
    mSubmarine->hide();
}

// Holds a single saved value: a second save before the restore would store the hidden state, and
// the icon would then stay hidden.
void Vehicle::saveShowVehicleIcon() {
    mSavedShowVehicleIcon = mShowVehicleIcon;
    mShowVehicleIcon = false;
}

void Vehicle::restoreShowVehicleIcon() { mShowVehicleIcon = mSavedShowVehicleIcon; }

// The redraw flag is raised even when the name is the same as before.
void Vehicle::setVehicleIcon(const std::string& name) {
    mVehicleIcon.set(*mSystem, name);
    mRedrawVehicleIcon = true;
}

// Called for every player who gets in. Only the local player's entry sets up the display; the
// player lines and seat dots at the end are refreshed for anyone, since they show who else is
// aboard.
void Vehicle::enterVehicle(tal2::world::IObject* vehicle, bool local) {
    if (!vehicle || !vehicle->getTemplate())
        return;
    tal2::world::IPlayer* player = vehicleLocalPlayer();
    if (mScore)
        mScore->setShowParachute(false);
    if (local) {
        if (mWeapon)
            mWeapon->stopSelectingItem();
        mVehicleAmmo->redrawAmmoIcon();
        // With a template of another kind the soldier's weapon selector stays and no vehicle icon
        // is set.
        if (const tal2::world::PlayerControlObjectTemplate* t = vehicleTemplate(vehicle)) {
            if (mWeapon)
                mWeapon->hide();
            // Comes before the template's values are applied, so its resets cannot undo them.
            enable();
            setVehicleIcon(t->mVehicleIcon);
            mVehicleAmmo->setNumberOfWeaponIcons(t->mNumberOfWeaponIcons);
            mVehicleAmmo->setPrimaryAmmoBar(t->mPrimaryAmmoBar);
            mVehicleAmmo->setPrimaryAmmoIcon(t->mPrimaryAmmoIcon);
            mVehicleAmmo->setSecondaryAmmoBar(t->mSecondaryAmmoBar);
            mVehicleAmmo->setSecondaryAmmoIcon(t->mSecondaryAmmoIcon);
            mCrossHair->setCrossHairType(t->mCrossHairType);
            mCrossHair->setCrossHairIcon(t->mCrossHairIcon);
            // The control map is set per player, so it needs both the player's id and the host.
            if (player && mReach.host)
                mReach.host->setPlayerControlMap(vehicleControlMap(t->mVehicleCategory), player->getId());
            if (vehicleToolTipsOn(mReach))
                enableVehicleTooltip(t->mToolTipType);
        }
    }
    outputVehicleOccupiedStatus(vehicle);
    updateVehicleOccupiedStatus(vehicle);
}

void Vehicle::exitVehicle(tal2::world::IObject* vehicle, bool local) {
    // Someone else got out: the display stays and only the list and the dots change.
    if (!local) {
        outputVehicleOccupiedStatus(vehicle);
        updateVehicleOccupiedStatus(vehicle);
        return;
    }
    // The local player got out, so the whole display goes and there is no need to refresh seats.
    disable();
    if (tal2::world::IPlayer* player = vehicleLocalPlayer(); player && mReach.host)
        mReach.host->setPlayerControlMap("defaultPlayerInputControlMap", player->getId());
    const tal2::world::PlayerControlObjectTemplate* t = vehicleTemplate(vehicle);
    // Closes the vehicle's tip only if it is still the one on show; disableToolTip ignores any
    // other number.
    if (vehicleToolTipsOn(mReach) && t && mToolTips)
        mToolTips->disableToolTip(ToolTipManager::getToolTipIndex(t->mToolTipType));
}

// Writes one line per occupied position and empties the others first, so the names of players who
// left do not remain.
void Vehicle::outputVehicleOccupiedStatus(tal2::world::IObject* vehicle) {
    for (int line = 0; line < kPlayerLines; ++line)
        mPlayerLines[line].set(*mSystem, std::string());
    int filled = 0;
    int n = 0;
    for (const auto& [id, position] : vehiclePositions(vehicle)) {
        if (++n > kPlayerLines)
            break;
        tal2::world::IPlayer* occupant = position && position->isOccupied() ? position->getOccupingPlayer() : nullptr;
        if (!occupant)
            continue;
        mPlayerLines[n - 1].set(*mSystem, "(" + std::to_string(n) + ") " + occupant->getName());
        ++filled;
    }
    // A player alone aboard does not bring up the list. This only switches it on; disable switches
    // it off.
    if (filled > 1)
        mShowVehiclePlayers = true;
}

void Vehicle::outputVehicleOccupiedStatus() {
    GWPlayer* player = localGamePlayer();
    tal2::world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    // The default vehicle is the player's own soldier, that is, he is on foot, and then the lines
    // stay as they are.
    if (vehicle && vehicle != player->getDefaultVehicle())
        outputVehicleOccupiedStatus(vehicle);
}

// Works out each seat's dot as seen by the local player and gives it to the seat data, along with
// its place on the icon.
void Vehicle::updateVehicleOccupiedStatus(tal2::world::IObject* vehicle) {
    tal2::world::IPlayer* local = vehicleLocalPlayer();
    const std::map<int, tal2::world::IPlayerControlObject*> seats = vehiclePositions(vehicle);
    // Nothing to show for an object without positions; the dots of the last vehicle are left
    // alone.
    if (seats.empty())
        return;
    // Clears all ten seats first, so a vehicle with three seats does not keep the dots of a larger
    // one.
    for (int seat = 0; seat < kSeats; ++seat) {
        mSeatStates[seat] = kNoDot;
        if (mOccupied)
            mOccupied->setState(seat, kNoDot);
    }
    int seat = 0;
    for (const auto& [id, position] : seats) {
        if (seat >= kSeats)
            break;
        // Stays without a dot when the seat is occupied but its player or the local player is
        // unknown, as no side can be told then.
        int state = kNoDot;
        tal2::world::IPlayer* occupant = position ? position->getOccupingPlayer() : nullptr;
        // A null entry in the map also counts as an empty seat, and it still uses up a seat
        // number.
        if (!position || !position->isOccupied())
            state = kEmptySeat;
        else if (occupant && local)
            state = occupant == local ? kLocalSeat : (seatTeam(occupant) == seatTeam(local) ? kMateSeat : kEnemySeat);
        mSeatStates[seat] = state;
        // The position is known by its control interface; the cast reaches the object behind it,
        // whose template holds the dot's place.
        if (auto* object = position ? dynamic_cast<tal2::world::IObject*>(position) : nullptr) {
            if (!object->getTemplate())
                return;
            if (const tal2::world::PlayerControlObjectTemplate* t = vehicleTemplate(object)) {
                // The casts drop fractions, so a place of 0.6 by 0.6 becomes 0 by 0 and counts as
                // nowhere below.
                mSeatX[seat] = static_cast<int>(t->mVehicleIconPos.x);
                mSeatY[seat] = static_cast<int>(t->mVehicleIconPos.y);
            }
        }
        // A seat placed nowhere on the icon shows no dot.
        if (mSeatX[seat] == 0 && mSeatY[seat] == 0)
            mSeatStates[seat] = kNoDot;
        // Sent after the placement test, so the menu gets the final state. Without seat data the
        // states are still kept for getSeatState.
        if (mOccupied)
            mOccupied->setState(seat, mSeatStates[seat]);
        ++seat;
    }
}

}  // namespace quor::gw::menu
