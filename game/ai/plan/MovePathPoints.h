#pragma once
// The points of a move along a found path: the steering point (the bot's current path cell), the path flag
// the bot's path following writes, and a first point and box that nothing sets, so they stay zero.
#include "core/Vector.h"
#include "game/ai/api/MapPos.h"

namespace quor::gw::ai {

class Bot;

class MovePathPoints {
public:
    explicit MovePathPoints(Bot* bot) : mBot(bot) {}

    Bot* getBot() const { return mBot; }
    void setBot(Bot* bot) { mBot = bot; }
    void clearPathFlag() { mPathFlag = false; }
    // The bot's next path cell (into cell); false, the steering point unchanged, when there is none.
    bool takeNextCell(MapPos& cell);
    void setSecondPoint(const quor::tal2::Pos2& point) { mSecondPoint = point; }
    quor::tal2::Pos2* getSecondPoint() { return &mSecondPoint; }
    quor::tal2::Pos2* getFirstPoint() { return &mFirstPoint; }
    quor::tal2::Pos2* getFirstPointAndBox(quor::tal2::Pos2& boxA, quor::tal2::Pos2& boxB);
    // The bot's; 0 without one.
    float getMaxPointRemovalDistance() const;

private:
    quor::tal2::Pos2 mFirstPoint{0.0f, 0.0f};
    quor::tal2::Pos2 mSecondPoint{0.0f, 0.0f};
    quor::tal2::Pos2 mBox[2] = {quor::tal2::Pos2(0.0f, 0.0f), quor::tal2::Pos2(0.0f, 0.0f)};
    bool mPathFlag = false;
    Bot* mBot;
};

}  // namespace quor::gw::ai
