// The spawn-point manager: its groups and their team lists, the replication of each group's team,
// usability and position to a client's manager, and the debug lines and lists.
#include "tests/game/rules/spawn/SpawnTest.h"

#include "core/IModule.h"
#include "rend/api/IDebugRenderers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/RecordingBitStream.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;
using quor::tal2::SmartPtr;

// Sets the server's manager from the base fixture against one or more client managers. send
// carries one update from the first to the second and leaves what was written in stream, so a test
// can check both the bits and the result.
class SpawnPointManagerTest : public SpawnTest {
public:
    // A client's manager with the same group numbers as the server's.
    GWSpawnPointManager& makeClient(std::initializer_list<unsigned int> groups) {
        // The clients list keeps the manager alive until the test ends. The returned reference
        // points to the manager and not to the list's entry, so it stays valid when the list
        // grows.
        clients.emplace_back(
            static_cast<quor::gw::IGWSpawnPointManager*>(GWSpawnPointManager::create(IID_ISpawnPointManager, nullptr)));
        auto& client = static_cast<GWSpawnPointManager&>(*clients.back());
        // Selecting a group that does not exist yet makes it, so this loop gives the client its
        // groups.
        for (unsigned int number : groups)
            client.setGroup(number);
        client.init(nullptr);
        return client;
    }
    // One server update pass and its write, read by the client (a new ghost's full update with reset); the
    // mask of changed groups.
    unsigned int send(GWSpawnPointManager& client, bool reset = false) {
        // A full update starts with all bits set and a normal one with none. The pass below only
        // adds bits, so the returned mask names the changed groups only when reset is false.
        unsigned int mask = reset ? 0xFFFFFFFFu : 0u;
        manager().updateStateMask(&mask);
        // A fresh stream for each update means that its records describe this update alone.
        stream = RecordingBitStream();
        EXPECT_TRUE(manager().getNetUpdate(stream, nullptr, mask, 0, false));
        stream.rewind();
        client.setNetUpdate(stream, 0.0f, reset, nullptr, false);
        EXPECT_FALSE(stream.getError());
        return mask;
    }
    // Makes the group or selects it again, and leaves it selected on the server's manager. The
    // position is set directly, so the group needs no spawn points.
    GWSpawnGroup& serverGroup(unsigned int number, int team, float x) {
        manager().setGroup(number);
        GWSpawnGroup& group = *manager().getGroupPtr();
        group.team = team;
        group.position = Vec3(x, 0, 50);
        // The dirty mark is cleared together with setting the position, so the group counts as up
        // to date with the value given here.
        group.positionDirty = false;
        return group;
    }

    // Holds the last update written by send until the next call replaces it.
    RecordingBitStream stream;
    std::vector<SmartPtr<quor::gw::IGWSpawnPointManager>> clients;
};

TEST_F(SpawnPointManagerTest, GroupsAreMadeOnSelectionAndTakePointsOnlyOnceOneIsSelected) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("start", 2);
    // The object is created without makePoint, and creation alone selects no group, so add has
    // nowhere to file it and refuses.
    auto* loose = static_cast<GWSpawnPoint*>(pointTemplate->createObject());
    EXPECT_EQ(manager().getGroupPtr(), nullptr);
    EXPECT_FALSE(manager().add(loose)) << "no group is selected yet";
    EXPECT_FALSE(manager().add(nullptr));
    loose->immediateDestroy();

    DebugCapture capture;
    // The number is reported as out of range, yet the group is made and selected. Callers cannot
    // take the error to mean that nothing happened.
    manager().setGroup(200);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"group nr out of range!"});
    ASSERT_NE(manager().getSpawnGroup(200), nullptr);
    EXPECT_EQ(manager().getGroup(), 200u);
    EXPECT_EQ(manager().getSpawnGroup(201), nullptr);

    GWSpawnPoint* point = makePoint(pointTemplate, Pos3(5, 0, 5));
    EXPECT_EQ(manager().getGroup(), 2u) << "a point selects its own group";
    EXPECT_EQ(manager().getSpawnGroup(2)->spawnPoints, std::vector<ISpawnPoint*>{point});
    EXPECT_EQ(manager().listSpawnPoints(), "id" + std::to_string(point->mId) + "\n");

    // Dropping the groups also clears the selection. The manager's list of points is kept apart
    // from them, so the point can still be removed once, and a second removal answers null.
    manager().removeAll();
    EXPECT_EQ(manager().getSpawnGroup(2), nullptr);
    EXPECT_EQ(manager().getGroupPtr(), nullptr);
    EXPECT_EQ(manager().remove(point), point) << "the list of points outlives the groups";
    EXPECT_EQ(manager().remove(point), nullptr);
}

TEST_F(SpawnPointManagerTest, TeamListsHoldGroupsWithPointsAndAreTheManagersOwn) {
    GWSpawnPointTemplate* one = makeTemplate("one", 1);
    GWSpawnPointTemplate* three = makeTemplate("three", 3);
    makePoint(one, Pos3(5, 0, 5));
    makePoint(three, Pos3(5, 0, 5));
    // Group 2 gets a team but no points, so it must be missing from the team's list and must not
    // count as a group to win.
    manager().setGroup(2);  // team 1, no points
    for (auto [number, team] : {std::pair{1u, 1}, {2u, 1}, {3u, 2}})
        manager().getSpawnGroup(static_cast<int>(number))->team = team;

    // The manager refills one list and returns a reference to it. The contents change from {1} to
    // {3} at the next call, so a caller that needs both must copy the first.
    std::vector<int>& list = manager().getGroupsForTeam(1);
    EXPECT_EQ(list, std::vector<int>{1});
    manager().getGroupsForTeam(2);
    EXPECT_EQ(list, std::vector<int>{3}) << "the first call's list now holds team 2's groups";

    // Team 1 can still take group 3, which has points, belongs to team 2 and may change hands.
    // Once that group is fixed nothing is left for team 1, while team 2 can still take group 1.
    EXPECT_TRUE(manager().canTeamGetAnySpawnGroup(1));
    manager().getSpawnGroup(3)->enableToChangeTeam = false;
    EXPECT_FALSE(manager().canTeamGetAnySpawnGroup(1)) << "group 2 has no points, group 3 cannot change";
    EXPECT_TRUE(manager().canTeamGetAnySpawnGroup(2));
}

// What the bots ask of a group: its place, whether its side's computer players may spawn there, and what the
// point they would get makes them enter.
TEST_F(SpawnPointManagerTest, TheBotsLearnAGroupsPlaceOpennessAndWhatItsPointEnters) {
    GWSpawnPointTemplate* three = makeTemplate("three", 3);
    makePoint(three, Pos3(5, 0, 7));
    GWSpawnGroup* group = manager().getSpawnGroup(3);
    ASSERT_NE(group, nullptr);
    group->team = 1;
    // The group is known to be active from here on, so the refusals below come from the group
    // number, the side or onlyForHuman.
    ASSERT_TRUE(group->getActive(true));

    // An unlikely starting value shows that a failed lookup leaves the caller's vector unchanged.
    Vec3 position(9, 9, 9);
    EXPECT_FALSE(manager().getSpawnGroupPos(4, position)) << "no such group";
    EXPECT_EQ(position, Vec3(9, 9, 9));
    ASSERT_TRUE(manager().getSpawnGroupPos(3, position));
    EXPECT_EQ(position, Vec3(5, 0, 7));

    EXPECT_TRUE(manager().isSpawnGroupOpenToAI(3, 1));
    EXPECT_FALSE(manager().isSpawnGroupOpenToAI(3, 2)) << "another side's group";
    EXPECT_FALSE(manager().isSpawnGroupOpenToAI(4, 1));
    group->onlyForHuman = true;
    EXPECT_FALSE(manager().isSpawnGroupOpenToAI(3, 1)) << "kept for human players";
    // The flag is put back so that it plays no part in the checks that follow.
    group->onlyForHuman = false;

    EXPECT_FALSE(manager().aiSpawnPointEntersOnSpawn(3));
    // The setting belongs to the template, so the point made from it earlier sees the change too.
    three->spawnSettings().aiEnterOnSpawn = true;
    EXPECT_FALSE(manager().aiSpawnPointEntersOnSpawn(3)) << "with no vehicle near, the group gives no point to enter from";
    EXPECT_FALSE(manager().aiSpawnPointEntersOnSpawn(4));
    EXPECT_EQ(manager().getAISpawnPointObjectToEnter(3, 1), nullptr) << "no vehicle near the point";
    EXPECT_EQ(manager().getAISpawnPointObjectToEnter(4, 1), nullptr);
}

TEST_F(SpawnPointManagerTest, ObjectSpawnersAreFiledBySpawnerIdAndLeaveByObjectId) {
    IObject* first = makeObject(Pos3(1, 0, 1));
    IObject* second = makeObject(Pos3(2, 0, 2));
    EXPECT_EQ(manager().getObjectSpawner(4), nullptr);
    // Two objects under the same id share one list, so the second does not replace the first.
    manager().addObjectSpawner(4, first);
    manager().addObjectSpawner(4, second);
    ASSERT_NE(manager().getObjectSpawner(4), nullptr);
    // Removal is given the object and no spawner id, so the manager has to find the entry itself.
    // The other object under id 4 must stay.
    manager().removeObjectSpawner(first);
    EXPECT_EQ(*manager().getObjectSpawner(4), quor::gw::ObjectSpawnerList{second});
}

TEST_F(SpawnPointManagerTest, WithNoGroupsNothingIsWrittenOrRead) {
    GWSpawnPointManager& client = makeClient({});
    manager().init(nullptr);
    // Even a full update, whose mask has all bits set, writes no record when there are no groups,
    // not even a mask.
    send(client, true);
    EXPECT_TRUE(stream.records.empty());
    EXPECT_EQ(manager().getMinimumBitSize(), 40);
}

TEST_F(SpawnPointManagerTest, TeamUsabilityAndQuantisedPositionArriveAtTheClient) {
    struct Case {
        float x;
        int team;
        float arrivesX;
        int arrivesTeam;
    };
    // 50 m of 100 goes as 127, the integer part of 127.5.
    const Case cases[] = {{100, 1, 100, 1}, {-10, -1, 0, -1}, {150, 2, 100, 2}, {50, 14, 49.80392f, 14}};
    // A coordinate is held between 0 and 100 and sent in 8 bits, so -10 arrives as 0 and 150 as
    // 100. For 50 the client gets 127 / 255 * 100 = 49.80392. Teams -1 to 14 are sixteen values,
    // which just fill the 4-bit team field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Groups from the case before would add mask bits and records, so each case starts with
        // group 6 alone.
        manager().removeAll();
        serverGroup(6, c.team, c.x).active = false;
        GWSpawnPointManager& client = makeClient({6});
        manager().init(nullptr);
        // No case uses team 9, so a matching team afterwards must have come from the update.
        client.getSpawnGroup(6)->team = 9;
        // The counter is static and keeps growing across managers and cases, so the test measures
        // the difference around one update.
        const int before = GWSpawnPointManager::m_bitsReadThisFrame;
        send(client, true);
        // The five records are the mask, the team, the usability flag, x and z. The height is not
        // sent, which is why y arrives as 0.
        EXPECT_EQ(stream.records.size(), 5u);
        EXPECT_EQ(GWSpawnPointManager::m_bitsReadThisFrame - before, 22) << "one mask bit, then 4 + 1 + 8 + 8 bits";
        GWSpawnGroup& arrived = *client.getSpawnGroup(6);
        EXPECT_EQ(arrived.team, c.arrivesTeam);
        EXPECT_FALSE(arrived.active);
        EXPECT_FLOAT_EQ(arrived.position.x, c.arrivesX);
        EXPECT_FLOAT_EQ(arrived.position.z, 49.80392f);
        EXPECT_EQ(arrived.position.y, 0.0f);
    }
}

TEST_F(SpawnPointManagerTest, OnlyChangedGroupsAreSentAndAFixedTeamStaysOnTheClient) {
    serverGroup(1, 1, 10);
    serverGroup(2, 2, 20);
    GWSpawnPointManager& client = makeClient({1, 2});
    manager().init(nullptr);
    // The client's group gets a team different from the server's and is then fixed, so the full
    // update already tries to overwrite it.
    client.getSpawnGroup(2)->team = 1;
    client.getSpawnGroup(2)->enableToChangeTeam = false;
    send(client, true);
    // The full update left the server with nothing new to report, so the next one consists of its
    // mask alone.
    EXPECT_EQ(send(client), 0u) << "nothing changed";
    EXPECT_EQ(stream.records.size(), 1u);

    manager().getSpawnGroup(2)->team = 1;
    manager().getSpawnGroup(2)->position = Vec3(40, 0, 50);
    manager().getSpawnGroup(2)->active = false;
    // A mask bit stands for the group's place in rising order and not for its number. Group 2 is
    // the second group, so it has bit 1 and the mask is 2.
    EXPECT_EQ(send(client), 2u);
    const GWSpawnGroup& fixed = *client.getSpawnGroup(2);
    // Server and client both have team 1 at this point, so this check alone does not show that the
    // team is protected. The change to 2 below does. Usability and position arrive even for a
    // fixed group.
    EXPECT_EQ(fixed.team, 1);
    EXPECT_FALSE(fixed.active);
    EXPECT_FLOAT_EQ(fixed.position.x, 40.0f);
    manager().getSpawnGroup(2)->team = 2;
    send(client);
    EXPECT_EQ(fixed.team, 1) << "the scripted team stays";
}

TEST_F(SpawnPointManagerTest, OnlyTheLowest32GroupsReplicateAndA33rdIsReported) {
    DebugCapture capture;
    // The numbers run 0, 2, 4 and so on to 62. Thirty-two groups fill the mask although their
    // numbers go well beyond 31.
    for (unsigned int number = 0; number < 32; ++number)
        serverGroup(number * 2, 1, 10);
    EXPECT_TRUE(capture.errors().empty());
    // 63 is higher than the other numbers, so it becomes the 33rd group. The error comes when the
    // group is made and not when an update is sent.
    serverGroup(63, 2, 10);
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("32"), std::string::npos);

    std::vector<unsigned int> numbers;
    for (unsigned int number = 0; number < 32; ++number)
        numbers.push_back(number * 2);
    GWSpawnPointManager& client = makeClient({});
    for (unsigned int number : numbers)
        client.setGroup(number);
    client.setGroup(63);
    // Team 7 differs from the server's 2 for this group, so an update that reached it would show.
    client.getSpawnGroup(63)->team = 7;
    manager().init(nullptr);
    send(client, true);
    EXPECT_EQ(stream.records.front().a, 32u) << "a 32-bit mask";
    // One mask and four values for each of 32 groups make 129 records. A 33rd group would add four
    // more.
    EXPECT_EQ(stream.records.size(), 1u + 32u * 4u);
    EXPECT_EQ(client.getSpawnGroup(62)->team, 1);
    EXPECT_EQ(client.getSpawnGroup(63)->team, 7) << "the 33rd group stays as the client has it";
}

TEST_F(SpawnPointManagerTest, AStreamWithoutRoomForTheChangesIsLeftAlone) {
    serverGroup(1, 1, 10);
    manager().init(nullptr);
    unsigned int mask = 0;
    manager().updateStateMask(&mask);
    struct Tight : RecordingBitStream {
        // One bit less than the 22 that a mask for one group and its values take.
        unsigned int getAvailableBits() const override { return 21; }
    } tight;
    // The refusal comes before the first write, so the stream stays empty and the caller can offer
    // the change again.
    EXPECT_FALSE(manager().getNetUpdate(tight, nullptr, 1u, 0, false));
    EXPECT_TRUE(tight.records.empty());
}

TEST_F(SpawnPointManagerTest, DebugLinesJoinControlPointsToTheirGroupsPointsWhileBothEndsExist) {
    FakeDebugRenderers drawers;
    // Puts the recording renderers into the global slot, so what renderLines draws ends up in
    // drawers.log.
    ScopedSlot<quor::tal2::rend::IDebugRenderers*> drawSlot{quor::tal2::rend::debugRenderers, &drawers};
    GWSpawnPointTemplate* pointTemplate = makeTemplate("cpStart", 5);
    GWSpawnPoint* near = makePoint(pointTemplate, Pos3(10, 0, 10));
    GWSpawnPoint* far = makePoint(pointTemplate, Pos3(20, 0, 10));
    IObject* controlPoint = makeObject(Pos3(15, 0, 15));
    objectManager->addControlPoint(controlPoint);
    // Ties the control point to spawn group 5. Without this entry there would be no group whose
    // points the lines could lead to.
    controlPointGroups[controlPoint->mId] = 5;

    // One control point and two points give two lines a call. createLines does not clear the list
    // first, so a second call leaves four.
    manager().createLines();
    manager().createLines();
    EXPECT_EQ(manager().getLines().size(), 4u) << "each call appends";

    manager().removeAll();
    EXPECT_TRUE(manager().getLines().empty());
    // removeAll dropped the group as well as the lines, so group 5 is selected again before the
    // points are added, because add files a point in the selected group.
    manager().setGroup(5);
    manager().add(near);
    manager().add(far);
    // The list is empty here, so the first call builds the two lines. The second draws them again
    // without building more or creating another renderer, which gives one creation and four line
    // entries.
    manager().renderLines();
    manager().renderLines();
    const std::vector<std::string> expected{"createLineRenderer 2000 0", "line 15/0/15 10/0/10 ff0000",
        "line 15/0/15 20/0/10 ff0000", "line 15/0/15 10/0/10 ff0000", "line 15/0/15 20/0/10 ff0000"};
    EXPECT_EQ(drawers.log, expected) << "built once, drawn every time";

    drawers.log.clear();
    // The list still holds a line to this point. Drawing must skip a line whose end is gone and
    // still draw the other one.
    far->immediateDestroy();
    manager().renderLines();
    EXPECT_EQ(drawers.log, std::vector<std::string>{"line 15/0/15 10/0/10 ff0000"});
}

TEST_F(SpawnPointManagerTest, ShowingDummiesMakesEverySpawnPointDrawableAndHidingStopsIt) {
    GWSpawnPointTemplate* pointTemplate = makeTemplate("shown", 1);
    GWSpawnPoint* point = makePoint(pointTemplate, Pos3(1, 0, 1));
    // The point existed before the command, so switching the dummies has to go through the points
    // already made and change their visible flag, in both directions.
    EXPECT_EQ(engine.run("spawnPointManager.showDummy 1"), "");
    EXPECT_TRUE(manager().getShowDummy());
    EXPECT_NE(point->getFlags() & OFIsVisible, 0u);
    EXPECT_EQ(engine.run("spawnPointManager.showDummy 0"), "");
    EXPECT_EQ(point->getFlags() & OFIsVisible, 0u);
    // No script has set these names, so they are the manager's starting values for spawn points
    // and object spawners.
    EXPECT_EQ(manager().getSPDummyGeometry(), "soldier_spawn");
    EXPECT_EQ(manager().getOSDummyGeometry(), "vehicle_spawn");
}

}  // namespace
}  // namespace tarvos::test
