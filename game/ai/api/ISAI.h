#pragma once
// A side's strategic AI, as the AI main object runs it: one per side, made for the side's strategic map.
#include "core/Vector.h"

namespace quor::gw::ai {

class Bot;

class ISAI {
public:
    virtual ~ISAI() = default;
    // One update within the seconds.
    virtual void update(float) = 0;
    virtual void addBot(Bot*) = 0;
    virtual void removeBot(Bot*) = 0;
    virtual void setMapXDimension(int) = 0;
    virtual void setMapYDimension(int) = 0;
    // The level starts over; false when it could not.
    virtual bool reset() = 0;

    // The strategic AI of side over map cells x by y covering the world from min to max; null until the
    // strategic AI is linked in.
    static ISAI* (*create)(int side, int mapX, int mapY, const quor::tal2::Vec2& min, const quor::tal2::Vec2& max);
};

}  // namespace quor::gw::ai
