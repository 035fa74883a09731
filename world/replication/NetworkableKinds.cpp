/*
 * Appends the registry entries from which the world's networkable kinds can be created by class
 * id. Each entry ties a class id and a full name to the static create function of its kind, so a
 * new kind needs all three here.
 */
#include "world/replication/NetworkableKinds.h"

#include "world/replication/EngineNetworkable.h"
#include "world/replication/FireArmsNetworkable.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/replication/GWSoldierNetworkable.h"
#include "world/replication/ItemNetworkable.h"
#include "world/replication/ObjectiveNetworkable.h"
#include "world/replication/ProjectileNetworkable.h"
#include "world/replication/ReplicationIds.h"
#include "world/replication/RotationalBundleNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

namespace quor::tal2::world {

void addObjectNetworkableKinds(std::vector<ClassRegInfo>& classes) {
    // A std::string rather than a literal, so that + can join it to each kind's name: with "Kit"
    // it gives "quor.tal2.world.Networkable.Kit".
    const std::string prefix = "quor.tal2.world.Networkable.";
    // PlayerControlObject, Kit and ControlPoint have no include of their own above; their classes
    // come in through the other headers.
    const ClassRegInfo kinds[] = {
        {CID_SimpleObjectNetworkable, prefix + "SimpleObject", &SimpleObjectNetworkable::create},
        {CID_RotationalBundleNetworkable, prefix + "RotationalBundle", &RotationalBundleNetworkable::create},
        {CID_FreeCameraNetworkable, prefix + "FreeCamera", &FreeCameraNetworkable::create},
        {CID_SpringNetworkable, prefix + "Spring", &SpringNetworkable::create},
        {CID_ItemNetworkable, prefix + "Item", &ItemNetworkable::create},
        {CID_GWSoldierNetworkable, prefix + "GWSoldier", &GWSoldierNetworkable::create},
        {CID_PlayerControlObjectNetworkable, prefix + "PlayerControlObject", &PlayerControlObjectNetworkable::create},
        {CID_KitNetworkable, prefix + "Kit", &KitNetworkable::create},
        {CID_ProjectileNetworkable, prefix + "Projectile", &ProjectileNetworkable::create},
        {CID_FireArmsNetworkable, prefix + "FireArms", &FireArmsNetworkable::create},
        {CID_ControlPointNetworkable, prefix + "ControlPoint", &ControlPointNetworkable::create},
        {CID_EngineNetworkable, prefix + "Engine", &EngineNetworkable::create},
        {CID_ObjectiveNetworkable, prefix + "Objective", &ObjectiveNetworkable::create},
    };
    // Added at the end, so entries already in the list keep their place. Nothing checks for
    // duplicates: a second call on the same list would add every kind again.
    classes.insert(classes.end(), std::begin(kinds), std::end(kinds));
}

}  // namespace quor::tal2::world
