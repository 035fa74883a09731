// Every kind of object gets its networkable kind through the class id it asks for (the soldier's and the weapon's
// in their own tests), a control point no longer reports that it has none, and a player-control object's networkable is a
// unit of its own that carries nothing.
#include "tests/world/replication/ObjectReplicationTest.h"
#include "world/game/objective/TimerObjective.h"
#include "world/replication/EngineNetworkable.h"
#include "world/replication/FireArmsNetworkable.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/replication/ItemNetworkable.h"
#include "world/replication/NetworkableKinds.h"
#include "world/api/WorldModules.h"
#include "world/replication/ObjectiveNetworkable.h"
#include "world/replication/ProjectileNetworkable.h"
#include "world/replication/ReplicationIds.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tarvos::test {
namespace {

// Each create line is followed by its own setNetworkableInfo, so every template here names the
// linear info. Child templates are created before the parent that adds them: medkit before
// assault, and turret, wheel, motor and gunner before jeep.
const char* const kJeep = R"(ObjectTemplate.create SimpleObject crate
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create RotationalBundle turret
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Spring wheel
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Engine motor
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Projectile shell
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create TimerObjectiveTemplate clock
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Item medkit
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create Kit assault
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.addTemplate medkit
ObjectTemplate.create ControlPoint hill
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create FreeCamera spectator
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create PlayerControlObject gunner
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.create PlayerControlObject jeep
ObjectTemplate.setNetworkableInfo linear
ObjectTemplate.addTemplate turret
ObjectTemplate.addTemplate wheel
ObjectTemplate.addTemplate motor
ObjectTemplate.addTemplate gunner
)";

TEST_F(ObjectReplicationTest, EveryObjectGetsItsKindByTheClassIdItAsksFor) {
    // The replication module's classes: the info manager, then the kinds in the module's order.
    std::vector<ClassRegInfo> classes;
    SmartPtr<IModule>(newObjTemplNetworkModule())->getClassList(classes);
    ASSERT_FALSE(classes.empty());
    // The info manager heads the list but is no kind. It is checked by itself and erased, so that
    // the remaining entries line up with the table below by index.
    EXPECT_EQ(classes.front().classId, 3435981307u);
    EXPECT_EQ(classes.front().name, "quor.tal2.world.NetworkableInfoManager.Standard");
    classes.erase(classes.begin());
    // The order is part of the check and does not follow the ids: 39003 comes after 39005, and
    // 39006 after 39007.
    const std::pair<unsigned int, const char*> named[] = {{39000, "SimpleObject"}, {39001, "RotationalBundle"},
        {39002, "FreeCamera"}, {39004, "Spring"}, {39005, "Item"}, {39003, "GWSoldier"}, {39007, "PlayerControlObject"},
        {39006, "Kit"}, {39008, "Projectile"}, {39009, "FireArms"}, {39010, "ControlPoint"}, {39011, "Engine"},
        {39012, "Objective"}};
    // Fatal on purpose: the loop indexes the table by the size of the class list, and a longer
    // list would read past the table's end.
    ASSERT_EQ(classes.size(), std::size(named));
    for (std::size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].classId, named[i].first);
        EXPECT_EQ(classes[i].name, std::string("quor.tal2.world.Networkable.") + named[i].second);
    }

    defineTemplates(kJeep);
    // Drops what defining the templates may have reported, so the error check after the loop
    // covers spawning and the networkables alone.
    capture.clear();
    // Spawned ahead of the table because four of its entries are members looked up inside this
    // jeep.
    PlayerControlObject* jeep = spawn<PlayerControlObject>("jeep");
    // Pairs of an object and the exact class its networkable must have. Type infos cannot be
    // copied, hence the pointers. The jeep and its gunner come from the same kind of template but
    // expect different classes, one being a root and the other a member.
    const std::pair<IObject*, const std::type_info*> objects[] = {
        {spawn<IObject>("crate"), &typeid(SimpleObjectNetworkable)},
        {jeep, &typeid(SimpleObjectNetworkable)},  // a vehicle's root is a simple object's
        {member(jeep, "turret"), &typeid(RotationalBundleNetworkable)},
        {member(jeep, "wheel"), &typeid(SpringNetworkable)},
        {member(jeep, "motor"), &typeid(EngineNetworkable)},
        {member(jeep, "gunner"), &typeid(PlayerControlObjectNetworkable)},
        {spawn<IObject>("shell"), &typeid(ProjectileNetworkable)},
        {spawn<IObject>("clock"), &typeid(ObjectiveNetworkable)},
        {spawn<IObject>("medkit"), &typeid(ItemNetworkable)},
        {spawn<IObject>("assault"), &typeid(KitNetworkable)},
        {spawn<IObject>("hill"), &typeid(ControlPointNetworkable)},
        {spawn<IObject>("spectator"), &typeid(FreeCameraNetworkable)},
    };
    for (const auto& [object, kind] : objects) {
        // Has to come before the trace, which already calls through the object; a member that is
        // not found would be null here.
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(object->getTemplate()->getName());
        // Also fatal, because typeid on a dereferenced null pointer throws std::bad_typeid instead
        // of failing the expectation.
        ASSERT_NE(object->mNetworkable, nullptr);
        // Compares the dynamic type exactly, so a class derived from the expected one would fail
        // as well.
        EXPECT_EQ(typeid(*object->mNetworkable), *kind);
        EXPECT_EQ(object->mNetworkable->mInfo, infos.getInfo("linear"));
        // The way back must hold too: the networkable leads to the very object that owns it.
        EXPECT_EQ(object->mNetworkable->getNetworkableObject()->getObject(), object);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(capture.errors().empty()) << capture.errors().front();

    // The position replicates nothing but is a unit of its own with an id.
    INetworkable& gunner = *member(jeep, "gunner")->mNetworkable;
    BitStream stream(16);
    // Even with every mask bit set the update succeeds and leaves the stream at 0 bits; not even a
    // mask is written.
    EXPECT_TRUE(gunner.getNetUpdate(stream, nullptr, 0xFFFFFFFF, 3, true));
    EXPECT_EQ(stream.getBitSize(), 0u);
    stream.setMode(io::BS_READ);
    // Reading has to accept that same empty stream, otherwise an update without content would
    // count as damaged.
    EXPECT_TRUE(gunner.setNetUpdate(stream, 10.0f, true, nullptr, true));
    EXPECT_EQ(gunner.getMinimumBitSize(), 0);
    // Only the jeep is handed to the manager. The gunner's nonzero id and its descriptor below
    // show that adding the root registers this member as well.
    ASSERT_NE(netManager->addObject(jeep), 0);
    EXPECT_NE(gunner.mNetworkId, 0);
    EXPECT_NE(netManager->getDescriptor(gunner.mNetworkId), nullptr);
}

}  // namespace
}  // namespace tarvos::test
