// Spawning on the server at a spawn group of one point: who may spawn when, the refusals that keep or clear
// the player's choice, a spawn without its kit, the paratrooper's fall, entering a vehicle on spawn and the
// clients told.
#include "tests/fakes/FakePhysics.h"
#include "tests/game/net/server/RulesFixture.h"

#include "game/api/GamePlayMode.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "world/api/SpawnNeighbours.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/template/ObjectTemplateManager.h"

namespace tarvos::test::server_spawn {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
using quor::tal2::world::ControlPoint;
using quor::tal2::world::ControlPointTemplate;
using quor::tal2::world::IObject;

// The kit templates by name.
struct NamedTemplates : quor::tal2::world::ObjectTemplateManager {
    // An unknown name gives null and adds no entry to the map; the missing-kit test relies on
    // that.
    quor::tal2::world::IObjectTemplate* getTemplate(const std::string& name) override {
        auto found = named.find(name);
        return found == named.end() ? nullptr : found->second;
    }
    // Plain pointers that own nothing: the fixture's kind members keep the templates alive.
    std::map<std::string, quor::tal2::world::IObjectTemplate*> named;
};

// The soldier template a spawn asks for by name: its soldiers are of team 1, take the test's camera and
// physics node, and are noted in order.
struct SoldierKind : TemplateOf<Seating, quor::tal2::world::CID_GWSoldierTemplate> {
    // Keeps references to the list and the camera, so both must outlive this template.
    SoldierKind(std::vector<Seating*>& made, FakeCamera& camera, quor::tal2::world::IPhysicsNode* node)
        : TemplateOf("USSoldier"), made(made), camera(camera), node(node) {}
    // The cast holds because the base template is instantiated for Seating. Each soldier is noted
    // in made, so the size of that list tells how many were created.
    IObject* createObject() override {
        auto* soldier = static_cast<Seating*>(TemplateOf::createObject());
        soldier->team = 1;
        soldier->cameras.push_back(&camera);
        // All soldiers get the same node, which lets a test read a soldier's speed from the
        // fixture's node.
        soldier->mPhysicsNode.share(node);
        made.push_back(soldier);
        return soldier;
    }
    std::vector<Seating*>& made;
    FakeCamera& camera;
    quor::tal2::world::IPhysicsNode* node;
};

// At namespace scope because findEntry goes into a function slot and can't carry state of its own.
// It outlives each test, so the fixture's constructor clears it.
IObject* entryFound = nullptr;
// Ignores position and radius: whatever entryFound holds counts as found, wherever it stands.
IObject* findEntry(const Pos3&, float, int, bool, IObject**, bool) { return entryFound; }

class ServerSpawn : public RulesFixture {
protected:
    ServerSpawn() {
        entryFound = nullptr;
        // Set before the point is created and initialised, so that the point belongs to group 1,
        // which the next lines look up.
        pointKind->spawnSettings().group = 1;
        point = static_cast<GWSpawnPoint*>(pointKind->createObject());
        point->setAbsolutePosition({10.0f, 2.0f, 20.0f});
        point->init();
        spawns->getSpawnGroup(1)->team = 1;
        server->parts().connections.add(3)->setJoined(true);
        // Must stand between the two add calls. events() returns the stream made last, so here it
        // is connection 3's, and after the next line it is connection 4's, which never joins.
        joined = &events();
        server->parts().connections.add(4);
        anna = addTeamPlayer("Anna", 1, 1);
        anna->setSpawnGroup(1);
        seated.push_back(anna);
        scores->getTeamScore(1)->setTickets(10);
        templates->named["Kit"] = kitKind.get();
        templates->named["USSoldier"] = usSoldierKind.get();
        server->setKit(1, 0, "Kit");
        // The map of templates has no such name, so a player who picks kit 1 has a kit that can't
        // be found.
        server->setKit(1, 1, "Missing");
        // A control point that names group 1, held by the player's team unless a test says otherwise.
        controlPointKind->controlPointSettings().spawnGroupId = 1;
        controlPointKind->controlPointSettings().team = 1;
        controlPoint = static_cast<ControlPoint*>(controlPointKind->createObject());
        heldControlPoint.reset(controlPoint);
        objects.getControlPointVector().push_back(controlPoint);
    }
    // Runs before the members are destroyed, so the soldiers drop the shared node while it still
    // exists. The loop follows plain pointers, so a test must not destroy a soldier it has
    // spawned.
    ~ServerSpawn() override {
        for (Seating* soldier : soldiers)
            soldier->mPhysicsNode = SmartPtr<quor::tal2::world::IPhysicsNode>();
        point->immediateDestroy();
        // The object list isn't a member of this class and outlives heldControlPoint, so it is
        // emptied before that pointer lets go.
        objects.getControlPointVector().clear();
    }

    // Member order matters from here on: each owner is declared ahead of the slot or template that
    // borrows its pointer, because members are built in this order and destroyed in reverse.
    SmartPtr<GWSpawnPointManager> spawns{new GWSpawnPointManager()};
    ScopedSlot<quor::tal2::world::ISpawnPointManager*> spawnsSlot{quor::tal2::world::spawnPointManager, spawns.get()};
    ScopedSlot<quor::tal2::world::FindEntryPointFunction> entrySlot{quor::tal2::world::GWfindEntryPoint, &findEntry};
    SmartPtr<GWSpawnPointTemplate> pointKind{new GWSpawnPointTemplate()};
    SmartPtr<FakePhysicsNode> node{new FakePhysicsNode()};
    SmartPtr<NamedTemplates> templates{new NamedTemplates()};
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> templatesSlot{
        quor::tal2::world::objectTemplateManager, templates.get()};
    SmartPtr<ControlPointTemplate> controlPointKind{new ControlPointTemplate()};
    ScopedSlot<quor::tal2::world::ControlPointGroupFunction> controlPointGroupSlot{
        quor::tal2::world::controlPointSpawnGroupId, &ControlPoint::spawnGroupIdOf};
    ControlPoint* controlPoint = nullptr;
    SmartPtr<IObject> heldControlPoint;
    GWSpawnPoint* point = nullptr;
    GWPlayer* anna = nullptr;
    FakeGameEventManager* joined = nullptr;
    std::vector<Seating*> soldiers;
    // Comes after soldiers and node, since it takes a reference to the one and a pointer to the
    // other.
    SmartPtr<SoldierKind> usSoldierKind{new SoldierKind(soldiers, camera, node.get())};
};

TEST_F(ServerSpawn, APlayerSpawnsAtThePointInHisSoldierAndTheJoinedClientsAreTold) {
    ASSERT_TRUE(server->spawnPlayer(anna));
    EXPECT_TRUE(anna->getIsAlive());
    ASSERT_EQ(soldiers.size(), 1u);
    EXPECT_EQ(anna->getVehicle(), soldiers[0]);
    EXPECT_EQ(anna->getDefaultVehicle(), soldiers[0]);
    EXPECT_EQ(soldiers[0]->getName(), "AnnaUSSoldier");
    EXPECT_EQ(anna->getSpawnTemplateName(), "USSoldier");
    // A successful spawn uses up the choice, so a test that spawns the same player again has to
    // set the group anew.
    EXPECT_EQ(anna->getSpawnGroup(), 0);
    // The point stands at height 2, so the soldier must end at 3.
    EXPECT_FLOAT_EQ(soldiers[0]->getAbsolutePosition().y, 3.0f) << "lifted by a metre";
    const ScoreMsgEvent* told = nullptr;
    // Takes the first score message in the stream; the cast gives null for events of other types,
    // which are passed over.
    for (const auto& event : joined->added)
        if (!told)
            told = dynamic_cast<const ScoreMsgEvent*>(event.get());
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->mKind, 7u);
    EXPECT_EQ(told->mScorerId, 1);
    EXPECT_TRUE(events().added.empty()) << "a client still joining hears nothing";
}

TEST_F(ServerSpawn, AMissingKitLeavesThePlayerAliveWithoutKit) {
    anna->setKit(1);
    // False doesn't mean that nothing happened: the soldier is created and the player is alive
    // before the kit fails.
    EXPECT_FALSE(server->spawnPlayer(anna));
    EXPECT_TRUE(anna->getIsAlive());
    EXPECT_EQ(soldiers.size(), 1u);
    EXPECT_EQ(anna->getSpawnGroup(), 1) << "the choice stays";
}

// Refusals over the game's state (pre-game, team kills, tickets) keep group 1, so the choice still
// stands later. Refusals over the place (a group of the other team, a control point held by the
// enemy or by nobody) clear it to 0. A successful spawn leaves 0 as well, which is why the result
// and the alive flag are checked beside it.
TEST_F(ServerSpawn, TheRefusalsKeepOrClearTheChoice) {
    struct Case {
        const char* name;
        int status;
        bool bot;
        int teamKills, tickets, groupTeam, controlPointTeam;
        GamePlayMode mode;
        bool spawns;
        int groupAfter;
    } cases[] = {
        {"HumanInPreGame", GSPreGame, false, 0, 10, 1, 1, GPM_CQ, false, 1},
        {"BotInPreGame", GSPreGame, true, 0, 10, 1, 1, GPM_CQ, true, 0},
        {"KickLimit", GSPlaying, false, 5, 10, 1, 1, GPM_CQ, false, 1},
        {"NoTicketsInConquest", GSPlaying, false, 0, 0, 1, 1, GPM_CQ, false, 1},
        {"NoTicketsInCaptureTheFlag", GSPlaying, false, 0, 0, 1, 1, GPM_CTF, true, 0},
        {"EnemyGroup", GSPlaying, false, 0, 10, 2, 1, GPM_CQ, false, 0},
        {"ControlPointHeldByTheEnemy", GSPlaying, false, 0, 10, 1, 2, GPM_CQ, false, 0},
        {"ControlPointNobodyHolds", GSPlaying, false, 0, 10, 1, 0, GPM_CQ, false, 0},
    };
    // The KickLimit row has exactly 5 team kills, so reaching the limit is enough to be refused.
    server->setNrOfTKToKick(5.0f);
    for (const Case& c : cases) {
        // One player and one server serve all rows, so everything a row depends on is set again; a
        // row that spawned leaves the player alive and without a group.
        anna->setIsAlive(false);
        anna->setSpawnGroup(1);
        anna->setIsAIPlayer(c.bot);
        anna->setTeamKillCount(c.teamKills);
        scores->getTeamScore(1)->setTickets(c.tickets);
        spawns->getSpawnGroup(1)->team = c.groupTeam;
        controlPoint->setTeam(static_cast<unsigned int>(c.controlPointTeam));
        server->setGamePlayMode(c.mode);
        server->setGameStatus(c.status);
        EXPECT_EQ(server->spawnPlayer(anna), c.spawns) << c.name;
        EXPECT_EQ(anna->getIsAlive(), c.spawns) << c.name;
        EXPECT_EQ(anna->getSpawnGroup(), c.groupAfter) << c.name;
    }
}

TEST_F(ServerSpawn, AParatrooperFallsAndAnEnteringPointSeatsThePlayer) {
    pointKind->spawnSettings().spawnAsParaTroper = true;
    ASSERT_TRUE(server->spawnPlayer(anna));
    // The soldier shares this node, so the fall speed given to him can be read here.
    EXPECT_EQ(node->positionalSpeed, (quor::tal2::Vec3{0.0f, -3.0f, 0.0f}));
    EXPECT_FLOAT_EQ(soldiers[0]->getAbsolutePosition().y, 2.0f) << "no lift";

    pointKind->spawnSettings().spawnAsParaTroper = false;
    pointKind->spawnSettings().enterOnSpawn = true;
    // The jeep is what findEntry will report, so the player must end up in it and not in his new
    // soldier.
    Seating* jeep = seat(*tankKind, {10.0f, 0.0f, 20.0f});
    entryFound = jeep;
    // Undoes the first spawn: the player leaves his soldier, counts as dead and chooses the group
    // again, which the spawn had cleared.
    anna->setVehicle(nullptr, -1);
    anna->setIsAlive(false);
    anna->setSpawnGroup(1);
    ASSERT_TRUE(server->spawnPlayer(anna));
    EXPECT_EQ(anna->getVehicle(), jeep);
}

TEST_F(ServerSpawn, ARespawnMovesTheLivingSoldier) {
    // The group is already chosen here, so it is the player not being alive that refuses him.
    EXPECT_FALSE(server->reSpawnPlayer(anna)) << "not alive";
    ASSERT_TRUE(server->spawnPlayer(anna));
    Seating* soldier = soldiers[0];
    // Moves him well away from the point at (10, 2, 20), so that finding him there again proves
    // the move.
    soldier->setAbsolutePosition({50.0f, 0.0f, 50.0f});
    anna->setSpawnGroup(1);
    ASSERT_TRUE(server->reSpawnPlayer(anna));
    EXPECT_FLOAT_EQ(soldier->getAbsolutePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(soldier->getAbsolutePosition().z, 20.0f);
    EXPECT_TRUE(anna->getIsAlive());
    EXPECT_EQ(anna->getSpawnGroup(), 0);
    EXPECT_EQ(soldiers.size(), 1u) << "no second soldier";
}

// The rules' spawn pass, every third tick of play: the first waiting player of a spawn group whose wait is over
// spawns; one the spawn refuses (here at the team-kill limit) lets the next try in the same pass.
TEST_F(ServerSpawn, TheSpawnPassSpawnsAtMostOnePlayerEveryThirdTick) {
    // Two more points of the same template, and so of group 1, spaced 20 apart: with the fixture's
    // own there is one for each of the three waiting players.
    std::vector<GWSpawnPoint*> more;
    for (float x : {30.0f, 50.0f}) {
        more.push_back(static_cast<GWSpawnPoint*>(pointKind->createObject()));
        more.back()->setAbsolutePosition({x, 2.0f, 20.0f});
        more.back()->init();
    }
    GWPlayer* bert = addTeamPlayer("Bert", 2, 1);
    GWPlayer* carl = addTeamPlayer("Carl", 3, 1);
    // Never gets a spawn group, so he must stay out of every pass although his wait is over too.
    GWPlayer* idle = addTeamPlayer("Idle", 4, 1);
    for (GWPlayer* player : {bert, carl})
        player->setSpawnGroup(1);
    for (GWPlayer* player : {anna, bert, carl, idle}) {
        player->setRespawnTime(0.0f);
        seated.push_back(player);
    }
    server->setSpawnPlayers(true);
    server->setNrOfTKToKick(5.0f);
    // Lists the living in a fixed order, each name followed by a space, so one comparison checks
    // both who spawned and how many.
    const auto alive = [&] {
        std::string names;
        for (GWPlayer* player : {anna, bert, carl, idle})
            names += player->getIsAlive() ? player->getName() + " " : "";
        return names;
    };
    // Three players are ready at the third tick, yet only the first may spawn.
    ticks(3);
    EXPECT_EQ(alive(), "Anna ");
    ticks(2);
    EXPECT_EQ(alive(), "Anna ") << "not before the third tick";
    // Set between two passes: Bert is next in line and now stands at the limit of 5, so the sixth
    // tick refuses him and goes on to Carl.
    bert->setTeamKillCount(5);
    ticks(1);
    EXPECT_EQ(alive(), "Anna Carl ") << "Bert is refused, Carl takes the pass";
    EXPECT_EQ(bert->getSpawnGroup(), 1);
    // Covers two more passes, at ticks 9 and 12. Bert keeps his group but is still refused, and
    // Idle has none.
    ticks(6);
    EXPECT_EQ(alive(), "Anna Carl ") << "nobody else is waiting in a group";
    for (GWPlayer* player : {anna, carl})
        player->setVehicle(nullptr, -1);
    // The fixture's destructor destroys only its own point, so the test removes the ones it added.
    // The loop variable hides the member of the same name.
    for (GWSpawnPoint* point : more)
        point->immediateDestroy();
}

}  // namespace
}  // namespace tarvos::test::server_spawn
