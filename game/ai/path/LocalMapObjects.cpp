// Drawing the world's objects into a local map: every object of the collision grid, with the objects of its
// tree, is cut at the slice heights (or where it meets its AI mesh) and the cuts drawn as lines widened by the
// vehicle's brush; buildings may instead get one-cell walls with their doors cut open again.
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/path/Bresenham.h"
#include "game/ai/path/LocalMap.h"
#include "game/ai/path/ObjectImage.h"
#include "game/ai/path/TriangleCuts.h"
#include "geom/api/ICollision.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTree.h"

#include <cmath>
#include <utility>

namespace quor::gw::ai {

namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using quor::tal2::geom::ICollisionMesh;
using quor::tal2::world::ICompositeObject;
using quor::tal2::world::IObject;
using Segment = std::pair<Vec3, Vec3>;

// The triangles of a collision mesh at the level of detail it has selected; faces naming a corner it does not
// have are left out.
std::vector<Triangle> trianglesOf(ICollisionMesh* mesh, bool skipMaterial99) {
    // Positions are copied out, so the result stays usable after the mesh changes its level of
    // detail; the counts and arrays must all be read at the same level.
    std::vector<Triangle> triangles;
    const unsigned int vertexCount = mesh->getVertexCount(), faceCount = mesh->getFaceCount();
    const quor::tal2::geom::CollisionVertex* vertices = mesh->getVertices();
    const quor::tal2::geom::CollisionFace* faces = mesh->getFaces();
    if (!vertices || !faces)
        return triangles;
    triangles.reserve(faceCount);
    for (unsigned int f = 0; f < faceCount; ++f) {
        const auto& face = faces[f];
        if ((skipMaterial99 && face.mMaterial == 99) || face.mVertex[0] >= vertexCount ||
            face.mVertex[1] >= vertexCount || face.mVertex[2] >= vertexCount)
            continue;
        triangles.push_back({{vertices[face.mVertex[0]].mPosition, vertices[face.mVertex[1]].mPosition,
            vertices[face.mVertex[2]].mPosition}});
    }
    return triangles;
}

// The mesh at its last level of detail for as long as it lives.
class LastLod {
public:
    explicit LastLod(ICollisionMesh* mesh) : mMesh(mesh), mLods(mesh->getNumCollisionLods()) {
        // The old level is remembered before the switch, and a mesh that reports no levels is left
        // alone here and in the destructor.
        mPrevious = mesh->getCollisionLod();
        if (mLods > 0)
            mesh->setCollisionLod(mLods - 1);
    }
    ~LastLod() {
        if (mLods > 0)
            mMesh->setCollisionLod(mPrevious);
    }
    LastLod(const LastLod&) = delete;
    LastLod& operator=(const LastLod&) = delete;

private:
    ICollisionMesh* mMesh;
    unsigned int mLods;
    unsigned int mPrevious = 0;
};

// Cell (i, j) is set when any set cell of the brush's 2 x 2 square at (2i, 2j) is.
Brush halfBrush(const Brush& brush) {
    Brush half((brush.mWidth + 1) / 2, (brush.mHeight + 1) / 2);
    for (unsigned int j = 0; j < half.mHeight; ++j)
        for (unsigned int i = 0; i < half.mWidth; ++i)
            if (brush.isSet(2 * i, 2 * j) || brush.isSet(2 * i + 1, 2 * j) || brush.isSet(2 * i, 2 * j + 1) ||
                brush.isSet(2 * i + 1, 2 * j + 1))
                half.set(i, j);
    return half;
}

bool isLodObject(IObject* object) {
    return object && object->queryInterface(quor::tal2::world::IID_ILodObject) != nullptr;
}

// The object, then the lists of its children in order; a level-of-detail first child gives way to the
// children of its highest level and of that level's siblings.
void listOf(IObject* object, std::vector<IObject*>& list) {
    // A parent comes before its children; drawObjects relies on this, since what it learns from
    // one element applies to those after it.
    list.push_back(object);
    ICompositeObject* tree = quor::tal2::world::getCompositeObject(object);
    if (!tree)
        return;
    ICompositeObject* first = tree->getChild();
    if (isLodObject(first)) {
        // The flag is shared by all level-of-detail objects, so it is raised only for this one
        // getChild call and then set to false.
        quor::tal2::world::LodObject::m_forceHighestLod = true;
        ICompositeObject* level = first->getChild();
        quor::tal2::world::LodObject::m_forceHighestLod = false;
        for (ICompositeObject* shown = level; shown; shown = shown->getSibling())
            for (ICompositeObject* child = shown->getChild(); child; child = child->getSibling())
                listOf(child, list);
        return;
    }
    for (ICompositeObject* child = first; child; child = child->getSibling())
        listOf(child, list);
}

IAIObject* aiPartOf(IObject* object) {
    return static_cast<IAIObject*>(object->queryComponent(IID_IAIObject, IID_IAIObject));
}

}  // namespace

void LocalMap::renderLine(const Vec3& a, const Vec3& b, const Brush* brush, bool set) {
    if (!mMapBuffer)
        return;
    // Adding a half picks the nearest cell, but not in the last one: with a size of 100, 98.6
    // gives 99, while 99.7 plus a half would leave the grid.
    const auto cell = [](float v, int size) {
        return v < float(size - 1) ? MapPos::toCell(v + 0.5f) : MapPos::toCell(v);
    };
    if (brush && brush->mWidth <= 1 && brush->mHeight <= 1)
        brush = nullptr;
    MapRenderer renderer(mMapBuffer.get(), brush, set);
    Bresenham<MapRenderer> line(&renderer);
    // A centre just outside the buffer still paints cells inside it, so the window grows by the
    // brush size on each side.
    const int padX = brush ? int(brush->mWidth) : 0, padZ = brush ? int(brush->mHeight) : 0;
    // Only the part of the line that can reach the buffer is walked.
    line.setWindow(-padX, -padZ, int(mMapBuffer->getWidth()) + padX, int(mMapBuffer->getHeight()) + padZ);
    line.originalLine(cell(a.x, MapPos::mSizeX), cell(a.z, MapPos::mSizeZ), cell(b.x, MapPos::mSizeX),
        cell(b.z, MapPos::mSizeZ));
}

void LocalMap::drawObjects(const Brush* brush, const float* sliceHeights, int sliceCount, bool includeObstacles) {
    if (!quor::tal2::world::objectManager)
        return;
    const Brush half = brush ? halfBrush(*brush) : Brush();
    // deferred gathers structures from all objects, so their door openings are cut after the
    // directly drawn outlines and are not filled by them.
    std::vector<IObject*> deferred, list;
    for (const auto& [id, object] : quor::tal2::world::objectManager->getAllObjectsFromGrid()) {
        if (!object)
            continue;
        const auto* objectTemplate = object->getTemplate();
        if (!includeObstacles && objectTemplate &&
            objectTemplate->getClassID() == quor::tal2::world::CID_ObstacleTemplate)
            continue;
        list.clear();
        listOf(object, list);
        // These start afresh for each grid object and, once changed, hold for the rest of its
        // list, siblings included.
        bool draw = true, defer = false, halved = false;
        for (IObject* element : list) {
            IAIObject* part = aiPartOf(element);
            // This ends the list: nothing from this element on is drawn, while what came before it
            // stays.
            if (part && (part->isOfType(ITNoRender) || part->hasPlugIn(AIOFMobile)))
                break;
            if (part && part->isOfType(ITScaleRender))
                halved = true;
            // From the first structure on, that element and those after it wait for the second
            // pass. Without includeObstacles, structures are drawn at once like other objects.
            if (includeObstacles && !defer && part && part->isOfType(ITStructure)) {
                defer = true;
                draw = false;
            }
            if (defer)
                deferred.push_back(element);
            else if (draw)
                objectClipAndRender(element, object, sliceHeights, sliceCount, halved && brush ? &half : brush, false,
                    0);
            // Tested after drawing, so this element is still drawn and the rest of the list is
            // dropped.
            if (part && part->isOfType(ITNoChildRender))
                break;
        }
    }
    // The null brush gives one-cell walls and is what makes objectClipAndRender look for doors.
    for (IObject* element : deferred)
        objectClipAndRender(element, nullptr, sliceHeights, sliceCount, nullptr, false, 0);
}

void LocalMap::objectClipAndRender(IObject* object, IObject*, const float* sliceHeights, int sliceCount,
    const Brush* brush, bool, int) {
    ICollisionMesh* mesh = object ? quor::tal2::world::getCollisionMesh(object) : nullptr;
    if (!mesh)
        return;
    std::vector<Triangle> faces;
    {
        // Only reading the triangles needs the last level; the block puts the old one back before
        // the rest of the work.
        LastLod last(mesh);
        faces = trianglesOf(mesh, true);
        // If the mesh has faces but all were left out, the work goes on with no walls, and the
        // object can still reach clearSurfaces.
        if (mesh->getVertexCount() == 0 || mesh->getFaceCount() == 0)
            return;
    }
    const quor::tal2::Pos3 at = object->getAbsolutePosition();
    // Written as a negation so that a NaN position is refused as well. An object placed off the
    // grid draws nothing, even where its edge reaches in.
    if (!(at.x >= 0.0f && at.x < float(MapPos::mSizeX) && at.z >= 0.0f && at.z < float(MapPos::mSizeZ)))
        return;
    std::vector<Triangle> aiTriangles;
    ICollisionMesh* aiMesh = aiMeshLoader ? aiMeshLoader->getAIMesh(quor::tal2::world::getGeometry(object)) : nullptr;
    if (aiMesh)
        aiTriangles = trianglesOf(aiMesh, false);
    // The box is in the mesh's own space and covers only the faces kept; its bottom is the zero of
    // the slice heights, so a bottom of -2 and a slice of 1.5 cut at -0.5.
    Vec3 low = faces.empty() ? Vec3() : faces[0].corner[0], high = low;
    for (const Triangle& face : faces)
        for (const Vec3& corner : face.corner) {
            low.set(std::min(low.x, corner.x), std::min(low.y, corner.y), std::min(low.z, corner.z));
            high.set(std::max(high.x, corner.x), std::max(high.y, corner.y), std::max(high.z, corner.z));
        }
    // The cuts of a triangle: against every AI-mesh triangle, else at each slice height.
    const auto cutsOf = [&](const Triangle& triangle, std::vector<Segment>& cuts) {
        Vec3 a, b;
        if (aiMesh) {
            for (const Triangle& other : aiTriangles)
                if (cutTriangles(triangle, other, a, b))
                    cuts.emplace_back(a, b);
        } else {
            for (int s = 0; s < sliceCount; ++s)
                if (cutAtHeight(triangle, low.y + sliceHeights[s], a, b))
                    cuts.emplace_back(a, b);
        }
    };
    std::vector<Segment> walls, doors;
    for (const Triangle& face : faces)
        cutsOf(face, walls);
    IAIObject* part = aiPartOf(object);
    // Door openings are drawn one cell wide, which can break a one-cell wall but not one widened
    // by a brush, so portals are read only without a brush.
    if (IAICoverPortals* portals = !brush && part ? part->getCoverPortals() : nullptr) {
        for (unsigned int p = 0; p < portals->getPortalCount(); ++p) {
            const unsigned int corners = portals->getPortalVertexCount(p);
            std::vector<Segment> hits;
            // The portal polygon is cut as a fan from corner 0: four corners give (0, 1, 2) and
            // (0, 2, 3), fewer than three give nothing.
            for (unsigned int k = 2; k < corners; ++k)
                cutsOf({{portals->getPortalVertex(p, 0), portals->getPortalVertex(p, k - 1),
                           portals->getPortalVertex(p, k)}},
                    hits);
            if (aiMesh && !hits.empty()) {
                // The door is cleared across its centre along its normal, once however many cuts met it.
                const Vec3 centre = portals->getPortalCenter(p), normal = portals->getPortalNormal(p);
                doors.emplace_back(centre + normal, centre - normal);
            } else if (!aiMesh) {
                doors.insert(doors.end(), hits.begin(), hits.end());
            }
        }
    }
    // All cuts so far are in the mesh's own space; they are placed in the world only for drawing,
    // and the object image gets them unplaced.
    const Mat4& placed = object->getAbsoluteTransformation();
    const auto world = [&placed](const Vec3& v) {
        Vec3 out;
        placed.transformVec(v, out);
        return out;
    };
    if (mLayerFlags & LMLObjects) {
        // Walls go first, because the doors clear bits that the walls have set.
        for (const auto& [a, b] : walls)
            renderLine(world(a), world(b), brush, true);
        for (const auto& [a, b] : doors)
            renderLine(world(a), world(b), nullptr, false);
    }
    if ((mLayerFlags & LMLObjectImages) && object->getTemplate())
        writeObjectImage(object->getTemplate()->getName(), low, high, walls, doors);
    // Kept for clearSurfaces, which update runs after all objects are drawn; the pointers are not
    // owned and are dropped before update ends.
    if (mLayerFlags & LMLSurfaceClearing)
        mSurfaceClearing.push_back(object);
}

void LocalMap::clearSurfaces() {
    // Cells that the terrain closed may reopen here; this step closes none.
    CellMap& ground = *mLevelMaps[0];
    for (IObject* object : mSurfaceClearing) {
        // An object without a collision mesh has nothing to stand on; the others are still tested.
        ICollisionMesh* mesh = quor::tal2::world::getCollisionMesh(object);
        if (!mesh)
            continue;
        LastLod last(mesh);
        auto* collider = static_cast<quor::tal2::geom::IVectorCollider*>(
            mesh->queryInterface(quor::tal2::geom::IID_IVectorCollider));
        if (!collider)
            continue;
        const float radius = object->getBoundingRadius();
        const quor::tal2::Pos3 at = object->getAbsolutePosition();
        const Mat4& placed = object->getAbsoluteTransformation();
        // The square around the bounding sphere, cut to the grid: at 10.5 with radius 2, cells 8
        // to 12 are tested.
        const int x0 = std::max(0, MapPos::toCell(std::floor(at.x - radius)));
        const int x1 = std::min(MapPos::toCell(std::ceil(at.x + radius)), MapPos::mSizeX - 1);
        const int z0 = std::max(0, MapPos::toCell(std::floor(at.z - radius)));
        const int z1 = std::min(MapPos::toCell(std::ceil(at.z + radius)), MapPos::mSizeZ - 1);
        // The ray starts at the top of the bounding sphere and spans its height: at height 10 with
        // radius 3 it runs from 13 down to 7.
        const Vec3 down(0.0f, -2.0f * radius, 0.0f);
        for (int z = z0; z < z1; ++z)
            for (int x = x0; x < x1; ++x) {
                // A cell opens only if rays at all four quarter points hit the mesh; after the
                // first miss the others are skipped and the cell stays as it was.
                bool all = true;
                for (float a : {0.25f, 0.75f})
                    for (float b : {0.25f, 0.75f}) {
                        Vec3 normal, point;
                        float facing = 0, depth = 0, distance = 0;
                        all = all && collider->getDistanceToGeometry(false, placed,
                                         Vec3(float(x) + a, at.y + radius, float(z) + b), down, normal, point, facing,
                                         depth, distance, nullptr);
                    }
                if (all)
                    ground.setPixel(x, z, 0);
            }
    }
}

}  // namespace quor::gw::ai
