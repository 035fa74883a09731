#include "game/api/IArmor.h"
#include "game/api/ISetup.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/SpawnInterface.h"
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

constexpr float kMapCallSeconds = 25.0f;
// The front end's game being started while hosting.
constexpr int kHosting = 3;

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

tal2::world::IPlayerControlObject* mapControlOf(tal2::world::IObject* object) {
    for (tal2::world::IObject* at = object; at; at = dynamic_cast<tal2::world::IObject*>(at->getParent()))
        if (auto* control = static_cast<tal2::world::IPlayerControlObject*>(
                at->queryInterface(tal2::world::IID_IPlayerControlObject)))
            return control;
    return nullptr;
}

int spawnMenuKit() {
    auto* spawn = hudManager ? dynamic_cast<menu::SpawnInterface*>(hudManager->getSpawnInterface()) : nullptr;
    return spawn ? spawn->GameKit : -1;
}

}  // namespace

void MenuMapNode::placeIcon(const PaintFrame& frame, int layer, IconData icon, tal2::world::IObject& object,
    bool turned) {
    const MapPoint at = mapOffset(frame, object);
    icon.u = at.u, icon.v = at.v;
    if (layer == MapIconLayers::Local)
        translateIconPos(frame.view.centreU, frame.view.centreV, &icon.u, &icon.v);
    else
        getIconPos(&icon.u, &icon.v, frame.view.centreU, frame.view.centreV);
    icon.angle = turned ? headingAngle(object) : 0.0f;
    mLayers.add(layer, icon);
}

void MenuMapNode::collectPlayers(PaintFrame& frame) {
    if (!tal2::world::playerManager)
        return;
    GWPlayer& local = *frame.local;
    const bool localIsSoldier =
        tal2::world::objectOfKind<tal2::world::GWSoldier>(local.getDefaultVehicle(), tal2::world::CID_GWSoldierTemplate);
    const int kit = spawnMenuKit();
    const bool ctf = setup && static_cast<int>(setup->getGamePlayMode()) == 1;
    for (tal2::world::IPlayer* each : tal2::world::playerManager->getPlayers()) {
        GWPlayer* q = asGWPlayer(each);
        if (!q)
            continue;
        if (q->getIsAlive() && (q->getTeam() == 1 || q->getTeam() == 2))
            frame.teamAlive[q->getTeam() - 1] = true;
        tal2::world::IArmor* armor = mapArmor(q->getDefaultVehicle());
        if (!q->getIsAlive() || (armor && armor->getHitPoints() == 0.0f))
            continue;
        if (q->getCallForMedic() && tal2::WorldPref::mWorldTime > q->getCallForMedicTime() + kMapCallSeconds)
            q->setCallForMedic(false);
        if (q->getCallForEngineer() && tal2::WorldPref::mWorldTime > q->getCallForEngineerTime() + kMapCallSeconds)
            q->setCallForEngineer(false);
        tal2::world::IObject* soldier = q->getDefaultVehicle() ? q->getDefaultVehicle() : q->getVehicle();
        IconData icon;
        int layer = -1;
        bool turned = false;
        const bool mate = q->getTeam() == local.getTeam();
        if (q->getCarriesFlag() && ctf) {
            // The emblem of the side whose flag he carries.
            icon.picture = mPictures.emblem[q->getTeam() == 1 ? 1 : 0];
            layer = MapIconLayers::FlagCarriers;
        } else if (q->getCallForMedic() && q != &local && localIsSoldier && kit == 3) {
            icon.picture = mPictures.medic;
            layer = MapIconLayers::MedicCalls;
            frame.medicCallShown = true;
        } else if (q->getCallForEngineer() && q != &local && localIsSoldier && kit == 4) {
            icon.picture = mPictures.engineer;
            layer = MapIconLayers::EngineerCalls;
            frame.engineerCallShown = true;
        } else if (q->getVehicle() && q->getVehicle() == q->getDefaultVehicle() && mate) {
            icon.picture = mPictures.soldier;
            const bool known = q->getTeam() == 1 || q->getTeam() == 2;
            icon.colour = known ? teamColour(q->getTeam(), isInBuddyList(q->getId())) : vyne::Color(0.75f, 0.75f, 0.75f, 1);
            layer = !known ? MapIconLayers::FlagCarriers : q == &local ? MapIconLayers::Local : MapIconLayers::Mates;
            soldier = q->getVehicle();
            turned = true;
        }
        if (layer < 0 || !soldier)
            continue;
        icon.colour.alpha = (mSpawnInterface ? 0.45f : 0.9f) * mAlpha;
        if (mFlashOn && shouldFlash(q->getId()))
            icon.colour = {1, 1, 0, 1};
        placeIcon(frame, layer, icon, *soldier, turned);
    }
}

void MenuMapNode::collectVehicles(PaintFrame& frame) {
    if (!tal2::world::objectManager)
        return;
    GWPlayer& local = *frame.local;
    // A single-player game or a host shows only the vehicles within the player's view distance.
    const bool limited = mMenu.isSingleplayerGame() || mMenu.getStartingGame() == kHosting;
    tal2::rend::IRenderView* view = limited ? local.getRenderView() : nullptr;
    const float viewDistance = view ? view->getViewDistance() : 0.0f;
    for (const auto& [key, vehicle] : tal2::world::objectManager->getPcoMap()) {
        if (!vehicle || vehicle->getParent() || (vehicle->getFlags() & 1u) || vehicle->isObjectDestroyed())
            continue;
        if (limited && !withinViewOf(frame.vehicle, *vehicle, viewDistance))
            continue;
        tal2::world::IArmor* armor = mapArmor(vehicle);
        if (!armor || armor->getHitPoints() <= 0.0f)
            continue;
        IconData icon;
        getVehicleIcon(vehicle, &icon.picture, &icon.size);
        icon.colour = teamColour(0, false);
        int layer = MapIconLayers::Vehicles;
        bool visible = true;
        GWPlayer* lastRider = nullptr;
        if (tal2::world::IPlayerControlObject* control = mapControlOf(vehicle)) {
            const int team = control->getTeam();
            if (team != 0 && team != local.getTeam())
                visible = false;
            if (frame.seat && frame.seat->getSubPos() && team != local.getTeam())
                visible = false;
            for (const auto& [seatId, seat] : control->getPcos()) {
                if (icon.buddyColour)
                    break;
                GWPlayer* rider = seat && seat->isOccupied() ? asGWPlayer(seat->getOccupingPlayer()) : nullptr;
                if (!rider)
                    continue;
                lastRider = rider;
                layer = rider == &local ? MapIconLayers::Local
                                        : (layer == MapIconLayers::Local ? layer : MapIconLayers::Vehicles);
                if (rider->getVehicle() == rider->getDefaultVehicle() || rider->getTeam() != local.getTeam()) {
                    visible = false;
                    continue;
                }
                visible = true;
                getVehicleIcon(vehicle, &icon.picture, &icon.size);
                icon.buddyColour = isInBuddyList(rider->getId());
                icon.colour = teamColour(rider->getTeam(), icon.buddyColour);
            }
        }
        vehicleToolTip(frame, *vehicle);
        if (!visible)
            continue;
        icon.colour.alpha = 0.9f * mAlpha;
        if (lastRider && mFlashOn && shouldFlash(lastRider->getId()))
            icon.colour = {1, 1, 0, 1};
        placeIcon(frame, layer, icon, *vehicle, true);
    }
    if (!frame.nearVehicle && toolTipsOn()) {
        mToolTipShown[VehicleTip] = false;
        proximityToolTip(VehicleTip, false, 23, nullptr, 0.0f, 0);
    }
}

}  // namespace quor::gw
