/*
 * Keeps the object editor's settings and carries out its operations on objects: moving, random
 * variation, fixing to the ground and showing a mesh. Changes of scale, orientation and position
 * go through mEdit, which records them and marks the level. randObject draws what mRand switches
 * on and ends with the ground fix, whose height comes from a ray against the object named track
 * and then the one named world. Both are remembered by id, and searched by name again when the id
 * finds no live object.
 */
#include "tools/editors/ObjectEditor.h"

#include "core/Random.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITree.h"
#include "io/api/Console.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/ObjectEdit.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTransform.h"

namespace quor::tal2::tool {

namespace {

constexpr unsigned int kPlacedObjectFlag = 0x40000;

// The object must not be null. The result is null when the object has no geometry, so callers test
// it before use.
template <class Itf>
Itf* geometryOf(world::IObject* object) {
    IBase* geometry = object->getGeometry();
    return geometry ? static_cast<Itf*>(geometry->queryInterface(Itf::IID)) : nullptr;
}

float between(const Vec2& bounds) { return Rand.getUniform(bounds.x, bounds.y); }
float normal() { return Rand.getContinuousRandom(CRD_NORMAL, 0.0f, 1.0f); }

}  // namespace

// Made on the first call and shared by all callers, who must not delete it.
ObjectEditor* getObjectEditor() {
    static ObjectEditor editor;
    return &editor;
}

// Touches the active object alone, and only to detach it from a parent. The unchecked cast relies
// on an object with a parent being a composite.
void ObjectEditor::deactivateAllObjects() {
    world::IObject* active = getActiveObject();
    if (active && active->getParent())
        active->getParent()->removeChild(static_cast<world::ICompositeObject*>(active));
}

void ObjectEditor::quickReload(const world::IObjectTemplate* objectTemplate, bool keepPositions) {
    tool::quickReload(objectTemplate, keepPositions);
}

bool ObjectEditor::isTemplateDeletable(const world::IObjectTemplate* objectTemplate) {
    return tool::isTemplateDeletable(objectTemplate);
}

void ObjectEditor::enable() {
    if (mActive)
        return;
    mActive = true;
    deactivateAllObjects();
}

void ObjectEditor::disable() {
    if (!mActive)
        return;
    mActive = false;
    deactivateAllObjects();
}

// While the random offset is on, the value randObject last drew takes the place of the fixed
// height.
float ObjectEditor::getFixToGroundHeight() { return mRand.offsetOn ? mRand.offsetDrawn : mFixToGroundHeight; }

world::IObject* ObjectEditor::getActiveObject() {
    return world::objectManager ? world::objectManager->getActiveObject() : nullptr;
}

void ObjectEditor::setState(ObjectEditorState state) {
    // Without an active object there is nothing to act on, so any requested state becomes SELECT.
    mState = getActiveObject() ? state : ObjectEditorState::SELECT;
}

void ObjectEditor::setCameraPosition(const Vec3& position) {
    mCameraPosition = position;
    mCameraPositionPending = true;
}

void ObjectEditor::setRotatingAxisYPR(bool yaw, bool pitch, bool roll) {
    // Index 0 is yaw, 1 pitch and 2 roll; the getter below relies on the same order.
    mRotatingAxis[0] = yaw, mRotatingAxis[1] = pitch, mRotatingAxis[2] = roll;
}
void ObjectEditor::getRotatingAxisYPR(bool& yaw, bool& pitch, bool& roll) {
    yaw = mRotatingAxis[0], pitch = mRotatingAxis[1], roll = mRotatingAxis[2];
}
void ObjectEditor::setPositionAxisDUR(bool direction, bool up, bool right) {
    mPositionAxis[0] = direction, mPositionAxis[1] = up, mPositionAxis[2] = right;
}
void ObjectEditor::getPositionAxisDUR(bool& direction, bool& up, bool& right) {
    direction = mPositionAxis[0], up = mPositionAxis[1], right = mPositionAxis[2];
}

void ObjectEditor::moveAllObjects(const Vec3& offset) {
    if (!world::objectManager)
        return;
    // A child moves with its parent, so shifting both would move it twice. With no edit open, each
    // object set here is committed on its own.
    for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
        if (object && (object->getFlags() & kPlacedObjectFlag) && !object->getParent())
            mEdit.setPosition(object, object->getAbsolutePosition() + offset);
}

void ObjectEditor::randAllObjectsOfTemplate(const world::IObjectTemplate* objectTemplate) {
    // A name that found no template randomises nothing (not every object without one).
    if (!objectTemplate || !world::objectManager)
        return;
    // Gathered first, so that no object is changed while the manager's map is being walked.
    std::vector<world::IObject*> objects;
    for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
        if (object && object->getTemplate() == objectTemplate)
            objects.push_back(object);
    for (world::IObject* object : objects)
        randObject(object);
}

void ObjectEditor::randObject(world::IObject* object) {
    if (!object)
        return;
    if (mRand.scaleOn)
        if (geometryOf<geom::IScaleable>(object)) {
            const float height = between(mRand.heightScale);
            const float width = between(mRand.widthScale);
            // Width is a factor on the height: a height of 2 and a width of 0.5 give (1, 2, 1),
            // with x and z always equal.
            mEdit.setScale(object, Vec3(height * width, height, height * width));
        }
    // Drawn pitch first, then yaw, and set as one orientation: turning the tilted object about its own up axis
    // would roll it.
    const float pitchAngle = mRand.tiltOn ? Rand.getUniform(-mRand.tiltLimit, mRand.tiltLimit) : 0.0f;
    const float yawAngle = mRand.rotationOn ? Rand.getUniform(-180.0f, 180.0f) : 0.0f;
    Mat4 turned = world::getTransformation(object);
    setRotation(turned, Vec3(yawAngle, pitchAngle, 0.0f));
    mEdit.setOwnTransformation(object, turned);
    if (mRand.positionOn) {
        const float a = normal();
        const float b = normal();
        const float c = normal();
        // The first draw goes to z and the last to x. Reordering them would scatter objects
        // differently for the same random numbers.
        mEdit.setPosition(object, object->getAbsolutePosition() + Vec3(c, b, a) * mRand.positionVariance);
    }
    // Drawn before the ground fix below, which reads it through getFixToGroundHeight.
    if (mRand.offsetOn)
        mRand.offsetDrawn = Rand.getUniform(0.0f, mRand.offsetLimit);
    if (mRand.colorOn)
        if (auto* tree = geometryOf<geom::ITreeMesh>(object)) {
            Vec3 colour;
            // Drawn from the last component to the first, so the order matters here too. The
            // colour goes straight to the mesh, not through mEdit.
            for (int i : {2, 1, 0})
                colour[i] = Rand.getUniform(mRand.colorMin[i], mRand.colorMax[i]);
            tree->setColor(colour);
        }
    // Comes last because the scatter may have changed x and z, and the height must fit the final
    // spot. Terrain at 12 with an offset of 0.5 gives y 12.5.
    if (mFixToGround) {
        Vec3 position = object->getAbsolutePosition();
        position.y = getTerrainHeight(position) + getFixToGroundHeight();
        mEdit.setPosition(object, position);
    }
}

// The ray starts 100 above the position, so ground that lies somewhat higher is found too. A miss
// leaves mLastGroundHit as it was, and the height of the previous hit is returned.
float ObjectEditor::getTerrainHeight(const Vec3& position) {
    getTerrainCollision(Vec3(position.x, position.y + 100.0f, position.z), Vec3(0, -5000.0f, 0), mLastGroundHit);
    return mLastGroundHit.y;
}

bool ObjectEditor::getTerrainCollision(const Vec3& start, const Vec3& direction, Vec3& hit) {
    // The world is tried only when the track is missed, so a track hit wins even where the world
    // lies nearer.
    return hitOn("track", mTrackId, start, direction, hit) || hitOn("world", mWorldId, start, direction, hit);
}

bool ObjectEditor::hitOn(const char* name, unsigned int& id, const Vec3& start, const Vec3& direction, Vec3& hit) {
    world::IObject* object = liveObject(id);
    if (!object && world::objectManager) {
        object = world::objectManager->getObjectFromNameHash(name);
        id = object ? object->mId : 0;
    }
    auto* collider = object ? geometryOf<geom::IVectorCollider>(object) : nullptr;
    if (!collider)
        return false;
    // The collider is tested with an identity transformation, so the ray is brought into the
    // object's space. For an unrotated, unscaled object at x 100, a start at x 103 becomes 3. The
    // direction is rotated but not shifted.
    const Mat4& transformation = object->getAbsoluteTransformation();
    Mat4 inverse;
    inverse.setFullInverse(transformation);
    Vec3 localStart, localDirection, normal, point;
    inverse.transformVec(start, localStart);
    inverse.rotateVec(direction, localDirection);
    float facing = 0, depth = 0, distance = 0;
    if (!collider->getDistanceToGeometry(false, Mat4::getIdentity(), localStart, localDirection, normal, point, facing,
            depth, distance, nullptr))
        return false;
    // Back to world space. hit is written only here, so callers keep their old value on a miss.
    transformation.transformVec(point, hit);
    return true;
}

void ObjectEditor::viewMesh(const std::string& geometryType, const std::string& meshName) {
    if (!io::mainConsole)
        return;
    // The order matters, as later lines name what earlier ones made: the geometry template, the
    // object template using it, then the object. All three go by the mesh name. The last entry is
    // spelled as a std::string because the list needs one element type.
    for (const std::string& line : {"GeometryTemplate.create " + geometryType + " " + meshName,
             "GeometryTemplate.file " + meshName, "ObjectTemplate.create SimpleObject " + meshName,
             "ObjectTemplate.geometry " + meshName, "Object.create " + meshName,
             std::string("Editor.moveActiveObjectToCamera")}) {
        std::string ignored;
        // The result is dropped, so a line that fails does not stop those after it.
        io::mainConsole->executeLine(line + "\n", ignored, true, true, true, false, false);
    }
}

}  // namespace quor::tal2::tool
