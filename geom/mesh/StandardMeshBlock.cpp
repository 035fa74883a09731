/*
 * Moves one material block's vertices and indexes from a mesh stream into renderer blocks, by one
 * of two routes. readIntoRenderBlocks fills the locked blocks directly; readIntoMemory parks the
 * bytes in the block, and upload later copies them across and frees them. setHeader has to run
 * before createRenderBlocks, which takes the vertex format and index count from the members it
 * sets. A lock that fails drops both renderer blocks, so no half-filled pair is left behind.
 */
#include "geom/mesh/StandardMeshBlock.h"

#include "core/Debug.h"
#include "io/api/IStream.h"

#include <cstring>

namespace quor::tal2::geom {

void StandardMeshBlock::setHeader(const MeshBlockHeader& header) {
    mName = header.name;
    mBlockVector = header.vector;
    mPrimitive = header.primitive;
    mFlags = header.flags;
    mIndexCount = header.indexCount;
    mVertexFormat = header.vertexFormat;
    mVertexStride = header.vertexStride;
}

void StandardMeshBlock::createRenderBlocks(unsigned int vertexCount, unsigned int vertexBlockFormat,
    unsigned int indexBlockFormat) {
    mVertexBlock.reset(rend::renderer->createVertexBlock(vertexBlockFormat, mVertexFormat, vertexCount));
    mIndexBlock.reset(rend::renderer->createIndexBlock(indexBlockFormat, rend::IndexFormat16, mIndexCount));
}

void StandardMeshBlock::upload(const std::string& mesh) {
    void* vertices = nullptr;
    void* indexes = nullptr;
    const bool locked = mVertexBlock && mIndexBlock && mVertexBlock->lock(&vertices, 0, 0);
    if (locked) {
        if (!mVertexData.empty())
            std::memcpy(vertices, mVertexData.data(), mVertexData.size());
        mVertexBlock->unlock(true);
    }
    // The indexes are locked only once the vertices are in; a failure at either step drops both
    // blocks, even a vertex block already filled.
    if (locked && mIndexBlock->lock(&indexes, 0, 0)) {
        // The vector's size counts elements, so the copy doubles it to bytes: 300 indexes are 600
        // bytes.
        if (!mIndexData.empty())
            std::memcpy(indexes, mIndexData.data(), mIndexData.size() * 2);
        mIndexBlock->unlock();
    } else {
        debugError() << "Mesh " << mesh << ": the blocks of " << mName << " cannot be written";
        mVertexBlock.reset();
        mIndexBlock.reset();
    }
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    mVertexData = std::vector<unsigned char>();
    mIndexData = std::vector<std::uint16_t>();
}

// The result tells whether the stream could be followed, not whether the block can be drawn:
// without renderer blocks the data is still passed over.
bool StandardMeshBlock::readIntoRenderBlocks(io::IStream* stream, const MeshBlockHeader& header,
    const std::string& mesh) {
    void* vertices = nullptr;
    void* indexes = nullptr;
    if (!mVertexBlock || !mIndexBlock || !mVertexBlock->lock(&vertices, 0, 0)) {
        if (mVertexBlock && mIndexBlock)
            debugError() << "Mesh " << mesh << ": the blocks of " << mName << " cannot be written";
        mVertexBlock.reset();
        mIndexBlock.reset();
        // The stream has to move past this block's bytes, or the next block would be read from the
        // middle of this one.
        return skipBlockData(stream, header, mesh);
    }
    const bool read = readVertexData(stream, header, vertices);
    // Unlocked before the result is tested, so a short read does not leave the block locked.
    mVertexBlock->unlock(true);
    if (!read)
        return false;
    if (!mIndexBlock->lock(&indexes, 0, 0)) {
        debugError() << "Mesh " << mesh << ": the indexes of " << mName << " cannot be written";
        mVertexBlock.reset();
        mIndexBlock.reset();
        // The vertices are already consumed at this point, so only the indexes are read, into a
        // throwaway buffer that keeps the stream in step. This vector hides the outer pointer of
        // the same name.
        std::vector<std::uint16_t> indexes(header.indexCount);
        return readIndexData(stream, header, indexes.data(), mesh);
    }
    const bool indexesRead = readIndexData(stream, header, static_cast<std::uint16_t*>(indexes), mesh);
    mIndexBlock->unlock();
    return indexesRead;
}

bool StandardMeshBlock::readIntoMemory(io::IStream* stream, const MeshBlockHeader& header, const std::string& mesh) {
    mVertexData.resize(header.vertexBytes());
    mIndexData.resize(header.indexCount);
    return readVertexData(stream, header, mVertexData.data()) &&
           readIndexData(stream, header, mIndexData.data(), mesh);
}

}  // namespace quor::tal2::geom
