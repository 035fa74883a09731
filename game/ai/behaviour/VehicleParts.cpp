/*
 * Answers questions about a record by going from the record to its AI object and on to a part, a
 * template or a related object. Most steps test for null and pass the lack on as null, false, 0 or
 * kNoHandle, so callers can chain them without checks of their own. Related objects come back as
 * handles of the side asked for, which the caller still has to look up.
 */
#include "game/ai/behaviour/VehicleParts.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <cmath>

namespace quor::gw::ai {

namespace {

// The cast is unchecked: Part must be the class that belongs to the kind constant, as in the pairs
// below.
template <class Part>
Part* partOf(Information* record, int kind) {
    AIObject* object = record ? record->getObject() : nullptr;
    return object ? static_cast<Part*>(object->getPlugIn(kind)) : nullptr;
}

}  // namespace

bool hasType(Information* record, InformationType type) { return record && record->isOfType(type); }

AIObjectUnit* unitPartOf(Information* record) { return partOf<AIObjectUnit>(record, AIOFUnit); }
AIObjectMobile* mobilePartOf(Information* record) { return partOf<AIObjectMobile>(record, AIOFMobile); }
AIObjectPhysical* physicalPartOf(Information* record) { return partOf<AIObjectPhysical>(record, AIOFPhysical); }
AIObjectControlInfo* controlInfoPartOf(Information* record) {
    return partOf<AIObjectControlInfo>(record, AIOFControlInfo);
}

AITemplateUnit* unitTemplateOf(Information* record) {
    AIObjectUnit* unit = unitPartOf(record);
    // A dynamic cast, because the unit part may carry a template of another class, which then
    // reads as none.
    return unit ? dynamic_cast<AITemplateUnit*>(unit->getTemplate()) : nullptr;
}

IAIMobileTemplate* mobileTemplateOf(Information* record) {
    AIObjectMobile* mobile = mobilePartOf(record);
    return mobile ? mobile->getTemplate() : nullptr;
}

float maxSpeedOf(Information* record) {
    IAIMobileTemplate* mobile = mobileTemplateOf(record);
    return mobile ? mobile->getMaxSpeed() : 0.0f;
}

bool unitOccupied(Information* record) {
    AIObjectUnit* unit = unitPartOf(record);
    return unit && unit->isOccupied();
}

bool usesNoPathfinding(Information* record) {
    AITemplateUnit* unit = unitTemplateOf(record);
    return unit && unit->getUseNoPathfindingToGetToObject();
}

bool isPrimaryRecord(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    return !object || object->isPrimary();
}

unsigned int primaryHandleOf(Information* record, int side) {
    AIObject* object = record ? record->getObject() : nullptr;
    AIObject* primary = object ? static_cast<AIObject*>(object->getPrimaryObject()) : nullptr;
    return primary ? primary->getInformation(side) : kNoHandle;
}

std::vector<unsigned int> secondaryHandlesOf(Information* primary, int side) {
    std::vector<unsigned int> handles;
    AIObject* object = primary ? primary->getObject() : nullptr;
    if (!object)
        return handles;
    // The iterator moves on with each getSecondaryObject call, so the loop must call it exactly
    // once per step. The handles are not resolved here; one may have no record behind it.
    int it = object->getFirstSecondaryObjectIterator();
    for (AIObject* secondary = object->getSecondaryObject(it); secondary; secondary = object->getSecondaryObject(it))
        handles.push_back(secondary->getInformation(side));
    return handles;
}

unsigned int soldierHandleOf(Bot* bot) {
    AIPlayer* player = bot->getPlayer();
    IAIObject* soldier = player ? player->getSoldier() : nullptr;
    return soldier ? soldier->getInformation(bot->getSide()) : kNoHandle;
}

// On false v is left as it was. A vector already within the epsilon of unit length is not touched
// either; (3, 0, 4) has squared length 25 and becomes (0.6, 0, 0.8).
bool normaliseDirection(quor::tal2::Vec3& v) {
    const float squared = v.getMagnitudeSqr();
    if (squared < quor::tal2::NORMALIZE_EPSILON)
        return false;
    if (std::abs(squared - 1.0f) >= quor::tal2::NORMALIZE_EPSILON)
        v *= 1.0f / std::sqrt(squared);
    return true;
}

bool validCell(int vehicle, float x, float z) {
    return vehicle == -1 || !aiPathfinding || aiPathfinding->isValidPosition(vehicle, quor::tal2::Vec2(x, z));
}

// The record must not be null here. Without an environment the normal stays straight up; an object
// tipped by 60 degrees on level ground gives 0.5, below kUprightDot.
float uprightness(Information* record) {
    const quor::tal2::Pos3& at = record->getPosition();
    quor::tal2::Vec3 normal(0.0f, 1.0f, 0.0f);
    if (aiEnvironment)
        aiEnvironment->getNormal(at.x, at.z, normal);
    return quor::tal2::Vec3(record->getTransformation().at(1)).dot(normal);
}

Information* firstSecondaryRecordOf(Information* record, int side) {
    AIObject* object = record ? record->getObject() : nullptr;
    // The -1 is only a filler: without an object the iterator is never used.
    int it = object ? object->getFirstSecondaryObjectIterator() : -1;
    AIObject* secondary = object ? object->getFirstSecondaryObject(it) : nullptr;
    return secondary ? lookUpInformation(secondary->getInformation(side)) : nullptr;
}

}  // namespace quor::gw::ai
