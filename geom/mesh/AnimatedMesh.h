#pragma once
// The skinned mesh classes: AnimatedMeshTemplate ("quor.tal2.geom.GeometryTemplate.AnimatedMesh"), which
// keeps every LOD of its file in semi-static renderer blocks and names its skin, and its instances (from
// the class's pool of 1024 blocks an array). They answer neither portal interface. The template loads its
// skin with its first LOD; the first skeleton bound to any instance sets skinning up once for the template:
// hardware skinning (two bones a vertex, the bone matrices uploaded as vertex-shader constants per draw)
// where the device runs vertex shaders, else software skinning (the skin blends the positions each draw
// into one dynamic block).
#include "anim/skin/Skin.h"
#include "core/RefCounted.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/mesh/BStandardMeshTemplate.h"
#include "geom/mesh/MeshPool.h"

#include <memory>
#include <string>
#include <vector>


namespace quor::tal2::geom {

struct SkinHash;

// The skinned vertex of hardware skinning, as the content's skinning programs read it (64 bytes).
struct VertexShader2BoneVertex {
    static constexpr unsigned int mFormat = 0x804851;
    float u, v;
    float unused;
    float weights[3];
    float normal[3];
    unsigned char slots[4];  // byte k: (slot of bone k + 1) * 3, 0 for none
    float bonePositions[2][3];
};
static_assert(sizeof(VertexShader2BoneVertex) == 64);

class AnimatedMeshTemplateImpl : public BStandardMeshTemplate<AnimatedMeshBlock>, public IAnimatedMeshTemplate {
public:
    static constexpr unsigned int kMaxBoneSlots = 28;

    // Process-wide: skin on the processor even where the device runs vertex shaders.
    static inline bool m_forceSwSkinning = false;
    // The ambient colour and diffuse factor every animated mesh is drawn with.
    static inline Vec3 mGlobalAmbientColor{0.3f, 0.3f, 0.3f};
    static inline float mGlobalDiffuseFactor = 1.0f;

    int addRef() override = 0;
    int release() override = 0;
    IBase* queryInterface(unsigned int iid) override = 0;

    bool useDynamicVb() override { return true; }
    void setSkin(const io::GamePath& name) override { mSkinName = name; }
    const io::GamePath& getSkin() const { return mSkinName; }
    // The shared reading, then the skin with the first LOD.
    bool loadLod(io::IStream* stream, Lod& blocks, unsigned int index) override;

    // Binds skinning to the skeleton's bones the first time a skeleton is given (hardware or software for
    // good); later calls do nothing.
    void setUpSkinning(anim::Skeleton* skeleton, LocalBoundingBox& box, float& radius, float& centerRadius);
    // Positions of every block vertex of every LOD of a template without a skin; false otherwise.
    bool getVertexData(std::vector<Vec3>& positions) override;

    anim::Skin* getSkinData() const { return mSkinData.get(); }
    bool isSkinningBuilt() const { return mSkinningBuilt; }
    bool isHardwareSkinned() const { return mHardwareSkinning; }
    rend::IVertexBlock* getDynamicBlock() const { return mDynamicBlock.get(); }
    rend::IVertexBlock* getDynamicShadowBlock() const { return mDynamicShadowBlock.get(); }
    rend::IVertexShader* getShadowShader() const { return mShadowShader.get(); }
    unsigned int getSoftwareVertexBytes(unsigned int lod) const { return lod < kMaxMeshLods ? mSwVertexBytes[lod] : 0; }
    const std::vector<int>& getUsedSkinVertices(unsigned int lod) const { return mUsedSkinVertices[lod]; }
    unsigned int getBoneSlotCount(unsigned int lod) const { return lod < kMaxMeshLods ? mBoneSlotCount[lod] : 0; }
    unsigned int getBoneSlot(unsigned int lod, unsigned int slot) const { return mBoneSlots[lod][slot]; }

protected:
    ~AnimatedMeshTemplateImpl();
    const char* getTypeWord() const override { return "AnimatedMesh"; }
    void addScriptLines(world::ScriptLines& lines) override;

private:
    void setUpHardware(anim::Skeleton& skeleton, LocalBoundingBox& box, float& radius, float& centerRadius);
    void setUpSoftware();
    void buildHwSkinMatching(Lod& blocks, unsigned int level, anim::Skeleton& skeleton, unsigned int& count,
        LocalBoundingBox& box);
    void fillHwSkinnedBlock(AnimatedMeshBlock& block, unsigned int level, const anim::Skeleton& skeleton,
        const SkinHash& hash, unsigned int& count, LocalBoundingBox& box);
    // The level's slot of the skeleton bone, appending it; -1 (with the error) past the slot table.
    int boneSlot(unsigned int level, unsigned int bone);
    void buildSwSkinMatching(Lod& blocks, unsigned int level, unsigned int& count);

    SmartPtr<rend::IVertexBlock> mDynamicBlock;
    SmartPtr<rend::IVertexBlock> mDynamicShadowBlock;
    unsigned int mSwVertexBytes[kMaxMeshLods] = {};
    std::vector<int> mUsedSkinVertices[kMaxMeshLods];
    io::GamePath mSkinName;
    std::unique_ptr<anim::Skin> mSkinData;
    SmartPtr<rend::IVertexShader> mShadowShader;
    bool mHardwareSkinning = false;
    bool mSkinningBuilt = false;
    unsigned int mBoneSlots[kMaxMeshLods][kMaxBoneSlots] = {};
    unsigned int mBoneSlotCount[kMaxMeshLods] = {};
    bool mSlotsOverflowed[kMaxMeshLods] = {};
};

class AnimatedMeshTemplate final
    : public RefCountedOn<AnimatedMeshTemplateImpl, IStandardMeshTemplate, IAnimatedMeshTemplate, IStringInit,
          IScaleable, world::IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() override { return CID_AnimatedMeshTemplate; }
    // "mem err" and null while the instances' pool is closed.
    IStandardMesh* createInstance() override;
};

class AnimatedMesh final : public RefCountedOn<BStandardMesh, IStandardMesh, IScaleable, IVectorCollider,
                               ICollisionMesh, IViewModifier, ILightSampleable2, world::IConsoleSaveable>,
                           public IAnimatedMesh,
                           public PooledMesh<AnimatedMesh, 1024> {
public:
    using PooledMesh::operator new;
    using PooledMesh::operator delete;

    explicit AnimatedMesh(AnimatedMeshTemplateImpl& meshTemplate);

    int addRef() override { return RefCountedOn::addRef(); }
    int release() override { return RefCountedOn::release(); }
    IBase* queryInterface(unsigned int iid) override;

    // No context: queued with the standard mesh renderer; a silhouette context: nothing; any other: skinned
    // and drawn at once through the mesh drawer. Nothing without them (the dedicated server has neither).
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    void setSkeleton(anim::Skeleton* skeleton) override;
    void setTextureTransform(const Mat4& transform) override { mTextureTransform = transform; }

private:
    friend class MeshDrawing;

    ~AnimatedMesh() override = default;
    AnimatedMeshTemplateImpl& skinned() { return static_cast<AnimatedMeshTemplateImpl&>(*mTemplate); }

    Mat4 mTextureTransform;
    anim::Skeleton* mSkeleton = nullptr;
};

}  // namespace quor::tal2::geom
