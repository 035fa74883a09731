// The spawn-point manager's editing aids: placeholder geometry on spawn points and object spawners, debug
// lines from control points to their groups' points, and the lists of those objects.
#include "game/rules/spawn/GWSpawnGroup.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/SpawnNeighbours.h"
#include "world/object/ObjectTree.h"

#include <sstream>

namespace quor::gw {

using namespace quor::tal2;
using world::IObject;

namespace {

constexpr unsigned int kLineColour = 0xff0000;
constexpr int kMaxLines = 2000;

// A null object or one without a template gives false, so grid entries can be passed in unchecked.
bool isOfClass(IObject* object, unsigned int templateClassId) {
    return object && object->getTemplate() && object->getTemplate()->getClassID() == templateClassId;
}

IObject* asObject(world::ISpawnPoint* point) {
    return point ? static_cast<IObject*>(point->queryInterface(world::IID_IObject)) : nullptr;
}

// Hiding clears only the visible flag; the placeholder geometry stays set on the object.
void showOn(IObject* object, bool show, const std::string& geometry) {
    if (show) {
        world::setGeometry(object, geometry);
        object->updateFlags(world::OFIsVisible, 0);
    } else {
        object->updateFlags(0, world::OFIsVisible);
    }
}

void listLine(std::ostringstream& text, const IObject* object) { text << "id" << object->mId << '\n'; }

}  // namespace

// The flag is stored because points created later read it in their constructor; the loop handles
// those that already exist.
void GWSpawnPointManager::showDummy(bool show) {
    mShowDummy = show;
    showObjectSpawner(show);
    for (world::ISpawnPoint* point : mAllPoints)
        if (IObject* object = asObject(point))
            showOn(object, show, mSPDummyGeometry);
}

// Leaves mShowDummy alone, so object spawners can be switched without the spawn points.
void GWSpawnPointManager::showObjectSpawner(bool show) {
    if (!world::objectManager)
        return;
    for (const auto& entry : world::objectManager->getAllNoCollisionObjectsFromGrid())
        if (isOfClass(entry.second, world::CID_ObjectSpawnerTemplate))
            showOn(entry.second, show, mOSDummyGeometry);
}

// A control point whose group has five points gets five lines. One with a negative group id, or
// with a group that was not created, gets none.
void GWSpawnPointManager::createLines() {
    if (world::objectManager && world::controlPointSpawnGroupId) {
        for (IObject* controlPoint : world::objectManager->getControlPointVector()) {
            const int groupId = controlPoint ? world::controlPointSpawnGroupId(controlPoint) : -1;
            GWSpawnGroup* group = groupId >= 0 ? getSpawnGroup(groupId) : nullptr;
            if (!group)
                continue;
            for (world::ISpawnPoint* point : group->spawnPoints)
                if (IObject* object = asObject(point))
                    mLines.push_back({controlPoint->mId, object->mId, kLineColour});
        }
    }
    // Set even when no line was made, so renderLines does not repeat the search on each call.
    // Points added later get no line until removeAll clears the flag.
    mLinesCreated = true;
}

void GWSpawnPointManager::renderLines() {
    if (!mLineRenderer && rend::debugRenderers)
        mLineRenderer.reset(rend::debugRenderers->createLineRenderer(kMaxLines, false));
    // Built even without a renderer, so getLines has its content where nothing is drawn. A missing
    // renderer is tried again on each call.
    if (!mLinesCreated)
        createLines();
    if (!mLineRenderer || !world::objectManager)
        return;
    const world::ObjectMap& objects = world::objectManager->getAllRegisteredObjects();
    for (const SPLine& line : mLines) {
        auto from = objects.find(line.from);
        auto to = objects.find(line.to);
        // An end destroyed since the lines were made takes its line with it.
        if (from == objects.end() || to == objects.end() || !from->second || !to->second)
            continue;
        mLineRenderer->draw(from->second->getAbsolutePosition(), to->second->getAbsolutePosition(), line.colour);
    }
}

// Gives one line for each point in the order of joining, such as "id42" for object 42.
std::string GWSpawnPointManager::listSpawnPoints() {
    std::ostringstream text;
    for (world::ISpawnPoint* point : mAllPoints)
        if (IObject* object = asObject(point))
            listLine(text, object);
    return text.str();
}

// Walks the object grid, so it also lists control points that have no spawn group. Without an
// object manager the text is empty.
std::string GWSpawnPointManager::listControlPoints() {
    std::ostringstream text;
    if (world::objectManager)
        for (const auto& entry : world::objectManager->getAllObjectsFromGrid())
            if (isOfClass(entry.second, world::CID_ControlPointTemplate))
                listLine(text, entry.second);
    return text.str();
}

// Uses the same walk and class test as showObjectSpawner, so both cover the same objects. The
// index filled by addObjectSpawner plays no part, and a spawner missing from it is still listed.
std::string GWSpawnPointManager::listObjectSpawners() {
    std::ostringstream text;
    if (world::objectManager)
        for (const auto& entry : world::objectManager->getAllNoCollisionObjectsFromGrid())
            if (isOfClass(entry.second, world::CID_ObjectSpawnerTemplate))
                listLine(text, entry.second);
    return text.str();
}

}  // namespace quor::gw
