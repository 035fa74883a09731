// Reloading a template from its scripts: its simple objects go, the template and its members are deleted, the
// scripts run again and the objects come back where they were (or dropped onto the ground).
#include "tools/api/ToolHost.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/ObjectEdit.h"
#include "tools/editors/Picking.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WritableTemplate.h"
#include "world/template/SimpleObjectTemplate.h"

#include <vector>

namespace quor::tal2::tool {

namespace {

// How high above a mobile object the ground is looked for, how far down, and how far above it the object is put.
constexpr float kGroundCastHeight = 1000.0f;
constexpr float kGroundCastLength = 2000.0f;
constexpr float kAboveGround = 4.0f;

const world::SimpleObjectTemplate* simpleObjectPart(const world::IObjectTemplate* objectTemplate) {
    world::IObjectTemplate* held = world::writableTemplate(objectTemplate);
    return static_cast<const world::SimpleObjectTemplate*>(
        held ? held->queryImplementation(world::CID_SimpleObjectTemplate) : nullptr);
}

bool hasMobilePhysics(const world::SimpleObjectTemplate* part) { return part && part->settings().hasMobilePhysics; }

Pos3 onTheGround(const Pos3& position) {
    Vec3 hit;
    if (getTerrainCollision(Vec3(position) + Vec3(0, kGroundCastHeight, 0), Vec3(0, -kGroundCastLength, 0), hit))
        return Pos3(hit + Vec3(0, kAboveGround, 0));
    return position;
}

// Destroys the template's objects and answers where they were (none without a simple-object part).
std::vector<Pos3> takeObjectsAway(const world::IObjectTemplate* objectTemplate, bool keepInPlace) {
    std::vector<Pos3> places;
    const world::SimpleObjectTemplate* part = simpleObjectPart(objectTemplate);
    if (!part || !world::objectManager)
        return places;
    std::vector<world::IObject*> doomed;
    for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
        if (object->getTemplate() == objectTemplate)
            doomed.push_back(object);
    for (world::IObject* object : doomed) {
        const Pos3 position = object->getAbsolutePosition();
        places.push_back(!keepInPlace && hasMobilePhysics(part) ? onTheGround(position) : position);
        if (toolHost)
            toolHost->destroyObject(object);
    }
    return places;
}

}  // namespace

void quickReload(const world::IObjectTemplate* objectTemplate, bool keepInPlace) {
    std::string folder;
    if (!objectTemplate || !world::objectTemplateManager || !findObjectFile(&folder, objectTemplate))
        return;
    const std::vector<Pos3> places = takeObjectsAway(objectTemplate, keepInPlace);
    if (world::objectManager)
        world::objectManager->destroyObjects();

    const std::string name = objectTemplate->getName();
    deleteAllTemplateChildren(objectTemplate);
    world::objectTemplateManager->setActiveObjectTemplate(nullptr);
    world::objectTemplateManager->deleteTemplate(objectTemplate);
    runConFilesFromPath(folder, name);

    world::IObjectTemplate* reloaded = world::objectTemplateManager->getTemplate(name);
    if (!reloaded || !toolHost)
        return;
    const world::SimpleObjectTemplate* part = simpleObjectPart(reloaded);
    // Each object back in its place is a change of the level of its own.
    ObjectEdit edit;
    for (const Pos3& place : places) {
        world::IObject* object = toolHost->spawnObject(reloaded, place, Vec3(0, 0, 0));
        if (!object)
            continue;
        edit.setPosition(object, place);
        if (!part)
            continue;
        if (!keepInPlace && hasMobilePhysics(part))
            toolHost->disablePhysics(object, true);
        world::objectTemplateManager->setActiveObjectTemplate(reloaded);
    }
}

}  // namespace quor::tal2::tool
