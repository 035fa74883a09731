// The points of an object that a bot's senses aim at, and the first geometry of an object's tree.
#include "core/Random.h"
#include "game/ai/env/SensePositions.h"
#include "game/ai/env/WorldFilters.h"
#include "game/ai/world/AIObject.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "world/api/ICompositeObject.h"
#include "world/api/ILodObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierBodyPoints.h"
#include "world/object/ObjectTree.h"

namespace quor::gw::ai {

namespace {

namespace world = quor::tal2::world;
namespace geom = quor::tal2::geom;
using quor::tal2::Mat4;
using quor::tal2::Rand;

// Index trunc(0.5 + u (n - 1)): both ends of the range get half the chance of the others.
unsigned int pickIndex(unsigned int n) {
    // Needs n of at least 1, as n - 1 wraps around at 0. With n = 4 the sum runs from 0.5 to 3.5:
    // u below 1/6 gives 0, up to 1/2 gives 1, up to 5/6 gives 2, and the rest gives 3. Even u = 1
    // stays within range.
    return static_cast<unsigned int>(0.5f + Rand.getUniform() * static_cast<float>(n - 1));
}

// A random point of the mesh in its own frame: on a face, else a vertex; false without either.
bool randomPoint(geom::ICollisionMesh& mesh, quor::tal2::Vec3& point) {
    const unsigned int faces = mesh.getFaceCount();
    const geom::CollisionVertex* vertices = mesh.getVertices();
    const unsigned int vertexCount = mesh.getVertexCount();
    if (faces > 0 && mesh.getFaces() && vertices) {
        const geom::CollisionFace& face = mesh.getFaces()[pickIndex(faces)];
        // A face that refers to a vertex past the end gives up the whole pick; the caller then
        // falls back to the object's position.
        for (unsigned short v : face.mVertex)
            if (v >= vertexCount)
                return false;
        float u = Rand.getUniform();
        float w = Rand.getUniform();
        // The pair (u, w) covers a square, of which only the half with u + w up to 1 lies on the
        // triangle. The other half is folded back: (0.8, 0.6) becomes (0.2, 0.4). This keeps the
        // spread over the face even, where scaling the pair down would not.
        if (u + w > 1.0f) {
            u = 1.0f - u;
            w = 1.0f - w;
        }
        const quor::tal2::Vec3& a = vertices[face.mVertex[0]].mPosition;
        const quor::tal2::Vec3& b = vertices[face.mVertex[1]].mPosition;
        const quor::tal2::Vec3& c = vertices[face.mVertex[2]].mPosition;
        point = a + (b - a) * u + (c - a) * w;
        return true;
    }
    if (vertexCount > 0 && vertices) {
        point = vertices[pickIndex(vertexCount)].mPosition;
        return true;
    }
    return false;
}

// The first child, at its highest level when it is a level-of-detail object.
world::ICompositeObject* firstChild(world::IObject* object) {
    world::ICompositeObject* child = object->getChild();
    if (child && child->queryInterface(world::IID_ILodObject)) {
        // The flag is static and so affects every level-of-detail object. It is therefore raised
        // for this one getChild call and lowered before anything else is visited.
        world::LodObject::m_forceHighestLod = true;
        child = child->getChild();
        world::LodObject::m_forceHighestLod = false;
    }
    return child;
}

bool isPlayerControlObject(world::IObject* object) {
    const world::IObjectTemplate* objectTemplate = object->getTemplate();
    // An object without a template counts as no vehicle, so the search goes into it.
    return objectTemplate && objectTemplate->getClassID() == world::CID_PlayerControlObjectTemplate;
}

// Depth first below the object; a vehicle below the start is looked at but not into.
geom::IGeometry* firstGeometryBelow(world::IObject* object) {
    for (world::ICompositeObject* child = firstChild(object); child; child = child->getSibling()) {
        if (geom::IGeometry* geometry = child->getGeometry())
            return geometry;
        if (!isPlayerControlObject(child))
            if (geom::IGeometry* geometry = firstGeometryBelow(child))
                return geometry;
    }
    return nullptr;
}

// The soldier's body points, when the object is a soldier that has them.
const std::vector<quor::tal2::Vec3>* bodyPointsOf(IAIObject* object) {
    world::IObject* soldier = object ? object->getObject() : nullptr;
    if (!soldier || !object->isOfType(ITSoldier))
        return nullptr;
    world::ISoldierBodyPoints* body = world::getSoldierBodyPoints(soldier);
    return body ? body->getBodyPoints() : nullptr;
}

// The caller must already have checked that the body points exist and that index is within them;
// nothing is tested here. The result is always true, so callers can return it directly.
bool bodyPoint(IAIObject* object, unsigned int index, quor::tal2::Pos3& position, quor::tal2::Vec3& local) {
    local = (*bodyPointsOf(object))[index];
    quor::tal2::Vec3 placed;
    object->getObject()->getAbsoluteTransformation().transformVec(local, placed);
    position = placed;
    return true;
}

}  // namespace

// Picks one part of the object that passes the collision filter, then a random point on its mesh.
// The position is in world space, and local is the same point in the frame of the root object, not
// of the part, so it can be placed again after the object moves. If any step fails, the object's
// own position with a zero offset is used, so both outputs are always set.
void SensePositions::pickRandomSensePosition(Pos3& position, Vec3& local, IAIObject* object) {
    world::IObject* root = object ? object->getObject() : nullptr;
    // The list is a member and is emptied on each call, so parts from the object before cannot be
    // picked.
    mScratchObjects.clear();
    ICollisionPredicate collision;
    if (root)
        world::getChilds(root, mScratchObjects, &collision);
    if (!mScratchObjects.empty()) {
        Mat4 inverse;
        inverse.setFullInverse(root->getAbsoluteTransformation());
        // A single part is taken without drawing a random number. Among several, the choice goes
        // by place in the list, not by size.
        world::IObject* chosen = mScratchObjects.size() == 1
                                     ? mScratchObjects.front()
                                     : mScratchObjects[pickIndex(static_cast<unsigned int>(mScratchObjects.size()))];
        geom::ICollisionMesh* mesh = world::getCollisionMesh(chosen);
        if (mesh) {
            // The coarsest level; a mesh without levels has nothing to switch.
            const unsigned int levels = mesh->getNumCollisionLods();
            const unsigned int level = mesh->getCollisionLod();
            if (levels > 0)
                mesh->setCollisionLod(levels - 1);
            Vec3 point;
            const bool found = randomPoint(*mesh, point);
            // The level belongs to the mesh, not to this call, so it is put back whether or not a
            // point was found. The point has already been copied out by then.
            if (levels > 0)
                mesh->setCollisionLod(level);
            if (found) {
                Vec3 placed;
                chosen->getAbsoluteTransformation().transformVec(point, placed);
                position = placed;
                // The point goes from the part's frame to the world, then through the root's
                // inverse into the root's frame.
                inverse.transformVec(placed, local);
                return;
            }
        }
    }
    local = Vec3(0.0f, 0.0f, 0.0f);
    position = object ? object->getPosition() : Pos3(0.0f, 0.0f, 0.0f);
}

bool SensePositions::pickSoldierRandomSensePosition(Pos3& position, Vec3& local, IAIObject* object,
    unsigned int& index) {
    const std::vector<Vec3>* points = bodyPointsOf(object);
    if (!points || points->empty())
        return false;
    const auto n = static_cast<unsigned int>(points->size());
    // Every body point gets an equal share, unlike with pickIndex: with n = 4, u = 0.6 gives 2.4
    // and so index 2. The cap at n - 1 covers a product that reaches n, as it would at u = 1.
    index = std::min(static_cast<unsigned int>(static_cast<float>(n) * Rand.getUniform()), n - 1);
    return bodyPoint(object, index, position, local);
}

bool SensePositions::getSoldierSensePosition(Pos3& position, Vec3& local, IAIObject* object, unsigned int index) {
    const std::vector<Vec3>* points = bodyPointsOf(object);
    // The index may come from an earlier pick, so it is checked against the current list.
    if (!points || index >= points->size())
        return false;
    return bodyPoint(object, index, position, local);
}

quor::tal2::geom::IGeometry* SensePositions::getFirstGeometry(quor::tal2::world::IObject* object) {
    if (!object)
        return nullptr;
    if (geom::IGeometry* geometry = object->getGeometry())
        return geometry;
    // The start is not tested for being a vehicle, so a vehicle passed in directly has its parts
    // searched.
    return firstGeometryBelow(object);
}

}  // namespace quor::gw::ai
