#pragma once
// The bots a level's script places in advance, per side (1 and 2), in the order they were added. When the
// game server fills a side with bots before the game starts, spawnBot turns the side's first placement into
// a real bot by running the console script "ai/spawnBot" with the placement's values. A placement is used
// once; placements left over from one level stay for the next. One instance, made with the program's
// statics, fills the botPlacementManager slot.
#include "core/Vector.h"
#include "game/ai/api/IBotManager.h"

#include <list>
#include <string>

namespace quor::gw::ai {

struct BotPlacement {
    std::string name;
    quor::tal2::Pos3 position;
    quor::tal2::Vec3 rotation;
    std::string firstScriptValue;
    std::string secondScriptValue;
};

class BotPlacementManager final : public IBotPlacementManager {
public:
    BotPlacementManager();
    ~BotPlacementManager();
    BotPlacementManager(const BotPlacementManager&) = delete;
    BotPlacementManager& operator=(const BotPlacementManager&) = delete;

    bool addPlacement(const std::string& name, const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation,
        const std::string& firstScriptValue, int side, const std::string& secondScriptValue) override;
    // False for a side without placements or another side than 1 and 2, and when the script made no bot.
    bool spawnBot(int side) override;
    // Empty for another side than 1 and 2.
    const std::list<BotPlacement>& getPlacements(int side) const;

private:
    std::list<BotPlacement> placements[2];
    std::list<BotPlacement> mNoPlacements;
};

}  // namespace quor::gw::ai
