#pragma once
// The game events' makers registered and an event pool of their own while it lives: a class registry of its own
// with the standard memory pool class (or the test's registry, which has it), a fresh pool made by initEvents,
// and on the way out the pool let go and the one before put back. Header only.
#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/MemoryPool.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/net/events/GameEvent.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

// The standard memory pool class, as the core module offers it.
class MemoryPoolClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::tal2::CID_MemoryPool, "quor.tal2.MemoryPool.Standard",
            quor::tal2::standardFactory<quor::tal2::MemoryPool>);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

class EventPool {
public:
    explicit EventPool(bool ownRegistry = true) {
        if (ownRegistry) {
            mRegistry.reset(new quor::tal2::ClassManager());
            mRegistrySlot.set(mRegistry.get());
            mPools.reset(new MemoryPoolClass());
            mRegistry->registerServer(mPools.get());
            mRegistry->setDefaultClass(quor::tal2::IID_IMemoryPool, quor::tal2::CID_MemoryPool);
        }
        quor::gw::GameEvent::initEvents();
    }
    ~EventPool() {
        if (quor::gw::GameEvent::mMemoryPool)
            quor::gw::GameEvent::mMemoryPool->release();
    }
    EventPool(const EventPool&) = delete;
    EventPool& operator=(const EventPool&) = delete;

private:
    quor::tal2::SmartPtr<quor::tal2::ClassManager> mRegistry;
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, quor::tal2::classManager};
    quor::tal2::SmartPtr<MemoryPoolClass> mPools;
    ScopedSlot<quor::tal2::IMemoryPool*> mPoolSlot{quor::gw::GameEvent::mMemoryPool, nullptr};
};

}  // namespace tarvos::test
