/*
 * Sets up a world in which spawn code can be tested without real vehicles or control points. The
 * constructor puts two local functions into the engine's slots, and these answer from static lists
 * that the tests fill, since a plain function pointer carries no fixture with it. Static lists
 * outlast a test, so they are emptied before each one. Templates are made by script, and objects
 * are created, placed and then initialised.
 */
#include "tests/game/rules/spawn/SpawnTest.h"

#include "tests/world/object/TestObjects.h"
#include "world/api/IObjectTemplateManager.h"

namespace tarvos::test {

using namespace quor::tal2::world;

std::vector<IObject*> SpawnTest::entries;
std::vector<float> SpawnTest::searchRadii;
std::map<unsigned int, int> SpawnTest::controlPointGroups;

namespace {

// The radius is noted even if nothing is found. An entry exactly at the radius counts, and of two
// equally near the later one wins.
IObject* nearestEntry(const Pos3& position, float radius, int, bool, IObject**, bool) {
    SpawnTest::searchRadii.push_back(radius);
    IObject* nearest = nullptr;
    float best = radius;
    for (IObject* entry : SpawnTest::entries) {
        const float distance = quor::tal2::distance(entry->getAbsolutePosition(), position);
        if (distance <= best)
            best = distance, nearest = entry;
    }
    return nearest;
}

int groupOfControlPoint(IObject* controlPoint) {
    auto found = SpawnTest::controlPointGroups.find(controlPoint->mId);
    return found == SpawnTest::controlPointGroups.end() ? -1 : found->second;
}

}  // namespace

SpawnTest::SpawnTest()
    : mPlain(new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("plain")),
      mEntrySlot(GWfindEntryPoint, &nearestEntry),
      mControlPointSlot(controlPointSpawnGroupId, &groupOfControlPoint) {
    EXPECT_TRUE(engine.started());
    terrain.size = 100.0f;
    entries.clear();
    searchRadii.clear();
    controlPointGroups.clear();
}

// Runs before the members are destroyed, so the list holds no pointers while the engine shuts
// down.
SpawnTest::~SpawnTest() { entries.clear(); }

GWSpawnPointManager& SpawnTest::manager() {
    return *static_cast<GWSpawnPointManager*>(quor::gw::getGWSpawnPointManager());
}

GWSpawnPointTemplate* SpawnTest::makeTemplate(const std::string& name, int group) {
    EXPECT_EQ(engine.run("ObjectTemplate.create SpawnPoint " + name), name);
    // Acts on the template created just before, so the two commands must stay in this order.
    EXPECT_EQ(engine.run("ObjectTemplate.setGroup " + std::to_string(group)), "");
    return static_cast<GWSpawnPointTemplate*>(objectTemplateManager->getTemplate(name));
}

GWSpawnPoint* SpawnTest::makePoint(GWSpawnPointTemplate* pointTemplate, const Pos3& position) {
    auto* point = static_cast<GWSpawnPoint*>(pointTemplate->createObject());
    // Placed before init, so the point is in position when it joins its group.
    point->setAbsolutePosition(position);
    point->init();
    return point;
}

IObject* SpawnTest::makeObject(const Pos3& position) {
    IObject* object = mPlain->createObject();
    object->setAbsolutePosition(position);
    object->init();
    return object;
}

}  // namespace tarvos::test
