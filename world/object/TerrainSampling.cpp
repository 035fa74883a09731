// The object manager's terrain light sampling: static root objects take their geometry's brightness
// from the terrain's light map.
#include "world/object/ObjectManager.h"

#include "fx/api/Sky.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ILodObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectSearch.h"

namespace quor::tal2::world {

namespace {

constexpr float kShadowIntensity = 100.0f;
constexpr float kFullIntensity = 255.0f;

}  // namespace

// Does nothing without a terrain, which applyIntensity relies on: it reads the terrain's cull box
// without a check of its own.
void ObjectManager::refreshTerrainSampling() {
    if (mRegisteredObjects.empty() || !geom::terrainBase)
        return;
    for (const auto& [id, object] : mRegisteredObjects) {
        // Passes just objects with the root flag set and the dynamic flag clear; children are
        // reached through their root.
        if ((object->getFlags() & (OFIsDynamic | OFIsRoot)) != OFIsRoot)
            continue;
        ICompositeObject* tree = getCompositeObject(object);
        if (!tree) {
            if (object->getGeometry())
                applyIntensity(object);
            continue;
        }
        ICompositeObject* holder = findFirstChildOfCID(tree, CID_LodObjectTemplate, CID_PlayerControlObjectTemplate);
        ILodObject* lod = holder ? static_cast<ILodObject*>(holder->queryInterface(IID_ILodObject)) : nullptr;
        if (lod) {
            // With a level-of-detail object found, just its levels and their subtrees are sampled,
            // not the rest of the tree.
            for (IObject* level : lod->getLodChilds())
                sampleTree(level);
        } else {
            sampleTree(tree);
        }
    }
}

void ObjectManager::sampleTree(IObject* object) {
    // A level in the list may be null; it is skipped.
    if (!object)
        return;
    if (object->getGeometry())
        applyIntensity(object);
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        sampleTree(child);
}

void ObjectManager::applyIntensity(IObject* object) {
    // Callers have checked that the object has a geometry.
    IGeometry* geometry = object->getGeometry();
    const LocalBoundingBox& box = geometry->getBoundingBox();
    const Vec3 size = box.getMax() - box.getMin();
    const Vec3 cullBox = geom::terrainBase->getShadowStaticObjectsCullBox();
    // The box must fit in all three directions; an object too large in one of them gets full
    // intensity without sampling.
    const bool small = size.x <= cullBox.x && size.y <= cullBox.y && size.z <= cullBox.z;
    geometry->setIntensity(small ? getObjectIntensity(object) : kFullIntensity, -1.0f);
}

float ObjectManager::getObjectIntensity(IObject* object) {
    geom::ITerrain* terrain = geom::terrainBase;
    if (!terrain)
        return kFullIntensity;
    // The object's own position decides first: at 100 or more it counts as lit and the arc is not
    // looked at.
    const Pos3 position = object->getAbsolutePosition();
    // A terrain without its drawing (the server's) is lit everywhere: no arc is sampled.
    if (terrain->getIntensity(position) >= kShadowIntensity)
        return kFullIntensity;

    Vec3 sun = fx::mySky ? fx::mySky->mSunLightDirection : Vec3();
    // Dropping the height keeps the arc level, so the samples differ from the position in x and z
    // alone.
    sun.y = 0.0f;
    sun.normalize();
    Vec3 offset = sun * object->getBoundingRadius();
    // Puts the samples a tenth beyond the bounding radius, at 11 units for a radius of 10.
    offset *= 1.1f;

    // Five samples on an arc toward the sun, turned about the y axis.
    static constexpr float kAngles[] = {-22.5f, -13.5f, -4.5f, 4.5f, 13.5f};
    unsigned int sum = 0;
    unsigned int shadowed = 0;
    unsigned int lit = 0;
    for (float angle : kAngles) {
        float s, c;
        sincos(degToRad(angle), s, c);
        const Vec3 turned(c * offset.x + s * offset.z, offset.y, -s * offset.x + c * offset.z);
        const float sample = terrain->getIntensity(position + turned);
        if (sample < kShadowIntensity) {
            ++shadowed;
            const float running = static_cast<float>(sum) + sample;
            // The sum drops its fraction at each step, and the test keeps a negative value from
            // the unsigned conversion, which would be undefined.
            sum = running > 0.0f ? static_cast<unsigned int>(running) : 0u;
        } else {
            ++lit;
        }
    }
    // Five samples cannot tie, so three shadowed ones decide. Samples of 40.6, 50.5, 120, 60 and
    // 130 add up as 40, 90 and 150, and 150 / 3 gives 50; the lit ones stay out of the average.
    if (shadowed > lit)
        return static_cast<float>(sum / shadowed);
    return kFullIntensity;
}

}  // namespace quor::tal2::world
