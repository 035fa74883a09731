// The portal manager on a one-portal box (a real portal mesh from the project's writer): entering and
// leaving through the door with the events and sectors they give, the changes subscribers ask for while the
// update runs, unregistering either side, refused event types, and the portal commands and drawing.
#include "geom/collision/PortalMesh.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/geom/GeomStreams.h"
#include "tests/support/BuildVariant.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/object/GridTest.h"
#include "world/services/portal/PortalCommands.h"
#include "world/services/portal/PortalManager.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {

using quor::tal2::tool::portalMeshBytes;
namespace {

using Log = std::vector<std::string>;

// Logs "<who> <type> <object> <sector> <portal>" and then does what the test asks.
class Recorder : public IPortalEventCallback {
public:
    Recorder(std::string who, Log& log) : who(std::move(who)), log(log) {}
    void handleEvent(PortalEvent* event) override {
        std::ostringstream line;
        line << who << " " << event->getType() << " " << logName(event->getObject()) << " "
             << logName(event->getSectorObject()) << " " << event->getPortalId();
        // The line is written before the test's action runs, so the log keeps the order of events,
        // and the names are read before the action can destroy an object.
        log.push_back(line.str());
        if (then)
            then(event);
    }
    std::string who;
    Log& log;
    std::function<void(PortalEvent*)> then;
};

// Sets up a box with its door at z 100 and a walker at z 97, in front of it. The global recorder
// hears every enter and leave event, logged as types 0 and 1, so a line such as "global 0 walker
// box 0" means that the walker entered the box through portal 0.
class PortalManagerTest : public GridTest {
protected:
    PortalManagerTest() {
        manager().initGrid(Vec2(0, 0), Vec2(2048, 2048), 0, Vec3());
        // A door of 4 by 4 in the box's plane z = 0, its front outside (z < 0): the box is where z > 0.
        const std::vector<Vec3> door = {Vec3(-2, -2, 0), Vec3(2, -2, 0), Vec3(2, 2, 0), Vec3(-2, 2, 0)};
        EXPECT_TRUE(mesh->load(streamOf(portalMeshBytes(0, {door}))));
        box = sector("box", Vec3(100, 5, 100));
        walker = passer("walker", Vec3(100, 5, 97));
        // Brings the grid up to date with the objects just placed. Tests that add or turn a sector
        // repeat this before they move the walker.
        manager().updateObjectsInGrid();
        portals->subscribeGlobalEvents(PortalEventEnter, &global);
        portals->subscribeGlobalEvents(PortalEventLeave, &global);
    }
    ~PortalManagerTest() override {
        // The components go before the objects.
        for (IObject* object : passers)
            portals->unRegisterPortalPassingObject(object);
        for (IObject* object : sectors)
            portals->unRegisterSectorObject(object);
    }

    PlayerObject* sector(const std::string& name, const Vec3& at) {
        PlayerObject* made = place(at, 6, OFIsVisible | OFHasCollision, true, makeTemplate(name));
        // Sectors share one mesh, whose door lies in the local plane z = 0, so a sector that isn't
        // turned has its door at its own z.
        geometryOf(made).portalMesh = mesh.get();
        portals->registerSectorObject(made);
        sectors.push_back(made);
        return made;
    }
    PlayerObject* passer(const std::string& name, const Vec3& at) {
        PlayerObject* made = place(at, 0.5f, OFIsVisible | OFHasCollision, true, makeTemplate(name));
        portals->registerPortalPassingObject(made, Vec3(0, 0, 0));
        passers.push_back(made);
        return made;
    }
    // Moves the object and runs one update: the events it gave.
    Log moved(IObject* object, float z) {
        object->setAbsolutePosition(Pos3(100, 5, z));
        portals->update(0.1f);
        // The log is handed over and left empty, so each check sees what was logged since the move
        // before it, including events from calls made in between.
        return std::exchange(log, {});
    }
    // Null means either that the object is in no sector or that it has no passing component, so a
    // test that must tell them apart asks for the component itself.
    static IObject* sectorOf(IObject* object) {
        auto* passing = static_cast<IPortalPassing*>(object->queryComponent(IID_IPortalPassing, IID_IPortalPassing));
        return passing ? passing->getSector() : nullptr;
    }
    static std::vector<IObject*> inside(IObject* sectorObject) {
        std::vector<IObject*> objects;
        if (auto* s = static_cast<ISector*>(sectorObject->queryComponent(IID_ISector, IID_ISector)))
            s->getObjects(objects);
        return objects;
    }

    // Declared before global, which keeps a reference to it. global in turn comes before portals,
    // so the recorder outlives the fixture's hold on the manager it is subscribed to.
    Log log;
    Recorder global{"global", log};
    SmartPtr<geom::PortalMesh> mesh{new geom::PortalMesh()};
    SmartPtr<PortalManager> portals{new PortalManager()};
    ScopedSlot<IPortalManager*> slot{portalManager, portals.get()};
    std::vector<IObject*> passers, sectors;
    PlayerObject* box;
    PlayerObject* walker;
};

TEST_F(PortalManagerTest, WalkingInAndOutThroughTheDoorGivesOneEventEachAndSetsTheSector) {
    Recorder boxWatch("box", log), walkerWatch("walker", log);
    ASSERT_TRUE(portals->subscribeSectorEvents(PortalEventEnter, box, &boxWatch));
    ASSERT_TRUE(portals->subscribeSectorEvents(PortalEventLeave, box, &boxWatch));
    ASSERT_TRUE(portals->subscribePortalPassingObjectEvents(PortalEventEnter, walker, &walkerWatch));

    EXPECT_TRUE(moved(walker, 97).empty()) << "standing still";
    // The move ends at z 99, short of the door at 100.
    EXPECT_TRUE(moved(walker, 99).empty());
    // The path from 99 to 103 crosses the door once. Global subscribers hear of it first, then the
    // sector's, then those of the passing object.
    EXPECT_EQ(moved(walker, 103), (Log{"global 0 walker box 0", "box 0 walker box 0", "walker 0 walker box 0"}));
    EXPECT_EQ(sectorOf(walker), box);
    EXPECT_EQ(inside(box), std::vector<IObject*>{walker});

    // Inside, the door of another box in the way is not tested.
    PlayerObject* inner = sector("inner", Vec3(100, 5, 104));
    manager().updateObjectsInGrid();
    EXPECT_TRUE(moved(walker, 106).empty());
    EXPECT_EQ(sectorOf(walker), box);

    // walkerWatch asked for enter events alone, so the leave gives two lines where the enter gave
    // three.
    EXPECT_EQ(moved(walker, 96), (Log{"global 1 walker box 0", "box 1 walker box 0"}));
    EXPECT_EQ(sectorOf(walker), nullptr);
    EXPECT_TRUE(inside(box).empty());
}

TEST_F(PortalManagerTest, DoorsCrossedInOneMoveApplyInPathOrderAndTheLastNamesTheSector) {
    // "inner" lies beyond z 104 inside the box; "back" is turned round: it lies before z 98, its door facing +z.
    PlayerObject* inner = sector("inner", Vec3(100, 5, 104));
    PlayerObject* back = sector("back", Vec3(100, 5, 98));
    // A half turn about y: the x and z axes are negated, so the box side of the mesh points to
    // world -z. The matrix also carries the position in row 3, which has to be filled in again or
    // the sector would land at the origin.
    Mat4 turned(Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1));
    turned.at(3) = Vec3(100, 5, 98);
    back->setAbsoluteTransformation(turned);
    manager().updateObjectsInGrid();
    Recorder walkerWatch("walker", log);
    ASSERT_TRUE(portals->subscribePortalPassingObjectEvents(PortalEventEnter, walker, &walkerWatch));
    ASSERT_TRUE(portals->subscribePortalPassingObjectEvents(PortalEventLeave, walker, &walkerWatch));
    // One walk, each move from where the last ended (z 97 at first, in no sector).
    struct Move {
        const char* what;
        float to;
        Log events;
        PlayerObject* endsIn;
    };
    // The doors lie at z 98 (back), 100 (box) and 104 (inner). Entering inner from the box gives
    // no leave event for the box; inner just takes its place. So 107 to 103 leaves inner and ends
    // in no sector, although z 103 lies within the box. From there to 96 the box's door gives
    // nothing, as the walker isn't in the box, and back is entered at 98.
    const Move moves[] = {
        {"into the box and on into the inner one", 107,
            {"global 0 walker box 0", "walker 0 walker box 0", "global 0 walker inner 0", "walker 0 walker inner 0"},
            inner},
        {"out of the inner one", 103, {"global 1 walker inner 0", "walker 1 walker inner 0"}, nullptr},
        {"into the turned one", 96, {"global 0 walker back 0", "walker 0 walker back 0"}, back},
        {"out of the turned one, into the box and on into the inner one", 107,
            {"global 1 walker back 0", "walker 1 walker back 0", "global 0 walker box 0", "walker 0 walker box 0",
                "global 0 walker inner 0", "walker 0 walker inner 0"},
            inner},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(moved(walker, m.to), m.events);
        EXPECT_EQ(sectorOf(walker), m.endsIn);
        // Only the sector that names the walker lists it.
        for (PlayerObject* s : {box, inner, back})
            EXPECT_EQ(inside(s), s == m.endsIn ? std::vector<IObject*>{walker} : std::vector<IObject*>{}) << logName(s);
    }
}

TEST_F(PortalManagerTest, UnregisteringEitherSideClearsTheOtherWithoutEvents) {
    moved(walker, 103);
    PlayerObject* other = passer("other", Vec3(100, 5, 97));
    // Both objects are now in the box, so the next steps can remove one and watch the other.
    moved(other, 102);
    EXPECT_EQ(inside(box).size(), 2u);

    portals->unRegisterPortalPassingObject(other);
    EXPECT_EQ(inside(box), std::vector<IObject*>{walker});
    EXPECT_EQ(other->queryComponent(IID_IPortalPassing, IID_IPortalPassing), nullptr);
    portals->unRegisterPortalPassingObject(other);  // unknown now: nothing changes
    // The walker is registered as a passing object and not as a sector, so this changes nothing
    // and it stays in the box.
    portals->unRegisterSectorObject(walker);
    EXPECT_EQ(sectorOf(walker), box);

    portals->unRegisterSectorObject(box);
    // The box is let go while the walker is inside, so the walker's sector has to be cleared or it
    // would name an object that is no longer a sector.
    EXPECT_EQ(sectorOf(walker), nullptr);
    EXPECT_EQ(box->queryComponent(IID_ISector, IID_ISector), nullptr);
    // The path from 103 to 90 crosses the box's door, which no longer counts. Events from the
    // unregistering calls would show up here too.
    EXPECT_TRUE(moved(walker, 90).empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(PortalManagerTest, SubscriptionsNeedARegisteredObjectAndAKnownEventType) {
    Recorder watch("watch", log);
    // Placed in the world but not registered with the portal manager.
    PlayerObject* stranger = place(Vec3(100, 5, 90), 0.5f);
    EXPECT_FALSE(portals->subscribePortalPassingObjectEvents(PortalEventEnter, stranger, &watch));
    EXPECT_FALSE(portals->subscribeSectorEvents(PortalEventEnter, walker, &watch));
    // The known types are 0 for enter and 1 for leave, so 2 and -1 fall just outside on either
    // side.
    EXPECT_FALSE(portals->subscribePortalPassingObjectEvents(PortalEventType(2), walker, &watch));
    EXPECT_FALSE(portals->subscribeSectorEvents(PortalEventType(2), box, &watch));
    EXPECT_FALSE(portals->unSubscribeSectorEvents(PortalEventType(-1), box, &watch));
    DebugCapture capture;
    // For the global subscription the refusal shows as one debug error.
    portals->subscribeGlobalEvents(PortalEventType(2), &watch);
    EXPECT_EQ(capture.errors().size(), 1u);
    // None of the refused subscriptions took hold: watch logs nothing.
    EXPECT_EQ(moved(walker, 103), Log{"global 0 walker box 0"});

    portals->unSubscribeGlobalEvents(PortalEventEnter, &global);
    // watch was never subscribed to the walker. The call still succeeds, since the object is
    // registered and the type is known.
    EXPECT_TRUE(portals->unSubscribePortalPassingObjectEvents(PortalEventEnter, walker, &watch));
    EXPECT_EQ(moved(walker, 96), Log{"global 1 walker box 0"});
    // The walker enters the box again unheard, because global gave up its enter events and keeps
    // the leave events.
    EXPECT_TRUE(moved(walker, 103).empty());
}

TEST_F(PortalManagerTest, ChangesAskedForDuringTheUpdateWaitForItsEnd) {
    PlayerObject* second = passer("second", Vec3(100, 5, 97));
    // The update takes passing objects in address order, so the lower address has its turn first.
    // Which of the two that is varies from run to run, and the test works with first and later
    // instead of names.
    IObject* first = std::min<IObject*>(walker, second);
    IObject* later = std::max<IObject*>(walker, second);
    PlayerObject* newcomer = place(Vec3(100, 5, 97), 0.5f, OFIsVisible | OFHasCollision, true, makeTemplate("newcomer"));
    passers.push_back(newcomer);
    Recorder late("late", log);
    // Starts as true so that the expected false can come from nothing but the refused
    // subscription.
    bool subscribedNewcomer = true;
    global.then = [&](PortalEvent* event) {
        if (event->getObject() != first)
            return;
        // Called from within the update, before later has had its turn. Its component goes at
        // once, while the registration and the global subscription below take effect when the
        // update ends.
        portals->unRegisterPortalPassingObject(later);
        EXPECT_EQ(later->queryComponent(IID_IPortalPassing, IID_IPortalPassing), nullptr) << "at once";
        portals->registerPortalPassingObject(newcomer, Vec3(0, 0, 0));
        subscribedNewcomer = portals->subscribePortalPassingObjectEvents(PortalEventEnter, newcomer, &late);
        portals->subscribeGlobalEvents(PortalEventEnter, &late);
    };
    // Both objects cross the door in the same update, so later would give an event of its own if
    // it were still taken.
    first->setAbsolutePosition(Pos3(100, 5, 103));
    later->setAbsolutePosition(Pos3(100, 5, 103));
    portals->update(0.1f);
    // The later object was let go before its turn: no event names it, and it stays out of the box.
    EXPECT_EQ(std::exchange(log, {}), Log{"global 0 " + logName(first) + " box 0"});
    EXPECT_FALSE(subscribedNewcomer) << "registered only when the update ended";
    EXPECT_EQ(inside(box), std::vector<IObject*>{first});
    // The later object stays unregistered after the update, so subscribing to it is refused.
    EXPECT_FALSE(portals->subscribePortalPassingObjectEvents(PortalEventEnter, later, &late));

    global.then = nullptr;
    Log entered = moved(newcomer, 102);
    std::sort(entered.begin(), entered.end());  // the global set's order is by address
    // Two lines for one crossing show that both the newcomer's registration and late's global
    // subscription were carried out at the end of the earlier update.
    EXPECT_EQ(entered, (Log{"global 0 newcomer box 0", "late 0 newcomer box 0"}));
}

TEST_F(PortalManagerTest, ASubscriberMayDestroyAnObjectLaterInTheMap) {
    PlayerObject* second = passer("second", Vec3(100, 5, 97));
    IObject* first = std::min<IObject*>(walker, second);
    IObject* later = std::max<IObject*>(walker, second);
    // Taken out of the list because the object is destroyed below, and the fixture's destructor
    // would otherwise unregister a dangling pointer.
    passers.erase(std::find(passers.begin(), passers.end(), later));
    const std::string firstName = logName(first);
    global.then = [&](PortalEvent*) {
        // later doubles as the mark that the work is done, so a further event can't destroy the
        // object twice.
        if (!later)
            return;
        // As a destroyed object does: it leaves the portal manager, then goes.
        portals->unRegisterPortalPassingObject(later);
        later->immediateDestroy();
        later = nullptr;
    };
    first->setAbsolutePosition(Pos3(100, 5, 103));
    later->setAbsolutePosition(Pos3(100, 5, 103));
    manager().updateObjectsInGrid();
    portals->update(0.1f);
    EXPECT_EQ(log, Log{"global 0 " + firstName + " box 0"});
    EXPECT_EQ(later, nullptr);
    // Goes through the registered objects once more, now that the destroyed one must have left no
    // trace among them.
    portals->update(0.1f);
}

TEST_F(PortalManagerTest, AnObjectMadeAndDestroyedDuringTheUpdateIsNeverRegistered) {
    // Left out of passers on purpose, since the callback destroys it; toggled survives and is
    // added for the destructor.
    PlayerObject* brief = place(Vec3(100, 5, 90), 0.5f, OFIsVisible | OFHasCollision, true, makeTemplate("brief"));
    PlayerObject* toggled = place(Vec3(100, 5, 90), 0.5f, OFIsVisible | OFHasCollision, true, makeTemplate("toggled"));
    passers.push_back(toggled);
    global.then = [&](PortalEvent*) {
        if (!brief)
            return;
        // Each registration is taken back before the update ends. A request still waiting for
        // brief at that point would act on a destroyed object.
        portals->registerPortalPassingObject(brief, Vec3(0, 0, 0));
        portals->registerSectorObject(brief);
        portals->unRegisterSectorObject(brief);
        portals->unRegisterPortalPassingObject(brief);
        brief->immediateDestroy();
        brief = nullptr;
        // Asked for in order: registered, let go, registered again.
        portals->registerPortalPassingObject(toggled, Vec3(0, 0, 0));
        portals->unRegisterPortalPassingObject(toggled);
        // The last request decides. If the waiting requests were applied out of order, or the
        // middle one cancelled both others, toggled would end up unregistered.
        portals->registerPortalPassingObject(toggled, Vec3(0, 0, 0));
    };
    moved(walker, 103);
    EXPECT_EQ(brief, nullptr);
    Recorder watch("watch", log);
    // Subscribing succeeds for registered objects alone, so a true result proves that toggled was
    // registered when the update ended.
    EXPECT_TRUE(portals->subscribePortalPassingObjectEvents(PortalEventEnter, toggled, &watch));
}

TEST_F(PortalManagerTest, ShowStatsDrawsThePortalOutlinesAndNormals) {
    ScopedBindings commands(portalCommands().objects());
    io::OldConsole console(false);
    const auto run = [&](const std::string& line) {
        std::string result;
        console.handleCommand(line, result, io::TotalAccess);
        return result;
    };
    FakeDebugRenderers lines;
    ScopedSlot<rend::IDebugRenderers*> linesSlot{rend::debugRenderers, &lines};
    portals->renderStats();
    EXPECT_TRUE(lines.log.empty()) << "off at first";
    EXPECT_EQ(run("portal.showStats"), "0");
    EXPECT_EQ(run("portal.showStats 1"), "");
    EXPECT_EQ(run("portal.showStats"), "1");
    EXPECT_EQ(run("portal.debugLevel 3"), "");
    EXPECT_EQ(run("portal.debugLevel"), "3");
    // The console command changed the manager in the global slot, which is the fixture's own.
    EXPECT_EQ(portals->getDebugLevel(), 3);
    portals->renderStats();
    // The door's corners at -2 and 2 around the box's place (100, 5, 100) give x 98 to 102 and y 3
    // to 7. The fifth line is the normal, one unit long, from the door's middle into the box.
    const Log outline = {"line 98/3/100 102/3/100 ffff", "line 102/3/100 102/7/100 ffff",
        "line 102/7/100 98/7/100 ffff", "line 98/7/100 98/3/100 ffff", "line 100/5/100 100/5/101 88ffff"};
    // One line for making the drawer and then the five outline lines twice: 1 + 2 * 5 = 11.
    ASSERT_EQ(lines.log.size(), 1u + 2 * outline.size());
    EXPECT_EQ(lines.log[0], "createLineRenderer 100 0");
    EXPECT_EQ(Log(lines.log.begin() + 1, lines.log.begin() + 6), outline);
    EXPECT_EQ(lines.log[6], "line 98/3/100 102/3/100 ff00ff");  // again as an object of the grid
    EXPECT_EQ(lines.log.back(), "line 100/5/100 100/5/101 ff88ff");

    ScopedSlot<IPortalManager*> none{portalManager, nullptr};
    // With no manager in the slot the console finds no portal object, so the command fails as an
    // unknown one would.
    EXPECT_EQ(run("portal.showStats"), "Unknown object or method!");
}

}  // namespace
}  // namespace tarvos::test
