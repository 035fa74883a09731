// The soldiers' cover search: buildings entered through a portal first, then plain cover objects on the far
// side from the threat, within the ordered area when asked.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIStrategicObjectManager.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/behaviour/BBTakeCoverInfantry.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/BoundingBox.h"

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Takes the portals in index order and returns the first one with a passable point just inside it.
// Each portal's centre and normal are carried from the cover's own frame into world space, and a
// short stretch behind the opening is tested. A cover without the cover plug-in counts as having
// zero portals, so part is not dereferenced and the result is false, which sends getCoverObject to
// its search behind the object.
bool BBTakeCoverInfantry::portalPoint(Information* cover, int vehicle, Pos3& out) const {
    AIObject* object = cover->getObject();
    auto* part = object ? dynamic_cast<AIObjectCover*>(object->getPlugIn(AIOFCover)) : nullptr;
    const unsigned int portals = part ? part->getPortalCount() : 0u;
    const quor::tal2::Mat4& frame = cover->getTransformation();
    for (unsigned int i = 0; i < portals; ++i) {
        const Vec3 n = part->getPortalNormal(i);
        const Vec3 c = part->getPortalCenter(i);
        // The normal is a direction, so it is only turned by the frame; the centre is a point and
        // also needs the translation in frame.at(3).
        const Vec3 normal = Vec3(frame.at(0)) * n.x + Vec3(frame.at(1)) * n.y + Vec3(frame.at(2)) * n.z;
        const Vec3 centre =
            Vec3(frame.at(0)) * c.x + Vec3(frame.at(1)) * c.y + Vec3(frame.at(2)) * c.z + Vec3(frame.at(3));
        const Vec2 inward = normalisedXZ(Vec2(-normal.x, -normal.z));
        // The y of the Vec2 holds the world z. With the centre at x 10, z 4 and a normal of (1, 0,
        // 0), inward is (-1, 0) and the stretch runs from x 9.5 to x 8 at z 4.
        const Pos3 from(centre.x + 0.5f * inward.x, 0.0f, centre.z + 0.5f * inward.y);
        const Pos3 to(centre.x + 2.0f * inward.x, 0.0f, centre.z + 2.0f * inward.y);
        if (passablePoint(vehicle, from, to, out))
            return true;
    }
    return false;
}

// Compares the ordered area with the cover's box on the x-z plane. Without an ordered area or a
// physical part there is nothing to restrict, so the answer is true and the cover keeps its value.
bool BBTakeCoverInfantry::insideOrderedArea(Bot* bot, Information* cover) const {
    ISAI* sai = aiMain ? aiMain->getSAI(bot->getSide()) : nullptr;
    IAIStrategicObject* area = sai && aiStrategicObjectManager
                                   ? aiStrategicObjectManager->getStrategicObject(sai->getBotOrderedPos(bot))
                                   : nullptr;
    auto* body = static_cast<IPIPhysical*>(cover->getPlugIn(IPTPhysical));
    if (!area || !body)
        return true;
    const Pos2 corner = area->getTopLeftCorner();
    Vec2 opposite;
    quor::tal2::getBoxMaxCorner(corner, area->getPosition(bot->getSide()), opposite);
    quor::tal2::BoundingBox box;
    box.initWithLocalBoundingBox(body->getLocalBoundingBox());
    // The box is local to the object and has to be in world space before its corners can be
    // compared with the area's.
    box.transform(cover->getTransformation());
    const Vec3 low = box.getMin();
    const Vec3 high = box.getMax();
    Pos2 first, second;
    return quor::tal2::getBoxIntersections(corner, opposite, Pos2(low.x, low.z), Pos2(high.x, high.z), first, second);
}

// Goes once through the environment's covers and keeps the one of highest value. On failure cover
// is kNoInformation, while hidingPoint and alignment are left unwritten, so callers may read those
// two only after true.
bool BBTakeCoverInfantry::getCoverObject(Bot* bot, const Pos3& threat, Information* threatSector, bool objectiveMode,
    unsigned int& cover, Pos3& hidingPoint, float& alignment, float& multiplier, bool areaTest) {
    cover = kNoInformation;
    multiplier = 1.0f;
    Information* own = ownInformation(bot);
    if (!own)
        return false;
    const UnitSize size = unitSizeOf(own);
    const int vehicle = vehicleNumberOf(own);
    const Pos3 p = own->getPosition();
    std::vector<unsigned int> covers;
    if (aiEnvironment)
        aiEnvironment->getCover(bot, covers);
    float best = 0.0f;
    for (unsigned int handle : covers) {
        Information* candidate = lookUpInformation(handle);
        if (!candidate || !candidate->hasPlugIn(IPTPhysical) || !candidate->hasPlugIn(IPTCover) ||
            sameObject(threatSector, candidate))
            continue;
        const Pos3 c = candidate->getPosition();
        // Both vectors start at the bot. The test below drops covers less than 60 degrees off the
        // threat's direction: with dt (10, 0, 0) and dc (4, 0, 3), 40 / 5 = 8 exceeds 5 and the
        // cover is skipped.
        const Vec3 dt = threat - p;
        const Vec3 dc = c - p;
        // Towards the threat it would hide nothing.
        if (!objectiveMode && dt.dot(dc) / dc.getMagnitude() > 0.5f * dt.getMagnitude())
            continue;
        Pos3 hiding;
        float score = 0.0f;
        // Stays 1 for a cover entered through a portal; the area test is made only for plain
        // covers.
        float area = 1.0f;
        if (portalPoint(candidate, vehicle, hiding)) {
            score = static_cast<float>(portalCountOf(candidate)) + 1.0f;
        } else {
            // Points from the threat through the cover, so the stretch tested lies on the far
            // side. With a radius of 4 it runs from 3 to 8 units behind the centre.
            const Vec3 away = normalised(c - threat);
            const float r = radiusOf(candidate);
            if (!passablePoint(vehicle, c + away * (0.75f * r), c + away * (2.0f * r), hiding))
                continue;
            const UnitSize coverSize = unitSizeOf(candidate);
            score = 0.25f * sizeShare(0.2f, coverSize.horizontal, size.horizontal) +
                    0.75f * sizeShare(0.5f, coverSize.vertical, size.vertical);
            if (areaTest && !insideOrderedArea(bot, candidate))
                area = 0.0f;
        }
        // An area of 0 makes the value 0, which can never exceed best, so such a cover is not
        // chosen.
        float value = area * score * coverValueOf(candidate) / distance(p, c);
        if (bot->isOrderedObject(handle, this))
            value *= orderFactor(bot);
        // The multiplier grows with each useful cover and depends on their order: values 0.2, 0.4
        // and 0.1 give 1.3, then 1.69, then 1.69 * 1.075, about 1.82. An equal value keeps the
        // earlier cover. The division below is reached only with best above 0.
        if (value > best) {
            cover = handle;
            hidingPoint = hiding;
            alignment = dt.dot(dc);
            multiplier *= 1.3f;
            best = value;
        } else if (value > 0.0f) {
            multiplier *= 1.0f + 0.3f * value / best;
        }
    }
    return cover != kNoInformation;
}

}  // namespace quor::gw::ai
