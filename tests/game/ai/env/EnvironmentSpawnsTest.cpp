// The environment's spawn-group answers: group 0 and unknown groups are nobody's, the rest come from the
// game's spawn-point manager.
#include "game/ai/env/GWEnvironment.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/ai/env/EnvTest.h"
#include "world/api/ISpawnPointManager.h"

#include <map>
#include <set>
#include <utility>

namespace tarvos::test {
namespace {

using quor::gw::GWSpawnGroup;
using quor::tal2::Vec3;

// Known groups with their places, the (group, side) pairs open to computer players and what their point enters.
class AISpawnAnswers final : public FakeGWSpawnPointManager {
public:
    // Points into the map, or is null for an unknown group. The position and entering answers
    // below go through it, so a group missing from the map is unknown to them too.
    GWSpawnGroup* getSpawnGroup(int group) override {
        auto found = known.find(group);
        return found == known.end() ? nullptr : &found->second;
    }
    // An unknown group leaves the position untouched, so the zero position expected for group 9 is
    // the environment's doing.
    bool getSpawnGroupPos(int group, Vec3& position) override {
        GWSpawnGroup* found = getSpawnGroup(group);
        if (found)
            position = found->position;
        return found != nullptr;
    }
    // Looks at the listed pairs alone; a group can be open here without being known.
    bool isSpawnGroupOpenToAI(int group, int side) override { return open.count({group, side}) != 0; }
    bool aiSpawnPointEntersOnSpawn(int group) override { return getSpawnGroup(group) && enters; }
    IObject* getAISpawnPointObjectToEnter(int group, int) override { return getSpawnGroup(group) ? toEnter : nullptr; }

    std::map<int, GWSpawnGroup> known;
    std::set<std::pair<int, int>> open;
    bool enters = true;
    IObject* toEnter = nullptr;
};

// Group 0 is known, listed for the team and open to side 1, so when it is refused, the environment
// has refused it and not the manager.
class EnvironmentSpawns : public EnvTest {
protected:
    EnvironmentSpawns() {
        answers->teamGroups = {0, 3};
        answers->known[0].position = Vec3(1, 1, 1);
        answers->known[3].position = Vec3(30, 2, 40);
        answers->open = {{0, 1}, {3, 1}};
    }

    // Declared before the slot that points at it, so the manager outlives its place in the slot.
    quor::tal2::SmartPtr<AISpawnAnswers> answers{new AISpawnAnswers()};
    ScopedSlot<quor::tal2::world::ISpawnPointManager*> spawnSlot{quor::tal2::world::spawnPointManager, answers.get()};
    quor::gw::ai::GWEnvironment environment;
};

TEST_F(EnvironmentSpawns, GroupZeroAndUnknownGroupsAreNobodysAndTheRestComeFromTheManager) {
    // The list is passed on as the manager has it, group 0 included; the refusal comes with the
    // per-group questions.
    EXPECT_EQ(environment.getSpawnPointList(1), (std::vector<int>{0, 3}));
    EXPECT_EQ(environment.getSpawnPointPosition(3), Pos3(30, 2, 40));
    EXPECT_EQ(environment.getSpawnPointPosition(9), Pos3(0, 0, 0));

    // The last column tells two cases apart: 0 for a group that is nobody's, 0xFFFFFFFF for a
    // known group whose point has no object to enter. Group 3 is closed to side 2 but still enters
    // on spawn, since that question takes no side.
    const struct {
        int group, side;
        bool eligible, enters;
        unsigned int entered;  // with nothing to enter
    } cases[] = {
        {0, 1, false, false, 0u},
        {9, 1, false, false, 0u},
        {3, 1, true, true, 0xFFFFFFFFu},
        {3, 2, false, true, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " side " << c.side);
        EXPECT_EQ(environment.isEligibleSpawnpoint(c.side, c.group), c.eligible);
        EXPECT_EQ(environment.isEnterOnSpawnSpawnpoint(c.group), c.enters);
        EXPECT_EQ(environment.getEnterOnSpawnSpawnpointObject(c.group, c.side), c.entered);
    }
    // Group 3 stays known, so the changed answer can come from the manager's flag alone.
    answers->enters = false;
    EXPECT_FALSE(environment.isEnterOnSpawnSpawnpoint(3));
}

TEST_F(EnvironmentSpawns, WithoutTheGamesManagerThereAreNoGroups) {
    // Covers the fixture's manager until the test ends. Group 3, which had answers above, now gets
    // the same ones as an unknown group, with 0 for the object to enter.
    ScopedSlot<quor::tal2::world::ISpawnPointManager*> none{quor::tal2::world::spawnPointManager, nullptr};
    EXPECT_TRUE(environment.getSpawnPointList(1).empty());
    EXPECT_EQ(environment.getSpawnPointPosition(3), Pos3(0, 0, 0));
    EXPECT_FALSE(environment.isEligibleSpawnpoint(1, 3));
    EXPECT_FALSE(environment.isEnterOnSpawnSpawnpoint(3));
    EXPECT_EQ(environment.getEnterOnSpawnSpawnpointObject(3, 1), 0u);
}

}  // namespace
}  // namespace tarvos::test
