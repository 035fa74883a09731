#pragma once
// What every standard and animated mesh template shares whatever its block type: the settings scripts
// give it, the file's header, collision LODs, portal mesh and object lightmap, building, and the script
// lines it writes back. The render LODs and their reading are BStandardMeshTemplate's.
#include "core/BoundingBox.h"
#include "core/IStringInit.h"
#include "core/SmartPtr.h"
#include "geom/api/ICollision.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "world/api/IConsoleSaveable.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::tal2::world {
class ScriptLines;
}

namespace quor::tal2::geom {

struct StandardMeshBlock;

class StandardMeshTemplateBase : public IStandardMeshTemplate,
                                 public IStringInit,
                                 public IScaleable,
                                 public world::IConsoleSaveable {
public:
    // Process-wide: nonzero makes static templates built afterwards merge each LOD into one block.
    static inline int m_simplifyMeshes = 0;
    // Process-wide: 0 or more makes meshes with collision LODs show that collision LOD instead of themselves.
    static inline int m_drawCollisionLod = -1;
    // A new instance of the template built as without m_simplifyMeshes (the sky box is never merged), which
    // stays as it was.
    static IGeometry* createUnsimplified(IGeometryTemplate& meshTemplate);

    StandardMeshTemplateBase();

    // The final class counts; declared here so that calls through this class are not ambiguous.
    int addRef() override = 0;
    int release() override = 0;
    IBase* queryInterface(unsigned int iid) override = 0;

    void setName(const std::string& name) override;
    const std::string& getName() override { return mName; }
    // Builds the template on first use (null when that fails), then a new instance.
    IGeometry* createGeometry() override;

    void setFile(const io::GamePath& name) override { mFile = name; }
    const io::GamePath& getFile() override { return mFile; }
    void setLodDistance(unsigned int lod, float distance) override;
    float getLodDistance(unsigned int lod) override;
    void reload() override;
    void setTextureFadeMaxDist(float distance) override;
    float getTextureFadeMaxDist() override { return mTextureFadeMaxDist; }
    void setAlphaLodDistance(float distance) override { mAlphaLodDistance = distance; }
    float getAlphaLodDistance() override { return mAlphaLodDistance; }
    void setAlphaTestValue(float value) override { mAlphaTestValue = value; }
    float getAlphaTestValue() override { return mAlphaTestValue; }
    void setTriangleSortLodDistance(float distance) override { mTriangleSortLodDistance = distance; }
    float getTriangleSortLodDistance() override { return mTriangleSortLodDistance; }
    void setuseCluster(const std::string& name) override { mUseCluster = name; }
    const std::string& getuseCluster() override { return mUseCluster; }
    void setHasDynamicShadow(bool on) override { mHasDynamicShadow = on; }
    bool getHasDynamicShadow() override { return mHasDynamicShadow; }
    void setShadowAmbient(const Vec3& colour) override { mShadowAmbient = colour; }
    const Vec3& getShadowAmbient() override { return mShadowAmbient; }
    void setCullFactor(float factor) override { mCullFactor = factor; }
    float getCullFactor() override { return mCullFactor; }

    // The file name, confined (a refused one leaves no file); always true.
    bool init(const std::string& text) override;
    void setScale(const Vec3& scale) override { mScale = scale; }
    Vec3 getScale() override { return mScale; }
    // The create line with the type word, the file line and every setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    void setPath(const std::string& folder) { mPath = folder; }
    // "StandardMesh/" until a folder is set.
    std::string getPath() const { return mPath ? *mPath : std::string("StandardMesh/"); }

    // Reads the file and loads the shaders; the flag has no effect.
    bool build(bool flag);
    // Drops the render LODs and the shader builder; collision, shadow LODs, portals and lightmap stay.
    void unbuild();
    // Opens getPath() + file + ".sm"; false without a message when it cannot be opened.
    bool load(bool flag);
    // The whole file, in file order; what was read before a failure stays.
    bool load(io::IStream* stream);
    bool loadHeader(io::IStream* stream);
    // Only the collision classes a mesh file can hold are made; any other class id refuses the file.
    bool loadCollision(io::IStream* stream);
    bool loadPortalMesh(io::IStream* stream);

    virtual bool loadLods(io::IStream* stream) = 0;
    virtual bool loadShadowLods(io::IStream* stream) = 0;
    virtual bool loadShaders() = 0;
    virtual void clearLods() = 0;
    // The blocks of render LOD lod and of shadow LOD k (the last is the file's first), whatever their type.
    virtual unsigned int getBlockCount(unsigned int lod) const = 0;
    virtual StandardMeshBlock& getBlock(unsigned int lod, unsigned int block) = 0;
    virtual unsigned int getShadowLodCount() const = 0;
    virtual unsigned int getShadowBlockCount(unsigned int lod) const = 0;
    virtual StandardMeshBlock& getShadowBlock(unsigned int lod, unsigned int block) = 0;
    // True for skinned templates: they keep every LOD, read straight into renderer blocks, never merge.
    virtual bool useDynamicVb() { return false; }
    // A new instance on this template, with one reference for the caller, or null.
    virtual IStandardMesh* createInstance() = 0;
    // An instance going away; nothing is kept of it.
    virtual void remove(IStandardMesh* mesh) {}

    // What instances read.
    bool isBuilt() const { return mBuilt; }
    unsigned int getVersion() const { return mVersion; }
    const LocalBoundingBox& getBoundingBox() const { return mBoundingBox; }
    float getRadius() const { return mRadius; }
    int getSortMode() const { return mSortMode; }
    bool hasObjectLightmaps() const { return mHasObjectLightmaps; }
    rend::ITexture* getObjectLightmap() const { return mObjectLightmap.get(); }
    float getTextureFadeInvSq() const { return mTextureFadeInvSq; }
    const std::vector<SmartPtr<IVectorCollider>>& getVectorColliders() const { return mVectorColliders; }
    const std::vector<SmartPtr<ICollisionMesh>>& getCollisionMeshes() const { return mCollisionMeshes; }
    unsigned int& collisionLod() { return mCollisionLod; }
    IPortalMesh* getPortalMesh() const { return mPortalMesh.get(); }
    IPortalCollider* getPortalCollider() const { return mPortalCollider.get(); }
    IStandardMeshShaderBuilder* getShaderBuilder() const { return mShaderBuilder.get(); }
    float getAlphaLodDistanceValue() const { return mAlphaLodDistance; }
    const Vec3& getShadowAmbientValue() const { return mShadowAmbient; }

    // The display blocks of the shown collision LOD, shared by the instances; built for mDrawnCollisionLod.
    int mDrawnCollisionLod = -1;
    SmartPtr<rend::IVertexBlock> mCollisionLodVertexBlock;
    SmartPtr<rend::IIndexBlock> mCollisionLodIndexBlock;

protected:
    ~StandardMeshTemplateBase();

    // The type word of the create line ("StandardMesh", "AnimatedMesh").
    virtual const char* getTypeWord() const = 0;
    // Lines of the derived class's own settings.
    virtual void addScriptLines(world::ScriptLines& lines) {}

    unsigned int mVersion = 0;
    bool mBuilt = false;
    io::GamePath mFile;
    std::string mName;
    std::optional<std::string> mPath;
    Vec3 mScale{1.0f, 1.0f, 1.0f};
    LocalBoundingBox mBoundingBox;
    float mRadius = 0.0f;
    int mSortMode = 1;
    float mTextureFadeMaxDist = 200.0f;
    float mTextureFadeInvSq = 1.0f / (200.0f * 200.0f);
    bool mHasDynamicShadow = false;
    float mLodDistances[kMaxMeshLods];
    bool mHasObjectLightmaps = false;
    float mAlphaLodDistance = 100.0f;
    float mTriangleSortLodDistance = 10.0f;
    float mAlphaTestValue = 0.0f;
    Vec3 mShadowAmbient{0.0f, 0.0f, 0.0f};
    float mCullFactor = 0.03f;
    unsigned int mCollisionLod = 0;
    std::string mUseCluster;
    std::vector<SmartPtr<IVectorCollider>> mVectorColliders;
    std::vector<SmartPtr<ICollisionMesh>> mCollisionMeshes;
    SmartPtr<IPortalMesh> mPortalMesh;
    SmartPtr<IPortalCollider> mPortalCollider;
    SmartPtr<IStandardMeshShaderBuilder> mShaderBuilder;
    SmartPtr<rend::ITexture> mObjectLightmap;
    // Whether setName registered the template's memory record (and under which name).
    std::optional<std::string> mMemoryName;
};

}  // namespace quor::tal2::geom
