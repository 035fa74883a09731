// Reading a ghost block on the client: the control-object record, then each entry into its descriptor
// through the network manager. An object whose ghost is removed is disabled, never destroyed, and is enabled
// again by the next data of its id.
#include "core/Debug.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/SimulationRate.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/net/PlayerWalk.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "io/net/BitStream.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"
#include "world/object/ObjectTree.h"

namespace quor::gw {

using namespace quor::tal2;
using io::BitStream;

namespace {

constexpr unsigned int kRefused = 2;

world::IPlayerObject* playerObjectOf(world::IObject* object) { return dynamic_cast<world::IPlayerObject*>(object); }

}  // namespace

// Gives up on the block but leaves the stream usable: its error and compression vector are reset,
// and the failure stays visible in mError.
void GhostManager::refuse(BitStream& stream) {
    stream.resetError();
    stream.resetCompressionVector();
    mError = kRefused;
}

// Reads in the order transmit writes: tick (32 bits), entry count (8), record flag (1), the record
// if flagged, then the entries. A failure part way returns false, with the entries already read
// still applied.
bool GhostManager::processReceivedPacket(BitStream* stream) {
    if (getGameServer()) {
        // Ghost state flows from the server only: a client's block would overwrite the server's objects.
        debugError() << "A ghost block from client connection " << mConnectionId << " is refused";
        refuse(*stream);
        return false;
    }
    const unsigned int start = stream->getBitPosition();
    const unsigned int tick = stream->readUnsigned(32);
    const unsigned int count = stream->readUnsigned(8);
    const bool record = stream->readBool();
    if (stream->getError()) {
        refuse(*stream);
        return false;
    }
    // Set before the record and the entries are read, since both use these values. With
    // g_simulationFps at 32, tick 80 gives an mTime of 2.5, and readData passes 2500 to
    // setNetUpdate.
    mTick = tick;
    mTime = tick / static_cast<double>(g_simulationFps);
    if (mReceivedLog.keep)
        mReceivedLog.packetBytes.push_back(stream->getByteSize());
    stream->resetCompressionVector();
    if (record)
        mControl.read(*stream, mPlayer, mTick, mTime);
    if (stream->getError()) {
        refuse(*stream);
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        if (!readData(*stream)) {
            refuse(*stream);
            return false;
        }
    }
    stream->resetCompressionVector();
    mLastBlockBits = static_cast<int>(stream->getBitPosition() - start);
    return true;
}

bool GhostManager::readData(BitStream& stream) {
    const unsigned int action = stream.readUnsigned(2);
    const auto networkId = static_cast<unsigned short>(stream.readUnsigned(16));
    if (stream.getError())
        return false;
    // An entry with action 0 ends after its 18 bits but still counts as one of the block's
    // entries; action 2 fails the block below.
    if (action == 0)
        return true;
    if (action == GARemove)
        return readRemoval(networkId);
    if (action != GAUpdate)
        return false;
    bool reset = stream.readBool();
    const unsigned int length = stream.readUnsigned(11);
    if (stream.getError())
        return false;
    io::NetworkableDescriptor* descriptor = io::networkManager ? io::networkManager->getDescriptor(networkId) : nullptr;
    world::INetworkable* root = descriptor ? descriptor->getRootNetworkable() : nullptr;
    // Data for an id without an object here is skipped by its length, so that the next entry is
    // read from its own first bit.
    if (!root)
        return length == 0 || stream.skipBits(length);
    // The first data for an inactive ghost forces a reset whatever the sent flag says; writeData
    // sends that flag as false.
    if (!root->mGhostActive) {
        if (game)
            game->enableObject(playerObjectOf(networkableObjectOf(root)), false);
        root->mGhostActive = true;
        reset = true;
    }
    const unsigned int before = stream.getBitPosition();
    const float time = static_cast<float>(1000.0 * mTime);
    if (!io::networkManager->setNetUpdate(stream, descriptor, time, reset, false))
        return false;
    // The length must match what setNetUpdate consumed to the bit: 300 announced but 298 read
    // would put the later entries out of step, so the block fails.
    if (stream.getError() || stream.getBitPosition() - before != length)
        return false;
    if (mReceivedLog.keep)
        mReceivedLog.updates.push_back({networkId, reset, mTick, length});
    return true;
}

// A removal carries no data after its id, so an unknown object leaves nothing to skip and counts
// as success.
bool GhostManager::readRemoval(unsigned short networkId) {
    io::NetworkableDescriptor* descriptor = io::networkManager ? io::networkManager->getDescriptor(networkId) : nullptr;
    world::INetworkable* root = descriptor ? descriptor->getRootNetworkable() : nullptr;
    if (!root)
        return true;
    world::IObject* object = networkableObjectOf(root);
    if (object && !object->getParent()) {
        bool disable = false;
        const int owner = root->getNetworkableObject()->getOwnerID();
        if (owner >= 0) {
            world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromId(owner) : nullptr;
            // An owned object is disabled only if its owner is found and is remote; the local
            // player's own stays enabled.
            disable = player && player->getIsRemote();
        } else if (world::IObject* vehicle = mPlayer ? mPlayer->getVehicle() : nullptr) {
            disable = world::getRootParent(vehicle) != object;
        }
        if (disable && game)
            game->disableObject(playerObjectOf(object), false);
    }
    // Cleared even when the object was not disabled, so the next update of this id takes the
    // enabling path with a reset.
    root->mGhostActive = false;
    return true;
}

}  // namespace quor::gw
