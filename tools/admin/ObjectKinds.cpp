#include "tools/admin/ObjectKinds.h"

#include "game/api/GameTemplateKinds.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ISpawnPointManager.h"
#include "world/template/SpawnPoint.h"

namespace quor::tal2::tool {

namespace {

bool templateOfClass(const world::IObjectTemplate* objectTemplate, unsigned int classId) {
    return objectTemplate && objectTemplate->getClassID() == classId;
}

}  // namespace

bool isSpawnPoint(world::IObject* object) { return object && object->queryInterface(world::IID_ISpawnPoint); }

bool isControlPoint(world::IObject* object) {
    return object && templateOfClass(object->getTemplate(), world::CID_ControlPointTemplate);
}

bool isObjectSpawner(world::IObject* object) {
    return object && templateOfClass(object->getTemplate(), world::CID_ObjectSpawnerTemplate);
}

bool isSpawnPointTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, gw::CID_GWSpawnPointTemplate) ||
           templateOfClass(objectTemplate, world::CID_SpawnPointTemplate);
}

bool isControlPointTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_ControlPointTemplate);
}

bool isObjectSpawnerTemplate(const world::IObjectTemplate* objectTemplate) {
    return templateOfClass(objectTemplate, world::CID_ObjectSpawnerTemplate);
}

}  // namespace quor::tal2::tool
