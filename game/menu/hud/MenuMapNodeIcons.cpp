/*
 * Collects the icons of players and vehicles for one paint of the map. collectPlayers and
 * collectVehicles walk the world's lists, choose picture, colour and layer, and hand the icon to
 * placeIcon, which works out its position and turn and files it in the layers. Both need
 * frame.local to be set. They share the riders between them: a mate on foot shows through
 * collectPlayers, one in a vehicle through the vehicle, which riddenLook judges. Along the way
 * they leave teamAlive, the call flags and nearVehicle in the frame for later steps.
 */
#include "game/api/IArmor.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/rules/GWPlayer.h"
#include "rend/api/IRenderView.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/WorldPref.h"
#include "world/game/soldier/GWSoldier.h"

#include <cmath>

namespace quor::gw {

namespace {

// How long a call for help lasts in world time: one made at 100 is cleared at the first paint
// after 125 that reaches the caller's check.
constexpr float kMapCallSeconds = 25.0f;

// With no vehicle to measure from nothing is in view. The distance runs between the two origins,
// height included, and the range itself still counts.
bool withinViewOf(tal2::world::IObject* vehicle, tal2::world::IObject& object, float range) {
    if (!vehicle)
        return false;
    const tal2::Vec3 d = object.getAbsoluteTransformation().at(3) - vehicle->getAbsoluteTransformation().at(3);
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= range;
}

tal2::world::IArmor* mapArmor(tal2::world::IObject* object) {
    return object ? static_cast<tal2::world::IArmor*>(
                        object->queryComponent(tal2::world::IID_IArmor, tal2::world::IID_IArmor))
                  : nullptr;
}

// Climbs from the object through its parents to the first one that offers the control interface.
// collectVehicles passes objects without a parent, so there the first look decides.
tal2::world::IPlayerControlObject* mapControlOf(tal2::world::IObject* object) {
    for (tal2::world::IObject* at = object; at; at = dynamic_cast<tal2::world::IObject*>(at->getParent()))
        if (auto* control = static_cast<tal2::world::IPlayerControlObject*>(
                at->queryInterface(tal2::world::IID_IPlayerControlObject)))
            return control;
    return nullptr;
}

}  // namespace

void MenuMapNode::placeIcon(const PaintFrame& frame, int layer, IconData& icon, tal2::world::IObject& object,
    bool turned) {
    const tal2::Mat4& transformation = object.getAbsoluteTransformation();
    const MapPoint at = mapOffset(frame, transformation);
    icon.u = at.u, icon.v = at.v;
    // The local player's icon is kept inside the minimap, so he stays in sight; the other layers
    // take the plain icon position.
    if (layer == MapIconLayers::Local)
        translateIconPos(frame.view.centreU, frame.view.centreV, &icon.u, &icon.v);
    else
        getIconPos(&icon.u, &icon.v, frame.view.centreU, frame.view.centreV);
    icon.turn = turned ? headingTurn(frame, transformation) : MapTurn{};
    mLayers.add(layer, icon);
}

void MenuMapNode::collectPlayers(PaintFrame& frame) {
    if (!tal2::world::playerManager)
        return;
    GWPlayer& local = *frame.local;
    const bool localIsSoldier =
        tal2::world::objectOfKind<tal2::world::GWSoldier>(local.getDefaultVehicle(), tal2::world::CID_GWSoldierTemplate);
    const int kit = frame.kit;
    const bool ctf = mReach.host && static_cast<int>(mReach.host->getGamePlayMode()) == 1;
    const int localTeam = local.getTeam();
    for (tal2::world::IPlayer* each : tal2::world::playerManager->getPlayers()) {
        GWPlayer* q = asGWPlayer(each);
        if (!q)
            continue;
        const int team = q->getTeam();
        const bool alive = q->getIsAlive();
        // Counted before the skips below, so a living player without an icon still keeps his team
        // from blinking in spawnBlinks.
        if (alive && (team == 1 || team == 2))
            frame.teamAlive[team - 1] = true;
        if (!alive)
            continue;
        tal2::world::IObject* own = q->getDefaultVehicle();
        tal2::world::IObject* riding = q->getVehicle();
        // Most players have no icon and no call to clear: an enemy, or a mate in a vehicle, which the vehicle shows.
        if (!q->getCallForMedic() && !q->getCallForEngineer() && !(ctf && q->getCarriesFlag()) &&
            !(riding && riding == own && team == localTeam))
            continue;
        tal2::world::IArmor* armor = mapArmor(own);
        // An object without armour passes; one whose hit points are gone gets no icon, although
        // the player still counts as alive.
        if (armor && armor->getHitPoints() == 0.0f)
            continue;
        // Expired calls are cleared before the look is chosen, so a mate on foot whose call has
        // run out falls through to the ordinary soldier icon in the same paint.
        if (q->getCallForMedic() && tal2::WorldPref::mWorldTime > q->getCallForMedicTime() + kMapCallSeconds)
            q->setCallForMedic(false);
        if (q->getCallForEngineer() && tal2::WorldPref::mWorldTime > q->getCallForEngineerTime() + kMapCallSeconds)
            q->setCallForEngineer(false);
        tal2::world::IObject* soldier = own ? own : riding;
        IconData icon;
        int layer = -1;
        bool turned = false;
        const bool mate = team == localTeam;
        // The order sets the priority: a carried flag hides a call for help, and a call hides the
        // soldier icon. Calls show only to a local player who is a soldier with the matching kit,
        // 3 for medic calls and 4 for engineer calls, and his own call is not shown to him.
        if (q->getCarriesFlag() && ctf) {
            // The emblem of the side whose flag he carries.
            icon.picture = mPictures.emblem[team == 1 ? 1 : 0];
            layer = MapIconLayers::FlagCarriers;
        } else if (q->getCallForMedic() && q != &local && localIsSoldier && kit == 3) {
            icon.picture = mPictures.medic;
            layer = MapIconLayers::MedicCalls;
            frame.medicCallShown = true;
        } else if (q->getCallForEngineer() && q != &local && localIsSoldier && kit == 4) {
            icon.picture = mPictures.engineer;
            layer = MapIconLayers::EngineerCalls;
            frame.engineerCallShown = true;
        } else if (riding && riding == own && mate) {
            icon.picture = mPictures.soldier;
            // A mate's team is unknown here only when the local player's own team is neither 1 nor
            // 2.
            const bool known = team == 1 || team == 2;
            icon.colour = known ? teamColour(team, isInBuddyList(q->getId())) : vyne::Color(0.75f, 0.75f, 0.75f, 1);
            layer = !known ? MapIconLayers::FlagCarriers : q == &local ? MapIconLayers::Local : MapIconLayers::Mates;
            soldier = riding;
            turned = true;
        }
        if (layer < 0 || !soldier)
            continue;
        // Half as strong while the spawn menu is open. The flash colour below replaces this alpha
        // too, so it has to come second.
        icon.colour.alpha = (mSpawnInterface ? 0.45f : 0.9f) * mAlpha;
        if (mFlashOn && shouldFlash(q->getId()))
            icon.colour = {1, 1, 0, 1};
        placeIcon(frame, layer, icon, *soldier, turned);
    }
}

// Fills icon, layer and lastRider as it goes, even when it returns false. The vehicle's team gives
// the first answer and its riders can overturn it: with several riders the last one looked at
// decides, so an enemy's vehicle with a mate aboard can show.
bool MenuMapNode::riddenLook(const PaintFrame& frame, tal2::world::IPlayerControlObject& control, IconData& icon,
    int& layer, GWPlayer*& lastRider) const {
    const GWPlayer* local = frame.local;
    const int localTeam = frame.local->getTeam();
    const int team = control.getTeam();
    bool visible = true;
    if (team != 0 && team != localTeam)
        visible = false;
    if (frame.seat && frame.seat->getSubPos() && team != localTeam)
        visible = false;
    // Stops at the first buddy, so that a later rider cannot take the buddy colour away or hide
    // the vehicle again.
    for (const auto& [seatId, seat] : control.getPcos()) {
        if (icon.buddyColour)
            break;
        GWPlayer* rider = seat && seat->isOccupied() ? asGWPlayer(seat->getOccupingPlayer()) : nullptr;
        if (!rider)
            continue;
        lastRider = rider;
        // Once the local player is met the layer stays Local, whoever sits in the seats after him.
        layer = rider == local ? MapIconLayers::Local : (layer == MapIconLayers::Local ? layer : MapIconLayers::Vehicles);
        // A rider whose vehicle is his default one is a soldier on foot, whom collectPlayers
        // draws; hiding him here avoids a second icon.
        if (rider->getVehicle() == rider->getDefaultVehicle() || rider->getTeam() != localTeam) {
            visible = false;
            continue;
        }
        visible = true;
        icon.buddyColour = mBuddies.isInBuddyList(rider->getId());
        icon.colour = teamColour(rider->getTeam(), icon.buddyColour);
    }
    return visible;
}

void MenuMapNode::collectVehicles(PaintFrame& frame) {
    if (!tal2::world::objectManager)
        return;
    GWPlayer& local = *frame.local;
    // A single-player game or a host shows only the vehicles within the player's view distance.
    const bool limited = mMenu.isSingleplayerGame() || mMenu.getStartingGame() == GameStart::Host;
    tal2::rend::IRenderView* view = limited ? local.getRenderView() : nullptr;
    // Without a render view the distance is 0, which leaves only objects at the very spot of the
    // player's vehicle, such as that vehicle itself.
    const float viewDistance = view ? view->getViewDistance() : 0.0f;
    // Most of the map are soldiers on foot, which never show as vehicles: without the tool tip's search such an
    // object needs nothing more than its riders' look.
    const bool tips = frame.toolTips && frame.vehicle && tal2::world::GWfindEntryPoint;
    for (const auto& [key, vehicle] : tal2::world::objectManager->getPcoMap()) {
        // Objects with a parent are parts of something else on the map and get no icon of their
        // own.
        if (!vehicle || vehicle->getParent() || (vehicle->getFlags() & 1u) || vehicle->isObjectDestroyed())
            continue;
        if (limited && !withinViewOf(frame.vehicle, *vehicle, viewDistance))
            continue;
        IconData icon;
        icon.colour = teamColour(0, false);
        int layer = MapIconLayers::Vehicles;
        GWPlayer* lastRider = nullptr;
        tal2::world::IPlayerControlObject* control = mapControlOf(vehicle);
        // An object without a control has no team or riders to judge by and counts as visible.
        const bool visible = !control || riddenLook(frame, *control, icon, layer, lastRider);
        if (!visible && !tips)
            continue;
        // Stricter than for players: here an object without armour is left out as well.
        tal2::world::IArmor* armor = mapArmor(vehicle);
        if (!armor || armor->getHitPoints() <= 0.0f)
            continue;
        // Comes before the visibility check, so the tip also works for a vehicle that gets no
        // icon.
        vehicleToolTip(frame, *vehicle);
        if (!visible)
            continue;
        getVehicleIcon(vehicle, &icon.picture, &icon.size);
        icon.colour.alpha = 0.9f * mAlpha;
        // Only the last rider met can make the vehicle flash; another rider's radio call does not
        // show on it.
        if (lastRider && mFlashOn && shouldFlash(lastRider->getId()))
            icon.colour = {1, 1, 0, 1};
        placeIcon(frame, layer, icon, *vehicle, true);
    }
    // Decided after the loop, because a single near vehicle is enough to keep the tip from being
    // armed again.
    if (!frame.nearVehicle && frame.toolTips) {
        mToolTipShown[VehicleTip] = false;
        proximityToolTip(frame, VehicleTip, false, 23, nullptr, 0.0f, 0);
    }
}

}  // namespace quor::gw
