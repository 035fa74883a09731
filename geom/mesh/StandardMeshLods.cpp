// Reading the render and shadow LOD sections into renderer blocks, and the blocks' shaders.
#include "geom/mesh/BStandardMeshTemplate.h"

#include "core/Debug.h"
#include "geom/mesh/StandardMeshMerge.h"

#include <type_traits>

namespace quor::tal2::geom {

namespace {

// A static template stops keeping LODs after one whose last block has fewer vertices than this.
constexpr unsigned int kFewVertices = 100;

// The count goes through checkMeshCount, with a header's size per block, before readLodHeaders
// sizes a vector by it.
bool readLodBlockCount(io::IStream* stream, std::uint32_t& count, const std::string& mesh) {
    return readMeshWord(stream, count) && checkMeshCount(stream, count, kMeshBlockHeaderBytes, mesh, "blocks");
}

// Reads a LOD's block count and headers; false unless the data of all its blocks can follow.
bool readLodHeaders(io::IStream* stream, const std::string& mesh, std::vector<MeshBlockHeader>& headers) {
    std::uint32_t count = 0;
    if (!readLodBlockCount(stream, count, mesh))
        return false;
    headers.assign(count, MeshBlockHeader());
    // A LOD holds all its headers first and then the data of its blocks in the same order, so no
    // block's data can be read until the last header is in.
    for (MeshBlockHeader& header : headers)
        if (!readBlockHeader(stream, header, mesh))
            return false;
    return checkBlockData(stream, headers, mesh);
}

// A block per header, each handed to onBlock: only once every header is in and their data can follow.
template <class Block, class PerBlock>
bool readLodBlocks(io::IStream* stream, const std::string& mesh, std::vector<Block>& blocks,
    std::vector<MeshBlockHeader>& headers, PerBlock onBlock) {
    // Cleared first, so a LOD whose headers fail is left without blocks and onBlock is not called
    // for it.
    blocks.clear();
    if (!readLodHeaders(stream, mesh, headers))
        return false;
    blocks.assign(headers.size(), Block());
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // The header is set before onBlock runs, because the callbacks create renderer blocks on a
        // block that must already know its header.
        blocks[i].setHeader(headers[i]);
        onBlock(blocks[i], headers[i]);
    }
    return true;
}

}  // namespace

// Reads the LODs in file order, keeps a leading run of them and merges or uploads the kept ones.
// loadLod reports back through members: mLastVertexCount decides whether the next LOD is skipped,
// and mCheck points at the format record of the LOD being read.
template <class Block>
bool BStandardMeshTemplate<Block>::loadLods(io::IStream* stream) {
    std::uint32_t count = 0;
    if (!readMeshWord(stream, count) || !checkMeshCount(stream, count, 4, mName, "LODs"))
        return false;
    // mLodDistances has kMaxMeshLods entries and is indexed below by count - 1, so a larger count
    // has to be refused here.
    if (count > kMaxMeshLods) {
        debugError() << "Mesh " << mName << " has " << count << " LODs, more than " << kMaxMeshLods;
        return false;
    }
    mLods.assign(count, Lod());
    mMergeChecks.assign(count, MergeCheck());
    mSkip = false;
    // A high start value, so that a LOD without blocks does not look like a small one. Without a
    // renderer loadLod never changes it, and the vertex rule then skips nothing.
    mLastVertexCount = 9999999;
    unsigned int kept = 0;
    for (unsigned int j = 0; j < count; ++j) {
        const bool skipped = mSkip;
        // Indexed by kept, like mLods, so that the merge loop below finds each LOD's record under
        // the LOD's own index.
        mCheck = &mMergeChecks[kept];
        if (!(skipped ? skipLod(stream) : loadLod(stream, mLods[kept], j))) {
            debugError() << "Damaged mesh " << mName << ": LOD " << j << " cannot be read";
            return false;
        }
        if (!skipped)
            ++kept;
        // Skipping does not change mLastVertexCount, so once a LOD is skipped all later ones are
        // too. With last blocks of 800, 90 and 40 vertices, LODs 0 and 1 are kept and LOD 2 is
        // skipped. A mesh with object lightmaps keeps just its first LOD.
        mSkip = mHasObjectLightmaps || (!useDynamicVb() && mLastVertexCount < kFewVertices);
    }
    mCheck = nullptr;
    // The last kept LOD takes over the distance of the file's last one: with 2 of 3 kept and
    // default distances, entry 1 changes from 150 to 300. A single kept LOD leaves its distance
    // alone, and an empty file has kept equal to count, so kept - 1 cannot wrap.
    if (kept < count && kept != 1)
        mLodDistances[kept - 1] = mLodDistances[count - 1];
    mLods.resize(kept);
    if (useDynamicVb() || !rend::renderer)
        return true;
    // The merge functions take vectors of StandardMeshBlock, so this part must not be compiled for
    // the animated block type.
    if constexpr (std::is_same_v<Block, StandardMeshBlock>) {
        for (unsigned int j = 0; j < kept; ++j) {
            if (mergingMode())
                mergeLod(mLods[j], mMergeChecks[j].matches, mName);
            else
                uploadLod(mLods[j], mName);
        }
    }
    return true;
}

// Leaves the stream where loadLod would have left it, so the LODs and sections that follow still
// line up. The headers are needed even here, since they tell how much data to pass over.
template <class Block>
bool BStandardMeshTemplate<Block>::skipLod(io::IStream* stream) {
    std::vector<MeshBlockHeader> headers;
    if (!readLodHeaders(stream, mName, headers))
        return false;
    for (const MeshBlockHeader& header : headers)
        if (!skipBlockData(stream, header, mName))
            return false;
    return true;
}

// Creates and fills a LOD in one of three ways: merging reads into memory only and leaves renderer
// blocks to mergeLod, skinned templates read straight into their renderer blocks, and other static
// ones create the blocks here but read into memory for uploadLod.
template <class Block>
bool BStandardMeshTemplate<Block>::loadLod(io::IStream* stream, Lod& blocks, unsigned int index) {
    // Without a renderer (the server has none) the LOD is read over and stays without blocks.
    if (!rend::renderer) {
        blocks.clear();
        return skipLod(stream);
    }
    std::vector<MeshBlockHeader> headers;
    const bool merging = mergingMode();
    MergeCheck unchecked;
    MergeCheck& check = mCheck ? *mCheck : unchecked;
    if (!merging)
        rend::renderer->beginBlockCluster("StandardMesh/" + mName, 0, 0, std::string());
    const bool headersRead =
        readLodBlocks(stream, mName, blocks, headers, [&](Block& block, const MeshBlockHeader& header) {
            // Ends up as the count of the LOD's last block, not its largest or its total; loadLods
            // tests it after the call.
            mLastVertexCount = header.vertexCount;
            if (!merging) {
                block.createRenderBlocks(header.vertexCount,
                    useDynamicVb() ? rend::BF_SEMISTATIC | rend::BF_NATIVE_SYSTEM_MEMORY : rend::BF_STATIC,
                    useDynamicVb() ? rend::BF_SEMISTATIC : rend::BF_STATIC);
            } else if (!(header.flags & kBlockDistanceFaded)) {
                check.note(header, mName);
            }
        });
    // The cluster is closed before the result is tested, so a failed read does not leave it open.
    if (!merging)
        rend::renderer->endBlockCluster();
    if (!headersRead)
        return false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        Block& block = blocks[i];
        bool read;
        // Whichever branch runs must consume this block's data, or the next block would start at
        // the wrong place. A static block whose renderer blocks could not be created has its data
        // passed over, and the LOD still loads.
        if (merging)
            read = block.readIntoMemory(stream, headers[i], mName);
        else if (useDynamicVb())
            read = block.readIntoRenderBlocks(stream, headers[i], mName);
        else if (!block.mVertexBlock || !block.mIndexBlock)
            read = skipBlockData(stream, headers[i], mName);
        else
            read = block.readIntoMemory(stream, headers[i], mName);
        if (!read)
            return false;
    }
    return true;
}

// The first block noted sets the format and stride, and later ones are compared with it. A
// mismatch clears matches for good, which makes mergeLod keep the blocks apart.
template <class Block>
void BStandardMeshTemplate<Block>::MergeCheck::note(const MeshBlockHeader& header, const std::string& mesh) {
    if (!seen) {
        format = header.vertexFormat;
        stride = header.vertexStride;
        seen = true;
    } else if (stride != header.vertexStride || format != header.vertexFormat) {
        debugError() << mesh << " format diff. " << stride << " != " << header.vertexStride << " : " << format
                     << " !=  " << header.vertexFormat;
        matches = false;
    }
}

template <class Block>
bool BStandardMeshTemplate<Block>::loadShadowLods(io::IStream* stream) {
    std::uint32_t count = 0;
    if (!readMeshWord(stream, count) || !checkMeshCount(stream, count, 4, mName, "shadow LODs"))
        return false;
    mShadowLods.assign(count, Lod());
    // Fills the list from the back: with three shadow LODs the file's first lands at index 2 and
    // its last at index 0.
    for (std::uint32_t k = 1; k <= count; ++k)
        if (!loadShadowLod(stream, mShadowLods[count - k], k))
            return false;
    return true;
}

template <class Block>
bool BStandardMeshTemplate<Block>::loadShadowLod(io::IStream* stream, Lod& blocks, unsigned int number) {
    if (!rend::renderer) {
        blocks.clear();
        return skipLod(stream);
    }
    std::vector<MeshBlockHeader> headers;
    // A cluster name set on the template is used as it stands, without the mesh name, so templates
    // given the same name share it.
    rend::renderer->beginBlockCluster(mUseCluster.empty() ? "ShadowStandardMesh/" + mName : mUseCluster, 0, 0,
        std::string());
    const bool headersRead =
        readLodBlocks(stream, mName, blocks, headers, [](Block& block, const MeshBlockHeader& header) {
            block.createRenderBlocks(header.vertexCount, rend::BF_STATIC, rend::BF_SEMISTATIC);
        });
    rend::renderer->endBlockCluster();
    if (!headersRead)
        return false;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!blocks[i].readIntoRenderBlocks(stream, headers[i], mName))
            return false;
    return true;
}

// Resolves each block's shader by its name. A missing shader manager or shader leaves a null
// shader and is not a failure.
template <class Block>
bool BStandardMeshTemplate<Block>::loadShaders() {
    mSortMode = 1;
    // With merging on, a static template stays at sort mode 1 even if a block's shader is
    // transparent.
    const bool sortsTransparent = m_simplifyMeshes == 0 || useDynamicVb();
    for (Lod& lod : mLods)
        for (Block& block : lod) {
            // A leading slash marks a full path: "/a/b" loads "a/b", while "wood" in the file
            // "house" loads "StandardMesh/house/wood". The fixed name mergeLod gives relies on
            // this.
            const bool absolute = !block.mName.empty() && block.mName[0] == '/';
            const std::string shader =
                absolute ? block.mName.substr(1) : "StandardMesh/" + mFile.str() + "/" + block.mName;
            block.mShader.reset(rend::shaderManager ? rend::shaderManager->load(shader) : nullptr);
            if (sortsTransparent && ((block.mShader && block.mShader->isTransparent()) || block.isDistanceFaded()))
                mSortMode = 2;
        }
    return true;
}

// The member bodies above are not in a header, so a further block type needs its own instantiation
// here to link.
template class BStandardMeshTemplate<StandardMeshBlock>;
template class BStandardMeshTemplate<AnimatedMeshBlock>;

}  // namespace quor::tal2::geom
