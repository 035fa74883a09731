/*
 * Runs a server and a client connection in one process and carries the ghost stream's packets
 * between them by hand. Both sides share the globals for the network manager and the game, so the
 * code switches them before a side works and leaves the server's in place. A test changes values,
 * collects the masks with a frame and sends; the packet is decoded from a copy for the test to
 * inspect and then delivered or dropped. What became of each packet waits in a queue until it is
 * reported to the server, in sending order.
 */
#include "tests/game/net/ghosts/GhostLink.h"

#include "game/net/ghosts/GhostRecords.h"
#include "io/net/NetworkableStateMask.h"

namespace tarvos::test {

using namespace quor::gw;
using namespace quor::tal2;
using io::NetworkableStateMask;

namespace {

// The caller's member keeps the pool alive, so the raw pointer taken from the returned temporary
// stays valid.
SmartPtr<CountingBlockPool> initialised(SmartPtr<CountingBlockPool> pool, std::size_t blockSize) {
    pool->init(static_cast<int>(blockSize), static_cast<int>(blockSize) * 256, false);
    return pool;
}

// The other makers stay unset, so the connections carry no stream but the ghosts.
StreamManagerMakers ghostsOnly() {
    StreamManagerMakers makers;
    makers.ghosts = &GhostManager::make;
    return makers;
}

}  // namespace

GhostPools::GhostPools()
    : mGhostSlot(GhostObject::sPool, initialised(mGhosts, sizeof(GhostObject)).get()),
      mListSlot(SaveListEntry::sPool, initialised(mLists, sizeof(SaveListEntry)).get()) {}

// Builds a descriptor with one networkable per group; the object, if given, belongs to the first
// group, so it needs at least one. Returns null if the manager refuses the id.
io::NetworkableDescriptor* GhostSide::add(unsigned short id, int groups, io::INetworkableInfo* info,
    world::IObject* object) {
    auto* descriptor = new io::NetworkableDescriptor();
    std::vector<SmartPtr<CountingNetworkable>>& made = units[id];
    for (int i = 0; i < groups; ++i) {
        SmartPtr<CountingNetworkable> networkable = makeCountingNetworkable(i == 0 ? object : nullptr);
        networkable->mInfo = info;
        descriptor->mGroups.push_back(io::UniqueNetProperty{{networkable.get()}});
        made.push_back(networkable);
    }
    if (object) {
        // units already holds a reference; this one is for the object's own pointer.
        made.front()->addRef();
        object->mNetworkable.reset(made.front().get());
    }
    if (!manager->addDescriptor(descriptor, id)) {
        // A refused descriptor has no other owner.
        delete descriptor;
        return nullptr;
    }
    return descriptor;
}

GhostLink::GhostLink()
    : mMakers(streamManagerMakers, ghostsOnly()),
      mManagerSlot(io::networkManager, serverSide.manager.get()),
      mGameSlot(game, serverGame.get()) {
    objectPool->init(static_cast<int>(world::kObjectBlockSize), static_cast<int>(world::kObjectBlockSize) * 16, false);
    forcedInfo->setName("forced");
    forcedInfo->setForceNetworkableId(true);
    plainInfo->setName("plain");
    objectTemplate->setName("box");
    clientGame->isServer = false;
    clientGame->isClient = true;
    NetworkableStateMask::initMemory();
    // The makers and the mask memory have to be in place before the connections are built.
    mServer = std::make_unique<ClientConnection>();
    mClient = std::make_unique<ClientConnection>();
    mServer->setConnectionId(1);
    mClient->setConnectionId(1);
    capture.clear();
}

GhostLink::~GhostLink() {
    // The connections go first, while the managers, games and pools they use still exist as
    // members.
    mServer.reset();
    mClient.reset();
}

void GhostLink::onServer() {
    io::networkManager = serverSide.manager.get();
    game = serverGame.get();
}

void GhostLink::onClient() {
    io::networkManager = clientSide.manager.get();
    game = clientGame.get();
}

// The client's side is added first so that the server's globals are current at the end.
void GhostLink::addUnit(unsigned short id, int groups, bool forced) {
    io::INetworkableInfo* info = forced ? forcedInfo.get() : plainInfo.get();
    onClient();
    ASSERT_NE(clientSide.add(id, groups, info), nullptr);
    onServer();
    ASSERT_NE(serverSide.add(id, groups, info), nullptr);
}

void GhostLink::addObjectUnit(unsigned short id, const Vec3& position) {
    // The server comes last here too. Each object is created under the globals of its own side.
    for (GhostSide* side : {&clientSide, &serverSide}) {
        side == &clientSide ? onClient() : onServer();
        SmartPtr<world::SimpleObject>& object = side->objects[id];
        object.reset(new world::SimpleObject(objectTemplate.get()));
        object->setAbsolutePosition(position);
        ASSERT_NE(side->add(id, 1, forcedInfo.get(), object.get()), nullptr);
    }
}

GhostObject* GhostLink::ghost(unsigned short id, float priority, bool keepHigher) {
    return server().ghostObject(serverSide.manager->getDescriptor(id), priority, keepHigher);
}

// Touches the server's sources alone; the client sees the value after serverFrame() has found the
// change and a packet has delivered it.
void GhostLink::change(unsigned short id, int value) {
    for (SmartPtr<CountingNetworkable>& networkable : serverSide.units.at(id))
        for (int& source : networkable->source)
            source = value;
}

void GhostLink::serverFrame() {
    IGhostManager::ChangedMasks changes;
    for (const auto& [id, descriptor] : serverSide.manager->getDescriptorMap()) {
        NetworkableStateMask masks;
        masks.clear();
        serverSide.manager->updateStateMask(descriptor, &masks);
        changes.emplace_back(descriptor, masks);
    }
    server().updateStateMasks(changes);
}

GhostBlock GhostLink::send(bool lost, bool report) {
    // The tick advances after the update, so an action applied just before with the current tick
    // belongs to this packet.
    server().update(tick++);
    return transmit(lost, report);
}

GhostBlock GhostLink::transmit(bool lost, bool report) {
    onServer();
    GhostBlock block;
    // If the count does not grow, nothing was sent: the block stays empty and no fate is queued.
    const std::size_t waiting = mServer->getSentPacketCount();
    EXPECT_TRUE(mServer->transmitMsgs());
    if (mServer->getSentPacketCount() == waiting)
        return block;
    io::BitStream& out = mServer->getSendStream();
    // Decoding a copy leaves the connection's own stream as it was for the delivery below.
    io::BitStream copy(out.getCapacity());
    copy.set(out.getBuffer(), out.getByteSize());
    copy.setMode(io::BS_READ);
    const unsigned int mask = copy.readUnsigned(6);
    // Alone on its connections, the ghost stream takes the first stream id.
    if (mask & 1u << server().getStreamManagerId()) {
        block.sent = true;
        block.tick = copy.readUnsigned(32);
        const unsigned int count = copy.readUnsigned(8);
        block.record = copy.readBool();
        if (block.record) {
            block.recordBits = copy.readUnsigned(12);
            io::BSPosition record;
            copy.getPosition(record);
            block.sequence = copy.readSigned(32);
            block.specialEvent = copy.readBool();
            // Skips 2 bits of position class, 96 of position and 16 of id.
            copy.skipBits(98 + 16);
            block.delta = copy.readBool();
            block.baselineIndex = static_cast<int>(copy.readUnsigned(3));
            // Back to the record's start and on by its announced size, so the entries are found
            // without decoding the state.
            copy.setPosition(record);
            copy.skipBits(block.recordBits);
        }
        for (unsigned int i = 0; i < count && !copy.getError(); ++i) {
            GhostEntry entry;
            entry.action = copy.readUnsigned(2);
            entry.networkId = copy.readUnsigned(16);
            // Other actions end after the id; an update adds a bit, an 11-bit length and the data,
            // whose first 3 bits are the mask.
            if (entry.action == GAUpdate) {
                copy.readBool();
                entry.length = copy.readUnsigned(11);
                io::BSPosition data;
                copy.getPosition(data);
                entry.mask = static_cast<int>(copy.readUnsigned(3));
                copy.setPosition(data);
                copy.skipBits(entry.length);
            }
            block.entries.push_back(entry);
        }
        EXPECT_FALSE(copy.getError());
    }
    bool delivered = !lost;
    if (delivered) {
        onClient();
        io::BitStream& in = mClient->getReceiveStream();
        in.clear();
        in.set(out.getBuffer(), out.getByteSize());
        in.setMode(io::BS_READ);
        // The connection reads its own part first and leaves the stream at the ghost block, which
        // the ghost manager then reads from the same stream.
        EXPECT_TRUE(mClient->processReceivedPacket());
        if (mClient->getReceivedMask() & 1u << client().getStreamManagerId()) {
            EXPECT_TRUE(client().processReceivedPacket(&in)) << client().getError();
        }
        onServer();
    }
    // Lost packets are queued as well, since the server has to learn about them in turn.
    mFates.push_back(delivered);
    if (report)
        reportOldest();
    return block;
}

// With reports held back, the front is the earliest packet still open, not the one just sent.
void GhostLink::reportOldest() {
    ASSERT_FALSE(mFates.empty());
    onServer();
    bool delivered = mFates.front();
    mFates.pop_front();
    EXPECT_TRUE(mServer->handlePacketStatusNotification(delivered));
}

void GhostLink::sendUntilQuiet(int maxPackets) {
    std::bernoulli_distribution drop(loss);
    // Stops at the first send without a ghost block, so a limit of 3 allows two packets with data
    // and needs the third to be silent.
    for (int i = 0; i < maxPackets; ++i)
        if (!send(drop(random)).sent)
            return;
    ADD_FAILURE() << "still sending after " << maxPackets << " packets";
}

// Compares the three newest values on both sides, whatever route they took.
bool GhostLink::inStep(unsigned short id, int group) {
    CountingNetworkable& sent = serverSide.at(id, group);
    CountingNetworkable& got = clientSide.at(id, group);
    for (int i = 0; i < 3; ++i)
        if (sent.newest().values[i] != got.newest().values[i])
            return false;
    return true;
}

}  // namespace tarvos::test
