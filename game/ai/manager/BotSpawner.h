#pragma once
// Where and as what a bot enters the game: weighted random draws from its side's strategic situation. A
// new computer player gets a spawn group near hot strategic objects, more so where known empty vehicles wait
// for crews; a bot about to respawn also gets a kit whose strengths answer the enemy's make-up. Every draw
// comes from the engine's shared generator, so the order of draws is part of the behaviour. The scratch
// tables make it non-reentrant; the one object of the botSpawner slot forwards to these functions.
#include "game/ai/api/IBotManager.h"
#include "world/game/GameObjectTypes.h"

#include <vector>

namespace quor::gw::ai {

class BotSpawner {
public:
    struct KitWeight {
        float weight;
        KitType type;
    };
    struct spawnChoice {
        int spawnGroup;
        float temperature;
        int vehicleSurplus;
    };

    // A spawn group of the side, 0 when it has none near a strategic object.
    static int findSuitableSpawnGroup(int side);
    // The bot's next spawn group and kit, given through its setSpawnTarget; only the enemy types (one per
    // combat strength type) are read. False only when the side has no spawn group.
    static bool findSuitableSpawnGroup(const float* enemyStrengths, const float* enemyTypes, const float*, const float*,
        int strategicObjectId, Bot* bot);
    // 1 + the sum over the strength types of (kit strength x enemy type x armour-class value) squared.
    static float findKitDiff(const float* enemyStrengths, const float* enemyTypes, const float*, const float*,
        const int* battleStrengths);

    static std::vector<KitWeight> m_kitWeightVector;
    static std::vector<spawnChoice> m_pointWeightVector;

private:
    // The kit drawn for the side; none when no kit is allowed for it.
    static bool drawKit(const float* enemyTypes, const float* enemyStrengths, int side, KitType& kit);
    // The eligible spawn group nearest to the object's position for the side; 0 when none is eligible.
    static int nearestEligibleGroup(const std::vector<int>& groups, int side, const quor::tal2::Pos2& at);
};

}  // namespace quor::gw::ai
