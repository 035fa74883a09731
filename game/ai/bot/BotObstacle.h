#pragma once
// A slow or standing object the bot's paths keep clear of, as it was when the bot learnt of it: its sphere
// and the ground sub-spheres that give its avoidance circles. Taken from and returned to its class pool.
#include "core/Vector.h"
#include "game/ai/path/MemoryPool.h"

#include <vector>

namespace quor::gw::ai {

struct BotPotentialObstacle {
    float time = 0.0f;
    float radius = 0.0f;
    quor::tal2::Pos3 centre{0.0f, 0.0f, 0.0f};
    float subRadius = 0.0f;
    std::vector<quor::tal2::Pos2> subCentres;

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
