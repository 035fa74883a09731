#pragma once
// The game client's own tick among world objects the test places: a local player in a soldier that records
// the input, messages, updates and replay flag it gets, objects with a prediction part filed under network ids
// in a network manager, physics and collision managers that note their calls in one sequence, and an object
// manager whose grid queries find the objects the test lists.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeGamePlayers.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/TestObjects.h"

#include "game/api/GameStatus.h"
#include "game/rules/ActionBuffer.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/INetworkableObject.h"
#include "world/api/ISoldierReplay.h"
#include "world/api/WorldPref.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectPredicator.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

namespace tarvos::test {

class TickClient : public quor::gw::GameClient {
public:
    using GameClient::mCurrentInputIndex;
    using GameClient::mInputQueues;

    void predict(float) { prediction().predict(getLocalPlayer()); }
    void predictPlayerTriggers(quor::gw::GWPlayer* player, const io::PlayerInput& input, unsigned int flags) {
        prediction().predictTriggers(player, input, flags);
    }
};

// A test object too large for the object pool's blocks, made on the heap.
template <class T>
struct Unpooled : T {
    using T::T;
    static void* operator new(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
    static void operator delete(void* p) noexcept { ::operator delete(p); }
};

// A soldier or vehicle that notes "input", "message <n>", "update <pass>" and "replaying on|off".
class RecordingObject : public Vehicle, public ISoldierReplay {
public:
    using Vehicle::Vehicle;
    void handlePlayerInput(IPlayer*, const io::PlayerInput& input, float) override {
        inputs.push_back(input);
        note("input");
    }
    void handleMessage(TemplateMessage message, IPlayer*) override { note("message " + std::to_string(message)); }
    void handleUpdate(float, unsigned int pass) override { note("update " + std::to_string(pass)); }
    void setIsReplaying(bool on) override { note(on ? "replaying on" : "replaying off"); }

    CallLog* calls = nullptr;
    std::vector<io::PlayerInput> inputs;

private:
    void note(const std::string& line) {
        if (calls)
            calls->push_back(line);
    }
};

using PredictedObject = Unpooled<RecordingObject>;

// A prediction part that notes "predict <name> <time>" and keeps its sleeping flag.
class PredictionPart : public RefCounted<INetworkable, INetworkableObject> {
public:
    bool init(IObject*) override { return true; }
    void predict(float now) override { calls->push_back("predict " + name + " " + std::to_string(int(now))); }
    CallLog* calls = nullptr;
    std::string name;
};

// An object manager whose grid queries around a place find the listed objects the predicate takes.
struct ListedObjects : FakeObjectManager {
    using FakeObjectManager::FakeObjectManager;
    using FakeObjectManager::getObjectsFromGrid;
    void getObjectsFromGrid(const Pos3&, float, ObjectVector& result, ObjectPredicator* predicator) override {
        result.clear();
        for (IObject* object : listed)
            if (!predicator || predicator->predicate(object))
                result.push_back(object);
    }
    void updateObjectsInGrid() override { log.push_back("objects.updateObjectsInGrid"); }
    void updateTweakingObjects() override { log.push_back("objects.updateTweakingObjects"); }
    void updateObjects(float, UpdateFreqencyType, unsigned int) override { log.push_back("objects.updateObjects"); }
    std::vector<IObject*> listed;
};

class PredictionFixture : public ::testing::Test {
protected:
    static constexpr float kTick = 1.0f / 30.0f;
    static constexpr int kLocalId = 7;

    PredictionFixture() {
        nodes.sequence = &log;
        responses.sequence = &log;
        client->setGameStatus(quor::gw::GSPlaying);
        quor::gw::GWPlayer* player = players.makePlayer("Anna", kLocalId);
        client->players().setLocal(player);
        client->mInputQueues[kLocalId];
        soldier = make(CID_GWSoldierTemplate, {0, 0, 0});
        player->setDefaultVehicle(soldier);
        player->setVehicle(soldier, -1);
        WorldPref::mTickCount = 0;
        WorldPref::mWorldTime = 0.0;
        log.clear();
    }
    // The objects go before their pool.
    ~PredictionFixture() override {
        client.reset();
        parts.clear();
        held.clear();
    }

    static quor::gw::GWPlayer* asGW(IPlayer* player) { return static_cast<quor::gw::GWPlayer*>(player); }
    quor::gw::GWPlayer* local() { return client->getLocalPlayer(); }
    quor::gw::ActionBuffer& buffer() { return *local()->getActionBuffer(); }

    PredictedObject* make(unsigned int classId, const Pos3& at) {
        SmartPtr<SimpleObjectTemplate>& kind = kinds.emplace_back(new ClassedKind(classId));
        auto* made = new PredictedObject(kind.get());
        made->calls = &log;
        made->cameras.push_back(&camera);
        made->setAbsolutePosition(at);
        made->updateFlags(OFHasUpdate, 0);
        held.emplace_back(made);
        return made;
    }
    // The object with a prediction part, filed under the id; its ghost active or not.
    PredictionPart& replicate(IObject* object, unsigned short id, const std::string& name, bool ghosted = true) {
        SmartPtr<PredictionPart>& part = parts.emplace_back(new PredictionPart());
        part->calls = &log;
        part->name = name;
        part->mObject = object;
        part->mNetworkableObject = part.get();
        part->mNetworkId = id;
        part->mGhostActive = ghosted;
        object->mNetworkable.share(part.get());
        quor::tal2::io::NetworkableDescriptor& descriptor = descriptors.emplace_back();
        descriptor.mNetworkId = id;
        descriptor.mGroups.push_back({{part.get()}});
        network.descriptors[id] = &descriptor;
        network.objectsById[id] = object;
        return *part;
    }
    // A mobile physics node and a collision response of the object, which drops them with itself; both note
    // their updates in the sequence.
    FakePhysicsNode* withPhysics(IObject* object) {
        auto* node = new FakePhysicsNode();
        object->mPhysicsNode.reset(node);
        node->addRef();  // the template's own reference
        auto* response = new FakeResponsePhysics();
        object->mResponsePhysics.reset(response);
        response->addRef();
        object->updateFlags(OFHasCollision, 0);
        return node;
    }
    void input(std::initializer_list<int> pressed, std::initializer_list<std::pair<int, float>> axes = {}) {
        io::PlayerInput sample;
        for (int id : pressed) {
            sample.setInputIsMapped(id, true);
            sample.setInput(id, 1.0f);
        }
        for (const auto& [id, value] : axes) {
            sample.setInputIsMapped(id, true);
            sample.setInput(id, value);
        }
        client->mInputQueues[kLocalId].push_back(sample);
    }
    std::vector<std::string> linesStarting(const std::string& prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.starts_with(prefix))
                lines.push_back(line);
        return lines;
    }

    struct ClassedKind : SimpleObjectTemplate {
        explicit ClassedKind(unsigned int id) : classId(id) {}
        unsigned int getClassID() const override { return classId; }
        unsigned int classId;
    };
    struct Pools {
        Pools() { createObjectPools(); }
        ~Pools() { releaseObjectPools(); }
    } pools;
    CallLog log;
    GamePlayerManager players;
    ScopedSlot<IPlayerManager*> playersSlot{playerManager, &players};
    FakeNetworkManager network{log};
    ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &network};
    ListedObjects objects{log};
    ScopedSlot<IObjectManager*> objectsSlot{objectManager, &objects};
    FakePhysicsNodeManager nodes;
    ScopedSlot<IPhysicsNodeManager*> nodesSlot{physicsNodeManager, &nodes};
    FakeResponsePhysicsManager responses;
    ScopedSlot<IResponsePhysicsManager*> responsesSlot{responsePhysicsManager, &responses};
    FakeCameraObject camera;
    std::deque<SmartPtr<SimpleObjectTemplate>> kinds;
    std::deque<SmartPtr<IObject>> held;
    std::deque<SmartPtr<PredictionPart>> parts;
    std::deque<quor::tal2::io::NetworkableDescriptor> descriptors;
    PredictedObject* soldier = nullptr;
    SmartPtr<TickClient> client{new TickClient()};
};

}  // namespace tarvos::test
