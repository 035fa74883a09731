// The transport's modules: the network server (and in the game the network client) by class id and name,
// and the network manager's state-mask pool and slot.
#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "io/api/IoModules.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "io/api/INetClient.h"
#include "io/api/INetServer.h"
#include "io/api/INetworkManager.h"
#include "io/net/NetworkableStateMask.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::io;

// Checks through a class registry that the modules supply their objects and fill the global slots
// they own. The fixture gives its tests a fresh registry in the global slot with the protocol
// module registered, and they ask it for instances by id or name. The network module's test stands
// apart from the fixture: it registers the core module for the memory pool's class and starts from
// emptied slots, so what it finds there came from the module's init.
class TransportModules : public ::testing::Test {
protected:
    // The body runs after the members are made in their declared order, so registry and module
    // both exist here; the destructor's body likewise runs before either goes.
    TransportModules() { registry->registerServer(protocol); }
    ~TransportModules() override { registry->unregisterServer(protocol); }

    SmartPtr<ClassManager> registry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, registry.get()};
    SmartPtr<IModule> protocol{newProtocolModule()};
};

TEST_F(TransportModules, TheServerComesByIdAndByName) {
    SmartPtr<INetServer> byId(static_cast<INetServer*>(registry->createInstance(CID_NetServer, IID_INetServer, nullptr)));
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->getConnectionTimeOut(), SmartPtr<INetServer>(static_cast<INetServer*>(registry->createInstance(
                                                "quor.tal2.io.NetServer.Standard", IID_INetServer, nullptr)))
                                                ->getConnectionTimeOut());
    // The client's interface is not the server's: the new server is gone again (the leak check sees to it).
    EXPECT_EQ(registry->createInstance(CID_NetServer, IID_INetClient, nullptr), nullptr);
    // With a live object as third argument, the request that succeeded above yields null.
    EXPECT_EQ(registry->createInstance(CID_NetServer, IID_INetServer, byId.get()), nullptr);
    EXPECT_TRUE(protocol->init());
    EXPECT_TRUE(protocol->close());
}

TEST_F(TransportModules, OnlyTheGameHasTheClient) {
    SmartPtr<INetClient> client(static_cast<INetClient*>(registry->createInstance(CID_NetClient, IID_INetClient, nullptr)));
    EXPECT_EQ(client != nullptr, !kServerBuild);
    EXPECT_EQ(SmartPtr<IBase>(registry->createInstance("quor.tal2.io.NetClient.Standard", IID_INetClient, nullptr)) !=
                  nullptr,
        !kServerBuild);
    // The refusal needs a client to pass in, so a server build skips it.
    if (client) {
        EXPECT_EQ(registry->createInstance(CID_NetClient, IID_INetClient, client.get()), nullptr);
    }
}

TEST(NetworkModule, ItMakesTheMaskPoolAndOffersTheManager) {
    SmartPtr<ClassManager> registry(new ClassManager());
    ScopedSlot<IClassManager*> registrySlot(classManager, registry.get());
    SmartPtr<IModule> core(quor::tal2::newCoreModule());
    registry->registerServer(core);
    // The cast to MemoryPool below relies on this default: the pool is asked for by interface and
    // must be of this class.
    registry->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    ScopedSlot<IMemoryPool*> poolSlot(NetworkableStateMask::mMemoryPool, nullptr);
    ScopedSlot<INetworkManager* (*)()> makeSlot(makeNetworkManager, nullptr);
    SmartPtr<IModule> module(newNetworkModule());
    EXPECT_TRUE(module->init());
    ASSERT_NE(makeNetworkManager, nullptr);
    SmartPtr<INetworkManager> manager(makeNetworkManager());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getInterpolationTime(), 100u);
    EXPECT_EQ(manager->getExtrapolationTime(), 1200u);
    EXPECT_EQ(manager->getGlobalPredictionMode(), PMLinear);

    IMemoryPool* pool = NetworkableStateMask::mMemoryPool;
    ASSERT_NE(pool, nullptr);
    auto* masks = new NetworkableStateMask();
    ASSERT_NE(masks, nullptr);
    EXPECT_TRUE(static_cast<MemoryPool*>(pool)->holds(masks));
    // The mask lies in the pool's memory, so it goes back before the pool is released.
    delete masks;
    EXPECT_TRUE(NetworkableStateMask::initMemory());
    EXPECT_EQ(NetworkableStateMask::mMemoryPool, pool) << "made once";
    EXPECT_TRUE(module->close());
    EXPECT_EQ(makeNetworkManager, nullptr);

    // A maker put there before stays.
    auto other = []() -> INetworkManager* { return nullptr; };
    makeSlot.set(other);
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());
    // Close emptied the slot above but not here, so it has to tell the module's own maker from
    // another's.
    EXPECT_EQ(makeNetworkManager, other);
    // The pool outlives both closes; the test gives it up itself while the core module is still
    // registered.
    pool->release();
    registry->unregisterServer(core);
}

}  // namespace
}  // namespace tarvos::test
