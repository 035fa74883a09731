#pragma once
// The search engine a bot's active path holds while its strategic or local search runs, a slice at a time as
// the bot manager advances it, and the searches themselves: the strategic nodes first, then chunks of local
// cells towards the next node or the goal.
#include "game/ai/bot/BotPath.h"

namespace quor::gw::ai {

class BotObstacles;

class BotPathSearch {
public:
    BotPathSearch() = default;
    ~BotPathSearch() { release(); }
    BotPathSearch(const BotPathSearch&) = delete;
    BotPathSearch& operator=(const BotPathSearch&) = delete;

    bool held() const { return mEngine != -1; }
    // The engine goes back, if one is held.
    void release();
    // The path is given up: no route until a new one starts. False, for the caller to return.
    bool giveUp(BotPath& path);
    // One slice of each search; false when the path is given up. noAStar tells that no engine was free.
    bool strategic(BotPath& path, int vehicle, bool& pending, bool& noAStar);
    bool local(BotPath& path, int vehicle, BotObstacles& obstacles, bool& pending, bool& noAStar);

private:
    int mEngine = -1;
};

}  // namespace quor::gw::ai
