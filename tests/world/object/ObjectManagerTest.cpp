// The object manager: ids, the name index, the update passes, deferred destruction, timed messages,
// the manager's camera, the game's object kinds and the terrain light sampling.
#include "tests/world/object/WorldTest.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "fx/api/Sky.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <functional>

namespace tarvos::test {
namespace {

// An object that writes what happens to it into a shared log and runs the test's code in its hooks.
class LoggingObject : public PlayerObject {
public:
    // The log is held by reference and must outlive the object. OFHasUpdate is what brings the
    // object into the update pass.
    LoggingObject(std::vector<std::string>& log, std::string tag) : PlayerObject(nullptr), mLog(log), mTag(std::move(tag)) {
        updateFlags(OFHasUpdate, 0);
    }
    // The entry is written first, because the object may be gone after either branch. The else
    // keeps onUpdate, a member, from being read once the object has freed itself.
    void handleUpdate(float, unsigned int) override {
        mLog.push_back(mTag + ".update");
        if (destroySelfOnUpdate)
            immediateDestroy();  // nothing of this object may be touched afterwards
        else if (onUpdate)
            onUpdate();
    }
    void handleFrameUpdate(float) override { mLog.push_back(mTag + ".frame"); }
    void handleMessage(TemplateMessage message, IPlayer*) override {
        mLog.push_back(mTag + ".message" + std::to_string(int(message)));
        if (onMessage)
            onMessage();
    }
    // The base call comes last, since it may free the object and with it the tag and the hook. The
    // hook therefore runs while the object is still whole.
    void immediateDestroy() override {
        mLog.push_back(mTag + ".destroyed");
        if (onDestroy)
            onDestroy();
        PlayerObject::immediateDestroy();
    }

    std::function<void()> onUpdate, onMessage, onDestroy;
    bool destroySelfOnUpdate = false;

private:
    std::vector<std::string>& mLog;
    std::string mTag;
};

class ObjectManagerTest : public WorldTest {
protected:
    // The objects log into mLog until they are gone.
    ~ObjectManagerTest() override { manager().deleteAllRegisteredObjects(); }

    LoggingObject* make(const std::string& tag) { return new LoggingObject(mLog, tag); }
    // Hands out the entries and leaves the log empty, so each check sees just what happened since
    // the one before.
    std::vector<std::string> takeLog() { return std::exchange(mLog, {}); }
    // Asks by id and not by pointer, so it can be used for an object that has already been freed.
    bool registered(unsigned int id) { return manager().getAllRegisteredObjects().count(id) != 0; }

    std::vector<std::string> mLog;
};

using Log = std::vector<std::string>;

TEST_F(ObjectManagerTest, IdsStartAtOneAndStartAgainAfterAllObjectsAreDeleted) {
    PlayerObject* first = makeObject();
    PlayerObject* second = makeObject();
    EXPECT_EQ(first->mId, 1u);
    EXPECT_EQ(second->mId, 2u);
    first->addChild(second);
    manager().setActiveObject(first);
    DebugCapture capture;
    manager().deleteAllRegisteredObjects();
    EXPECT_TRUE(manager().getAllRegisteredObjects().empty());
    EXPECT_EQ(manager().getActiveObject(), nullptr);
    // The child's detaching, nothing else.
    EXPECT_EQ(capture.errors(), (Log{"No physicsNodeComp!: id2 (NoObjectTemplate) has no physics node"}));
    // The registry's reset also restarts the counter: ids 1 and 2 were taken before, and the next
    // object gets 1 again.
    PlayerObject* next = makeObject();
    EXPECT_EQ(next->mId, 1u);
    next->immediateDestroy();
}

TEST_F(ObjectManagerTest, TheNameIndexKeepsTheFirstOfTwoNamesThatDifferInCase) {
    EXPECT_EQ(StringHash::hash("abc"), 0x1444u);
    EXPECT_EQ(NameIndex<IObject>::bucketOf("abc"), 2177u);
    EXPECT_EQ(NameIndex<IObject>::bucketOf("ABC"), 2177u);

    PlayerObject* first = makeObject();
    PlayerObject* second = makeObject();
    first->setName("Jeep");
    // The two names are equal apart from case, so the index keeps the first entry and does not
    // list the second object under this name.
    second->setName("JEEP");
    EXPECT_EQ(manager().getObjectFromNameHash("jEeP"), first);
    // Removal has to look at the object as well as the name. Deleting whatever stands under "JEEP"
    // would take the first object's entry away.
    second->setName("other");  // leaves the index under its old name: the first keeps its entry
    EXPECT_EQ(manager().getObjectFromNameHash("jeep"), first);
    EXPECT_EQ(manager().getObjectFromNameHash("OTHER"), second);
    first->immediateDestroy();
    EXPECT_EQ(manager().getObjectFromNameHash("Jeep"), nullptr);
    second->immediateDestroy();
    EXPECT_EQ(manager().getObjectFromNameHash("other"), nullptr);
}

TEST_F(ObjectManagerTest, ObjectsMayLeaveTheUpdateSetOrBeFreedDuringThePass) {
    LoggingObject* a = make("a");
    LoggingObject* self = make("self");
    LoggingObject* removed = make("removed");
    LoggingObject* disabled = make("disabled");
    LoggingObject* victim = make("victim");
    disabled->updateFlags(OFIsDisabled, 0);
    LoggingObject* born = nullptr;
    // Three changes in the middle of a pass. The check of born limits them to the first pass, so
    // the second one shows the settled state.
    a->onUpdate = [&] {
        if (born)
            return;
        removed->updateFlags(0, OFHasUpdate);  // still updated in this pass
        victim->immediateDestroy();             // freed: never touched again
        born = make("born");                    // its id lies ahead of the walk
    };
    // Kept aside because the object frees itself during the pass and must not be read afterwards.
    const unsigned int selfId = self->mId;
    self->destroySelfOnUpdate = true;
    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);
    // The walk follows the ids. The victim lies ahead of it and is skipped once freed, the new
    // object has the highest id and is still reached, and the disabled one stays silent.
    EXPECT_EQ(takeLog(), (Log{"a.update", "victim.destroyed", "self.update", "self.destroyed", "removed.update",
                             "born.update"}));
    EXPECT_FALSE(registered(selfId));

    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);
    EXPECT_EQ(takeLog(), (Log{"a.update", "born.update"}));
    // This frequency value updates none of these objects. Later tests use it to let time pass for
    // messages without update entries in the log.
    manager().updateObjects(0.1f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), Log{});

    disabled->updateFlags(0, OFIsDisabled);
    disabled->updateFlags(OFHasFrameUpdate, 0);
    manager().handleFrameUpdates(0.02f);
    EXPECT_EQ(takeLog(), Log{"disabled.frame"});
    for (LoggingObject* o : {a, removed, disabled, born})
        o->immediateDestroy();
}

TEST_F(ObjectManagerTest, AnObjectFreeingItselfAndTheNextOneEndsNeitherPass) {
    LoggingObject* first = make("first");
    LoggingObject* next = make("next");
    LoggingObject* last = make("last");
    for (LoggingObject* o : {first, next, last})
        o->updateFlags(OFHasFrameUpdate, 0);
    // Frees the walk's current object and the one after it, so a walk that had stored either
    // position could not go on. The last object must still get its update.
    first->onUpdate = [&] {
        next->immediateDestroy();
        first->immediateDestroy();
    };
    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);
    EXPECT_EQ(takeLog(), (Log{"first.update", "next.destroyed", "first.destroyed", "last.update"}));
    manager().handleFrameUpdates(0.02f);
    EXPECT_EQ(takeLog(), Log{"last.frame"});
    last->immediateDestroy();
}

TEST_F(ObjectManagerTest, MessagesArriveInDueOrderAndPostingOrder) {
    LoggingObject* a = make("a");
    LoggingObject* b = make("b");
    manager().postMessage(a, TemplateMessage(1), 2.0f);
    manager().postMessage(a, TemplateMessage(2), 1.0f);
    manager().postMessage(b, TemplateMessage(3), 1.0f);
    // Message 9 was never posted. The answer is true because something is pending for this object,
    // so the call does not ask about one particular message.
    EXPECT_TRUE(manager().checkForMessage(a, TemplateMessage(9)));
    bool posted = false;
    b->onMessage = [&] {
        if (!std::exchange(posted, true))
            manager().postMessage(a, TemplateMessage(4), 0.0f);  // due now: delivered in the same call
    };
    takeLog();
    manager().updateObjects(0.5f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), Log{});
    // The clock reaches 1.0. Messages 2 and 3 are due at the same moment and arrive in posting
    // order, and message 4, posted during delivery, follows in the same call.
    manager().updateObjects(0.5f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), (Log{"a.message2", "b.message3", "a.message4"}));
    manager().updateObjects(1.0f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), Log{"a.message1"});
    EXPECT_FALSE(manager().checkForMessage(a, TemplateMessage(1)));

    DebugCapture capture;
    manager().postMessage(nullptr, TemplateMessage(1), 0.0f);
    EXPECT_EQ(capture.errors(), Log{"trying to postMessage to NULL object"});
    // The object is now waiting for destruction, and a message posted to it is dropped without
    // being queued.
    a->destroy();
    manager().postMessage(a, TemplateMessage(1), 0.0f);
    EXPECT_FALSE(manager().checkForMessage(a, TemplateMessage(1)));
    b->immediateDestroy();
}

TEST_F(ObjectManagerTest, DelayedMessagesArriveOnTimeAfterLongUptimes) {
    LoggingObject* a = make("a");
    takeLog();
    // Steps of 1/32 s add up exactly, so the message is due after exactly 32 of them.
    const float step = 1.0f / 32;
    double uptime = 0.0;
    // A clock kept in a float would fail here. At 6 days its steps are 1/32 s wide, at 12 days
    // 1/16 s, so adding 1/32 could be lost, and at 400 days they are 4 s wide.
    for (double days : {6.0, 12.0, 400.0}) {
        const double jump = days * 86400.0 - uptime;
        manager().updateObjects(float(jump), UpdateFreqencyType(10), 3);
        // Adds the rounded value that the manager was given. The last jump, 33523199 seconds, does
        // not fit a float and becomes 33523200.
        uptime += float(jump);
        manager().postMessage(a, TemplateMessage(1), 1.0f);
        // Brings the time to 31/32 s after posting, one step short, so a message that comes early
        // shows up in the next check.
        for (int i = 0; i < 31; ++i)
            manager().updateObjects(step, UpdateFreqencyType(10), 3);
        EXPECT_EQ(takeLog(), Log{}) << days << " days: early";
        manager().updateObjects(step, UpdateFreqencyType(10), 3);
        EXPECT_EQ(takeLog(), Log{"a.message1"}) << days << " days";
        uptime += 1.0;
    }
    a->immediateDestroy();
}

TEST_F(ObjectManagerTest, DestructionWaitsForTheEndOfThePassAndDropsTheMessagesOfTheTree) {
    LoggingObject* parent = make("parent");
    LoggingObject* child = make("child");
    LoggingObject* sibling = make("sibling");
    // Collects the errors reported while the tree is taken apart; this test checks none of them.
    DebugCapture quiet;
    parent->addChild(child);
    for (LoggingObject* o : {parent, child, sibling})
        manager().postMessage(o, TemplateMessage(7), 0.0f);
    manager().setActiveObject(parent);
    parent->onUpdate = [&] {
        parent->destroy();
        EXPECT_TRUE(registered(parent->mId));
    };
    takeLog();
    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);
    // The order is updates, then queued destruction, then messages. The parent stays registered to
    // the end of the pass, takes its child along, and both lose their messages before delivery
    // starts.
    EXPECT_EQ(takeLog(), (Log{"parent.update", "child.update", "sibling.update", "parent.destroyed",
                             "child.destroyed", "sibling.message7"}));
    EXPECT_EQ(manager().getActiveObject(), nullptr);
    EXPECT_EQ(manager().getAllRegisteredObjects().size(), 1u);
    sibling->immediateDestroy();
}

TEST_F(ObjectManagerTest, ObjectsDestroyedByTheDestructionOfOthersGetNoMessages) {
    LoggingObject* first = make("first");
    LoggingObject* second = make("second");
    // Queues another object while the queue is being worked off. It must go in the same call,
    // before messages are delivered, or message 5 would still reach it.
    first->onDestroy = [&] { second->destroy(); };
    manager().postMessage(second, TemplateMessage(5), 0.0f);
    first->destroy();
    takeLog();
    manager().updateObjects(0.1f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), (Log{"first.destroyed", "second.destroyed"}));
    EXPECT_TRUE(manager().getAllRegisteredObjects().empty());
}

TEST_F(ObjectManagerTest, AQueuedObjectIsDestroyedAtMostOnceAndNeverAfterItIsFreed) {
    LoggingObject* kept = make("kept");
    LoggingObject* freed = make("freed");
    // The extra reference keeps the memory valid after immediateDestroy(), so a second destruction
    // from the queue would show in the log. The other object has no such reference and its queue
    // entry would point to freed memory.
    kept->addRef();
    kept->destroy();
    kept->immediateDestroy();
    freed->destroy();
    freed->immediateDestroy();  // its memory goes now; the destroy list must not reach it
    takeLog();
    manager().destroyObjects();
    EXPECT_EQ(takeLog(), Log{});
    // A count of 0 shows that the test held the last reference, so the destruction above released
    // the others exactly once.
    EXPECT_EQ(kept->release(), 0);
}

TEST_F(ObjectManagerTest, DeletingAllObjectsDropsTheirPendingMessages) {
    LoggingObject* old = make("old");
    manager().postMessage(old, TemplateMessage(1), 1.0f);
    manager().deleteAllRegisteredObjects();
    // The new object may get the old one's id or even its address, so a message left in the queue
    // could reach the wrong receiver. The step of 2 seconds passes its due time of 1.
    LoggingObject* fresh = make("fresh");
    takeLog();
    manager().updateObjects(2.0f, UpdateFreqencyType(10), 3);
    EXPECT_EQ(takeLog(), Log{});
    fresh->immediateDestroy();
}

TEST_F(ObjectManagerTest, TheCameraIsMadeOnceFromItsOwnTemplateWithoutChangingTheActiveTemplate) {
    PlayerObjectTemplate* scripts = makeTemplate("scripts");
    IObject* camera = manager().getCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getName(), "Camera");
    EXPECT_EQ(camera->getTemplate()->getName(), "ObjectManagerCamera");
    EXPECT_EQ(camera->getTemplate()->getClassID(), CID_CameraTestTemplate);
    EXPECT_EQ(templates().getActiveObjectTemplate(), scripts);
    EXPECT_EQ(manager().getCamera(), camera);

    // Deletes the camera but not its template. The next call has to make a new camera from the
    // template that is already there, without an error.
    manager().deleteAllRegisteredObjects();
    DebugCapture capture;
    IObject* again = manager().getCamera();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTemplate(), templates().getTemplate("ObjectManagerCamera"));
    EXPECT_TRUE(capture.errors().empty());

    manager().deleteAllRegisteredObjects();
    templates().deleteAll();
    // The name is known again but its class cannot be made, so getCamera() reports one error and
    // returns null.
    templates().registerTemplateClass(12345, "Camera");  // a class nobody can make
    EXPECT_EQ(manager().getCamera(), nullptr);
    EXPECT_EQ(capture.errors(), Log{"can't create camera object template!"});
}

TEST_F(ObjectManagerTest, TheGamesObjectKindsAreKeptById) {
    PlayerObject* first = makeObject();
    PlayerObject* second = makeObject();
    EXPECT_EQ(manager().addObjectSpawner(first), 0);
    EXPECT_EQ(manager().addObjectSpawner(second), 1);
    // Adding a known object again returns its old index, 1, and creates no second entry.
    EXPECT_EQ(manager().addObjectSpawner(second), 1);
    // The argument is the object's id, not its index: the second object has id 2 and index 1.
    EXPECT_EQ(manager().getObjectSpawner(2), second);
    manager().removeObjectSpawner(second);
    EXPECT_EQ(manager().getObjectSpawner(2), nullptr);
    EXPECT_EQ(manager().addControlPoint(second), 0);
    EXPECT_EQ(manager().addControlPoint(first), 1);
    manager().removeObjectSpawner(first);  // the kinds remove themselves when they go
    EXPECT_TRUE(manager().getObjectSpawnerMap().empty());
    manager().deleteAllRegisteredObjects();
    EXPECT_TRUE(manager().getControlPointVector().empty());
}

// Control points and flags are kept by pointer: one that goes (the editor deletes the level's objects) leaves
// the lists, whose walks would reach freed memory, and the next control point's index is still its own.
TEST_F(ObjectManagerTest, AControlPointOrFlagThatGoesLeavesItsList) {
    LoggingObject* first = make("first");
    LoggingObject* second = make("second");
    EXPECT_EQ(manager().addControlPoint(first), 0);
    EXPECT_EQ(manager().addControlPoint(second), 1);
    manager().addFlag(first);
    manager().addFlag(second);
    first->destroy();
    manager().destroyObjects();
    EXPECT_EQ(manager().getControlPointVector(), ObjectVector{second});
    EXPECT_EQ(manager().getFlagVector(), ObjectVector{second});
    LoggingObject* third = make("third");
    // The list holds one object at this point, but the index is 2. Taking the list's size would
    // give 1, which the second control point already has.
    EXPECT_EQ(manager().addControlPoint(third), 2);
    manager().deleteAllRegisteredObjects();
    EXPECT_TRUE(manager().getControlPointVector().empty());
    EXPECT_TRUE(manager().getFlagVector().empty());
    // Deleting all objects empties the lists and also restarts the counter.
    EXPECT_EQ(manager().addControlPoint(make("fresh")), 0);  // a new level counts from 0 again
}

TEST(ResponsePhysicsList, MembersAreLinkedAndUnlinkedByTheirOwnLinks) {
    FakeResponsePhysics a, b, c, stray;
    ResponsePhysicsList list;
    EXPECT_TRUE(a.pushBackOnList(list));
    EXPECT_EQ(list.mFirst, &a);
    EXPECT_EQ(list.mLast, &a);
    EXPECT_TRUE(b.pushBackOnList(list));
    EXPECT_TRUE(c.pushBackOnList(list));
    // Removal from the middle joins the neighbours, so a and c point at each other. Removing c,
    // the last one, moves the end of the list back to a.
    EXPECT_TRUE(b.removeFromList(list));
    EXPECT_EQ(a.mNext, &c);
    EXPECT_EQ(c.mPrevious, &a);
    EXPECT_TRUE(c.removeFromList(list));
    EXPECT_EQ(list.mLast, &a);
    EXPECT_EQ(a.mNext, nullptr);
    EXPECT_FALSE(stray.removeFromList(list));
    EXPECT_TRUE(a.removeFromList(list));
    EXPECT_EQ(list.mFirst, nullptr);
    EXPECT_EQ(list.mLast, nullptr);

    // A damaged list takes no new member.
    EXPECT_TRUE(a.pushBackOnList(list));
    // The last member must have no successor. With one set, pushBackOnList() refuses the new
    // member and leaves its own links null.
    a.mNext = &stray;
    EXPECT_FALSE(b.pushBackOnList(list));
    EXPECT_EQ(b.mPrevious, nullptr);
    EXPECT_EQ(b.mNext, nullptr);
}

TEST_F(ObjectManagerTest, StaticRootsTakeTheirBrightnessFromTheTerrainTowardTheSun) {
    FakeTerrain terrain;
    fx::ISky sky;  // the sun stands toward +z
    ScopedSlot terrainSlot(geom::terrainBase, &terrain);
    ScopedSlot skySlot(fx::mySky, &sky);
    // Shadow (10.7) on the sun's side, light elsewhere; each running sum is cut to a whole number.
    terrain.intensity = [](const Vec3& p) { return p.z > 0.5f ? 10.7f : (p.z > -0.5f ? 50.0f : 255.0f); };

    FakeGeometry small(1.0f), large(1.0f), moving(1.0f);
    large.box.mMax = Vec3(20, 1, 1);
    PlayerObject* a = makeObject();
    PlayerObject* b = makeObject();
    PlayerObject* c = makeObject();
    a->setComponent(geom::IID_IGeometry, small.asBase());
    b->setComponent(geom::IID_IGeometry, large.asBase());
    c->setComponent(geom::IID_IGeometry, moving.asBase());
    // A dynamic object is no static root, so the refresh gives it neither a sampled value nor the
    // 255 of the large one.
    c->updateFlags(OFIsDynamic, 0);
    manager().refreshTerrainSampling();
    // The samples toward the sun lie in the shadow, and 10.7 is cut to 10 on the way.
    EXPECT_FLOAT_EQ(small.intensity, 10.0f);
    EXPECT_FLOAT_EQ(small.second, -1.0f);
    EXPECT_FLOAT_EQ(large.intensity, 255.0f);  // too large to sample
    EXPECT_FLOAT_EQ(moving.intensity, -1000.0f);

    a->setAbsolutePosition(Pos3(0, 0, -10));  // lit where it stands
    // Returns the new brightness without storing it. The geometry still holds 10 when the command
    // is tried with an argument, and turns to 255 once the command really runs.
    EXPECT_FLOAT_EQ(manager().getObjectIntensity(a), 255.0f);

    // The console command samples again; with an argument it does nothing.
    ConsoleObject* command = mainConsoleObjects.getConsoleObject("terrain", "refreshTerrainSampling");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getAccess(), 2u);
    const std::string argument = "1";
    command->execute(&argument, 1);
    EXPECT_FLOAT_EQ(small.intensity, 10.0f);
    command->execute(nullptr, 0);
    EXPECT_FLOAT_EQ(small.intensity, 255.0f);
    // The geometries are locals that the objects point to, so the objects must go before this body
    // ends; the fixture's own cleanup would come too late.
    for (PlayerObject* o : {a, b, c})
        o->immediateDestroy();
}

}  // namespace
}  // namespace tarvos::test
