#pragma once
// The spawn system in the running engine: the game (the fake server unless a test makes it a client), a
// flat fake terrain of 100 m, vehicle entry points the test places (the entry search finds the nearest
// within the radius) and control points whose first spawn group the test names.
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPoint.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "game/rules/spawn/GWSpawnPointTemplate.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/SpawnNeighbours.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::gw::GWSpawnGroup;
using quor::gw::GWSpawnPoint;
using quor::gw::GWSpawnPointManager;
using quor::gw::GWSpawnPointTemplate;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

class SpawnTest : public ::testing::Test {
public:
    SpawnTest();
    ~SpawnTest() override;

    GWSpawnPointManager& manager();
    // A "SpawnPoint" template made by script, in the group.
    GWSpawnPointTemplate* makeTemplate(const std::string& name, int group);
    // A point of the template at the position, initialised (it joins its group).
    GWSpawnPoint* makePoint(GWSpawnPointTemplate* pointTemplate, const Pos3& position);
    // A plain object at the position (a vehicle's entry point, a control point), initialised.
    quor::tal2::world::IObject* makeObject(const Pos3& position);

    RunningEngine engine;
    CallLog log;
    FakeGame game{log};
    FakeTerrain terrain;
    // The entry points the entry search knows, and the radii it was asked with.
    static std::vector<quor::tal2::world::IObject*> entries;
    static std::vector<float> searchRadii;
    // The first spawn group of each control point, by object id.
    static std::map<unsigned int, int> controlPointGroups;

private:
    SmartPtr<quor::tal2::world::IObjectTemplate> mPlain;
    int mMade = 0;
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &game};
    ScopedSlot<quor::tal2::geom::ITerrain*> mTerrainSlot{quor::tal2::geom::terrainBase, &terrain};
    ScopedSlot<quor::tal2::world::FindEntryPointFunction> mEntrySlot;
    ScopedSlot<quor::tal2::world::ControlPointGroupFunction> mControlPointSlot;
};

}  // namespace tarvos::test
