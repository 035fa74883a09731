// The generator classes built so far, by the class names the behaviour manager's rows give (the soldiers'
// goto-waypoint generator is created as "BBPGotoWaypointInfantery").
#include "game/ai/generator/BBPAvoidCollision2d.h"
#include "game/ai/generator/BBPAvoidCollision3d.h"
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/generator/BBPFire2dDriver.h"
#include "game/ai/generator/BBPFireGuided.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/generator/BBPFire3d.h"
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPGotoWaypoint3d.h"
#include "game/ai/generator/BBPGotoWaypointBoat.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPIdleInfantery.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeLandingCraft.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/generator/BBPPattern.h"
#include "game/ai/generator/BBPRoam2d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/generator/BBPScout.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/generator/BBPTakeCoverInfantry.h"

namespace quor::gw::ai {

// Finds the maker function for a plan generator from its class name. The table is filled on the
// first call and every later call gets the same one, so a caller in another file's static
// initialisation still finds it complete. Keys match exactly, and their spellings differ:
// BBPFireInfantery has the extra e while BBPTakeCoverInfantry has not, so a respelled key would no
// longer be found by its old name.
std::map<std::string, PlanGeneratorMaker>& planGeneratorMakers() {
    // Each row ties a name to the static make function of a class. A new generator needs its
    // header and a row here. Of two rows with one name the map keeps the first and silently drops
    // the second.
    static std::map<std::string, PlanGeneratorMaker> makers{
        {"BBPBailOut", &BBPBailOut::make},
        {"BBPIdle2d", &BBPIdle2d::make},
        {"BBPIdle3d", &BBPIdle3d::make},
        {"BBPIdleInfantery", &BBPIdleInfantery::make},
        {"BBPGotoWaypoint2d", &BBPGotoWaypoint2d::make},
        {"BBPGotoWaypoint3d", &BBPGotoWaypoint3d::make},
        {"BBPGotoWaypointBoat", &BBPGotoWaypointBoat::make},
        {"BBPGotoWaypointSoldier", &BBPGotoWaypointSoldier::make},
        {"BBPRoam2d", &BBPRoam2d::make},
        {"BBPRoam3d", &BBPRoam3d::make},
        {"BBPFire2d", &BBPFire2d::make},
        {"BBPFire2dDriver", &BBPFire2dDriver::make},
        {"BBPChange", &BBPChange::make},
        {"BBPChangeLandingCraft", &BBPChangeLandingCraft::make},
        {"BBPChangeTeleport", &BBPChangeTeleport::make},
        {"BBPAvoidCollision2d", &BBPAvoidCollision2d::make},
        {"BBPAvoidCollision3d", &BBPAvoidCollision3d::make},
        {"BBPAvoidCollisionInfantery", &BBPAvoidCollisionInfantery::make},
        {"BBPFireInfantery", &BBPFireInfantery::make},
        {"BBPTakeCover", &BBPTakeCover::make},
        {"BBPTakeCoverInfantry", &BBPTakeCoverInfantry::make},
        {"BBPTakeCover3d", &BBPTakeCover3d::make},
        {"BBPScout", &BBPScout::make},
        {"BBPScoutInfantery", &BBPScoutInfantery::make},
        {"BBPMedicAssist", &BBPMedicAssist::make},
        {"BBPFire3d", &BBPFire3d::make},
        {"BBPFireGuided", &BBPFireGuided::make},
    };
    // The reference is to the shared table itself, so a change made through it lasts for the whole
    // program. Look names up with find: indexing with an unknown name would insert an empty maker
    // under it.
    return makers;
}

}  // namespace quor::gw::ai
