#pragma once
// The aircraft's take-cover generator needs no threat and no cover: its initialisation takes the bot only.
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPTakeCover3d : public BBPPattern {
public:
    explicit BBPTakeCover3d(int behaviourId) : behaviourId(behaviourId) {}

    virtual void init(Bot* bot) { forceInitiated(bot); }

protected:
    int behaviourId;
};

}  // namespace quor::gw::ai
