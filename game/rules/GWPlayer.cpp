/*
 * Ties a player to the vehicle it controls and to the objects it owns on the network. setVehicle()
 * drives a change: changeVehicle() swaps vehicle, camera and input id and sends the messages, then
 * the object list is cleared and rebuilt from the new vehicle's tree. handleInput() passes input
 * to that vehicle, filtered by the current camera's mouse look, while queueInput() only stores it
 * in the action buffer. The vehicle, camera and owned objects are held as plain pointers, so they
 * must stay alive as long as they are set or listed here. Name, team, calls for help and vehicle
 * hit points are handled alongside.
 */
#include "game/rules/GWPlayer.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "game/api/IMenuWorld.h"
#include "game/api/IArmor.h"
#include "game/api/ISetup.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/ControlObjectAbove.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameRangerTeam.h"
#include "io/api/Input.h"
#include "io/file/System.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICameraObject.h"
#include "world/api/ICompositeObject.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPlayerObject.h"
#include "world/api/WorldPref.h"

#include <new>

namespace quor::gw {

using namespace quor::tal2;
using world::IPlayerControlObject;

namespace {

// The messages a vehicle gets when a player leaves it and when one enters it, in this order.
constexpr world::TemplateMessage kLeaving1{5};
constexpr world::TemplateMessage kLeaving2{3};
constexpr world::TemplateMessage kEntering1{2};
constexpr world::TemplateMessage kEntering2{4};

// Null for a null object, for one without a networkable part, and for a part that does not answer
// the interface.
world::INetworkableObject* networkableObjectOf(world::IObject* object) {
    if (!object || !object->mNetworkable)
        return nullptr;
    return static_cast<world::INetworkableObject*>(object->mNetworkable->queryInterface(world::IID_INetworkableObject));
}

// 0 stands for an object without a template.
unsigned int templateClassOf(world::IObject* object) {
    return object->getTemplate() ? object->getTemplate()->getClassID() : 0;
}

world::IArmor* armorOf(world::IObject* object) {
    return object ? static_cast<world::IArmor*>(object->queryComponent(world::IID_IArmor, world::IID_IArmor)) : nullptr;
}

// A call for help: switched on only while the menus' local player is on the caller's team (then timed by
// the world clock), so never in a program without menus (the server); switched off always (time 0).
void switchCall(bool on, int team, bool& call, double& time) {
    // A request to switch on that fails the team test leaves the flag and the time as they were;
    // it does not switch a running call off.
    IGWPlayer* local = menuWorld() ? getGWPlayer(menuWorld()->getLocalPlayer()) : nullptr;
    if (!on) {
        call = false;
        time = 0.0;
    } else if (local && local->getTeam() == team) {
        call = true;
        time = WorldPref::mWorldTime;
    }
}

}  // namespace

IBase* GWPlayer::create(unsigned int iid, IBase* outer) { return standardFactory<GWPlayer>(iid, outer); }

// The allocation does not throw: a failure is reported, the player still exists, and queueInput()
// then refuses each input.
GWPlayer::GWPlayer() : mActionBuffer(new (std::nothrow) ActionBuffer()) {
    if (!mActionBuffer)
        debugError() << "Failed to create actionBuffer";
    initBaselines();
}

GWPlayer::~GWPlayer() = default;

// IBase is reached through more than one base class, so the cast goes by way of IPlayer. Both ids
// therefore give the same pointer.
IBase* GWPlayer::queryInterface(unsigned int iid) {
    switch (iid) {
    case IID_IBase:
    case world::IID_IPlayer:
        return static_cast<IPlayer*>(this);
    case world::IID_INetworkable:
        return static_cast<world::INetworkable*>(this);
    default:
        return nullptr;
    }
}

GWPlayer* asGWPlayer(world::IPlayer* player) {
    IGWPlayer* gamePlayer = getGWPlayer(player);
    return gamePlayer ? gamePlayer->asGWPlayer() : nullptr;
}

void GWPlayer::setName(const std::string& name) {
    if (!world::playerManager) {
        mName = name;
        return;
    }
    for (IPlayer* player : world::playerManager->getPlayers())
        if (player->getName() == name)
            return;
    // The manager is told first, while getName() still gives the old name; the new one is stored
    // after it returns.
    world::playerManager->renamePlayer(this, name);
    mName = name;
}

void GWPlayer::setId(int id) {
    if (mId == -1)
        mId = id;
}

bool GWPlayer::queueInput(const io::PlayerInput& input) {
    if (!mActionBuffer)
        return false;
    PlayerAction action(input);
    // Numbered from the buffer's state before the push.
    action.actionIndex = mActionBuffer->getNextIndex() + 1;
    return mActionBuffer->pushBack(action);
}

void GWPlayer::handleInput(const io::PlayerInput& input, float timeStep) {
    if (!mVehicle)
        return;
    // Input goes through untouched when the player controls its own soldier, has no camera, or the
    // camera's mouse look toggle is off.
    if (mVehicle == static_cast<IObject*>(mDefaultVehicle) || !mCamera || !mCamera->getToggleMouseLook()) {
        mVehicle->handlePlayerInput(this, input, timeStep);
        return;
    }
    io::PlayerInput filtered = input;
    // Mouse look held: the view turns, the vehicle does not; else the looking is dropped.
    static constexpr int kTurning[] = {io::PIYaw, io::PIPitch, io::PIRoll};
    static constexpr int kLooking[] = {io::PIMouseLookX, io::PIMouseLookY};
    // With yaw 0.5 and look X 0.3, holding mouse look passes yaw 0 and look 0.3; otherwise yaw 0.5
    // and look 0 go through. Other inputs, such as the throttle, are kept.
    if (input.testInput(io::PIMouseLook))
        for (int id : kTurning)
            filtered.setInput(id, 0.0f);
    else
        for (int id : kLooking)
            filtered.setInput(id, 0.0f);
    mVehicle->handlePlayerInput(this, filtered, timeStep);
}

bool GWPlayer::setVehicle(IObject* object, int inputId) {
    // The same object with another input id is a real change: the vehicle gets the leaving and
    // entering messages again.
    if ((object == mVehicle && inputId == mInputId) || (!object && !mVehicle))
        return true;
    changeVehicle(object, inputId);
    // Set here as well because changeVehicle() returns early, without storing the id, when it ends
    // with no vehicle.
    mInputId = inputId;
    // Release comes before claiming. In the other order, an object in both the old and the new
    // list would end with owner -1.
    clearObjectList();
    // Tests the member, not the argument: changeVehicle() may have turned the object down.
    if (mVehicle)
        buildObjectList(mVehicle, inputId);
    return true;
}

void GWPlayer::changeVehicle(IObject* object, int inputId) {
    IPlayerControlObject* pco = object ? controlObjectAbove(object) : nullptr;
    // An object with no control object above it, or one without cameras, is treated like null: the
    // player ends with neither vehicle nor camera.
    if (!pco || pco->getCameras().empty()) {
        mVehicle = nullptr;
        mCamera = nullptr;
        return;
    }
    // The old vehicle hears of the leaving while getVehicle() and getInputId() still answer for
    // it.
    if (mVehicle) {
        mVehicle->handleMessage(kLeaving1, this);
        mVehicle->handleMessage(kLeaving2, this);
    }
    // Stored before the entering messages, so a handler that asks the player sees the new vehicle
    // and input id. getCamera() still gives the former camera until the last line.
    mInputId = inputId;
    mVehicle = object;
    mVehicle->handleMessage(kEntering1, this);
    mVehicle->handleMessage(kEntering2, this);
    mCamera = pco->getCameras().front();
}

void GWPlayer::setDefaultCamera(world::IPlayerObject* object) {
    if (IPlayerControlObject* pco = controlObjectAbove(object))
        pco->enter(this, false);
    mDefaultCamera = object;
}

GWPlayer::IObject* GWPlayer::getDefaultVehicle() { return mDefaultVehicle; }

void GWPlayer::setTeam(int team) {
    // A repeated call with the same team keeps the chosen spawn group.
    if (team != mTeam)
        mSpawnGroup = 0;
    // Stored before the calls below, so that code asking this player for its team gets the new
    // one.
    mTeam = team;
    if (setup && gameRangerNamesPlayer(setup->getCommandLine(), mName))
        reportTeamToGameRanger(team);
    if (world::playerManager && world::playerManager->getLocalHumanPlayer() == this && menuWorld())
        menuWorld()->checkLanguageSoundDir();
}

void GWPlayer::setIsConnected(bool connected) {
    mIsConnected = connected;
    // Disconnecting keeps the time of the last connection.
    if (connected)
        mConnectTime = exactTime();
}

void GWPlayer::setCallForMedic(bool on) { switchCall(on, mTeam, mCallForMedic, mCallForMedicTime); }

void GWPlayer::setCallForEngineer(bool on) { switchCall(on, mTeam, mCallForEngineer, mCallForEngineerTime); }

void GWPlayer::setVehicleHp(float hitPoints) {
    // Does nothing without a vehicle or when the vehicle has no armour.
    if (world::IArmor* armor = armorOf(mVehicle))
        armor->setHitPoints(hitPoints);
}

float GWPlayer::getVehicleHp() {
    world::IArmor* armor = armorOf(mVehicle);
    return armor ? armor->getHitPoints() : -1.0f;
}

void GWPlayer::update(float timeStep) {
    // Stops at zero: 0.05 left and a step of 0.1 give 0, not -0.05.
    mSpecialEventTimer = mSpecialEventTimer > timeStep ? mSpecialEventTimer - timeStep : 0.0f;
}

void GWPlayer::clearObjectList() {
    // Owner -1 marks an object as owned by no player, the same value a player without an id has.
    for (IObject* object : mOwnedObjects)
        if (world::INetworkableObject* networkable = networkableObjectOf(object))
            networkable->setOwnerID(-1);
    mOwnedObjects.clear();
}

void GWPlayer::buildObjectList(IObject* object, int inputId) {
    if (object->mNetworkable) {
        if (world::INetworkableObject* networkable = networkableObjectOf(object))
            networkable->setOwnerID(mId);
        // Listed even if it took no owner id; clearObjectList() asks for the interface again and
        // passes over such objects.
        mOwnedObjects.push_back(object);
    }
    world::ICompositeObject* tree = world::getCompositeObject(object);
    for (IObject* child = tree ? tree->getChild() : nullptr; child; child = child->getSibling()) {
        const unsigned int kind = templateClassOf(child);
        const bool controls = child->queryInterface(world::IID_IPlayerControlObject) != nullptr;
        // Soldiers are followed even though they may be control objects, flags only when they are
        // not. Any other child is skipped with its whole subtree, so a soldier below a skipped
        // child is not claimed. For a vehicle with a soldier carrying a flag, the list becomes
        // vehicle, soldier, flag, if all three are networkable.
        if (kind == world::CID_GWSoldierTemplate || (!controls && kind == world::CID_FlagTemplate))
            buildObjectList(child, inputId);
    }
}

}  // namespace quor::gw
