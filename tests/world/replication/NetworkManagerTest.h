#pragma once
// The network manager over objects of the world: vehicles of position templates (the game-object module's),
// crates and turrets of the base kinds, projectiles, each of which gets the tests' counting networkable
// kind when it is made (registered under the class ids the objects ask for), with networkable infos by
// name. The game's fake network host hears the ghosts; its calls go to the fixture's log.
#include "io/api/INetworkManager.h"
#include "io/net/BitStream.h"
#include "io/net/NetworkManager.h"
#include "io/net/NetworkableStateMask.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TestNetworkables.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/replication/NetworkableInfo.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/RotationalBundleTemplate.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::io::NetworkableDescriptor;
using quor::tal2::io::NetworkManager;

// The pools outlive the world's objects, which give their networkables back when the world goes.
struct WithNetworkablePools {
    NetworkablePools pools;
};

class NetworkManagerTest : protected WithNetworkablePools, public VehicleTest {
protected:
    NetworkManagerTest() {
        classManager->registerServer(kinds);
        info("crateInfo");
    }

    // The info of that name, made with the settings when it is new.
    NetworkableInfo* info(const std::string& name, float priority = 1.0f, bool unique = false,
        bool forcedId = false) {
        SmartPtr<NetworkableInfo>& made = mInfos[name];
        if (!made) {
            made.reset(new NetworkableInfo());
            made->setName(name);
            made->setBasePriority(priority);
            made->setIsUnique(unique);
            made->setForceNetworkableId(forcedId);
            infos.infos[name] = made.get();
        }
        return made.get();
    }
    // A template of the kind that names the info.
    template <class T = SimpleObjectTemplate>
    T* replicated(unsigned int classId, const std::string& name, const std::string& infoName = "crateInfo") {
        T* made = make<T>(classId, name);
        made->setNetworkableInfo(infoName);
        return made;
    }
    // A crate of its own template (named after the info) that replicates with the info.
    SimpleObject* crate(const std::string& infoName = "crateInfo") {
        IObjectTemplate* t = templates().getTemplate("crate " + infoName);
        if (!t)
            t = replicated(CID_SimpleObjectTemplate, "crate " + infoName, infoName);
        return makeSimpleObject(t);
    }
    // The object's networkable, of the counting kind.
    static CountingNetworkable* counting(IObject* object) {
        return object ? static_cast<CountingNetworkable*>(object->mNetworkable.get()) : nullptr;
    }
    // The groups of the descriptor as the template names of their objects.
    static std::vector<std::vector<std::string>> groupsOf(const NetworkableDescriptor* descriptor) {
        std::vector<std::vector<std::string>> groups;
        for (const auto& group : descriptor->mGroups) {
            groups.emplace_back();
            for (INetworkable* member : group.mNetworkables) {
                IObject* object = member->getNetworkableObject() ? member->getNetworkableObject()->getObject() : nullptr;
                groups.back().push_back(object ? object->getTemplate()->getName() : std::string("?"));
            }
        }
        return groups;
    }
    // The log lines of the network host's ghost calls.
    CallLog ghosts() const {
        CallLog lines;
        for (const std::string& line : log)
            if (line.find("Ghost") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    class ReplicatedKinds final : public RefCounted<IClassServer> {
    public:
        void getClassList(std::vector<ClassRegInfo>& classes) override {
            for (unsigned int id : {CID_SimpleObjectNetworkable, CID_RotationalBundleNetworkable,
                     CID_PlayerControlObjectNetworkable, CID_ProjectileNetworkable})
                classes.emplace_back(id, "tests.Networkable." + std::to_string(id), &CountingNetworkable::create);
        }
        void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    };

    SmartPtr<IClassServer> kinds{new ReplicatedKinds()};
    FakeNetworkableInfoManager infos;
    SmartPtr<NetworkManager> manager{new NetworkManager()};
    DebugCapture capture;

private:
    std::map<std::string, SmartPtr<NetworkableInfo>> mInfos;
    ScopedSlot<io::INetworkableInfoManager*> mInfoSlot{io::networkableInfoManager, &infos};
};

}  // namespace tarvos::test
