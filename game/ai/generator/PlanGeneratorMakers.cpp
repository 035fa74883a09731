// The generator classes built so far, by the class names the behaviour manager's rows give.
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/generator/BBPChange.h"
#include "game/ai/generator/BBPChangeLandingCraft.h"
#include "game/ai/generator/BBPChangeTeleport.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

std::map<std::string, PlanGeneratorMaker>& planGeneratorMakers() {
    static std::map<std::string, PlanGeneratorMaker> makers{{"BBPBailOut", &BBPBailOut::make},
        {"BBPChange", &BBPChange::make}, {"BBPChangeLandingCraft", &BBPChangeLandingCraft::make},
        {"BBPChangeTeleport", &BBPChangeTeleport::make}};
    return makers;
}

}  // namespace quor::gw::ai
