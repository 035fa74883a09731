// Software skinning set-up: per LOD the skin vertices its triangles use, each block's vertices matched to
// them, and the blocks' indexes rebased onto one vertex range that the dynamic block holds per draw; and
// the vertex data of a template without a skin.
#include "geom/mesh/AnimatedMesh.h"

#include "anim/skin/Skin.h"
#include "core/Debug.h"
#include "geom/mesh/SkinMatching.h"
#include "rend/api/IRenderer.h"

#include <cstring>
#include <limits>

namespace quor::tal2::geom {

// The order matters: matching reads the static vertex blocks, so it has to finish for all LODs
// before they are released and replaced by the dynamic one.
void AnimatedMeshTemplateImpl::setUpSoftware() {
    std::vector<Lod>& levels = lods();
    unsigned int count = 0;
    for (unsigned int i = 0; i < levels.size(); ++i)
        buildSwSkinMatching(levels[i], i, count);
    if (count == 0)
        debugError() << mName << " no vertices skinned.";
    // Read before the loop below releases the block it comes from; setUpSkinning has checked that
    // this block exists.
    const unsigned int format = levels[0][0].mVertexBlock->getVertexFormat();
    for (Lod& level : levels)
        for (AnimatedMeshBlock& block : level)
            block.mVertexBlock.reset();
    rend::renderer->beginBlockCluster("Dynamic:256", 0, 0, std::string());
    mDynamicBlock.reset(rend::renderer->createVertexBlock(rend::BF_DYNAMIC, format, 0));
    rend::renderer->endBlockCluster();
    rend::renderer->beginBlockCluster("Dynamic:257", 0, 0, std::string());
    mDynamicShadowBlock.reset(rend::renderer->createVertexBlock(rend::BF_DYNAMIC, format, 0));
    rend::renderer->endBlockCluster();
    // All blocks of all LODs now point at the same dynamic block, which is why buildSwSkinMatching
    // had to rebase their indexes onto one range.
    for (Lod& level : levels)
        for (AnimatedMeshBlock& block : level)
            block.mVertexBlock = mDynamicBlock;
}

// Works in passes: copy each block's vertices and match them to the skin, list the skin vertices
// the triangles use, turn mSkinIndex from skin numbers into places in that list, then rebase the
// indexes. Later passes rely on the results of earlier ones, so they cannot be swapped.
void AnimatedMeshTemplateImpl::buildSwSkinMatching(Lod& blocks, unsigned int level, unsigned int& count) {
    if (level > kMaxMeshLods - 1) {
        debugError() << "SUPPORT MAX 10 lods";
        return;
    }
    const std::vector<anim::VerBlend>& skin = mSkinData->getVertexInformation(nullptr);
    mSwVertexBytes[level] = 0;
    std::vector<int>& used = mUsedSkinVertices[level];
    used.clear();
    used.reserve(skin.size());
    // One flag per skin vertex keeps the used list free of duplicates when triangles or blocks
    // share a vertex.
    std::vector<bool> flagged(skin.size(), false);
    const SkinHash hash(skin);
    unsigned int matchedHere = 0;
    for (AnimatedMeshBlock& block : blocks) {
        void* data = nullptr;
        if (!block.mVertexBlock || block.mVertexStride != kSkinVertexBytes || !block.mVertexBlock->lock(&data, 0, 0))
            break;
        const unsigned int vertices = block.mVertexBlock->getNumVertices();
        block.mPositions.resize(vertices);
        block.mNormals.resize(vertices);
        block.mTextureCoordinates.resize(vertices);
        block.mSkinIndex.clear();
        // Adds up the bytes that the vertices of the level's blocks take together.
        mSwVertexBytes[level] += kSkinVertexBytes * vertices;
        for (unsigned int v = 0; v < vertices; ++v) {
            SoftwareVertex vertex;
            std::memcpy(&vertex, static_cast<const unsigned char*>(data) + std::size_t(v) * kSkinVertexBytes,
                kSkinVertexBytes);
            block.mPositions[v] = vertex.position;
            block.mNormals[v] = convertNormal(vertex.normal);
            block.mTextureCoordinates[v] = Vec2(vertex.u, vertex.v);
            const int match = hash.find(vertex.position);
            // mSkinIndex holds 16-bit signed values with -1 for no match, so a skin vertex
            // numbered above 32767 is entered as unmatched.
            block.mSkinIndex.push_back(static_cast<std::int16_t>(match < 0 || match > 32767 ? -1 : match));
            matchedHere += match >= 0;
        }
        block.mVertexBlock->unlock(true);
    }
    count += matchedHere;
    if (level == 0 && matchedHere == 0)
        debugError() << "no vertices from skin matched against the geometry. " << mSkinName.str();
    for (AnimatedMeshBlock& block : blocks) {
        void* data = nullptr;
        if (!block.mIndexBlock || block.mSkinIndex.empty())
            continue;
        if (!block.mIndexBlock->lock(&data, 0, 0)) {
            debugError() << "fail to lock ib";
            continue;
        }
        const auto* indexes = static_cast<const std::uint16_t*>(data);
        for (unsigned int i = 0; i < block.mIndexBlock->getNumIndices(); ++i) {
            if (indexes[i] >= block.mSkinIndex.size())
                continue;
            // With mSkinIndex {7, 4, 7, 9} and indexes 0, 1, 2, 2, 1, 3 the used list becomes 7,
            // 4, 9, in order of first use.
            const int skinVertex = block.mSkinIndex[indexes[i]];
            if (skinVertex >= 0 && !flagged[static_cast<std::size_t>(skinVertex)]) {
                flagged[static_cast<std::size_t>(skinVertex)] = true;
                used.push_back(skinVertex);
            }
        }
        block.mIndexBlock->unlock();
    }
    // The inverse of the used list: for 7, 4, 9 it gives place[7] = 0, place[4] = 1 and place[9] =
    // 2, so the mSkinIndex above turns into {0, 1, 0, 2}.
    std::vector<int> place(skin.size(), -1);
    for (std::size_t i = 0; i < used.size(); ++i)
        place[static_cast<std::size_t>(used[i])] = static_cast<int>(i);
    for (AnimatedMeshBlock& block : blocks)
        for (std::int16_t& index : block.mSkinIndex) {
            if (index < 0)
                continue;
            // A matched vertex that no triangle refers to has no place; it is logged and its entry
            // becomes -1, as for an unmatched one.
            const int at = place[static_cast<std::size_t>(index)];
            if (at < 0)
                debugError() << "Skin remap error";
            index = static_cast<std::int16_t>(at);
        }
    // Number of vertices in the blocks before the current one. If the first block has 100, index 3
    // of the second becomes 103, so the dynamic range must be filled in block order.
    unsigned int base = 0;
    for (AnimatedMeshBlock& block : blocks) {
        void* data = nullptr;
        if (!block.mIndexBlock || !block.mIndexBlock->lock(&data, 0, 0))
            break;
        const unsigned int n = block.mIndexBlock->getNumIndices();
        // The indexes are copied out because the block they come from is unlocked and then
        // replaced, and the copy fills two new blocks.
        std::vector<std::uint16_t> rebased(static_cast<const std::uint16_t*>(data),
            static_cast<const std::uint16_t*>(data) + n);
        block.mIndexBlock->unlock();
        for (std::uint16_t& index : rebased)
            index = static_cast<std::uint16_t>(std::min<unsigned int>(index + base, 0xFFFF));
        base += static_cast<unsigned int>(block.mPositions.size());
        rend::renderer->beginBlockCluster("AnimatedMesh/" + mName, 0, 0, std::string());
        block.mIndexBlock.reset(rend::renderer->createIndexBlock(rend::BF_STATIC, rend::IndexFormat16, n));
        block.mShadowIndexBlock.reset(rend::renderer->createIndexBlock(rend::BF_SEMISTATIC, rend::IndexFormat16, n));
        rend::renderer->endBlockCluster();
        // Both blocks receive the same indexes, and failing to lock one does not keep the other
        // from being filled.
        for (auto [target, message] : {std::pair{block.mIndexBlock.get(), "fail to lock ib"},
                 std::pair{block.mShadowIndexBlock.get(), "fail to lock shadowIb"}}) {
            void* out = nullptr;
            if (!target || !target->lock(&out, 0, 0)) {
                debugError() << message;
                continue;
            }
            if (n)
                std::memcpy(out, rebased.data(), n * 2);
            target->unlock();
        }
    }
}

// Builds the template first if needed. Positions are appended to the caller's vector, and a
// failure part way leaves those already added.
bool AnimatedMeshTemplateImpl::getVertexData(std::vector<Vec3>& positions) {
    if (!isBuilt() && !build(false))
        return false;
    // Skinning set-up may have replaced the vertex blocks with ones of another layout or with the
    // shared dynamic block, so they are not read for a skinned template.
    if (mSkinData)
        return false;
    for (Lod& level : lods())
        for (AnimatedMeshBlock& block : level) {
            void* data = nullptr;
            if (!block.mVertexBlock || !block.mVertexBlock->lock(&data, 0, 0)) {
                debugError() << "lock vertexbuffer fails 1";
                return false;
            }
            // The lock itself succeeded here, so it has to be released before giving up.
            if (!data) {
                block.mVertexBlock->unlock(false);
                debugError() << "lock vertexbuffer fails 2";
                return false;
            }
            const unsigned int stride = block.mVertexStride;
            // The position is taken from the first 12 bytes of each vertex; a block with a smaller
            // stride adds nothing.
            for (unsigned int v = 0; stride >= 12 && v < block.mVertexBlock->getNumVertices(); ++v) {
                Vec3 p;
                std::memcpy(&p, static_cast<const unsigned char*>(data) + std::size_t(v) * stride, 12);
                positions.push_back(p);
            }
            block.mVertexBlock->unlock(false);
        }
    if (positions.empty()) {
        debugError() << "getVertexData sz=0 " << mName << " m_lodBlocks.size()=" << lods().size();
        return false;
    }
    return true;
}

}  // namespace quor::tal2::geom
