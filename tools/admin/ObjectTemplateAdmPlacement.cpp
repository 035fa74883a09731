// The object administrator: placing objects and the camera, the ground, and the entry-point markers.
#include "tools/admin/ObjectTemplateAdm.h"

#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IEntryPointObject.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTree.h"
#include "world/template/EntryPoint.h"

namespace quor::tal2::tool {

using world::IObject;
using world::objectManager;

namespace {

// Accepts null and answers false, which lets placementRadius pass on a level that may not exist.
bool hasGeometry(IObject* object) { return object && object->queryComponent(geom::IID_IGeometry, geom::IID_IGeometry); }

// The radius an object is placed by: its own, or, for an object whose geometry is in a level-of-detail
// child, that level's.
float placementRadius(IObject* object) {
    IObject* child = object->getChild();
    if (hasGeometry(object) || !child)
        return object->getBoundingRadius();
    // The level-of-detail object may be the object itself or its direct child; deeper ones are not
    // looked for.
    IObject* lod = object->queryInterface(world::IID_ILodObject)  ? object
                   : child->queryInterface(world::IID_ILodObject) ? child
                                                                  : nullptr;
    // For an object without geometry whose child is the level-of-detail object, this is the
    // child's child. If it is missing or has no geometry, the object's own radius is used after
    // all.
    IObject* level = lod ? lod->getChild() : nullptr;
    return hasGeometry(level) ? level->getBoundingRadius() : object->getBoundingRadius();
}

// The entry point's template's entry radius; 0 for a template of another kind.
float entryRadius(IObject* entryPoint) {
    // The const is cast away for the queryImplementation call; the template is only read here.
    auto* objectTemplate = const_cast<world::IObjectTemplate*>(entryPoint->getTemplate());
    auto* entryTemplate = objectTemplate ? static_cast<world::EntryPointTemplate*>(
                                               objectTemplate->queryImplementation(world::CID_EntryPointTemplate))
                                         : nullptr;
    return entryTemplate ? entryTemplate->entrySettings().entryRadius : 0.0f;
}

// Grows the marker by g per axis, but never below a twentieth of its size.
Vec3 markerScale(const Vec3& scale, float g) {
    Vec3 result = scale;
    for (int i = 0; i < 3; ++i) {
        // An axis of size zero is left alone, since the factor below divides by it.
        if (scale[i] == 0.0f)
            continue;
        // With a scale of 1 and g of 0.4 the factor is 1.4. With a scale of 0.5 and g of -0.6 it
        // would be -0.2, so it is raised to 0.05 and the result is 0.025; without that limit the
        // marker would turn inside out.
        float factor = (scale[i] + g) / scale[i];
        if (factor < 0.05f)
            factor = 0.05f;
        result[i] = scale[i] * factor;
    }
    return result;
}

}  // namespace

// The object must not be null, as its radius is read; both callers check that first. Without a
// camera the placement is left untouched.
bool ObjectTemplateAdm::getMoveObjectToCameraMatrix(IObject* object, Mat4& placement) {
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    if (!camera)
        return false;
    const Mat4& view = camera->getAbsoluteTransformation();
    placement.setIdentity();
    // Row 3 is the camera's position and row 2 its forward direction. A radius of 2 puts the
    // object 6 forward lengths ahead.
    placement.at(3) = view.at(3) + view.at(2) * (3.0f * placementRadius(object));
    return true;
}

// Changes only the height: an object at (10, 50, 20) over ground at 12 goes to (10, 12, 20). It is
// the object's origin that lands on the ground, not its lowest point. Without terrain the object
// stays and its present position is returned.
Vec3 ObjectTemplateAdm::setObjectToGround(IObject* object) {
    if (!object)
        return Vec3(0, 0, 0);
    Pos3 position = object->getAbsolutePosition();
    if (geom::terrainBase) {
        position.y = geom::terrainBase->getHeight(position.x, position.z);
        object->setAbsolutePosition(position);
    }
    return position;
}

Vec3 ObjectTemplateAdm::getGroundPos(const Vec3& position) {
    if (!geom::terrainBase)
        return position;
    return Vec3(position.x, geom::terrainBase->getHeight(position.x, position.z), position.z);
}

// The placement starts from identity, so the object loses its former rotation.
void ObjectTemplateAdm::moveActiveObjectToCamera() {
    IObject* active = objectManager ? objectManager->getActiveObject() : nullptr;
    Mat4 placement;
    if (active && getMoveObjectToCameraMatrix(active, placement))
        active->setAbsoluteTransformation(placement);
}

void ObjectTemplateAdm::moveCameraToActiveObject() {
    IObject* active = objectManager ? objectManager->getActiveObject() : nullptr;
    // Asked for only when there is an active object, so the one test below covers a missing
    // manager, object or camera.
    IObject* camera = active ? objectManager->getCamera() : nullptr;
    if (!camera)
        return;
    Vec3 forward = camera->getAbsoluteTransformation().at(2);
    forward.normalize();
    // Backs the camera off along its own view direction and keeps its rotation, so the object ends
    // up straight ahead. With forward (0, 0, 1), radius 2 and the object at (0, 0, 10), the camera
    // goes to (0, 0, 4).
    camera->setAbsolutePosition(active->getAbsolutePosition() - forward * (3.0f * active->getBoundingRadius()));
}

bool ObjectTemplateAdm::setShowEntryPoints(bool on) {
    mShowEntryPoints = on;
    if (!objectManager)
        return on;
    // Copied: giving an entry point its marker may change the manager's tables.
    std::vector<IObject*> entryPoints;
    for (const auto& [id, object] : objectManager->getAllRegisteredObjects())
        if (object->queryInterface(world::IID_IEntryPointObject))
            entryPoints.push_back(object);
    for (IObject* entryPoint : entryPoints) {
        if (!on) {
            // Hiding clears just the visible flag; the marker geometry stays on the entry point.
            entryPoint->updateFlags(0, world::OFIsVisible);
            continue;
        }
        // An entry radius of 0.5 gives 0.4, so the marker grows; a radius of 0 gives -0.6, which
        // shrinks it down to the limit in markerScale at most.
        const float grow = 2.0f * entryRadius(entryPoint) - 0.6f;
        // Must come before the scale query, which is meant to find the marker's geometry. A
        // geometry that offers no scaling keeps its size and is still shown.
        world::setGeometry(entryPoint, "dummySphere");
        if (auto* scaleable =
                static_cast<geom::IScaleable*>(entryPoint->queryComponent(geom::IID_IGeometry, geom::IID_IScaleable)))
            scaleable->setScale(markerScale(scaleable->getScale(), grow));
        entryPoint->updateFlags(world::OFIsVisible, 0);
    }
    return on;
}

}  // namespace quor::tal2::tool
