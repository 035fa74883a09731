#pragma once
// How the collision code tells objects apart: by the class id of their template.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/physics/VehiclePartIds.h"

namespace quor::tal2::world {

// Faces of this material (foliage, nets) let projectiles through.
inline constexpr int kNonSolidMaterial = 90;
// The material collision events report for water.
inline constexpr int kWaterMaterial = 1;

inline unsigned int templateClassOf(const IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getClassID() : 0;
}
inline bool isSoldier(const IObject* object) { return templateClassOf(object) == CID_GWSoldierTemplate; }
inline bool isProjectile(const IObject* object) { return templateClassOf(object) == CID_ProjectileTemplate; }
inline bool isSpring(const IObject* object) { return templateClassOf(object) == CID_SpringTemplate; }
inline bool isSolidMaterial(int material) { return material != kNonSolidMaterial; }

}  // namespace quor::tal2::world
