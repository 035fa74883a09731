/*
 * Drains the client's log of received packets and ghost updates into running counters, and prints
 * those counters as lines of text. collect adds to the age bins, the shares and the packet counts;
 * write prints them and sets them back to zero, so a report covers what was collected since the
 * one before. The table of last ticks outlives a report, so an age may span two of them.
 */
#include "tests/programs/GhostAges.h"

#include "game/net/ConnectionTypes.h"
#include "game/net/PlayerWalk.h"
#include "game/net/client/GameClient.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectTemplate.h"

#include <algorithm>

namespace tarvos::test {

namespace {

using namespace quor::tal2;

constexpr float kNearMetres = 100.0f;
// A packet this close to its class's size had no room for another entry.
constexpr unsigned int kFullRoom = 16;

world::IObject* soldierObject(world::IObject* object) {
    const world::IObjectTemplate* kind = object ? object->getTemplate() : nullptr;
    return kind && kind->getClassID() == world::CID_GWSoldierTemplate ? object : nullptr;
}

// The object an update's network id replicates; null once it is gone.
world::IObject* objectOfGhost(unsigned short networkId) {
    io::NetworkableDescriptor* descriptor = io::networkManager ? io::networkManager->getDescriptor(networkId) : nullptr;
    return quor::gw::networkableObjectOf(descriptor ? descriptor->getRootNetworkable() : nullptr);
}

}  // namespace

void GhostAges::collect(quor::gw::GameClient& client) {
    quor::gw::ClientConnection* connection = client.getConnection();
    auto* ghosts = connection ? dynamic_cast<quor::gw::GhostManager*>(connection->getGhostManager()) : nullptr;
    if (!ghosts)
        return;
    quor::gw::GhostManager::ReceivedLog& log = ghosts->receivedLog();
    // Set on each call, so a ghost manager that came with a later connection is asked to keep its
    // log too.
    log.keep = true;
    const int type = client.getConnectionType();
    // A type outside the table leaves the size at 0; packets are then still counted, but none as
    // full.
    const unsigned int size = type >= 0 && type < quor::gw::CTNumTypes
                                  ? static_cast<unsigned int>(quor::gw::g_connectionTypes[type].serverPacketSize)
                                  : 0u;
    for (unsigned int bytes : log.packetBytes) {
        ++mPackets;
        // With a size of 400, a packet of 384 bytes is full and one of 383 is not. Adding on the
        // left avoids the wrap of an unsigned size below 16.
        mFull += size > 0 && bytes + kFullRoom >= size ? 1 : 0;
    }
    quor::gw::GWPlayer* own = client.getLocalPlayer();
    world::IObject* ownSoldier = soldierObject(own && own->getIsAlive() ? own->getVehicle() : nullptr);
    for (const auto& update : log.updates) {
        // Taken by reference, so the new tick is stored for every update, also for those the age
        // count skips below.
        unsigned int& last = mLastTick[update.networkId];
        const unsigned int previous = update.reset ? kNone : last;
        last = update.tick;
        world::IObject* object = objectOfGhost(update.networkId);
        world::IObject* soldier = soldierObject(object);
        // A new ghost goes to Fresh even when it is a soldier; an object already gone counts under
        // Others.
        Share& share = previous == kNone ? mShares[Fresh] : soldier ? mShares[Soldiers] : mShares[Others];
        ++share.updates;
        share.bits += update.bits;
        const world::IObjectTemplate* kind = object ? object->getTemplate() : nullptr;
        Share& byKind = mKinds[kind ? kind->getName() : std::string("-")];
        ++byKind.updates;
        byKind.bits += update.bits;
        // The test of the ticks keeps the unsigned subtraction below from wrapping. The shares
        // have been counted by now.
        if (previous == kNone || update.tick <= previous || !soldier || !ownSoldier || soldier == ownSoldier)
            continue;
        const Pos3 a = soldier->getAbsolutePosition();
        const Pos3 b = ownSoldier->getAbsolutePosition();
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        auto& bins = dx * dx + dy * dy + dz * dz < kNearMetres * kNearMetres ? mNear : mFar;
        // Tick 130 after tick 127 goes to bin 3; a gap of 90 goes to the last bin, 64.
        ++bins[std::min<unsigned int>(update.tick - previous, kBins - 1)];
    }
    log.updates.clear();
    log.packetBytes.clear();
}

void GhostAges::write(std::ostream& out) {
    // The pairs hold pointers, so that fill clears the members and not copies.
    for (auto [name, bins] : {std::pair{"near", &mNear}, {"far", &mFar}}) {
        out << "ages " << name;
        for (unsigned int count : *bins)
            out << " " << count;
        out << "\n";
        bins->fill(0);
    }
    out << "datagrams " << mPackets << " full " << mFull << "\n";
    mPackets = mFull = 0;
    out << "update bits";
    for (Share& share : mShares) {
        out << " " << share.updates << " " << share.bits;
        share = Share{};
    }
    out << "\n";
    out << "update kinds";
    for (const auto& [name, share] : mKinds) {
        std::string word = name;  // one word of the line, whatever blanks the name holds
        std::replace(word.begin(), word.end(), ' ', '_');
        out << " " << word << " " << share.updates << " " << share.bits;
    }
    out << "\n";
    mKinds.clear();
}

}  // namespace tarvos::test
