/*
 * Reads single figures for cover scoring out of a record's plug-ins and asks the path finder for a
 * point beside a cover object. The readers accept a null record, so a failed lookup can be passed
 * straight in, and a missing view yields a neutral value instead of an error. Nothing is kept
 * between calls.
 */
#include "game/ai/behaviour/CoverTerms.h"

#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

IPIPhysical* coverBodyOf(Information* record) {
    return record ? static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical)) : nullptr;
}

// The cover view hangs on the object behind the record, not on the record itself, so both have to
// resolve before the cast.
AIObjectCover* coverPlugInOf(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    return object ? dynamic_cast<AIObjectCover*>(object->getPlugIn(AIOFCover)) : nullptr;
}

}  // namespace

UnitSize unitSizeOf(Information* record) {
    IPIPhysical* body = coverBodyOf(record);
    if (!body)
        return {};
    const quor::tal2::LocalBoundingBox& box = body->getLocalBoundingBox();
    return {std::max(box.mMax.x - box.mMin.x, box.mMax.z - box.mMin.z), box.mMax.y - box.mMin.y};
}

float sizeShare(float k, float extent, float own) {
    // Written as a negated comparison so that NaN also lands here; past it the division is by a
    // positive size. With k 0.5, extent 3 and own 2 the share is 0.75, and with extent 5 it is
    // 1.25, clamped to 1.
    if (!(own > 0.0f))
        return extent > 0.0f ? 1.0f : 0.0f;
    return std::clamp(k * extent / own, 0.0f, 1.0f);
}

int vehicleNumberOf(Information* record) {
    AIObject* object = record ? record->getObject() : nullptr;
    auto* mobile = object ? dynamic_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return mobile && mobile->getTemplate() ? mobile->getTemplate()->getVehicleNumber() : -1;
}

float radiusOf(Information* record) {
    IPIPhysical* body = coverBodyOf(record);
    return body ? body->getRadius() : 0.0f;
}

float coverValueOf(Information* record) {
    AIObjectCover* cover = coverPlugInOf(record);
    return cover && cover->getTemplate() ? cover->getTemplate()->getCoverValue() : 0.0f;
}

unsigned int portalCountOf(Information* record) {
    AIObjectCover* cover = coverPlugInOf(record);
    return cover ? cover->getPortalCount() : 0u;
}

bool passablePoint(int vehicle, const quor::tal2::Pos3& a, const quor::tal2::Pos3& b, quor::tal2::Pos3& out) {
    quor::tal2::Pos2 found;
    if (!aiPathfinding ||
        !aiPathfinding->traceValidPoint(vehicle, quor::tal2::Pos2(a.x, a.z), quor::tal2::Pos2(b.x, b.z), found))
        return false;
    // The second component of the flat point is z, hence found.y in the third place. On failure
    // out keeps what the caller had in it.
    out = quor::tal2::Pos3(found.x, 0.0f, found.y);
    return true;
}

}  // namespace quor::gw::ai
