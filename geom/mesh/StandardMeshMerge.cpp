/*
 * Turns a static LOD held in memory into renderer blocks, either block by block or joined into
 * one. The merge walks the blocks twice, first to add up sizes and check the index range, then to
 * copy, and both walks choose blocks by the same test so that the totals match what is written. If
 * merging is ruled out, or the joined blocks cannot be created or locked, the LOD falls back to
 * separate blocks, which end in the plain upload. The LOD is cut to one block only after the copy,
 * because until then its blocks are the source.
 */
#include "geom/mesh/StandardMeshMerge.h"

#include "core/Debug.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::geom {

namespace {

bool contributes(const StandardMeshBlock& block) { return !block.isDistanceFaded() && !block.mVertexData.empty(); }

// Derived from the bytes held, so 320 bytes at stride 32 give 10; a zero stride gives 0 instead of
// a division by zero.
unsigned int vertexCountOf(const StandardMeshBlock& block) {
    return block.mVertexStride ? static_cast<unsigned int>(block.mVertexData.size() / block.mVertexStride) : 0;
}

// The LOD unmerged: every block in renderer blocks of its own, as when merging is off.
void keepBlocks(std::vector<StandardMeshBlock>& blocks, const std::string& mesh) {
    rend::renderer->beginBlockCluster("StandardMesh/" + mesh, 0, 0, std::string());
    for (StandardMeshBlock& block : blocks)
        block.createRenderBlocks(vertexCountOf(block), rend::BF_STATIC, rend::BF_STATIC);
    rend::renderer->endBlockCluster();
    uploadLod(blocks, mesh);
}

}  // namespace

void uploadLod(std::vector<StandardMeshBlock>& blocks, const std::string& mesh) {
    // Blocks without a vertex block are passed over, so one failed creation does not stop the rest
    // of the LOD.
    for (StandardMeshBlock& block : blocks)
        if (block.mVertexBlock)
            block.upload(mesh);
}

void mergeLod(std::vector<StandardMeshBlock>& blocks, bool formatsMatch, const std::string& mesh) {
    unsigned int totalVertices = 0, totalIndexes = 0;
    const StandardMeshBlock* first = nullptr;
    for (const StandardMeshBlock& block : blocks) {
        if (!contributes(block))
            continue;
        // Format and stride must come from a block that takes part, as the LOD's front block may
        // be distance-faded or empty.
        first = first ? first : &block;
        // Indexes of later blocks are moved past the vertices before them; 16 bits must still reach.
        const std::uint16_t highest =
            block.mIndexData.empty() ? 0 : *std::max_element(block.mIndexData.begin(), block.mIndexData.end());
        // The highest index in use counts, not the vertex count: after 65000 vertices an index of
        // 535 still fits as 65535, while 536 gives up the merge.
        if (!block.mIndexData.empty() && totalVertices + highest > 0xFFFF) {
            debugError() << "createGeom:" << mesh << " vertexCount:" << totalVertices + vertexCountOf(block)
                         << " written:" << totalVertices << " indexCount:" << totalIndexes + block.mIndexCount
                         << " written:" << totalIndexes;
            formatsMatch = false;
            break;
        }
        totalVertices += vertexCountOf(block);
        totalIndexes += block.mIndexCount;
    }
    if (!first || !formatsMatch) {
        keepBlocks(blocks, mesh);
        return;
    }
    // The front block may itself be a source, so its data and fields stay untouched until the copy
    // below is finished.
    StandardMeshBlock& target = blocks.front();
    const unsigned int format = first->mVertexFormat, stride = first->mVertexStride;
    rend::renderer->beginBlockCluster("StandardMesh/" + mesh, 0, 0, std::string());
    target.mVertexBlock.reset(rend::renderer->createVertexBlock(rend::BF_STATIC, format, totalVertices));
    target.mIndexBlock.reset(rend::renderer->createIndexBlock(rend::BF_STATIC, rend::IndexFormat16, totalIndexes));
    rend::renderer->endBlockCluster();

    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    const bool locked = target.mVertexBlock && target.mIndexBlock && target.mVertexBlock->lock(&vertexMemory, 0, 0);
    if (!locked || !target.mIndexBlock->lock(&indexMemory, 0, 0)) {
        // Here the vertex lock worked but the index lock failed, so the vertex block has to be
        // released from its lock before it is dropped.
        if (locked)
            target.mVertexBlock->unlock(true);
        debugError() << "Mesh " << mesh << ": the merged blocks cannot be written";
        target.mVertexBlock.reset();
        target.mIndexBlock.reset();
        keepBlocks(blocks, mesh);
        return;
    }
    auto* vertices = static_cast<unsigned char*>(vertexMemory);
    auto* indexes = static_cast<std::uint16_t*>(indexMemory);
    unsigned int base = 0;
    const StandardMeshBlock* largest = nullptr;
    for (const StandardMeshBlock& block : blocks) {
        if (!contributes(block))
            continue;
        std::memcpy(vertices + std::size_t(base) * stride, block.mVertexData.data(), block.mVertexData.size());
        // With 100 vertices already written, index 5 becomes 105. The cast loses nothing, since
        // the first walk checked the highest sum.
        for (std::uint16_t index : block.mIndexData)
            *indexes++ = static_cast<std::uint16_t>(index + base);
        base += vertexCountOf(block);
        if (!largest || block.mVertexData.size() > largest->mVertexData.size())
            largest = &block;
    }
    target.mVertexBlock->unlock(true);
    target.mIndexBlock->unlock();

    // Copied by value, because largest may point to a block that resize destroys. The size test
    // counts every block of the LOD, including those left out of the merge.
    const std::string name =
        blocks.size() > 4 ? std::string("/StandardMesh/SimplifiedMesh/SimplifiedMesh_Material0") : largest->mName;
    target.mName = name;
    // The front block may have been distance-faded, and that flag must not pass to the merged
    // block.
    target.mFlags = 0;
    target.mIndexCount = totalIndexes;
    target.mVertexFormat = format;
    target.mVertexStride = stride;
    blocks.resize(1);
    // Assigning new vectors gives the memory back, where clear would keep the capacity.
    blocks.front().mVertexData = std::vector<unsigned char>();
    blocks.front().mIndexData = std::vector<std::uint16_t>();
}

}  // namespace quor::tal2::geom
