// The server's small services for its players: the scout view from an artillery position, forgiving and
// punishing team kills, the kit change, the special events and the debug lines.
#include "tests/fakes/FakeRenderView.h"
#include "tests/game/net/server/PlayingFixture.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"

#include "core/Matrix4.h"
#include "game/api/IGamePlayPage.h"
#include "game/net/events/RuleEvents.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderView.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/template/ObjectTemplateManager.h"

namespace tarvos::test::player_services {
namespace {

using namespace quor::gw;

// A soldier that notes what the server asks of it.
struct Soldier : Seat, ISoldierKit, ISoldierWeapons, ISoldierSpeech {
    using Seat::Seat;
    // Every kit is accepted, so a kit change in these tests can fail only in the steps before the
    // pickup.
    bool pickupKit(IPlayerObject*) override { return true; }
    const std::vector<IPlayerObject*>& getActiveKitParts() override { return parts; }
    void debugAddWeapon(const std::string&) override {}
    // The id under which the server finds the kit now carried. A test sets it to the id of an
    // object it has put in the grid.
    int getKitId() override { return kitId; }
    void calcRecoil() override {}
    void triggerFireAnimation() override {}
    void selectBestLoadedWeapon() override { calls.push_back("selectBestLoadedWeapon"); }
    void speak(int, const std::string&, const std::string&) override {}
    void triggerRefillAmmoSound() override { calls.push_back("refill"); }
    std::vector<IPlayerObject*> parts;
    int kitId = -1;
    CallLog calls;
};

// Templates found by name among those the test gives.
struct NamedTemplates : ObjectTemplateManager {
    using ObjectTemplateManager::getTemplate;
    // An unknown name gives null, which is how a test plays a kit that is set for a team but has
    // no template.
    IObjectTemplate* getTemplate(const std::string& name) override {
        auto found = named.find(name);
        return found == named.end() ? nullptr : found->second;
    }
    // The pointers are not owned, so the templates a test lists here must outlive their use.
    std::map<std::string, IObjectTemplate*> named;
};

// A depot that notes each time it is asked for its debug information.
struct AskedDepot : SupplyDepot {
    using SupplyDepot::SupplyDepot;
    void debugInfo() override { ++asked; }
    int asked = 0;
};

// A kit template that notes the kits it makes; a broken one makes none.
struct CountingKit : TemplateOf<Seat, CID_KitTemplate> {
    using TemplateOf::TemplateOf;
    // The call is counted before the broken case is decided, so a count of 1 with no object proves
    // that the server did ask for one.
    IObject* createObject() override {
        ++made;
        return broken ? nullptr : TemplateOf::createObject();
    }
    int made = 0;
    bool broken = false;
};

struct ScopePage : IGamePlayPage {
    void objectiveCompleted(IObject*) override {}
    void controlPointChange(int, int, int) override {}
    // The calls are kept in order, so a test can tell a scope opened twice from one opened once.
    void enableScope(bool on) override { shown.push_back(on ? "scope 1" : "scope 0"); }
    CallLog shown;
};

// Players are seated in vehicles that share one camera object, so whatever the server does to a
// view can be read from that camera. The field of view and the scope display have fakes of their
// own. Most tests call the server or its services directly and compare the counters, notes and
// events left behind.
class PlayerServices : public PlayingFixture {
protected:
    // 60 is the normal field of view, which must be back when a scout view ends.
    PlayerServices() { view.fieldOfView = 60.0f; }
    // This body runs before the members and the base fixture are destroyed, so the players leave
    // their vehicles while the camera and the world fakes still exist.
    ~PlayerServices() override {
        for (GWPlayer* player : seated)
            player->setVehicle(nullptr, -1);
    }
    // A player seated in a fresh vehicle, its camera the fixture's camera object.
    GWPlayer* seatedPlayer(const std::string& name, int id, bool artillery) {
        GWPlayer* player = addTeamPlayer(name, id, 1, true);
        Seat* seat = object({0.0f, 0.0f, 0.0f});
        seat->artPos = artillery;
        EXPECT_TRUE(player->setVehicle(seat, 0));
        player->setCamera(eye.get());
        seated.push_back(player);
        return player;
    }
    Seat* scoutAt(const Pos3& at) {
        Seat* scout = object(at);
        return scout;
    }

    SmartPtr<FakeCameraObject> eye{new FakeCameraObject()};
    FakeRenderView view;
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, &view};
    ScopePage page;
    ScopedSlot<IGamePlayPage*> pageSlot{gamePlayPage, &page};
    std::vector<GWPlayer*> seated;
};

TEST_F(PlayerServices, AClientsScoutViewNeedsAnArtilleryPosition) {
    Seat* scout = scoutAt({100.0f, 20.0f, 5.0f});
    // A client names the scout by its network id, so it is filed in the network manager. The
    // host's test below uses grid ids instead.
    network.objectsById[600] = scout;
    GWPlayer* rifleman = seatedPlayer("Rifleman", 1, false);
    server->parts().services.toggleScoutCamera(static_cast<unsigned short>(600), static_cast<unsigned char>(1));
    // The rifleman's seat is no artillery position, so his camera stays in the inside view.
    EXPECT_EQ(eye->mode, CVMInside);
    rifleman->setVehicle(nullptr, -1);
    seatedPlayer("Gunner", 2, true);
    server->parts().services.toggleScoutCamera(static_cast<unsigned short>(600), static_cast<unsigned char>(2));
    EXPECT_EQ(static_cast<int>(eye->mode), 17);
    // Row 3 of the external transformation is the position, here that of the scout.
    EXPECT_EQ(eye->externTransformation.at(3), Vec3(100.0f, 20.0f, 5.0f));
}

TEST_F(PlayerServices, TheHostsScoutViewMovesWithoutLosingTheSavedViewAndComesBack) {
    GWPlayer* host = seatedPlayer("Host", 255, true);
    host->setIsRemote(false);
    players.setLocalHumanPlayer(host);
    // 0xFFFFFFFF stands for no camera. With no scout view running it does nothing, later it ends
    // the view, and cameraId() gives it back when none is in use.
    server->toggleScoutCamera(0xFFFFFFFFu);
    EXPECT_TRUE(page.shown.empty()) << "no scout camera in use: nothing";
    EXPECT_EQ(eye->mode, CVMInside);

    Seat* first = scoutAt({10.0f, 0.0f, 0.0f});
    Seat* second = scoutAt({20.0f, 0.0f, 0.0f});
    objects.inGrid[70] = first;
    objects.inGrid[71] = second;
    server->toggleScoutCamera(70u);
    EXPECT_EQ(static_cast<int>(eye->mode), 17);
    EXPECT_EQ(server->scoutView().cameraId(), 70u);
    // The zoom comes between the two scout views on purpose. If moving to camera 71 saved the view
    // again, 20 would be restored at the end instead of 60.
    view.fieldOfView = 20.0f;  // zoomed through the scope
    server->toggleScoutCamera(71u);
    EXPECT_EQ(eye->externTransformation.at(3), Vec3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(server->scoutView().cameraId(), 71u);

    server->toggleScoutCamera(0xFFFFFFFFu);
    EXPECT_EQ(eye->mode, CVMInside) << "the mode saved before the first scout view";
    EXPECT_FLOAT_EQ(view.fieldOfView, 60.0f);
    // The transformation goes back as well, so the camera does not stay at the second scout's
    // place.
    EXPECT_EQ(eye->externTransformation.at(3), Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(server->scoutView().cameraId(), 0xFFFFFFFFu);
    if (!kServerBuild) {
        // Both scout views switch the scope on, the move included, and only the end switches it
        // off.
        EXPECT_EQ(page.shown, (CallLog{"scope 1", "scope 1", "scope 0"}));
    }
    players.setLocalHumanPlayer(nullptr);
}

TEST_F(PlayerServices, AForgivenTeamKillIsTakenBackOnce) {
    GWPlayer* killer = addTeamPlayer("Killer", 1, 1, true);
    GWPlayer* victim = addTeamPlayer("Victim", 2, 1, true);
    struct Case {
        // The record holds the killer's id, here 1, and may carry the mark 0x100. With the mark
        // (257) forgiving takes one from both counters, 2 to 1. Without it only the kill count
        // falls and the pending kills stay at 2.
        int record, count, pending;
    } cases[] = {{1 | 0x100, 1, 1}, {1, 1, 2}};
    for (const Case& c : cases) {
        killer->setTeamKillCount(2);
        killer->setPendingTeamKills(2);
        victim->setTeamKillerRecord(c.record);
        // Punish mode is off here, so this call must leave the record for the forgiving that
        // follows.
        server->parts().services.punishTeamKill(2);
        EXPECT_EQ(victim->getTeamKillerRecord(), c.record) << "punishing is for punish mode";
        server->parts().services.forgiveTeamKill(2);
        // The first call sets the record to -1, so the second finds nothing to forgive and the
        // counters fall only once.
        server->parts().services.forgiveTeamKill(2);
        EXPECT_EQ(killer->getTeamKillCount(), c.count) << c.record;
        EXPECT_EQ(killer->getPendingTeamKills(), c.pending) << c.record;
        EXPECT_EQ(victim->getTeamKillerRecord(), -1);
    }
    // The record is valid but the killer's count is already 0, so the subtraction has to stop
    // there.
    killer->setTeamKillCount(0);
    victim->setTeamKillerRecord(1);
    server->parts().services.forgiveTeamKill(2);
    EXPECT_EQ(killer->getTeamKillCount(), 0) << "not below 0";
}

TEST_F(PlayerServices, ThePunishedTeamKillThatReachesTheLimitKicks) {
    server->setTKPunishMode(true);
    server->setNrOfTKToKick(3.0f);
    GWPlayer* killer = addTeamPlayer("Killer", 1, 1, true);
    // The killer needs a connection under his id, since the limit ends in a kick.
    server->parts().connections.add(1)->setPlayer(killer);
    GWPlayer* host = addTeamPlayer("Host", 255, 1, true);
    host->setIsRemote(false);
    players.setLocalHumanPlayer(host);
    // The limit is 3: after the first and second punishment the queue is still empty, and the
    // third brings the count to 3 and queues id 1.
    for (int kill = 1; kill <= 3; ++kill) {
        // Each round files a new team kill by player 1 against the host, because one record stands
        // for one kill.
        host->setTeamKillerRecord(1 | 0x100);
        // TKForgive and TKPunish name no player. They act for the local human player, which is why
        // the host is the victim here.
        server->TKForgive();
        EXPECT_EQ(host->getTeamKillerRecord(), 1 | 0x100) << "forgiving is for the other mode";
        server->TKPunish();
        EXPECT_EQ(killer->getTeamKillCount(), kill);
        EXPECT_EQ(killer->getPendingTeamKills(), kill);
        EXPECT_EQ(server->parts().kicks.queued(), kill == 3 ? std::vector<int>{1} : std::vector<int>{}) << kill;
    }
    players.setLocalHumanPlayer(nullptr);
}

TEST_F(PlayerServices, AKitChangeNeedsASoldierAKnownKitAndAKitObject) {
    DebugCapture records;
    SmartPtr<SimpleObjectTemplate> soldierKind(new TemplateOf<Soldier, CID_GWSoldierTemplate>("soldier"));
    SmartPtr<CountingKit> kitKind(new CountingKit("medic"));
    SmartPtr<CountingKit> brokenKind(new CountingKit("broken"));
    brokenKind->broken = true;
    SmartPtr<SimpleObjectTemplate> notAKit(new TemplateOf<Seat, 38000>("crate"));
    SmartPtr<NamedTemplates> templates(new NamedTemplates());
    // "gone" is left out, so a kit is set under that name but no template is found for it.
    templates->named = {{"medic", kitKind.get()}, {"broken", brokenKind.get()}, {"crate", notAKit.get()}};
    ScopedSlot<IObjectTemplateManager*> templatesSlot{objectTemplateManager, templates.get()};
    // Kits are set by team, number and template name. All of these are for team 1, the team of
    // both players below.
    server->setKit(1, 2, "medic");
    server->setKit(1, 3, "crate");
    server->setKit(1, 4, "gone");
    server->setKit(1, 5, "broken");
    // His seat is an ordinary vehicle and not made from a soldier template, so the change stops
    // before any kit is made.
    GWPlayer* driver = seatedPlayer("Driver", 1, false);
    server->changeKit(driver, 2);
    EXPECT_EQ(kitKind->made, 0) << "not in a vehicle";

    GWPlayer* anna = addTeamPlayer("Anna", 2, 1, true);
    auto* soldier = static_cast<Soldier*>(soldierKind->createObject());
    // A player can only take a seat that has a camera, and the soldier is created without one.
    soldier->cameras.push_back(&camera);
    Seat* oldKit = object({0.0f, 0.0f, 0.0f});
    // The old kit is in the grid under the id that the soldier reports, so the server can find it
    // and destroy it.
    objects.inGrid[88] = oldKit;
    soldier->kitId = 88;
    ASSERT_TRUE(anna->setVehicle(soldier, 0));
    ASSERT_EQ(anna->getVehicle(), soldier);
    seated.push_back(anna);
    records.clear();
    // Number 9 was never set and is passed over without a word. Number 4 has a name but no
    // template, so the single error is from that one.
    server->changeKit(anna, 9);
    server->changeKit(anna, 4);
    EXPECT_EQ(records.errors(), std::vector<std::string>{"Unable to create the requested kit! gone"});
    // Here the template exists but creates nothing, which counts as a second error.
    server->changeKit(anna, 5);
    EXPECT_EQ(brokenKind->made, 1);
    EXPECT_EQ(records.errors().size(), 2u) << "the server made no object";
    // The crate does create an object, but of the wrong class. This error comes without a template
    // name, unlike the one for "gone".
    server->changeKit(anna, 3);
    EXPECT_EQ(records.errors().back(), "Unable to create the requested kit!") << "the object is no kit";
    // After all these failures the player still has his old number and his old kit, so a failed
    // change takes nothing from him.
    EXPECT_EQ(anna->getKit(), 0);
    EXPECT_TRUE(objects.destroyed.empty());

    // Only a change that succeeds stores the new number, destroys the old kit and lets the soldier
    // choose a loaded weapon.
    server->changeKit(anna, 2);
    EXPECT_EQ(kitKind->made, 1);
    EXPECT_EQ(anna->getKit(), 2);
    EXPECT_EQ(objects.destroyed, std::vector<IObject*>{oldKit});
    EXPECT_EQ(soldier->calls, CallLog{"selectBestLoadedWeapon"});
}

TEST_F(PlayerServices, SpecialEventsPlayHereForTheHostAndGoToAJoinedClient) {
    SmartPtr<SimpleObjectTemplate> soldierKind(new TemplateOf<Soldier, CID_GWSoldierTemplate>("soldier"));
    GWPlayer* host = addTeamPlayer("Host", 255, 1, true);
    host->setIsRemote(false);
    auto* soldier = static_cast<Soldier*>(soldierKind->createObject());
    // The host's soldier is set as his default vehicle and not as the one he sits in, and the
    // refill sound is still expected from it.
    host->setDefaultVehicle(soldier);
    players.setLocalHumanPlayer(host);
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1, true);
    GWPlayer* bert = addTeamPlayer("Bert", 2, 1, true);
    ClientConnection* annas = server->parts().connections.add(1);
    annas->setJoined(true);
    server->parts().connections.add(2);  // still joining
    // Kind 0 goes out as an event to a joined client and is played at once for the host. Bert is
    // still joining, so his stream stays empty.
    server->triggerSpecialGameEvent(anna, 0);
    server->triggerSpecialGameEvent(bert, 0);
    server->triggerSpecialGameEvent(host, 0);
    const auto* sent = streams.gameEvents[0]->lastAdded<SpecialGameEvent>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->kind(), SpecialGameEventType::RefillAmmo);
    EXPECT_TRUE(streams.gameEvents[1]->added.empty());
    EXPECT_EQ(soldier->calls, CallLog{"refill"});

    server->triggerSpecialGameEvent(host, 1);
    // Kind 1 takes another way: a timer for the host and a mark in the ghost manager for a client.
    // That is why Bert gets it even before he has joined.
    server->triggerSpecialGameEvent(bert, 1);
    EXPECT_FLOAT_EQ(host->getSpecialEventTimer(), 1.0f);
    EXPECT_TRUE(streams.ghosts[1]->specialEvent) << "the ghost update carries it";
    EXPECT_FALSE(streams.ghosts[0]->specialEvent);
    server->triggerSpecialGameEvent(anna, 3);
    // The one event is still the refill from before, so kind 3 added nothing.
    EXPECT_EQ(streams.gameEvents[0]->added.size(), 1u) << "no other kinds";
    // The host lets go of the soldier before the test ends and its template goes out of scope.
    host->setDefaultVehicle(nullptr);
    players.setLocalHumanPlayer(nullptr);
}

TEST_F(PlayerServices, DebugLinesAreKeptUntilClearedAndDrawnOnTheHost) {
    FakeDebugRenderers renderers;
    ScopedSlot<quor::tal2::rend::IDebugRenderers*> renderersSlot{quor::tal2::rend::debugRenderers, &renderers};
    server->parts().debugLines.add({0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, 0xFF00FF00u);
    server->parts().debugLines.add({1.0f, 1.0f, 1.0f}, {4.0f, 5.0f, 6.0f}, 0x80FF0000u);
    server->drawDebug();
    server->drawDebug();
    if (kServerBuild) {
        EXPECT_TRUE(renderers.log.empty()) << "the server program draws nothing";
    } else {
        // The line renderer is created once and two lines are drawn in each of two calls: 1 + 2 *
        // 2 = 5. Drawing therefore does not use the lines up.
        ASSERT_EQ(renderers.log.size(), 5u);
        EXPECT_EQ(renderers.log[0], "createLineRenderer 2000 1") << "made once";
        EXPECT_EQ(renderers.log[1].substr(0, 5), "line ");
        // Entry 2 is the second line of the first call, and its colour appears as lower case hex.
        EXPECT_NE(renderers.log[2].find("80ff0000"), std::string::npos);
    }
    SmartPtr<SupplyDepotTemplate> crates(new SupplyDepotTemplate());
    SmartPtr<AskedDepot> depots[] = {SmartPtr<AskedDepot>(new AskedDepot(crates.get())),
        SmartPtr<AskedDepot>(new AskedDepot(crates.get()))};
    for (const SmartPtr<AskedDepot>& depot : depots)
        objects.addSupplyDepot(depot.get());
    // Clearing does two things: it empties the kept lines and asks each registered depot for its
    // debug information.
    server->clearDebugLines();
    EXPECT_EQ(server->parts().debugLines.size(), 0u);
    for (const SmartPtr<AskedDepot>& depot : depots) {
        EXPECT_EQ(depot->asked, 1) << "every depot is asked once";
        // The depots belong to this test, so they are taken off the object manager's list before
        // their pointers go.
        objects.removeSupplyDepot(depot.get());
    }
    renderers.log.clear();
    server->drawDebug();
    // The renderer already exists and there are no lines left, so this call must not log anything.
    EXPECT_TRUE(renderers.log.empty());
}

}  // namespace
}  // namespace tarvos::test::player_services
