/*
 * Builds the view's cover polygon from one of two sources. An object flagged as cover, or a view
 * without an object, takes the template's polygon through setTime; another object gets one made
 * from its physical bounding box. Later setTime calls put the template's polygon in place again,
 * if there is one.
 */
#include "game/ai/world/IPICover.h"

#include "game/ai/util/PlanePolygon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "rend/math/BoundingBox.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool IPICover::s_pool(sizeof(IPICover), 20);

IPICover::IPICover(Information* information, AIObjectCover* part) : InformationPlugIn(information), mPart(part) {
    AIObject* object = information ? information->getObject() : nullptr;
    if (!object || (object->getFlags() & (1u << AIOFCover))) {
        setTime(0.0f);
        return;
    }
    auto* physical = static_cast<AIObjectPhysical*>(object->getPlugIn(AIOFPhysical));
    // The box belongs to the caller, so the unique_ptr deletes it when the constructor ends.
    // Without a physical part or a box the polygon stays null.
    std::unique_ptr<BoundingBox> box(physical ? physical->getCurrentBoundingBox() : nullptr);
    if (box)
        mPolygon.reset(new PlanePolygon(box.get(), information->getTransformation()));
}

// Defaulted here because the header only forward-declares PlanePolygon, and unique_ptr needs the
// complete type to delete it.
IPICover::~IPICover() = default;

void IPICover::setTime(float) {
    const PlanePolygon* shape = mPart && mPart->getTemplate() ? mPart->getTemplate()->getPolygon() : nullptr;
    // Without a polygon of the template, the one made from the box stays.
    if (shape)
        mPolygon.reset(shape->fromTransform(mPart->getOwner()->getTransformation()));
}

}  // namespace quor::gw::ai
