#pragma once
// The mesh template over its block type: the render LODs (LOD 0 the most detailed) and the shadow LODs
// of the .sm file in renderer blocks, with their shaders. Instantiated for StandardMeshBlock (static
// meshes) and AnimatedMeshBlock (skinned meshes); useDynamicVb tells the two apart.
//
// Which LODs are kept: a template with object lightmaps keeps LOD 0 only; a static template stops after
// the first LOD whose last block has fewer than 100 vertices; when LODs are dropped the last one kept
// begins at the distance set for the file's last LOD. In merging mode (m_simplifyMeshes, static
// templates) each LOD becomes one block, unless a block's stride or format differs from the first
// contributing block's or its indexes would pass 65535 (then the LOD keeps its blocks, with an Error
// record). The dedicated server reads the LODs over and keeps no blocks.
#include "geom/mesh/StandardMeshBlock.h"
#include "geom/mesh/StandardMeshTemplateBase.h"

#include <vector>

namespace quor::tal2::geom {

template <class Block>
class BStandardMeshTemplate : public StandardMeshTemplateBase {
public:
    using Lod = std::vector<Block>;

    unsigned int getLodCount() override { return static_cast<unsigned int>(mLods.size()); }

    bool loadLods(io::IStream* stream) override;
    // One LOD record into blocks; the index is the LOD's place in the file.
    virtual bool loadLod(io::IStream* stream, Lod& blocks, unsigned int index);
    bool loadShadowLods(io::IStream* stream) override;
    virtual bool loadShadowLod(io::IStream* stream, Lod& blocks, unsigned int number);
    // Each block's shader: the block name without its "/" when it starts with one, else
    // "StandardMesh/" + file + "/" + name; sort mode 2 when a block is transparent or distance-faded.
    bool loadShaders() override;
    void clearLods() override { mLods.clear(); }
    unsigned int getBlockCount(unsigned int lod) const override {
        return lod < mLods.size() ? static_cast<unsigned int>(mLods[lod].size()) : 0;
    }
    StandardMeshBlock& getBlock(unsigned int lod, unsigned int block) override { return mLods[lod][block]; }
    unsigned int getShadowLodCount() const override { return static_cast<unsigned int>(mShadowLods.size()); }
    unsigned int getShadowBlockCount(unsigned int lod) const override {
        return lod < mShadowLods.size() ? static_cast<unsigned int>(mShadowLods[lod].size()) : 0;
    }
    StandardMeshBlock& getShadowBlock(unsigned int lod, unsigned int block) override {
        return mShadowLods[lod][block];
    }

    const std::vector<Lod>& getLods() const { return mLods; }
    std::vector<Lod>& lods() { return mLods; }
    const std::vector<Lod>& getShadowLods() const { return mShadowLods; }

protected:
    ~BStandardMeshTemplate() = default;

private:
    // Reads one LOD's headers and passes over its data.
    bool skipLod(io::IStream* stream);
    // Merging mode: the format and stride of the LOD's first block that is not distance-faded, and whether
    // every such block matched them.
    struct MergeCheck {
        unsigned int format = 0, stride = 0;
        bool seen = false;
        bool matches = true;
        // Notes one block; a block that differs from the first is reported ("format diff.").
        void note(const MeshBlockHeader& header, const std::string& mesh);
    };
    bool mergingMode() { return m_simplifyMeshes != 0 && !useDynamicVb(); }

    std::vector<Lod> mLods;
    std::vector<Lod> mShadowLods;
    // Reader state of one loadLods call.
    bool mSkip = false;
    unsigned int mLastVertexCount = 9999999;
    std::vector<MergeCheck> mMergeChecks;
    MergeCheck* mCheck = nullptr;  // the one of the LOD being read
};

}  // namespace quor::tal2::geom
