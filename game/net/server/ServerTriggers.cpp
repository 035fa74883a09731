// The trigger inputs of one player's tick on the server: use, fire, reload, item and seat selection, the kit
// swap, the cameras and the scoreboard. The input counts on its level, so a held input acts every tick unless
// a cooldown stops it.
#include "game/ai/api/IBotManager.h"
#include "game/net/CameraModeInput.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerTriggers.h"
#include "game/net/server/ServerVehicles.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/IItemContainer.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerObject.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;
using io::PlayerInput;

namespace {

// Turns one player's input for a tick into calls on his vehicle, his seat and his camera.
// checkPlayerTriggers handles the inputs in a fixed order, and since use and seat selection can
// move the player, it reads his vehicle again after each. Entering and leaving go through
// ServerVehicles, and the kit swap goes through handlePickup. The cooldown of the kit swap rests
// on a time stored in the player.
constexpr double kKitSwapCooldown = 2.0;
constexpr float kKitSearchRadius = 1.1f;

world::TemplateMessage triggerMessage(int value) { return world::TemplateMessage{value}; }

// False for anything that is not of the soldier template class, and for a soldier who is firing or
// in recoil.
bool soldierReady(world::IObject* object) {
    if (!world::hasTemplateClass(object, world::CID_GWSoldierTemplate))
        return false;
    auto* soldier = dynamic_cast<world::GWSoldier*>(object);
    return !soldier || soldier->view().shake().isNotFireingOrHaveRecoil();
}

// The kit lying at the soldier's feet that his item container takes, or null.
world::IPlayerObject* kitToSwap(world::IObject& soldier) {
    auto* items = static_cast<world::IItemContainerObject*>(soldier.queryInterface(world::IID_IItemContainerObject));
    if (!items)
        return nullptr;
    world::IObject* kit = findKitObject(soldier.getAbsolutePosition(), kKitSearchRadius);
    const world::IItemObject* item = world::getItemObject(kit);
    // The kit's item type must equal the type the soldier's container takes, so a kit of another
    // type is left lying.
    return item && item->getItemType() == items->getItemContainerType() ? dynamic_cast<world::IPlayerObject*>(kit)
                                                                        : nullptr;
}

}  // namespace

void ServerTriggers::checkPlayerTriggers(GWPlayer* player, const PlayerInput& input) {
    if (!player)
        return;
    world::IObject* vehicle = player->getVehicle();
    world::IObject* deathCamera = player->getDefaultCamera();
    // In the death camera the use input does nothing unless the debug setting allows it.
    if (input.testInput(io::PIUse) && (vehicle != deathCamera || mGame.debugFreeCameraEnter))
        mVehicles.toggleEntryPoint(player, false);
    // The use action may have seated the player or let him out, so the messages below must go to
    // what he is in now.
    vehicle = player->getVehicle();

    // The flag is stored even without a vehicle; only the message needs one.
    player->setFiring(input.testInput(io::PIFire));
    if (player->getFiring() && vehicle)
        vehicle->handleMessage(triggerMessage(6), player);
    player->setAltFiring(input.testInput(io::PIAltFire));
    if (player->getAltFiring() && vehicle)
        vehicle->handleMessage(triggerMessage(7), player);

    // The time is stored only when a kit was found, so a vain attempt costs no wait. After a swap
    // at world time 10.0 the next needs a time above 12.0, which stops a held input from swapping
    // kits every tick.
    if (input.testInput(io::PIDrop) && soldierReady(vehicle) &&
        WorldPref::mWorldTime - player->getLastTriggerTime() > kKitSwapCooldown)
        if (world::IPlayerObject* kit = kitToSwap(*vehicle)) {
            handlePickup(kit, player, dynamic_cast<world::IPlayerObject*>(vehicle));
            player->setLastTriggerTime(WorldPref::mWorldTime);
        }

    if (input.testInput(io::PIReload) && vehicle)
        vehicle->handleMessage(triggerMessage(9), player);
    player->setShowScoreBoard(input.testInput(io::PIShowScoreBoard));

    // In his default vehicle the player selects items, and each held input sends its message: k =
    // 2 sends 12. In another vehicle the same input selects seat 2.
    if (vehicle && vehicle == player->getDefaultVehicle()) {
        for (int k = 0; k < 9; ++k)
            if (input.testInput(io::PIMenuSelect1 + k))
                vehicle->handleMessage(triggerMessage(10 + k), player);
    } else if (vehicle) {
        for (int k = 0; k < 9; ++k)
            if (input.testInput(io::PIMenuSelect1 + k)) {
                // One move per tick: after it, the vehicle read above may no longer be the
                // player's.
                switchSeat(player, k);
                break;
            }
    }
    // The camera inputs must reach the seat the player has just moved to.
    vehicle = player->getVehicle();

    if (input.testInput(io::PIToggleCamera))
        if (world::IPlayerControlObject* pco = controlObjectAbove(vehicle))
            pco->nextCamera();
    world::ICameraObject* camera = player->getCamera();
    if (!mSettings.externalViews || !camera)
        return;
    applyViewModeInputs(*camera, input, mSettings.allowNoseCam);
}

// The control object at the root of the vehicle holds the seats by id, while the player's present
// seat says which of them he may move to.
void ServerTriggers::switchSeat(GWPlayer* player, int seatId) {
    world::IObject* current = player->getVehicle();
    world::IPlayerControlObject* vehicle = controlObjectAbove(world::getRootParent(current));
    world::IPlayerControlObject* seat = controlObjectAbove(current);
    // Without the test for the same seat, a held selection would throw the player out and seat him
    // again every tick.
    if (!vehicle || !seat || seat->getPcoId() == seatId)
        return;
    // An empty list allows every seat. With 0 and 2 in the list, a wish for seat 1 ends here.
    const std::vector<int>& allowed = seat->getPcoPosId();
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), seatId) == allowed.end())
        return;
    auto target = vehicle->getPcos().find(seatId);
    if (target == vehicle->getPcos().end() || !target->second)
        return;
    world::IPlayerControlObject* wanted = target->second;
    // A taken seat is not entered. Only a human on an AI level may ask for it, and only when a bot
    // holds it.
    if (wanted->isOccupied()) {
        world::IPlayer* holder = wanted->getOccupingPlayer();
        if (mGame.aiLevel && !player->getIsAIPlayer() && holder && holder->getIsAIPlayer() && ai::botManager)
            ai::botManager->playerRequestPlayerControlObject(player, holder);
        return;
    }
    // A zero entry time keeps toggleEntryPoint's cooldown from holding the player back after a
    // change of seat: at world time 50 the difference is 50, far above 1.0. It is cleared again
    // after the exit, before the new seat is entered.
    player->setLastEntryPointTime(0.0f);
    mVehicles.exit(player, false);
    player->setLastEntryPointTime(0.0f);
    mVehicles.enter(player, dynamic_cast<world::IPlayerObject*>(wanted), false, false);
}

}  // namespace quor::gw
