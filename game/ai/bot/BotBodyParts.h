#pragma once
// What path following and the obstacle upkeep read of a bot's body (the record of its current equipment):
// the record with its physical and mobile views, the path-finding vehicle class and the sphere centre. A
// body that lacks the record or either view is incomplete, and every path operation then fails.
#include "core/Vector.h"

namespace quor::gw::ai {

class IAIObject;
class Information;
class IPIMobile;
class IPIPhysical;

struct BotBodyParts {
    Information* record = nullptr;
    IPIPhysical* physical = nullptr;
    IPIMobile* mobile = nullptr;
    // -1 when the body has no mobile part with a template.
    int vehicle = -1;

    bool complete() const { return record && physical && mobile; }
    IAIObject* aiObject() const;
    const quor::tal2::Pos3& position() const;
    // The sphere's local offset turned by the body's transformation (no translation).
    quor::tal2::Vec3 rotatedOffset() const;
    quor::tal2::Pos3 sphereCentre() const;
    float smallestRadius() const;
};

// The parts of the body the handle names; empty for a handle that does not resolve.
BotBodyParts bodyPartsOf(unsigned int handle);

// A ground point of a world position.
inline quor::tal2::Pos2 groundOf(const quor::tal2::Pos3& at) { return quor::tal2::Pos2(at.x, at.z); }

}  // namespace quor::gw::ai
