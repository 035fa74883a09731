/*
 * Sorts objects and templates into kinds, almost wholly by comparing a template's class id with a
 * known number. The object tests look at the object's template, except the one for spawn points,
 * which asks the object for an interface. The template category is chosen from the same ids and
 * falls back to plain objects.
 */
#include "tools/admin/ObjectKinds.h"

#include "tools/api/ToolHost.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/ILodObject.h"
#include "world/api/IObject.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/SimpleObjectTemplate.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::tool {

namespace {

// The match is exact: a template class with an id of its own does not count as the class it
// derives from. The null test here lets callers pass an object's template unchecked.
bool templateOfClass(const world::IObjectTemplate* objectTemplate, unsigned int classId) {
    return objectTemplate && objectTemplate->getClassID() == classId;
}

// Template classes of the weapons and of the vehicles' physics parts, whose templates come with the game
// objects and the physics.
constexpr unsigned int kFireArmsClass = 38036;
// Each number must equal what getClassID returns for such a template; a mismatch raises no error,
// the template just lands in TCObjects.
constexpr unsigned int kFireArmsBundleClass = 38041;
constexpr unsigned int kEngineClass = 38006;
constexpr unsigned int kFloatingBundleClass = 38008;
constexpr unsigned int kSpringClass = 38017;
constexpr unsigned int kWingClass = 38019;

}  // namespace

// Asks the object itself, so the answer does not depend on its template or on the tool host,
// unlike isSpawnPointTemplate.
bool isSpawnPoint(world::IObject* object) { return object && object->queryInterface(world::IID_ISpawnPoint); }

bool isControlPoint(world::IObject* object) {
    return object && templateOfClass(object->getTemplate(), world::CID_ControlPointTemplate);
}

bool isObjectSpawner(world::IObject* object) {
    return object && templateOfClass(object->getTemplate(), world::CID_ObjectSpawnerTemplate);
}

bool isSpawnPointTemplate(const world::IObjectTemplate* objectTemplate) {
    // The host is asked anew on each call, so its class may change; with no host only the engine's
    // own id counts.
    return (toolHost && templateOfClass(objectTemplate, toolHost->getSpawnPointTemplateClass())) ||
           templateOfClass(objectTemplate, world::CID_SpawnPointTemplate);
}

bool isControlPointTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_ControlPointTemplate);
}

bool isObjectSpawnerTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_ObjectSpawnerTemplate);
}

bool isEmitterTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_EmitterTemplate);
}

bool isLodObjectTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_LodObjectTemplate);
}

// Narrower than the weapons category: a firearms bundle (38041) is TCWeapons but not a firearms
// template here.
bool isFireArmsTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, kFireArmsClass);
}

TemplateCategory getTemplateCategory(const world::IObjectTemplate* objectTemplate) {
    // Null is switched on as class 0 and ends in the default branch. Class 38017, a spring, gives
    // TCPhysics.
    switch (objectTemplate ? objectTemplate->getClassID() : 0) {
    case kFireArmsClass:
    case kFireArmsBundleClass:
    case world::CID_ProjectileTemplate:
        return TCWeapons;
    case kSpringClass:
    case kFloatingBundleClass:
    case kEngineClass:
    case kWingClass:
        return TCPhysics;
    default:
        return TCObjects;
    }
}

}  // namespace quor::tal2::tool
