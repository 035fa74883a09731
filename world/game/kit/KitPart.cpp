/*
 * Gives a kit part its template's view of itself: whether it is an active part, and which geometry
 * to show for a team.
 */
#include "world/game/kit/KitPart.h"

#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

// Covers KitPart alone; a larger derived class is not measured here.
static_assert(sizeof(KitPart) <= kObjectBlockSize, "a kit part must fit a block of the object pool");

KitPart::KitPart(const KitPartTemplate* objectTemplate) : Bundle(objectTemplate) {}

const KitPartTemplate* KitPart::getKitPartTemplate() const {
    return static_cast<const KitPartTemplate*>(getBundleTemplate());
}

bool KitPart::isActiveKitPart() const {
    const KitPartTemplate* objectTemplate = getKitPartTemplate();
    return objectTemplate && objectTemplate->isActiveKitPart();
}

void KitPart::setTeam(int team) {
    // The team is kept even when no geometry is found. With geometries for teams 0 and 2, team 2
    // gets its own and team 1 gets that of team 0.
    mTeam = team;
    const KitPartTemplate* objectTemplate = getKitPartTemplate();
    if (!objectTemplate)
        return;
    const auto& geometries = objectTemplate->kitPartSettings().teamGeometry;
    auto found = geometries.find(team);
    if (found == geometries.end())
        found = geometries.find(0);
    if (found != geometries.end())
        setGeometry(this, found->second);
}

}  // namespace quor::tal2::world
