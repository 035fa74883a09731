#pragma once
// One material block of a mesh LOD: its material name and render shader, and its vertices and 16-bit
// indexes in renderer blocks. Between reading and upload a static mesh keeps the bytes here; reading an
// animated mesh's block leaves the skinning members empty for the skinning to fill.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "geom/mesh/MeshFile.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::geom {

struct StandardMeshBlock {
    std::string mName;
    SmartPtr<rend::IShader> mShader;
    int mPrimitive = 0;
    SmartPtr<rend::IVertexBlock> mVertexBlock;
    SmartPtr<rend::IIndexBlock> mIndexBlock;
    Vec3 mBlockVector;
    unsigned int mFlags = 0;
    unsigned int mIndexCount = 0;
    // The block's vertex format and stride, as the file gave them.
    unsigned int mVertexFormat = 0;
    unsigned int mVertexStride = 0;
    // Transient: the bytes between reading and upload (a static mesh's).
    std::vector<unsigned char> mVertexData;
    std::vector<std::uint16_t> mIndexData;

    bool isDistanceFaded() const { return (mFlags & kBlockDistanceFaded) != 0; }
    // Takes over the header's fields.
    void setHeader(const MeshBlockHeader& header);
    // New renderer blocks of the given block formats for the block's format and index count and the
    // given vertex count (releasing what it held).
    void createRenderBlocks(unsigned int vertexCount, unsigned int vertexBlockFormat, unsigned int indexBlockFormat);
    // Copies the transient bytes into the renderer blocks and frees them; a block that does not lock is
    // reported and left without renderer blocks.
    void upload(const std::string& mesh);
    // Reads the block's data straight into its locked renderer blocks; skips it when the renderer made none.
    bool readIntoRenderBlocks(io::IStream* stream, const MeshBlockHeader& header, const std::string& mesh);
    // Reads the block's data into the transient bytes.
    bool readIntoMemory(io::IStream* stream, const MeshBlockHeader& header, const std::string& mesh);
};

// The members the skinning of an animated mesh fills; reading leaves them empty.
struct AnimatedMeshBlock : StandardMeshBlock {
    SmartPtr<rend::IIndexBlock> mShadowIndexBlock;
    std::vector<std::int16_t> mSkinIndex;
    std::vector<Vec3> mPositions;
    std::vector<Vec3> mNormals;
    std::vector<Vec2> mTextureCoordinates;
    SmartPtr<rend::IVertexBlock> mSkinnedBlock;
};

}  // namespace quor::tal2::geom
