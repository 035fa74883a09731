// The AI-mesh display: the simplified cover meshes of the grid's objects as lit solid triangles, built once
// when the display is switched on and drawn with one call a frame.
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/render/AIRenderUtil.h"
#include "game/ai/render/RenderKit.h"
#include "geom/api/ICollision.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"

#include <memory>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// Vertex count and format are all the block is created with, so this layout has to agree with
// kAIMeshVertexFormat: position first, then normal, with no padding.
struct AIMeshVertex {
    Pos3 position;
    Vec3 normal;
};
static_assert(sizeof(AIMeshVertex) == 24);

// What one switch-on of the display builds. The destructor body runs before the members go, so the
// vertex block is released first and the loader is deleted after it.
struct AIMeshData {
    ~AIMeshData() {
        if (block)
            block->release();
    }
    rend::IVertexBlock* block = nullptr;
    std::unique_ptr<IAIMeshLoader> loader;
    unsigned int vertexCount = 0;
};

// Holds the display or null, and null is what "off" means: isAIMeshRenderingOn tests nothing else.
// It returns a reference so that init and clean-up can replace the pointer itself.
std::unique_ptr<AIMeshData>& meshData() {
    static std::unique_ptr<AIMeshData> made;
    return made;
}

// The AI mesh of each grid object that has one, in grid order.
template <class F>
void forEachAIMesh(IAIMeshLoader* loader, F&& visit) {
    // initAIMeshRendering runs this walk twice, once to count and once to write, so both passes
    // must use the same loader and skip the same objects.
    if (!loader || !world::objectManager)
        return;
    for (const auto& [id, object] : world::objectManager->getAllObjectsFromGrid()) {
        geom::IGeometry* geometry = object ? object->getGeometry() : nullptr;
        if (geom::ICollisionMesh* mesh = geometry ? loader->getAIMesh(geometry) : nullptr)
            visit(object, mesh);
    }
}

// Appends one object's faces at out[n]. n is shared by the calls for all objects, so each mesh
// continues where the one before it ended.
void writeTriangles(AIMeshVertex* out, world::IObject* object, geom::ICollisionMesh* mesh, unsigned int& n,
    unsigned int capacity) {
    const geom::CollisionVertex* vertices = mesh->getVertices();
    const geom::CollisionFace* faces = mesh->getFaces();
    const unsigned int vertexCount = mesh->getVertexCount();
    const Mat4& m = object->getAbsoluteTransformation();
    // The capacity test keeps a whole triangle inside the block: with room for 6 vertices, n = 3
    // still writes (3 + 3 <= 6) and n = 6 stops. A mesh without vertices or faces writes nothing.
    for (unsigned int f = 0; vertices && faces && f < mesh->getFaceCount() && n + 3 <= capacity; ++f) {
        const unsigned short* index = faces[f].mVertex;
        // A face naming a vertex the mesh does not have is left out (its slots stay zero).
        if (index[0] >= vertexCount || index[1] >= vertexCount || index[2] >= vertexCount)
            continue;
        const Vec3 a = vertices[index[0]].mPosition, b = vertices[index[1]].mPosition, c = vertices[index[2]].mPosition;
        Vec3 normal;
        // The operand order decides which side the normal points to. A face whose corners lie on
        // one line has a zero cross product, and unitOrZero keeps that zero instead of dividing by
        // it.
        normal.cross(c - a, b - a);
        normal = unitOrZero(normal);
        for (const Vec3& corner : {a, b, c}) {
            Vec3 placed;
            m.transformVec(corner, placed);
            out[n++] = AIMeshVertex{placed, normal};
        }
    }
}

}  // namespace

bool AIRenderUtil::isAIMeshRenderingOn() { return meshData() != nullptr; }

// Counts first because the block's size is fixed when it is created: meshes of 100 and 20 faces
// ask for 360 vertices. A second call while the display is on does nothing, so objects that change
// later show up only after a clean-up and a new init.
void AIRenderUtil::initAIMeshRendering() {
    if (meshData())
        return;
    auto made = std::make_unique<AIMeshData>();
    made->loader.reset(createAIMeshLoader ? createAIMeshLoader() : nullptr);
    forEachAIMesh(made->loader.get(),
        [&](world::IObject*, geom::ICollisionMesh* mesh) { made->vertexCount += 3 * mesh->getFaceCount(); });
    if (rend::renderer && made->vertexCount > 0) {
        rend::renderer->beginBlockCluster("", 0, 0, "");
        made->block = rend::renderer->createVertexBlock(rend::BF_STATIC, kAIMeshVertexFormat, made->vertexCount);
        rend::renderer->endBlockCluster();
    }
    void* memory = nullptr;
    if (made->block && made->block->lock(&memory, 0, 0) && memory) {
        unsigned int n = 0;
        forEachAIMesh(made->loader.get(), [&](world::IObject* object, geom::ICollisionMesh* mesh) {
            writeTriangles(static_cast<AIMeshVertex*>(memory), object, mesh, n, made->vertexCount);
        });
        made->block->unlock(false);
    }
    // Stored even when no block could be made: the display then counts as on, renderAIMeshes draws
    // nothing, and no new attempt is made until cleanUpAIMeshRendering.
    meshData() = std::move(made);
}

void AIRenderUtil::cleanUpAIMeshRendering() { meshData().reset(); }

void AIRenderUtil::renderAIMeshes() {
    AIMeshData* display = meshData().get();
    if (!display || !display->block || !rend::renderer)
        return;
    if (rend::renderStates) {
        rend::IRenderStates& states = *rend::renderStates;
        states.push();
        // The shared states come first and lighting is switched on after them; the diffuse colour
        // they select is then the lit one, which is why these vertices carry normals and no
        // colour.
        setFlatColourStates(states);
        states.setLightEnable(0, true);
        states.setRenderState(D3DRS_LIGHTING, 1);
        states.setRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        states.setRenderState(D3DRS_ZENABLE, 1);
        states.setRenderState(D3DRS_ZWRITEENABLE, 1);
        states.setRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    }
    rend::renderer->setVertexBlock(display->block, 0);
    rend::renderer->drawBlock(rend::BP_TRIANGLELIST, 0, display->vertexCount / 3);
    // Balances the push above. Without it the states set here would stay in force for whatever is
    // drawn next.
    if (rend::renderStates)
        rend::renderStates->pop();
}

}  // namespace quor::gw::ai
