// Drawing a skinned mesh: the level for the view, then hardware skinning (constants for the skinning
// program, the bone matrices in the level's slots) or software skinning (the skin's blended positions
// written into the shared dynamic block), then the shared drawing or the shadow.
#include "geom/meshdraw/MeshDrawing.h"

#include "geom/mesh/AnimatedMesh.h"

#include "anim/skeleton/Skeleton.h"
#include "anim/skin/Skin.h"
#include "geom/api/ITerrain.h"
#include "geom/mesh/SkinMatching.h"
#include "platform/mac/D3D8.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

// a x b over all four columns (projection matrices are not affine).
Mat4 fullProduct(const Mat4& a, const Mat4& b) {
    // Row i of a meets column j of b, so in a chain of products the leftmost matrix is applied
    // first to a row vector.
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j) + a(i, 3) * b(3, j);
    return r;
}

// The minimum starts above the maximum, so the first point added sets both. At least one point
// must follow, or the box stays inverted.
void emptyBox(LocalBoundingBox& box) {
    box.mMin.set(999999.0f, 999999.0f, 999999.0f);
    box.mMax.set(-999999.0f, -999999.0f, -999999.0f);
}

void addToBox(LocalBoundingBox& box, const Vec3& p) {
    box.mMin.set(std::min(box.mMin.x, p.x), std::min(box.mMin.y, p.y), std::min(box.mMin.z, p.z));
    box.mMax.set(std::max(box.mMax.x, p.x), std::max(box.mMax.y, p.y), std::max(box.mMax.z, p.z));
}

}  // namespace

// Chooses the level, stores it in mesh.mLod for the length of the draw and resets it to -1
// afterwards. If the skeleton, skin data or renderer is missing, the mesh goes to the shared
// drawing without skinning.
void MeshDrawing::drawSkinned(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) {
    AnimatedMeshTemplateImpl& owner = mesh.skinned();
    if (!mesh.mSkeleton || !owner.getSkinData() || !owner.isSkinningBuilt() || !rend::renderer || !rend::renderStates) {
        drawShared(mesh, view, context);
        return;
    }
    const bool shadow = context && context->getType() == rend::IID_IShadowRenderContext;
    int lod;
    bool far = true;
    if (!shadow) {
        if (!view)
            return;
        const float percent = rend::renderer->getGlobalLodPercent();
        // The global percentage is scaled only for this mesh's level choice: from 1.0 it becomes
        // 0.05 in a normal view and 0.5 in a narrow one. It is put back before any return, as
        // other meshes use it too.
        rend::renderer->setGlobalLodPercent(percent * (view->getFieldOfView() < 0.5f ? 0.5f : 0.05f));
        float d = 0.0f;
        mesh.mLod = -1;
        lod = getLod(mesh, view, &d);
        rend::renderer->setGlobalLodPercent(percent);
        if (lod < 0)
            return;
        // Passed on to the software blending only; for shadows it keeps its initial true.
        far = d >= 100.0f;
    } else {
        // Shadows use the last level and need no view. A template without LODs gives -1, which the
        // next test catches.
        lod = static_cast<int>(owner.getLodCount()) - 1;
    }
    if (lod < 0 || owner.getBlockCount(static_cast<unsigned int>(lod)) == 0) {
        mesh.mLod = -1;
        return;
    }
    mesh.mLod = lod;
    if (owner.isHardwareSkinned())
        drawHardware(mesh, view, context, shadow, lod);
    else
        drawSoftware(mesh, view, context, shadow, lod, far);
    mesh.mLod = -1;
}

void MeshDrawing::drawLit(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context) {
    const float intensity = mesh.mIntensity;
    // The shared drawing sees the scaled intensity. The saved value is restored rather than
    // divided back, which also works when the factor is 0.
    mesh.mIntensity = intensity * AnimatedMeshTemplateImpl::mGlobalDiffuseFactor;
    const rend::Color32 ambient(AnimatedMeshTemplateImpl::mGlobalAmbientColor);
    rend::renderStates->setRenderState(D3DRS_AMBIENT, ambient.deviceValue());
    drawShared(mesh, view, context);
    mesh.mIntensity = intensity;
}

// Fills the constants of the skinning program: 0 to 3 the combined matrix, 4 the texture offset, 5
// fog, 6 the light direction, 7 and 8 the diffuse and ambient colours, and from 9 on the bones.
// The shadow pass sets only constant 4 and the bones, and never touches view, which may be null
// there.
void MeshDrawing::drawHardware(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context, bool shadow,
    int lod) {
    AnimatedMeshTemplateImpl& owner = mesh.skinned();
    rend::IRenderStates& states = *rend::renderStates;
    const float fogStart = rend::spriteFogRange.x, fogEnd = rend::spriteFogRange.y;
    // An empty fog range would divide by zero below, so its span is taken as 1.
    const float fogSpan = fogEnd - fogStart == 0.0f ? 1.0f : fogEnd - fogStart;
    // Row 0 starts out as the vector for constant 4, because the shadow branch uploads it from
    // here. The other branch overwrites row 0 with the matrix and writes the same vector to row 4.
    float constants[9][4] = {{256.0f, 1.0f, -mesh.mTextureTransform(3, 0), 0.0f}};
    if (shadow) {
        states.setVertexShaderConstant(4, constants[0], 1);
    } else {
        const Mat4& world = mesh.getTransformation();
        // A field of view of -1 means that the mesh has no projection of its own and takes the
        // view's.
        const Mat4& projection = mesh.mFieldOfView != -1.0f ? mesh.mProjection : view->getProjectionMatrix();
        Mat4 all;
        // Transposed, so that each constant holds one column and the program can form a coordinate
        // with one dot product.
        all.setTranspose(fullProduct(fullProduct(world, view->getViewMatrix()), projection));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                constants[r][c] = all(r, c);
        constants[4][0] = 256.0f;
        constants[4][1] = 1.0f;
        constants[4][2] = -mesh.mTextureTransform(3, 0);
        constants[4][3] = 0.0f;
        // The two terms of linear fog, (end - d) / span. A range of 50 to 250 gives 1.25 and
        // -0.005, so distance 50 yields 1, 150 yields 0.5 and 250 yields 0.
        const float c5[4] = {fogEnd / fogSpan, -1.0f / fogSpan, 0.0f, 1.0f};
        std::copy(c5, c5 + 4, constants[5]);
        Mat4 turned;
        // The transpose of a rotation is its inverse, so this turns the world light direction into
        // the mesh's own space. Without a mesh renderer the direction and both colours stay zero.
        turned.setTranspose(world);
        Vec3 light(0, 0, 0), lightColour(0, 0, 0), shadowColour(0, 0, 0);
        if (standardMeshRenderer) {
            turned.rotateVec(standardMeshRenderer->getLightDirection(), light);
            lightColour = standardMeshRenderer->getLightColor();
            shadowColour = standardMeshRenderer->getShadowColor();
        }
        const float c6[4] = {light.x, light.y, light.z, 1.0f};
        std::copy(c6, c6 + 4, constants[6]);
        const Vec3 terrain = terrainBase ? terrainBase->getShadowAmbient() : Vec3(0, 0, 0);
        const Vec3& own = owner.getShadowAmbientValue();
        const float lit = mesh.mIntensity * AnimatedMeshTemplateImpl::mGlobalDiffuseFactor;
        // Intensity and both shadow ambients are added before clamping: 200 + 30 + 40 is cut to
        // 255, which after the division by 255 below gives exactly the light's colour.
        const float bright[3] = {std::clamp(lit + terrain.x + own.x, 0.0f, 255.0f),
            std::clamp(lit + terrain.y + own.y, 0.0f, 255.0f), std::clamp(lit + terrain.z + own.z, 0.0f, 255.0f)};
        const float c7[4] = {bright[0] * lightColour.x / 255.0f, bright[1] * lightColour.y / 255.0f,
            bright[2] * lightColour.z / 255.0f, 0.0f};
        std::copy(c7, c7 + 4, constants[7]);
        const Vec3 ambient = AnimatedMeshTemplateImpl::mGlobalAmbientColor + shadowColour;
        const float c8[4] = {ambient.x, ambient.y, ambient.z, 1.0f};
        std::copy(c8, c8 + 4, constants[8]);
        states.setVertexShaderConstant(0, constants[0], 9);
    }
    // Bones: the identity first (slot byte 0), then each slot's matrix as three transposed rows.
    const unsigned int slots = owner.getBoneSlotCount(static_cast<unsigned int>(lod));
    // Twelve floats, or three constants, for each matrix: the identity takes constants 9 to 11 and
    // slot 0 starts at 12.
    std::vector<float> bones(12 * (slots + 1), 0.0f);
    bones[0] = bones[5] = bones[10] = 1.0f;
    emptyBox(mesh.mBoundingBox);
    for (unsigned int s = 0; s < slots; ++s) {
        const unsigned int index = owner.getBoneSlot(static_cast<unsigned int>(lod), s);
        // A slot naming a bone this skeleton lacks keeps a zero matrix and adds nothing to the
        // box.
        if (index >= static_cast<unsigned int>(mesh.mSkeleton->getBoneCount()))
            continue;
        const Mat4& m = mesh.mSkeleton->getBone(static_cast<int>(index)).mAbsolute;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                bones[12 * (s + 1) + 4 * r + c] = m(c, r);
        addToBox(mesh.mBoundingBox, m.at(3));
    }
    // Without slots the box would stay inverted, so it is built around the origin.
    if (slots == 0)
        addToBox(mesh.mBoundingBox, Vec3(0, 0, 0));
    states.setVertexShaderConstant(9, bones.data(), 3 * (slots + 1));
    // The box so far encloses only bone origins, so it is widened by 0.7 on every side to leave
    // room for the skin around them.
    mesh.mBoundingBox.mMin -= Vec3(0.7f, 0.7f, 0.7f);
    mesh.mBoundingBox.mMax += Vec3(0.7f, 0.7f, 0.7f);
    mesh.mBoundingBox.mRadiiStale = true;
    mesh.mBoundingBox.calcRadius();
    mesh.mRadius = mesh.mBoundingBox.mRadius;
    if (shadow) {
        states.setVertexShader(owner.getShadowShader());
        drawSkinnedShadow(mesh, lod);
        // Cleared again, so that later drawing does not run through the shadow program.
        states.setVertexShader(nullptr);
        return;
    }
    // The program computes the fog itself from constant 5, so the fixed table and vertex modes are
    // off while fog as such stays on.
    states.setRenderState(D3DRS_FOGTABLEMODE, D3DFOG_NONE);
    states.setRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
    states.setRenderState(D3DRS_RANGEFOGENABLE, 0);
    states.setFogEnable(true);
    drawLit(mesh, view, context);
}

// Writes the level's vertices, block after block, into one dynamic block shared through the
// template. It must be filled again before each mesh is drawn, since the next mesh overwrites it.
void MeshDrawing::drawSoftware(AnimatedMesh& mesh, rend::IRenderView* view, rend::IRenderContext* context, bool shadow,
    int lod, bool far) {
    AnimatedMeshTemplateImpl& owner = mesh.skinned();
    const auto level = static_cast<unsigned int>(lod);
    std::vector<Vec3> blended;
    if (!owner.getSkinData()->getBlendedVertices(*mesh.mSkeleton, blended, &owner.getUsedSkinVertices(level), far)) {
        drawShared(mesh, view, context);
        return;
    }
    rend::IVertexBlock* target = shadow ? owner.getDynamicShadowBlock() : owner.getDynamicBlock();
    const unsigned int bytes = owner.getSoftwareVertexBytes(level);
    void* data = nullptr;
    if (!target || !target->lock(&data, 0, bytes))
        return;
    auto* out = static_cast<SoftwareVertex*>(data);
    const float offset = mesh.mTextureTransform(3, 0);
    float largest = 0.0f;
    std::size_t written = 0;
    for (unsigned int b = 0; b < owner.getBlockCount(level); ++b) {
        auto& block = static_cast<AnimatedMeshBlock&>(owner.getBlock(level, b));
        // The second condition stops before a vertex that would reach past the locked bytes.
        for (std::size_t v = 0; v < block.mPositions.size() && (written + 1) * kSkinVertexBytes <= bytes; ++v) {
            // A vertex without a usable skin index keeps its own unblended position.
            const int skin = v < block.mSkinIndex.size() ? block.mSkinIndex[v] : -1;
            const Vec3& position =
                skin >= 0 && static_cast<std::size_t>(skin) < blended.size() ? blended[static_cast<std::size_t>(skin)]
                                                                            : block.mPositions[v];
            // Texture coordinates and normals are read at the same v, so both arrays must be at
            // least as long as mPositions. Only positions are blended; the normals are copied as
            // stored.
            const Vec2& uv = block.mTextureCoordinates[v];
            out[written++] = SoftwareVertex{position, block.mNormals[v], offset != 0.0f ? uv.x - offset : uv.x, uv.y};
            largest = std::max(largest, position.getMagnitudeSqr());
        }
    }
    target->unlock(false);
    // The radius only grows here, and squares are compared so that a root is taken only when it
    // does. A largest square of 9 against radius 2 gives radius 3 and a box from -3 to 3 on each
    // axis.
    if (largest > mesh.mRadius * mesh.mRadius) {
        mesh.mRadius = std::sqrt(largest);
        mesh.mBoundingBox.mMin.set(-mesh.mRadius, -mesh.mRadius, -mesh.mRadius);
        mesh.mBoundingBox.mMax.set(mesh.mRadius, mesh.mRadius, mesh.mRadius);
        mesh.mBoundingBox.mRadiiStale = true;
        mesh.mBoundingBox.calcRadius();
    }
    if (shadow)
        drawSkinnedShadow(mesh, lod);
    else
        drawLit(mesh, view, context);
}

// Expects its caller to have prepared the pass: drawHardware sets the shadow program and bones,
// and drawSoftware fills the dynamic shadow block.
void MeshDrawing::drawSkinnedShadow(AnimatedMesh& mesh, int lod) {
    AnimatedMeshTemplateImpl& owner = mesh.skinned();
    const auto level = static_cast<unsigned int>(lod);
    if (owner.isHardwareSkinned()) {
        for (unsigned int b = 0; b < owner.getBlockCount(level); ++b) {
            StandardMeshBlock& block = owner.getBlock(level, b);
            rend::renderer->setVertexBlock(block.mVertexBlock.get(), 0);
            rend::renderer->setIndexBlock(block.mIndexBlock.get(), 0);
            rend::renderer->drawIndexedBlock(rend::BlockPrimitive(block.mPrimitive), 0, 0);
        }
        return;
    }
    // The software path has blended the vertices in mesh space, so the world matrix is still to be
    // applied by the device.
    rend::renderStates->setTransform(D3DTS_WORLD, mesh.getTransformation());
    rend::renderer->setVertexBlock(owner.getDynamicShadowBlock(), 0);
    for (unsigned int b = 0; b < owner.getBlockCount(level); ++b) {
        auto& block = static_cast<AnimatedMeshBlock&>(owner.getBlock(level, b));
        // Each block brings its own shadow indexes, while the vertex block set above serves them
        // all.
        rend::renderer->setIndexBlock(block.mShadowIndexBlock.get(), 0);
        rend::renderer->drawIndexedBlock(rend::BlockPrimitive(block.mPrimitive), 0, 0);
    }
}

}  // namespace quor::tal2::geom
