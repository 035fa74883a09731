#pragma once
// The scout generators' initialisation: the direction the bot is to look in (the generators keep it
// normalised). The concrete generators keep it per bot; here the call only switches the generator on.
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPScout : public BBPPattern {
public:
    explicit BBPScout(int behaviourId) : behaviourId(behaviourId) {}

    virtual void init(const quor::tal2::Vec3&, Bot* bot) { forceInitiated(bot); }

protected:
    int behaviourId;
};

}  // namespace quor::gw::ai
