// The generator classes built so far, by the class names the behaviour manager's rows give.
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/generator/BBPFire2d.h"
#include "game/ai/generator/BBPFire2dDriver.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

std::map<std::string, PlanGeneratorMaker>& planGeneratorMakers() {
    static std::map<std::string, PlanGeneratorMaker> makers{{"BBPBailOut", &BBPBailOut::make},
        {"BBPFire2d", &BBPFire2d::make}, {"BBPFire2dDriver", &BBPFire2dDriver::make}};
    return makers;
}

}  // namespace quor::gw::ai
