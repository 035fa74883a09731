#pragma once
// Where a found path goes: the searches hand its positions over one by one, from the start to the goal.
#include "game/ai/api/MapPos.h"

namespace quor::gw::ai {

class IPathBuffer {
public:
    virtual void push_back(const MapPos& position) = 0;
    virtual ~IPathBuffer() = default;
};

}  // namespace quor::gw::ai
