#pragma once
// The client's side of the ghost stream for the fuzz targets and their seeds: a network manager with a box
// of one group under 513 and a unit of three groups of no object under 514, both of counting networkables,
// and a client game that logs what it is told. Header only.
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "game/net/ghosts/GhostManager.h"
#include "io/net/NetworkManager.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/BitText.h"
#include "tests/support/TestNetworkables.h"
#include "world/object/ObjectPools.h"
#include "world/template/SimpleObject.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>
#include <vector>

namespace tarvos::fuzz {

struct GhostClient {
    GhostClient() {
        objectPool->init(static_cast<int>(quor::tal2::world::kObjectBlockSize),
            static_cast<int>(quor::tal2::world::kObjectBlockSize) * 4, false);
        quor::tal2::world::mObjectMemoryPool = objectPool.get();
        quor::tal2::io::networkManager = manager.get();
        game->isServer = false;
        game->isClient = true;
        quor::gw::game = game.get();
        objectTemplate->setName("box");
        box.reset(new quor::tal2::world::SimpleObject(objectTemplate.get()));
        add(513, 1, box.get());
        add(514, 3, nullptr);
    }
    void add(unsigned short id, int groups, quor::tal2::world::IObject* object) {
        auto* descriptor = new quor::tal2::io::NetworkableDescriptor();
        for (int i = 0; i < groups; ++i) {
            quor::tal2::SmartPtr<test::CountingNetworkable> made = test::makeCountingNetworkable(i == 0 ? object : nullptr);
            descriptor->mGroups.push_back(quor::tal2::io::UniqueNetProperty{{made.get()}});
            networkables.push_back(made);
        }
        if (object) {
            networkables.back()->addRef();
            object->mNetworkable.reset(networkables.back().get());
        }
        manager->addDescriptor(descriptor, id);
    }
    quor::tal2::SmartPtr<quor::gw::GhostManager> makeGhosts() {
        return quor::tal2::SmartPtr<quor::gw::GhostManager>(static_cast<quor::gw::GhostManager*>(quor::gw::GhostManager::make()));
    }

    test::NetworkablePools pools;
    quor::tal2::SmartPtr<test::CountingBlockPool> objectPool{new test::CountingBlockPool()};
    test::CallLog log;
    quor::tal2::SmartPtr<test::FakeGame> game{new test::FakeGame(log)};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> objectTemplate{
        new quor::tal2::world::SimpleObjectTemplate()};
    std::vector<quor::tal2::SmartPtr<test::CountingNetworkable>> networkables;
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObject> box;
    quor::tal2::SmartPtr<quor::tal2::io::NetworkManager> manager{new quor::tal2::io::NetworkManager()};
};

// Golden blocks as the server writes them: entries of both units, a removal, an unknown id; and
// control-object records, full and delta, of the box.
inline std::vector<std::string> ghostBlockBits(bool records) {
    using test::Bits;
    const std::string state = Bits().u(7, 3).u(9, 8).u(9, 8).u(9, 8).text();
    const std::string none = Bits().u(0, 3).text();
    const std::string record = Bits().s(4, 32).b(true).u(0, 2).full(1, 2, 3).u(513, 16).b(false).u(1, 3).text() + state;
    const std::string delta = Bits().s(5, 32).b(false).u(0, 2).full(1, 2, 3).u(513, 16).b(true).u(1, 3).text() + state;
    const std::vector<std::string> recordBodies = {Bits().u(record.size(), 12).text() + record,
        Bits().u(delta.size(), 12).text() + delta};
    if (records)
        return recordBodies;
    const std::string entries = Bits().u(1, 2).u(513, 16).b(false).u(27, 11).text() + state +
                                Bits().u(1, 2).u(514, 16).b(false).u(33, 11).text() + state + none + none +
                                Bits().u(3, 2).u(513, 16).text() + Bits().u(1, 2).u(777, 16).b(false).u(5, 11).u(0, 5).text();
    return {Bits().u(90, 32).u(4, 8).b(false).text() + entries,
        Bits().u(91, 32).u(4, 8).b(true).text() + recordBodies[0] + entries};
}

}  // namespace tarvos::fuzz
