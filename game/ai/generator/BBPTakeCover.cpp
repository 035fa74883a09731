#include "game/ai/generator/BBPTakeCover.h"

#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

void BBPTakeCover::init(Bot* bot, const quor::tal2::Pos3&, const quor::tal2::Pos3&, unsigned int) {
    forceInitiated(bot);
}

void BBPTakeCover::init(Bot* bot, unsigned int threat, const quor::tal2::Pos3&, unsigned int) {
    if (lookUpInformation(threat))
        forceInitiated(bot);
    else
        unInit(bot);
}

}  // namespace quor::gw::ai
