// The generator classes built so far, by the class names the behaviour manager's rows give.
#include "game/ai/generator/BBPAvoidCollision2d.h"
#include "game/ai/generator/BBPAvoidCollision3d.h"
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

std::map<std::string, PlanGeneratorMaker>& planGeneratorMakers() {
    static std::map<std::string, PlanGeneratorMaker> makers{
        {"BBPBailOut", &BBPBailOut::make},
        {"BBPAvoidCollision2d", &BBPAvoidCollision2d::make},
        {"BBPAvoidCollision3d", &BBPAvoidCollision3d::make},
        {"BBPAvoidCollisionInfantery", &BBPAvoidCollisionInfantery::make},
    };
    return makers;
}

}  // namespace quor::gw::ai
