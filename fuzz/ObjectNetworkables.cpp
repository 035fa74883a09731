#include "fuzz/ObjectNetworkables.h"

#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "game/app/ModuleTable.h"
#include "io/api/INetworkManager.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/TestNetworkables.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTree.h"
#include "world/replication/NetworkableInfo.h"
#include "world/replication/NetworkableKinds.h"

#include <optional>
#include <vector>

namespace tarvos::fuzz {

namespace {

using namespace quor::tal2;

const char* const kTemplates[] = {
    "ObjectTemplate.create SimpleObject simple_object",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.hasMobilePhysics 1",
    "ObjectTemplate.hasArmor 1",
    "ObjectTemplate.maxHitPoints 100",
    "ObjectTemplate.create Projectile projectile",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.damageType 3",
    "ObjectTemplate.create RotationalBundle rotational_bundle",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.setInputToYaw 1",
    "ObjectTemplate.setInputToPitch 2",
    "ObjectTemplate.setInputToRoll 3",
    "ObjectTemplate.setMaxSpeed 2/1/0",
    "ObjectTemplate.rememberExcessInput 1",
    "ObjectTemplate.create Spring spring",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create Engine engine",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.setMinRotation -8/0/-1",
    "ObjectTemplate.setMaxRotation 4/0/2",
    "ObjectTemplate.setNumberOfGears 4",
    "ObjectTemplate.create TimerObjectiveTemplate objective",
    "ObjectTemplate.setNetworkableInfo linear",
    "ObjectTemplate.create Bundle cart",
    "ObjectTemplate.hasMobilePhysics 1",
    "ObjectTemplate.addTemplate spring",
    "ObjectTemplate.addTemplate engine",
};
const char* const kModes[] = {"none", "linear", "cubic", "physics"};

class ObjectKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override { world::addObjectNetworkableKinds(classes); }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

// Everything the objects need, for the program's life.
struct World {
    World() {
        io::mainConsole = &console;
        require(table.initModules(), "the engine starts");
        require(world::objectTemplateManager != nullptr, "the engine has a template manager");
        // After the start: the class registry fills only the slots it finds empty.
        infoSlot.emplace(io::networkableInfoManager, &infos);
        classManager->registerServer(kinds);
        for (int mode = 0; mode < 4; ++mode) {
            SmartPtr<world::NetworkableInfo>& info = madeInfos.emplace_back(new world::NetworkableInfo());
            info->setName(kModes[mode]);
            info->setPredictionMode(static_cast<io::PredictionMode>(mode));
            infos.infos[kModes[mode]] = info.get();
        }
        for (const char* line : kTemplates) {
            std::string result;
            console.handleCommand(line, result, io::TotalAccess);
        }
    }

    io::OldConsole console{false};
    quor::gw::ModuleTable table{false};
    SmartPtr<IClassServer> kinds{new ObjectKinds()};
    tarvos::test::NetworkablePools pools;
    tarvos::test::FakeNetworkableInfoManager infos;
    std::optional<tarvos::test::ScopedSlot<io::INetworkableInfoManager*>> infoSlot;
    std::vector<SmartPtr<world::NetworkableInfo>> madeInfos;
};

World& world() {
    // Reachable for the program's life: the engine is never shut down.
    static World* const made = new World();
    return *made;
}

}  // namespace

ObjectNetworkables::ObjectNetworkables() { world(); }

ObjectNetworkables& ObjectNetworkables::get() {
    static ObjectNetworkables networkables;
    return networkables;
}

world::IObject* ObjectNetworkables::make(const std::string& kind, ClientMode mode) {
    const bool onCart = kind == "spring" || kind == "engine";
    world::IObjectTemplate* objectTemplate = world::objectTemplateManager->getTemplate(onCart ? "cart" : kind);
    require(objectTemplate != nullptr, "the kind has a template");
    world::IObject* made = objectTemplate->createObject();
    require(made != nullptr, "the template makes an object");
    made->init();
    world::IObject* object = made;
    if (onCart) {
        object = nullptr;
        for (world::ICompositeObject* part = static_cast<world::ICompositeObject*>(made)->getChild(); part;
             part = part->getSibling())
            if (part->getTemplate()->getName() == kind)
                object = part;
    }
    require(object && object->mNetworkable, "the object has its networkable");
    object->mNetworkable->mInfo = world().infos.getInfo(kModes[mode.predictionMode()]);
    object->mNetworkable->mKeepLocalExtras = mode.keepLocalExtras();
    return object;
}

void ObjectNetworkables::remove(world::IObject* object) {
    world::IObject* root = world::getRootParent(object);
    (root ? root : object)->immediateDestroy();
}

}  // namespace tarvos::fuzz
