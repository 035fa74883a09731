#pragma once
// The base of the conditions about one world object: the information handle of that object, which the
// concrete conditions set when they are made. It owns nothing.
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

class BAPConObject : public BAPCondition {
public:
    unsigned int getTarget() const { return target; }

protected:
    explicit BAPConObject(unsigned int target = 0) : target(target) {}

    unsigned int target;
};

}  // namespace quor::gw::ai
