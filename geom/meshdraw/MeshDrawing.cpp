// A standard mesh drawn: its LOD for the view in an opaque and a transparent pass, its shadow, its
// silhouette, and the view of a collision LOD in its place.
#include "geom/meshdraw/MeshDrawing.h"

#include "core/Debug.h"
#include "geom/api/ITerrain.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/mesh/StandardMeshBlock.h"
#include "geom/meshdraw/MeshDrawGlobals.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/VertexFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// The display vertex of the collision LOD view: position, normal, one 2D texture coordinate.
constexpr unsigned int kCollisionViewFormat = rend::VF_POSITION | rend::VF_NORMAL | rend::VF_TEX0_2D;
// The fields follow the order of the format's parts because vertices are written straight into the
// locked block. Position takes 12 bytes, normal 12 and uv 8, so a vertex is 32 bytes.
struct CollisionViewVertex {
    float position[3];
    float normal[3];
    float uv[2];
};
static_assert(sizeof(CollisionViewVertex) == rend::getVertexStride(kCollisionViewFormat));

// A colour channel of intensity plus ambients, held in 0 to 255.
std::uint8_t litChannel(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// Binds the block once, then makes one indexed draw per shader pass, between that pass's begin and
// end. The world transform must already be set by the caller.
void drawBlockPasses(StandardMeshBlock& block) {
    rend::renderer->setVertexBlock(block.mVertexBlock.get(), 0);
    rend::renderer->setIndexBlock(block.mIndexBlock.get(), 0);
    // A block whose shader is missing cannot be drawn: it has no passes.
    if (!block.mShader)
        return;
    for (int pass = 0; pass < block.mShader->getPassCount(); ++pass) {
        block.mShader->beginPass(pass);
        rend::renderer->drawIndexedBlock(rend::BlockPrimitive(block.mPrimitive), 0, 0);
        block.mShader->endPass(pass);
    }
}

// Decides which of drawMesh's two passes a block belongs to. A distance-faded block counts as
// transparent whatever its shader says; an unfaded block without a shader counts as opaque.
bool isTransparentBlock(StandardMeshBlock& block) {
    return block.isDistanceFaded() || (block.mShader && block.mShader->isTransparent());
}

}  // namespace

void MeshDrawing::draw(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) {
    if (auto* animated = static_cast<IAnimatedMesh*>(mesh.queryInterface(IID_IAnimatedMesh)))
        drawSkinned(static_cast<AnimatedMesh&>(*animated), view, context);
    else
        drawShared(mesh, view, context);
}

void MeshDrawing::drawShared(BStandardMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) {
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    if (!rend::renderer || !rend::renderStates)
        return;
    if (!context) {
        drawMesh(mesh, view);
        return;
    }
    const unsigned int kind = context->getType();
    if (kind == rend::IID_IShadowRenderContext) {
        // A mesh that fails this test draws nothing in a shadow context; it does not fall back to
        // a plain draw.
        if (owner.getVersion() > 8 && (owner.getHasDynamicShadow() || owner.useDynamicVb()))
            drawShadow(mesh);
    } else if (kind == rend::IID_ISilhouetteRenderContext) {
        drawSilhouette(mesh);
    } else {
        debugError() << kind << " Context not implemented";
    }
}

// Two cases are settled without measuring: a LOD fixed on the mesh, and LOD 0 for a mesh with its
// own field of view. Both leave distance unwritten, so the caller has to initialise it.
int MeshDrawing::getLod(BStandardMesh& mesh, rend::IRenderView* view, float* distance) {
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    if (mesh.mLod != -1)
        return mesh.mLod;
    if (mesh.mFieldOfView != -1.0f)
        return 0;
    const Vec3 camera = view->getTransformation().at(3);
    const Vec3 position = mesh.mTransformation->at(3);
    // Works in squared distances, which spares a square root. A camera 100 away from a mesh with
    // mMaxScale 1 and radius 10 gives 10000 - 100 = 9900. Inside the radius the measure can be
    // negative.
    const float measure = (camera - position).getMagnitudeSqr() / mesh.mMaxScale - mesh.mRadius * mesh.mRadius;
    if (distance)
        *distance = measure;
    const float f = view->getFieldOfViewModifier();
    // For small meshes k scales the squared LOD distances: radius 5, cull factor 1 and scale
    // factor 10 give 0.5, which halves them. Other meshes keep 1 and are not culled below.
    const bool shrinks = !owner.useDynamicVb() && rend::renderer && mesh.mRadius < rend::renderer->getGlobalLodRadius();
    const float k =
        shrinks ? mesh.mRadius / (owner.getCullFactor() * rend::renderer->getGlobalLodRadiusScaleFactor()) : 1.0f;
    const float p = rend::renderer ? rend::renderer->getGlobalLodPercent() : 1.0f;
    const int last = static_cast<int>(owner.getLodCount()) - 1;
    int chosen = 0;
    // Searches from the last LOD down, so the farthest threshold passed wins. With distances 0, 50
    // and 120, factors of 1 and a measure of 9900, 14400 fails and 2500 passes: LOD 1. If none
    // passes, the result stays 0.
    for (int i = last; i >= 0; --i) {
        const float d = owner.getLodDistance(static_cast<unsigned int>(i));
        if (d * d * f * k * p < measure) {
            chosen = i;
            break;
        }
    }
    // A small mesh at its last LOD disappears after a further margin. With a last distance of 120
    // and factors of 1, the limit is 14400 + 2500 = 16900.
    if (shrinks && chosen == last) {
        const float d = owner.getLodDistance(static_cast<unsigned int>(last));
        if ((d * d + 2500.0f) * f * k * p < measure)
            return -1;
    }
    return chosen;
}

void MeshDrawing::drawMesh(BStandardMesh& mesh, rend::IRenderView* view) {
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    if (StandardMeshTemplateBase::m_drawCollisionLod >= 0 && !owner.getCollisionMeshes().empty()) {
        drawCollisionLod(mesh);
        return;
    }
    // Stays 0 when getLod returns without measuring, so the mesh is then treated as near: distance
    // factor and fade alpha 0, transparency on.
    float d = 0.0f;
    int lod = getLod(mesh, view, &d);
    if (lod == -1)
        return;
    // Comes after the test for -1, so a lightmapped mesh can still be culled, but is otherwise
    // drawn at LOD 0.
    if (mesh.mLightmap)
        lod = 0;
    // A fixed LOD may exceed what the template has, and an empty template still gets 0 from
    // getLod; both end here.
    if (static_cast<unsigned int>(lod) >= owner.getLodCount())
        return;
    rend::IRenderStates& states = *rend::renderStates;
    rend::renderer->setDistanceFactor(std::min(d / 250000.0f, 1.0f));
    if (mesh.mFieldOfView != -1.0f)
        states.setTransform(D3DTS_PROJECTION, mesh.mProjection);
    states.setTransform(D3DTS_WORLD, mesh.getTransformation());
    IStandardMeshShaderBuilder* builder = owner.getShaderBuilder();
    if (builder) {
        // The transparent pass of an earlier mesh may have left this off, so it is switched on
        // again before any block is drawn.
        builder->setTransparentEnable(true);
        builder->setLightmap(owner.getObjectLightmap() ? owner.getObjectLightmap() : mesh.mLightmap.get());
    }
    // Shader passes read both flags, so they are written before the first block is drawn.
    g_standardMeshBlend = mesh.mAlpha != 255;
    g_disableEnvMap = mesh.mIntensity < 254.5f;
    const Vec3 terrainAmbient = terrainBase ? terrainBase->getShadowAmbient() : Vec3(0, 0, 0);
    const Vec3& ownAmbient = owner.getShadowAmbientValue();
    // Intensity 200 with ambients 30 and 40 makes 270, which litChannel holds at 255 before the
    // conversion to a byte.
    const rend::Color32 lit(litChannel(mesh.mIntensity + terrainAmbient.x + ownAmbient.x),
        litChannel(mesh.mIntensity + terrainAmbient.y + ownAmbient.y),
        litChannel(mesh.mIntensity + terrainAmbient.z + ownAmbient.z), mesh.mAlpha);
    const float fadeMax = owner.getTextureFadeMaxDist();
    // The lower clamp catches the negative measure inside the radius. With a fade distance of 100
    // and an inverse square of 0.0001, a measure of 2500 gives 63.75, cut to 63.
    const auto fadeAlpha =
        static_cast<std::uint8_t>(255.0f * (std::clamp(d, 0.0f, fadeMax * fadeMax) * owner.getTextureFadeInvSq()));
    const float alphaLod = owner.getAlphaLodDistanceValue();
    const unsigned int blocks = owner.getBlockCount(static_cast<unsigned int>(lod));
    // Opaque blocks go first so that the transparent ones blend over them.
    for (int pass = 0; pass < 2; ++pass) {
        for (unsigned int i = 0; i < blocks; ++i) {
            StandardMeshBlock& block = owner.getBlock(static_cast<unsigned int>(lod), i);
            if (isTransparentBlock(block) != (pass == 1))
                continue;
            // Opaque blocks belong to modes 0 and 2, transparent ones to 1 and 2. The renderer
            // queues a mesh with alpha below 255 in its transparent list alone, so its opaque
            // blocks must pass in mode 1 too.
            const bool drawn = pass == 1 ? g_drawMode != 0 : g_drawMode != 1 || mesh.mAlpha != 255;
            if (!drawn)
                continue;
            // The distance is squared to match the measure: 50 keeps transparency on up to 2500.
            if (pass == 1 && builder)
                builder->setTransparentEnable(d <= alphaLod * alphaLod);
            const rend::Color32 colour =
                pass == 1 && block.isDistanceFaded() ? rend::Color32(255, 255, 255, fadeAlpha) : lit;
            states.setRenderState(D3DRS_TEXTUREFACTOR, colour.deviceValue());
            drawBlockPasses(block);
        }
    }
    // Without this, the mesh's own projection would carry over to the meshes drawn after it.
    if (mesh.mFieldOfView != -1.0f && view)
        states.setTransform(D3DTS_PROJECTION, view->getProjectionMatrix());
    rend::renderer->setDistanceFactor(-1.0f);
}

void MeshDrawing::drawShadow(BStandardMesh& mesh) {
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    const unsigned int lods = owner.getShadowLodCount();
    // Has to leave here on 0, because lods - 1 is unsigned and would wrap to a huge index.
    if (lods == 0)
        return;
    rend::renderStates->setTransform(D3DTS_WORLD, mesh.getTransformation());
    // Uses the last shadow LOD at any distance. No shader pass is begun, so the blocks are drawn
    // with the states already set.
    for (unsigned int i = 0; i < owner.getShadowBlockCount(lods - 1); ++i) {
        StandardMeshBlock& block = owner.getShadowBlock(lods - 1, i);
        rend::renderer->setVertexBlock(block.mVertexBlock.get(), 0);
        rend::renderer->setIndexBlock(block.mIndexBlock.get(), 0);
        rend::renderer->drawIndexedBlock(rend::BlockPrimitive(block.mPrimitive), 0, 0);
    }
}

// Takes LOD 0 without asking getLod, so the outline does not depend on distance; distance-faded
// blocks are left out.
void MeshDrawing::drawSilhouette(BStandardMesh& mesh) {
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    rend::renderStates->setTransform(D3DTS_WORLD, mesh.getTransformation());
    for (unsigned int i = 0; i < owner.getBlockCount(0); ++i) {
        StandardMeshBlock& block = owner.getBlock(0, i);
        if (!block.isDistanceFaded())
            drawBlockPasses(block);
    }
}

// The built blocks are kept in the template, so its instances share them, and mDrawnCollisionLod
// records which collision mesh they hold. A change of the selected number drops and rebuilds them.
void MeshDrawing::drawCollisionLod(BStandardMesh& mesh) {
    const int k = StandardMeshTemplateBase::m_drawCollisionLod;
    const auto& meshes = mesh.mTemplate->getCollisionMeshes();
    if (k < 0 || static_cast<std::size_t>(k) >= meshes.size())
        return;
    ICollisionMesh* collision = meshes[static_cast<std::size_t>(k)].get();
    StandardMeshTemplateBase& owner = *mesh.mTemplate;
    if (owner.mCollisionLodVertexBlock && owner.mDrawnCollisionLod != k) {
        owner.mCollisionLodVertexBlock.reset();
        owner.mCollisionLodIndexBlock.reset();
    }
    if (!owner.mCollisionLodVertexBlock) {
        owner.mDrawnCollisionLod = k;
        const unsigned int n = collision->getVertexCount(), m = collision->getFaceCount();
        rend::renderer->beginBlockCluster("Dynamic:256", 0, 0, std::string());
        owner.mCollisionLodVertexBlock.reset(rend::renderer->createVertexBlock(rend::BF_SEMISTATIC, kCollisionViewFormat, n));
        owner.mCollisionLodIndexBlock.reset(
            rend::renderer->createIndexBlock(rend::BF_SEMISTATIC, rend::IndexFormat16, 3 * m));
        rend::renderer->endBlockCluster();
        void* vertexData = nullptr;
        void* indexData = nullptr;
        // The lock is tried only when both blocks exist. On failure both are dropped, so nothing
        // half-built is bound and the next draw tries again.
        if (!owner.mCollisionLodVertexBlock || !owner.mCollisionLodIndexBlock ||
            !owner.mCollisionLodVertexBlock->lock(&vertexData, 0, 0)) {
            owner.mCollisionLodVertexBlock.reset();
            owner.mCollisionLodIndexBlock.reset();
            return;
        }
        auto* vertices = static_cast<CollisionViewVertex*>(vertexData);
        const CollisionVertex* source = collision->getVertices();
        // Locked memory has no defined content, so each vertex is cleared first; one that no face
        // uses keeps a zero normal.
        for (unsigned int i = 0; i < n; ++i) {
            vertices[i] = CollisionViewVertex{};
            std::memcpy(vertices[i].position, &source[i].mPosition, 12);
        }
        if (owner.mCollisionLodIndexBlock->lock(&indexData, 0, 0)) {
            auto* indexes = static_cast<std::uint16_t*>(indexData);
            const CollisionFace* faces = collision->getFaces();
            for (unsigned int f = 0; f < m; ++f) {
                const unsigned short a = faces[f].mVertex[0], b = faces[f].mVertex[1], c = faces[f].mVertex[2];
                if (a >= n || b >= n || c >= n)
                    continue;
                const Vec3 &pa = source[a].mPosition, &pb = source[b].mPosition, &pc = source[c].mPosition;
                Vec3 normal;
                normal.cross(pa - pb, pb - pc);
                const float lengthSqr = normal.getMagnitudeSqr();
                // Two perpendicular edges of length 2 give a squared length of 16, so the normal
                // is scaled by 1/4. A face without area gets a zero normal instead of a division
                // by zero.
                if (std::fabs(lengthSqr - 1.0f) >= 1.1920929e-07f)
                    normal = lengthSqr < 1.1920929e-07f ? Vec3(0, 0, 0) : normal * (1.0f / std::sqrt(lengthSqr));
                // Corners are stored in reverse, 0, 1, 2 as 2, 1, 0, which flips the winding that
                // Direct3D culls by.
                indexes[3 * f] = c;
                indexes[3 * f + 1] = b;
                indexes[3 * f + 2] = a;
                // Normals are not averaged: a vertex shared by several faces keeps that of the
                // last one written.
                for (unsigned short v : {c, b, a})
                    std::memcpy(vertices[v].normal, &normal, 12);
            }
            owner.mCollisionLodIndexBlock->unlock();
        }
        owner.mCollisionLodVertexBlock->unlock(true);
    }
    rend::IRenderStates& states = *rend::renderStates;
    states.setTransform(D3DTS_WORLD, mesh.getTransformation());
    rend::renderer->setVertexBlock(owner.mCollisionLodVertexBlock.get(), 0);
    rend::renderer->setIndexBlock(owner.mCollisionLodIndexBlock.get(), 0);
    // No shader pass runs here, so the states are set directly, and the texture of an earlier draw
    // is unbound.
    states.setRenderState(D3DRS_LIGHTING, 1);
    states.setRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.setRenderState(D3DRS_ZWRITEENABLE, 1);
    states.setTextureIM(0, nullptr);
    rend::renderer->drawIndexedBlock(rend::BP_TRIANGLELIST, 0, 0);
}

}  // namespace quor::tal2::geom
