/*
 * Sorts world objects for the environment's queries by looking at the AI object behind each one.
 * The two line filters answer in opposite senses: true from the ray cast's filter lets the ray go
 * on, while true from the sphere test's filter keeps the object as an obstacle. Both hold the
 * caller's ignore list by reference, so the list must outlive them.
 */
#include "game/ai/env/WorldFilters.h"

#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "geom/api/IGeometry.h"

#include <algorithm>

namespace quor::gw::ai {

bool isSeeThrough(IAIObject* object) {
    auto* ai = AIObject::of(object);
    auto* cover = ai ? static_cast<AIObjectCover*>(ai->getPlugIn(AIOFCover)) : nullptr;
    return cover && cover->getTemplate() && cover->getTemplate()->getTransparency() > kSeeThroughTransparency;
}

bool RayCastStopPredicate::predicate(quor::tal2::world::IObject* object) {
    AIObject* ai = aiObjectOf(object);
    if (!ai)
        return false;
    if (mSeeThrough && isSeeThrough(ai))
        return true;
    return std::find(mIgnore.begin(), mIgnore.end(), static_cast<IAIObject*>(ai)) != mIgnore.end();
}

bool SphereExcludeFilter::predicate(quor::tal2::world::IObject* object) {
    AIObject* ai = aiObjectOf(object);
    if (!ai)
        return true;
    if (mSeeThrough && isSeeThrough(ai))
        return false;
    // Null entries are skipped and the others resolved to their primary object, whereas the ray
    // cast's filter compares the listed entries themselves.
    for (IAIObject* listed : mIgnore)
        if (listed && listed->getPrimaryObject() == ai)
            return false;
    return true;
}

bool ICollisionPredicate::predicate(quor::tal2::world::IObject* object) {
    quor::tal2::IBase* geometry = object ? object->getGeometry() : nullptr;
    auto* mesh = geometry ? static_cast<quor::tal2::geom::ICollisionMesh*>(
                                geometry->queryInterface(quor::tal2::geom::IID_ICollisionMesh))
                          : nullptr;
    return mesh && mesh->getNumCollisionLods() != 0;
}

}  // namespace quor::gw::ai
