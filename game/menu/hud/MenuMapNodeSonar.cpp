/*
 * Turns the sonar sweep, paints its picture beneath the map icons and keeps the contacts the sweep
 * has passed over. collectSonar compares the sweep angle with sonarBearing for the objects sensed,
 * stores a match by id at strength 1 and lets it fade. Ids are kept instead of pointers, so an
 * object that has vanished is noticed when its id no longer resolves. Sweep and contacts last
 * between frames, and both speed and fade count per paint, not per second.
 */
#include "game/menu/hud/MenuMapNode.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/sonar/SonarObject.h"
#include "world/object/ObjectSearch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw {

namespace {

constexpr float kSonarPi = std::numbers::pi_v<float>;

// Climbs to the topmost parent. The result is null for a null object or if a parent is not an
// IObject.
tal2::world::IObject* sonarRoot(tal2::world::IObject* object) {
    while (object && object->getParent())
        object = dynamic_cast<tal2::world::IObject*>(object->getParent());
    return object;
}

// An object may be in either grid, so both are tried before the id counts as gone.
tal2::world::IObject* sonarObjectOf(unsigned int id) {
    if (!tal2::world::objectManager)
        return nullptr;
    tal2::world::IObject* found = tal2::world::objectManager->getObjectFromGrid(id);
    return found ? found : tal2::world::objectManager->getObjectFromNoCollisionGrid(id);
}

}  // namespace

// Angle from the first point to the second, from 0 at -x through a quarter turn at +z up to a full
// turn. From (0, 0), the point (-1, 1) gives pi/4 and (1, 1) gives 3pi/4.
float MenuMapNode::sonarBearing(float x1, float z1, float x2, float z2) {
    const float dz = std::fabs(z1 - z2), dx = std::fabs(x1 - x2);
    float b = 0.0f;
    // The ratio is swapped in every other quadrant so that the angle within each one grows in the
    // same direction.
    if (dz != 0.0f)
        b = ((x2 < x1 && z1 < z2) || (x1 < x2 && z2 < z1)) ? std::atan(dz / dx) : std::atan(dx / dz);
    if (x2 < x1 && z1 < z2)
        return b;
    if (x2 > x1 && z2 > z1)
        return b + kSonarPi / 2;
    if (x2 > x1 && z2 < z1)
        return b + kSonarPi;
    return b + 3 * kSonarPi / 2;
}

void MenuMapNode::collectSonar(PaintFrame& frame) {
    if (!frame.seat || !frame.seat->getSonarPos())
        return;
    // The sweep runs from 0 down past minus a full turn and then restarts at 0, hence the fabs
    // wherever it is read.
    if (std::fabs(mSonarSweep) < 2 * kSonarPi)
        mSonarSweep -= mSonarSpeed;
    else
        mSonarSweep = 0.0f;
    const MapPoint at = mapOffset(frame, *frame.vehicle);
    float u = at.u, v = at.v;
    getIconPos(&u, &v, frame.view.centreU, frame.view.centreV);
    const float size = mZoom != 1.5f && !mFullscreen ? 128.0f * mZoomTarget : 128.0f;
    paintObject(frame, u, v, MapTurn::of(mSonarSweep), size, size, mPictures.sonar, vyne::Color(0.75f, 0.75f, 0.75f, 1));

    // The search starts at the root because the sonar may sit on another part of the vehicle than
    // the one the player controls.
    tal2::world::ICompositeObject* found =
        tal2::world::findFirstChildOfCID(dynamic_cast<tal2::world::ICompositeObject*>(sonarRoot(frame.vehicle)),
            tal2::world::CID_SonarObjectTemplate, tal2::world::CID_PlayerControlObjectTemplate);
    auto* sonar = tal2::world::objectOfKind<tal2::world::SonarObject>(
        dynamic_cast<tal2::world::IObject*>(found), tal2::world::CID_SonarObjectTemplate);
    if (sonar) {
        mSensed.clear();
        sonar->getSensedObjects(mSensed);
        const tal2::Vec3& own = frame.vehicle->getAbsoluteTransformation().at(3);
        for (const auto& [object, strength] : mSensed) {
            // Objects with a parent are parts of something else; only whole objects become
            // contacts.
            if (!object || object->getParent() || object == frame.vehicle)
                continue;
            const tal2::Vec3& other = object->getAbsoluteTransformation().at(3);
            // sonarBearing tells quadrants apart by strict comparisons, so a shared x or z is
            // passed over before the call.
            if (own.x == other.x || own.z == other.z)
                continue;
            const float b = sonarBearing(own.x, own.z, other.x, other.z);
            const float sweep = std::fabs(mSonarSweep);
            const unsigned int id = object->mId;
            const bool known = std::any_of(mSonarContacts.begin(), mSonarContacts.end(),
                [id](const std::pair<unsigned int, float>& contact) { return contact.first == id; });
            // With a speed of 0.05, a bearing of 1.0 is hit while the sweep lies between 0.95 and
            // 1.05. A contact still fading is not added twice, nor is its strength renewed.
            if (b - mSonarSpeed < sweep && sweep < b + mSonarSpeed && !known)
                mSonarContacts.insert(mSonarContacts.begin(), {id, 1.0f});
        }
    }
    // A contact also fades in the pass that added it: with a fade of 0.02 it is first drawn at
    // 0.98. erase returns the next entry, so the iterator advances only when the contact is kept.
    for (auto contact = mSonarContacts.begin(); contact != mSonarContacts.end();) {
        contact->second -= mSonarFade;
        tal2::world::IObject* object = sonarObjectOf(contact->first);
        if (contact->second <= 0.0f || !object) {
            contact = mSonarContacts.erase(contact);
            continue;
        }
        IconData icon;
        icon.picture = mPictures.sonarContact;
        icon.colour = {0.75f, 0.75f, 0.75f, contact->second};
        const MapPoint p = mapOffset(frame, *object);
        icon.u = p.u, icon.v = p.v;
        mLayers.add(MapIconLayers::SonarContacts, icon);
        ++contact;
    }
}

}  // namespace quor::gw
