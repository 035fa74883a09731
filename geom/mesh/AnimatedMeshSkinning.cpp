// Setting an animated mesh template's skinning up: matching its block vertices to skin vertices by
// position, then either skinned vertex blocks with bone slots (hardware) or per-LOD lists of the skin
// vertices in use with blocks rebased onto one shared dynamic vertex range (software).
#include "geom/mesh/AnimatedMesh.h"

#include "geom/mesh/SkinMatching.h"

#include "anim/skeleton/Skeleton.h"
#include "anim/skin/Skin.h"
#include "core/Debug.h"
#include "rend/api/IRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace quor::tal2::geom {

AnimatedMeshTemplateImpl::~AnimatedMeshTemplateImpl() = default;

// The skin is loaded after the LOD's own blocks, and once it is held later LODs skip the step. A
// skin that fails to load does not fail the LOD: mSkinData stays null, the next LOD tries again,
// and setUpSkinning does nothing in the meantime.
bool AnimatedMeshTemplateImpl::loadLod(io::IStream* stream, Lod& blocks, unsigned int index) {
    if (!BStandardMeshTemplate<AnimatedMeshBlock>::loadLod(stream, blocks, index))
        return false;
    if (mSkinData)
        return true;
    if (mSkinName.empty())
        debugError() << "setSkin not used on geometrytemplate " << mName;
    bool ok = false;
    auto skin = std::make_unique<anim::Skin>(mSkinName, &ok);
    if (ok)
        mSkinData = std::move(skin);
    return true;
}

// The box and radii are the calling instance's; the hardware path rewrites them, while the
// software path leaves them as they were.
void AnimatedMeshTemplateImpl::setUpSkinning(anim::Skeleton* skeleton, LocalBoundingBox& box, float& radius,
    float& centerRadius) {
    std::vector<Lod>& levels = lods();
    // Returning here leaves mSkinningBuilt false, so a later call can still do the work. The first
    // block of LOD 0 must have its vertex block because setUpSoftware reads the vertex format from
    // it.
    if (levels.empty() || mSkinningBuilt || !skeleton || !mSkinData || levels[0].empty() ||
        !levels[0][0].mVertexBlock || !rend::renderer)
        return;
    if (!m_forceSwSkinning && rend::renderer->getSupportedVertexShaderVersion() != 0)
        setUpHardware(*skeleton, box, radius, centerRadius);
    else
        setUpSoftware();
    mSkinningBuilt = true;
}

// Slots are handed out in order of first use: asking for bones 5, 9 and 5 again gives 0, 1 and 0.
// The search is linear, over at most kMaxBoneSlots entries.
int AnimatedMeshTemplateImpl::boneSlot(unsigned int level, unsigned int bone) {
    unsigned int& count = mBoneSlotCount[level];
    for (unsigned int slot = 0; slot < count; ++slot)
        if (mBoneSlots[level][slot] == bone)
            return static_cast<int>(slot);
    if (count == kMaxBoneSlots) {
        // The vertex program has constants for 28 bones: further bones are refused, once reported.
        if (!mSlotsOverflowed[level])
            debugError() << "lod = " << level << " :" << count + 1
                         << " is not supported in vertex shader! max is = " << kMaxBoneSlots;
        mSlotsOverflowed[level] = true;
        return -1;
    }
    mBoneSlots[level][count] = bone;
    return static_cast<int>(count++);
}

void AnimatedMeshTemplateImpl::setUpHardware(anim::Skeleton& skeleton, LocalBoundingBox& box, float& radius,
    float& centerRadius) {
    mShadowShader.reset(
        rend::renderer->createVertexShader("Shaders/SkinningShadowGen", {VertexShader2BoneVertex::mFormat}));
    if (!mShadowShader)
        debugError() << "Shaders/SkinningShadowGen vertex shader not created";
    std::vector<Lod>& levels = lods();
    rend::renderer->beginBlockCluster("AnimatedMeshHwShader/" + mName, 0, 0, std::string());
    // Each skinned block gets as many vertices as the block it will replace, so the index blocks
    // can go on being used unchanged.
    for (Lod& level : levels)
        for (AnimatedMeshBlock& block : level)
            if (block.mVertexBlock)
                block.mSkinnedBlock.reset(rend::renderer->createVertexBlock(rend::BF_STATIC | 0x10,
                    VertexShader2BoneVertex::mFormat, block.mVertexBlock->getNumVertices()));
    rend::renderer->endBlockCluster();
    // The box starts inside out so that the first vertex sets both corners: a point at (1, 2, 3)
    // makes both the minimum and the maximum (1, 2, 3).
    box.mMin.set(999999.0f, 999999.0f, 999999.0f);
    box.mMax.set(-999999.0f, -999999.0f, -999999.0f);
    unsigned int count = 0;
    // The slot tables have kMaxMeshLods rows, so levels past that are not matched and keep their
    // plain vertex blocks.
    for (unsigned int i = 0; i < levels.size() && i < kMaxMeshLods; ++i)
        buildHwSkinMatching(levels[i], i, skeleton, count, box);
    // Nothing matched, and if no vertex was read either the box is still inside out. Pulling in
    // the origin repairs that: 999999 and -999999 both become 0, and the margin below then gives
    // -0.2 to 0.2 on each axis.
    if (count == 0) {
        box.mMin.set(std::min(box.mMin.x, 0.0f), std::min(box.mMin.y, 0.0f), std::min(box.mMin.z, 0.0f));
        box.mMax.set(std::max(box.mMax.x, 0.0f), std::max(box.mMax.y, 0.0f), std::max(box.mMax.z, 0.0f));
        debugError() << mName << " no vertices skinned.";
    }
    box.mMin -= Vec3(0.2f, 0.2f, 0.2f);
    box.mMax += Vec3(0.2f, 0.2f, 0.2f);
    // The corners were written directly, so the radii have to be marked stale and worked out again
    // before they are copied to the caller.
    box.mRadiiStale = true;
    box.calcRadius();
    radius = box.mRadius;
    centerRadius = box.mCenterRadius;
    mHardwareSkinning = true;
}

void AnimatedMeshTemplateImpl::buildHwSkinMatching(Lod& blocks, unsigned int level, anim::Skeleton& skeleton,
    unsigned int& count, LocalBoundingBox& box) {
    // Slots are numbered per LOD and shared by the blocks of that LOD, so the count restarts here
    // and not in fillHwSkinnedBlock.
    mBoneSlotCount[level] = 0;
    const std::vector<anim::VerBlend>& skin = mSkinData->getVertexInformation(&skeleton);
    const SkinHash hash(skin);
    for (AnimatedMeshBlock& block : blocks)
        fillHwSkinnedBlock(block, level, skeleton, hash, count, box);
}

// Converts one block to the hardware vertex layout, keeping the vertex order. A block that lacks a
// buffer, has another stride or cannot be locked keeps its plain vertices and adds nothing to the
// count or the box.
void AnimatedMeshTemplateImpl::fillHwSkinnedBlock(AnimatedMeshBlock& block, unsigned int level,
    const anim::Skeleton& skeleton, const SkinHash& hash, unsigned int& count, LocalBoundingBox& box) {
    const std::vector<anim::VerBlend>& skin = hash.skin;
    void* target = nullptr;
    void* source = nullptr;
    if (!block.mSkinnedBlock || !block.mVertexBlock || block.mVertexStride != kSkinVertexBytes)
        return;
    if (!block.mSkinnedBlock->lock(&target, 0, 0))
        return;
    if (!block.mVertexBlock->lock(&source, 0, 0)) {
        block.mSkinnedBlock->unlock(true);
        return;
    }
    const unsigned int vertices =
        std::min(block.mVertexBlock->getNumVertices(), block.mSkinnedBlock->getNumVertices());
    auto* out = static_cast<VertexShader2BoneVertex*>(target);
    const auto* in = static_cast<const unsigned char*>(source);
    auto grow = [&box](const Vec3& p) {
        box.mMin.set(std::min(box.mMin.x, p.x), std::min(box.mMin.y, p.y), std::min(box.mMin.z, p.z));
        box.mMax.set(std::max(box.mMax.x, p.x), std::max(box.mMax.y, p.y), std::max(box.mMax.z, p.z));
    };
    for (unsigned int v = 0; v < vertices; ++v) {
        SoftwareVertex vertex;
        std::memcpy(&vertex, in + std::size_t(v) * kSkinVertexBytes, kSkinVertexBytes);
        VertexShader2BoneVertex& skinned = out[v];
        // Cleared first, since the branches below fill in only what they use: a vertex with one
        // influence keeps weight 0 and slot byte 0 for the second.
        std::memset(&skinned, 0, sizeof(skinned));
        skinned.u = vertex.u;
        skinned.v = vertex.v;
        const int match = hash.find(vertex.position);
        if (match < 0) {
            // Rigid in object space: slot byte 0 selects the identity.
            skinned.weights[0] = 1.0f;
            std::memcpy(skinned.bonePositions[0], &vertex.position, 12);
            const Vec3 normal = convertNormal(vertex.normal);
            std::memcpy(skinned.normal, &normal, 12);
            // Unmatched vertices still widen the box but do not add to count, which is why count
            // can be 0 with a valid box.
            grow(vertex.position);
            continue;
        }
        ++count;
        const anim::VerBlend& blend = skin[static_cast<std::size_t>(match)];
        Vec3 bindPose(0, 0, 0);
        // The vertex layout has room for two bones, so only the first two influences reach the
        // vertex; further ones are dropped without scaling the weights up.
        for (std::size_t k = 0; k < 2 && k < blend.influences.size(); ++k) {
            const anim::BoneInfluense& influence = blend.influences[k];
            std::memcpy(skinned.bonePositions[k], &influence.offset, 12);
            skinned.weights[k] = influence.weight;
            const int slot = boneSlot(level, influence.bone);
            // Slot 0 is stored as 3, slot 1 as 6 and the last, 27, as 84, which fits the byte. A
            // refused bone gets 0, the same value as a rigid vertex.
            skinned.slots[k] = slot < 0 ? 0 : static_cast<unsigned char>((slot + 1) * 3);
        }
        Vec3 position = vertex.position, normal = vertex.normal;
        // For this skin version the position is rebuilt from the skeleton's current bone matrices,
        // over all influences and not just two. Points at x = 1 and x = 3 with weights of 0.5 give
        // x = 2. The result only feeds the box; the vertex itself carries the bone offsets written
        // above.
        if (mSkinData->getVersion() == 1) {
            for (const anim::BoneInfluense& influence : blend.influences) {
                if (influence.bone >= skeleton.getBoneCount())
                    continue;
                Vec3 p;
                skeleton.getBone(influence.bone).mAbsolute.transformVec(influence.offset, p);
                bindPose += p * influence.weight;
            }
            position = bindPose;
            normal = convertNormal(vertex.normal);
        }
        std::memcpy(skinned.normal, &normal, 12);
        grow(position);
    }
    block.mVertexBlock->unlock(true);
    block.mSkinnedBlock->unlock(true);
    block.mVertexBlock = std::move(block.mSkinnedBlock);
}

}  // namespace quor::tal2::geom
