// The soldier's seat: its player-control answers, its cameras, the vehicle just left and the latency
// history that remote shooters' hits are tested against.
#include "world/game/soldier/SoldierSeat.h"

#include "core/Debug.h"
#include "game/api/IGWPlayer.h"
#include "game/api/SimulationRate.h"
#include "world/api/IAuthority.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/game/soldier/GWSoldier.h"
#include "world/template/Camera.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kPingLimit = 0.2f;
constexpr int kMaxTicksBack = 14;
constexpr float kExitMemory = 2.0f;
constexpr int kForgetExitedVehicle = 22;

}  // namespace

// The seat enters itself under index 0, the same id by which findCameras() picks the cameras that
// belong to it.
SoldierSeat::SoldierSeat(GWSoldier& soldier) : mSoldier(soldier) { mPcos[0] = this; }

// The seat keeps no count of its own: a reference taken on it counts for the soldier, and must be
// released the same way.
int SoldierSeat::addRef() { return mSoldier.addRef(); }

int SoldierSeat::release() { return mSoldier.release(); }

IBase* SoldierSeat::queryInterface(unsigned int iid) { return mSoldier.queryInterface(iid); }

void SoldierSeat::enter(IPlayer* player, bool fake) { mSoldier.enter(player, fake); }

void SoldierSeat::exit(bool fake) { mSoldier.exit(fake); }

IObject* SoldierSeat::exitPlayer() { return mSoldier.exitPlayer(); }

IObject* SoldierSeat::getActiveCameraObject() const {
    ICameraObject* camera = getActiveCamera();
    return camera ? static_cast<IObject*>(camera->queryInterface(IID_IObject)) : nullptr;
}

void SoldierSeat::clearWeapons() { mSoldier.inventory().clearWeapons(); }

void SoldierSeat::addWeapon(IObject* weapon) { mSoldier.inventory().addWeapon(weapon); }

int SoldierSeat::getNWeapons() { return mSoldier.inventory().getNWeapons(); }

std::vector<IObject*>& SoldierSeat::getWeapons() { return mSoldier.inventory().getWeapons(); }

IObject* SoldierSeat::getWeapon(int index) { return mSoldier.inventory().getWeapon(index); }

void SoldierSeat::addPlayerInputObject(IPlayerObject* object) {
    // An object already in the list is not added again, so adding it twice still needs only one
    // removal.
    if (std::find(mPlayerInputObjects.begin(), mPlayerInputObjects.end(), object) == mPlayerInputObjects.end())
        mPlayerInputObjects.push_back(object);
}

void SoldierSeat::removePlayerInputObject(IPlayerObject* object) { mPlayerInputObjects.remove(object); }

Vec3 SoldierSeat::getNameTagOffset() { return mSoldier.soldierTemplate()->getNameTagOffset(); }

Vec3 SoldierSeat::getRidingWithOffset() { return mSoldier.soldierTemplate()->getRidingWithOffset(); }

float SoldierSeat::getRidingWithDistMod() { return mSoldier.soldierTemplate()->getRidingWithDistMod(); }

void SoldierSeat::findCameras() {
    if (mSoldier.getChild() && mSoldier.getChild()->getParent() != &mSoldier)
        debugError() << " fel";
    // Breadth first over the soldier and its descendants.
    std::vector<ICompositeObject*> queue{&mSoldier};
    // Goes by index because push_back may move the vector's storage, which would break iterators.
    // Children join the end of the queue while it is being read.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (ICompositeObject* child = queue[i]->getChild(); child; child = child->getSibling())
            queue.push_back(child);
        auto* camera = dynamic_cast<Camera*>(queue[i]);
        if (!camera || camera->getPcoId() != 0)
            continue;
        const int id = camera->getCameraId();
        // The list stays sorted by camera id, and equal ids keep the order in which they were
        // found: a new 1 put into 0, 1, 2 goes between 1 and 2.
        auto place = mCameras.begin();
        while (place != mCameras.end() && (*place)->getCameraId() <= id)
            ++place;
        mCameras.insert(place, camera);
    }
}

void SoldierSeat::setExitedFromVehicle(IObject* vehicle) {
    // Without an object manager the vehicle is still stored, but no message is posted to the
    // soldier.
    if (objectManager)
        objectManager->postMessage(&mSoldier, TemplateMessage(kForgetExitedVehicle), kExitMemory);
    mExitedVehicle = vehicle;
}

void SoldierSeat::recordPosition() {
    // The index names the slot to write next, so the newest position is always one before it.
    mPositionHistory[mPositionHistoryIndex] = mSoldier.getAbsolutePosition();
    mPositionHistoryIndex = (mPositionHistoryIndex + 1) % kHistorySize;
}

// The result refers to one static shared by all soldiers; the next call overwrites it, so copy it
// if it must last.
const Pos3& SoldierSeat::getLatencyPosition(IPlayer* shooter) {
    static Pos3 position;
    position = mSoldier.getAbsolutePosition();
    const float latency = GWSoldierTemplate::latency;
    // Only a soldier without a parent is moved back in time, and only on the authority for a
    // remote shooter; all others get the present position.
    if (mSoldier.getParent() || !isAuthority() || !shooter || !shooter->getIsRemote() || latency == 0.0f)
        return position;
    gw::IGWPlayer* player = gw::getGWPlayer(shooter);
    // Ping comes in milliseconds and is capped: 350 counts as 0.2 s. A shooter without a game
    // player counts as 0.
    const float ping = std::min((player ? player->getPing() : 0) / 1000.0f, kPingLimit);
    const float back = (latency + ping) * gw::g_simulationFps;
    // At the cap of 14 the older entry read below is the 16th newest, so kHistorySize must not be
    // less than 16.
    const int ticks = std::min(static_cast<int>(back), kMaxTicksBack);
    const float fraction = back - std::floor(back);
    // With the index at 10 and back at 3.25, a is 6 and b is 5. The weight of 0.75 then gives a
    // point a quarter of the way from entry 6 to the older entry 5.
    int a = mPositionHistoryIndex - 1 - ticks;
    if (a < 0)
        a += kHistorySize;
    if (a < 0 || a >= kHistorySize)
        a = kHistorySize - 1;
    // The entry recorded just before a, wrapping from slot 0 to the last one.
    const int b = a > 0 ? a - 1 : kHistorySize - 1;
    const Vec3& older = mPositionHistory[b];
    position = Pos3(older + (mPositionHistory[a] - older) * (1.0f - fraction));
    return position;
}

}  // namespace quor::tal2::world
