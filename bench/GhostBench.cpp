// The ghost stream's server work per connection and packet: update (the send order over the ghosts with
// something to send: nearly all here, as a tenth changes each packet and 40 go out) and transmit (up to 40
// entries into a packet of 1400 bytes, then the delivered notice), for 64 connections that each ghost the same
// 1,000 descriptors of counting networkables, a tenth of them changing every packet.
#include "game/api/IStreamManager.h"
#include "game/net/ghosts/GhostManager.h"
#include "io/net/BitStream.h"
#include "io/net/NetworkManager.h"
#include "io/net/NetworkableStateMask.h"
#include "tests/support/TestNetworkables.h"
#include "world/replication/NetworkableInfo.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace quor::tal2;
using namespace quor::gw;

constexpr int kConnections = 64;
constexpr unsigned short kDescriptors = 1000;

struct GhostWorld {
    GhostWorld() {
        for (tarvos::test::CountingBlockPool* pool : {ghosts.get(), lists.get()})
            pool->init(256, 256 * 4096, false);
        GhostObject::sPool = ghosts.get();
        SaveListEntry::sPool = lists.get();
        io::networkManager = manager.get();
        info->setForceNetworkableId(true);
        for (unsigned short id = 513; id < 513 + kDescriptors; ++id) {
            auto* descriptor = new io::NetworkableDescriptor();
            SmartPtr<tarvos::test::CountingNetworkable> made = tarvos::test::makeCountingNetworkable();
            made->mInfo = info.get();
            descriptor->mGroups.push_back(io::UniqueNetProperty{{made.get()}});
            networkables.push_back(made);
            manager->addDescriptor(descriptor, id);
        }
        for (int i = 0; i < kConnections; ++i) {
            SmartPtr<GhostManager>& ghost = connections.emplace_back(static_cast<GhostManager*>(GhostManager::make()));
            for (const auto& [id, descriptor] : manager->getDescriptorMap())
                ghost->ghostObject(descriptor, static_cast<float>(1 + id % 9), false);
        }
    }
    ~GhostWorld() {
        connections.clear();
        io::networkManager = nullptr;
        GhostObject::sPool = nullptr;
        SaveListEntry::sPool = nullptr;
    }

    SmartPtr<tarvos::test::CountingBlockPool> ghosts{new tarvos::test::CountingBlockPool()};
    SmartPtr<tarvos::test::CountingBlockPool> lists{new tarvos::test::CountingBlockPool()};
    tarvos::test::NetworkablePools pools;
    SmartPtr<world::NetworkableInfo> info{new world::NetworkableInfo()};
    std::vector<SmartPtr<tarvos::test::CountingNetworkable>> networkables;
    SmartPtr<io::NetworkManager> manager{new io::NetworkManager()};
    std::vector<SmartPtr<GhostManager>> connections;
};

void changeTenth(GhostWorld& world, unsigned int tick, IGhostManager::ChangedMasks& changes) {
    changes.clear();
    for (const auto& [id, descriptor] : world.manager->getDescriptorMap()) {
        if ((id + tick) % 10 != 0)
            continue;
        io::NetworkableStateMask masks;
        masks.clear();
        masks.mMasks[0] = 1;
        changes.emplace_back(descriptor, masks);
    }
}

// One connection's update and packet; the oldest packet is reported delivered once more than the given number
// wait.
void updateAndTransmit(GhostManager& ghosts, io::BitStream& packet, unsigned int tick, std::size_t inFlight) {
    ghosts.update(tick);
    packet.clear();
    packet.setMode(io::BS_WRITE);
    packet.setByteSizeLimit(1400);
    PacketStatus status;
    benchmark::DoNotOptimize(ghosts.transmit(&packet, status, 0));
    bool delivered = true;
    if (ghosts.getSaveListCount() > inFlight)
        ghosts.handlePacketStatus(status, delivered);
}

void BM_GhostUpdateAndTransmit(benchmark::State& state) {
    GhostWorld world;
    io::BitStream packet(1400);
    IGhostManager::ChangedMasks changes;
    unsigned int tick = 0;
    for (auto _ : state) {
        changeTenth(world, ++tick, changes);
        for (SmartPtr<GhostManager>& ghosts : world.connections) {
            ghosts->updateStateMasks(changes);
            updateAndTransmit(*ghosts, packet, tick, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kConnections);
    state.SetLabel("items: one connection's update and transmit");
}
BENCHMARK(BM_GhostUpdateAndTransmit)->Unit(benchmark::kMicrosecond);

// The server's frame as the program runs it: the changed masks handed to every connection first, then each
// connection's scoping (all of its ghosts marked for removal, the relevant ones, here all, taken again),
// update and transmit; a packet is reported on three packets later, as over a link with a round trip.
void BM_GhostScopedFrame(benchmark::State& state) {
    GhostWorld world;
    io::BitStream packet(1400);
    IGhostManager::ChangedMasks changes;
    unsigned int tick = 0;
    for (auto _ : state) {
        changeTenth(world, ++tick, changes);
        for (SmartPtr<GhostManager>& ghosts : world.connections)
            ghosts->updateStateMasks(changes);
        for (SmartPtr<GhostManager>& ghosts : world.connections) {
            ghosts->resetGhostStates();
            for (const auto& [id, descriptor] : world.manager->getDescriptorMap())
                ghosts->ghostObject(descriptor, static_cast<float>(1 + id % 9), false);
            updateAndTransmit(*ghosts, packet, tick, 3);
        }
    }
    state.SetItemsProcessed(state.iterations() * kConnections);
    state.SetLabel("items: one connection's part of a frame");
}
BENCHMARK(BM_GhostScopedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
