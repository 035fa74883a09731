#pragma once
// The skinned mesh classes: AnimatedMeshTemplate ("quor.tal2.geom.GeometryTemplate.AnimatedMesh"), which
// keeps every LOD of its file in semi-static renderer blocks and names its skin, and its instances (from
// the class's pool of 1024 blocks an array). They answer neither portal interface. The skin, skeleton and
// skinned drawing come with the animation.
#include "core/RefCounted.h"
#include "geom/mesh/BStandardMesh.h"
#include "geom/mesh/BStandardMeshTemplate.h"
#include "geom/mesh/MeshPool.h"

namespace quor::tal2::geom {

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
    // Process-wide: skin on the processor even where the device runs vertex shaders.
    static inline bool m_forceSwSkinning = false;
    // The ambient colour and diffuse factor every animated mesh is drawn with.
    static inline Vec3 mGlobalAmbientColor{0.3f, 0.3f, 0.3f};
    static inline float mGlobalDiffuseFactor = 1.0f;

    int addRef() override = 0;
    int release() override = 0;
    IBase* queryInterface(unsigned int iid) override = 0;

    bool useDynamicVb() override { return true; }
    void setSkin(const std::string& name) override { mSkin = name; }
    const std::string& getSkin() const { return mSkin; }

protected:
    ~AnimatedMeshTemplateImpl() = default;
    const char* getTypeWord() const override { return "AnimatedMesh"; }
    void addScriptLines(world::ScriptLines& lines) override;

    std::string mSkin;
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
                               ICollisionMesh, IViewModifier, tool::ILightSampleable2, world::IConsoleSaveable>,
                           public PooledMesh<AnimatedMesh, 1024> {
public:
    using RefCountedOn::RefCountedOn;
    using PooledMesh::operator new;
    using PooledMesh::operator delete;

    // Skinned drawing is the animation's; until then nothing is drawn.
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override {}

protected:
    ~AnimatedMesh() override = default;
};

}  // namespace quor::tal2::geom
