#pragma once
// The take-cover generators' initialisations: the threat (a position or an object), the passable point by
// the cover object where the bot hides, and the cover object's handle. The soldiers' generator takes the same
// two calls. The concrete generators keep these per bot; here the calls only switch the generator on for the
// bot (the object form only while the threat's handle resolves).
#include "core/Vector.h"
#include "game/ai/generator/BBPPattern.h"

namespace quor::gw::ai {

class BBPTakeCover : public BBPPattern {
public:
    explicit BBPTakeCover(int behaviourId) : behaviourId(behaviourId) {}

    virtual void init(Bot* bot, const quor::tal2::Pos3& threat, const quor::tal2::Pos3& hidingPoint,
        unsigned int cover);
    virtual void init(Bot* bot, unsigned int threat, const quor::tal2::Pos3& hidingPoint, unsigned int cover);

protected:
    int behaviourId;
};

}  // namespace quor::gw::ai
