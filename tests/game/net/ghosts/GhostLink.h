#pragma once
// Two real client connections, the server's and the client's, each with the ghost stream and a network
// manager of its own over the same network ids; a seeded loss drops the server's packets on the way. Each
// unit is a descriptor of counting networkables (one group each, three 8-bit values per group), on both
// sides, optionally on a world object. The slots (network manager, game) are those of the side that works:
// the server's between packets, the client's while it reads. The ghost records come from counting pools.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/EventPool.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestNetworkables.h"

#include "game/net/ClientConnection.h"
#include "game/net/ghosts/GhostManager.h"
#include "game/rules/GWPlayer.h"
#include "io/net/NetworkManager.h"
#include "world/replication/NetworkableInfo.h"
#include "world/object/ObjectPools.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tarvos::test {

// The ghost and packet-list pools, counting their blocks, while it lives.
class GhostPools {
public:
    GhostPools();
    // Blocks held out by both pools, and the written entries the lists hold.
    int used() const { return mGhosts->used + mLists->used + quor::gw::GhostSaveBufferEntry::sAlive; }

private:
    quor::tal2::SmartPtr<CountingBlockPool> mGhosts{new CountingBlockPool()};
    quor::tal2::SmartPtr<CountingBlockPool> mLists{new CountingBlockPool()};
    ScopedSlot<quor::tal2::IMemoryPool*> mGhostSlot;
    ScopedSlot<quor::tal2::IMemoryPool*> mListSlot;
};

// A player whose vehicle the test chooses.
class DrivingPlayer : public quor::gw::GWPlayer {
public:
    quor::tal2::world::IObject* getVehicle() override { return vehicle; }
    quor::tal2::world::IObject* vehicle = nullptr;
};

// One machine's units.
struct GhostSide {
    using NetworkableDescriptor = quor::tal2::io::NetworkableDescriptor;

    // The unit under the id: groups counting networkables, the first on the object when there is one.
    NetworkableDescriptor* add(unsigned short id, int groups, quor::tal2::io::INetworkableInfo* info,
        quor::tal2::world::IObject* object = nullptr);
    CountingNetworkable& at(unsigned short id, int group = 0) { return *units.at(id).at(static_cast<std::size_t>(group)); }

    std::map<unsigned short, quor::tal2::SmartPtr<quor::tal2::world::SimpleObject>> objects;
    std::map<unsigned short, std::vector<quor::tal2::SmartPtr<CountingNetworkable>>> units;
    quor::tal2::SmartPtr<quor::tal2::io::NetworkManager> manager{new quor::tal2::io::NetworkManager()};
};

// One entry of a ghost block as the wire has it; mask is the first group's 3 mask bits (-1 without data).
struct GhostEntry {
    unsigned int action = 0;
    unsigned int networkId = 0;
    unsigned int length = 0;
    int mask = -1;
    bool operator==(const GhostEntry&) const = default;
};
struct GhostBlock {
    bool sent = false;  // the packet had a ghost block
    unsigned int tick = 0;
    bool record = false;
    // The control-object record's size, sequence, special-event bit, kind and baseline slot.
    unsigned int recordBits = 0;
    int sequence = -1;
    bool specialEvent = false;
    bool delta = false;
    int baselineIndex = -1;
    std::vector<GhostEntry> entries;
};

class GhostLink : public ::testing::Test {
protected:
    using GhostManager = quor::gw::GhostManager;

    GhostLink();
    ~GhostLink() override;

    GhostManager& server() { return *static_cast<GhostManager*>(mServer->getGhostManager()); }
    GhostManager& client() { return *static_cast<GhostManager*>(mClient->getGhostManager()); }
    quor::gw::ClientConnection& serverConnection() { return *mServer; }

    // The unit on both sides under the id (with forced ids, so that it is in scope).
    void addUnit(unsigned short id, int groups = 1, bool forced = true);
    // The unit on both sides on a box object of its own at the position.
    void addObjectUnit(unsigned short id, const quor::tal2::Vec3& position = {10, 2, 30});
    // The server's ghost of the unit.
    quor::gw::GhostObject* ghost(unsigned short id, float priority = 1.0f, bool keepHigher = false);
    // Every group of the unit gets the values on the server; the frame's masks go to the ghosts.
    void change(unsigned short id, int value);
    void serverFrame();

    // update(tick) and one packet; lost packets do not reach the client. The block as it went out. Without
    // report the server hears of the packet only with reportOldest, in send order.
    GhostBlock send(bool lost = false, bool report = true);
    // Without update.
    GhostBlock transmit(bool lost = false, bool report = true);
    void reportOldest();
    // Packets at the link's loss until the server has nothing to send and every packet was reported.
    void sendUntilQuiet(int maxPackets);

    // The client's values of a group equal the server's.
    bool inStep(unsigned short id, int group = 0);

    void onServer();
    void onClient();

    FakeClock clock;
    EventPool pool;
    CallLog log;
    DebugCapture capture;
    NetworkablePools networkables;
    // The boxes' blocks.
    quor::tal2::SmartPtr<CountingBlockPool> objectPool{new CountingBlockPool()};
    ScopedSlot<quor::tal2::IMemoryPool*> objectPoolSlot{quor::tal2::world::mObjectMemoryPool, objectPool.get()};
    GhostPools ghostPools;
    quor::tal2::SmartPtr<quor::tal2::world::NetworkableInfo> forcedInfo{new quor::tal2::world::NetworkableInfo()};
    quor::tal2::SmartPtr<quor::tal2::world::NetworkableInfo> plainInfo{new quor::tal2::world::NetworkableInfo()};
    GhostSide serverSide, clientSide;
    quor::tal2::SmartPtr<FakeGame> serverGame{new FakeGame(log)};
    quor::tal2::SmartPtr<FakeGame> clientGame{new FakeGame(log)};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> objectTemplate{
        new quor::tal2::world::SimpleObjectTemplate()};
    FakePlayerManager players;
    double loss = 0.0;
    std::mt19937 random{7};
    unsigned int tick = 100;

private:
    ScopedSlot<quor::gw::StreamManagerMakers> mMakers;
    ScopedSlot<quor::tal2::io::INetworkManager*> mManagerSlot;
    ScopedSlot<quor::gw::IGame*> mGameSlot;
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, &players};
    std::unique_ptr<quor::gw::ClientConnection> mServer, mClient;
    std::deque<bool> mFates;
};

}  // namespace tarvos::test
