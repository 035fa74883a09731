#pragma once
// The geometry template of trees ("quor.tal2.geom.GeometryTemplate.TreeMesh"): what all trees of one kind
// share. The .tm file (read on the first createGeometry, dropped when the last tree goes) gives vertices,
// 16-bit indexes and four lists of draw blocks, uploaded into one vertex and one index block, the blocks'
// textures, the collision object and two boxes; the template adds the billboard, lighting and sway settings
// that scripts give it. The dedicated server reads the same file but makes no renderer objects.
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/ITree.h"
#include "geom/tree/Swayer.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "world/api/IConsoleSaveable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

class TreeMesh;

// The tree's vertex: position, normal, colour (bytes red, green, blue, alpha), two texture coordinate sets.
inline constexpr unsigned int kTreeVertexFormat = 0x2451;
inline constexpr unsigned int kTreeVertexBytes = 44;
inline constexpr unsigned int kTreeFileVersion = 3;
// The most index orders a block may carry: one per view direction of a full turn.
inline constexpr unsigned int kMaxTreeAngles = 256;

struct TreeVertex {
    float position[3];
    float normal[3];
    std::uint32_t colour;
    float uv0[2];
    float uv1[2];
};
static_assert(sizeof(TreeVertex) == kTreeVertexBytes);

// The four block lists: leaves drawn blended in view order, the trunk, sprite leaves, and unused blocks.
enum TreeMaterialFlag : unsigned int { TreeLeaves = 0, TreeTrunk = 1, TreeSprites = 2, TreeUnused = 3 };

class TreeMeshTemplateBase : public ITreeMeshTemplate, public IScaleable, public world::IConsoleSaveable {
public:
    // One draw call: triangleCount triangles from firstIndex, and angle-count such orders after each other.
    struct Block {
        unsigned int firstIndex = 0;
        unsigned int triangleCount = 0;
        std::string textureName;
        SmartPtr<rend::ITexture> texture;
    };

    TreeMeshTemplateBase();

    int addRef() override = 0;
    int release() override = 0;
    IBase* queryInterface(unsigned int iid) override = 0;

    unsigned int getClassID() override { return CID_TreeMeshTemplate; }
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    // Loads the file first when needed (null when that fails).
    IGeometry* createGeometry() override;

    void setFile(const io::GamePath& name) override { mFile = name; }
    const io::GamePath& getFile() override { return mFile; }
    void setAlphaTestDistance(float distance) override { mAlphaTestDistance = distance; }
    float getAlphaTestDistance() override { return mAlphaTestDistance; }
    void setBillboardEnable(bool on) override;
    bool getBillboardEnable() override { return mBillboardEnable; }
    void setBillboardResolution(const BaseVector3<unsigned int>& resolution) override { mBillboardResolution = resolution; }
    const BaseVector3<unsigned int>& getBillboardResolution() override { return mBillboardResolution; }
    void setBillboardDistance(float distance) override { mBillboardDistance = distance; }
    float getBillboardDistance() override { return mBillboardDistance; }
    void setColor(const Vec3& colour) override { mColor = colour; }
    const Vec3& getColor() override { return mColor; }
    void setLightColor(const Vec3& colour) override { mLightColor = colour; }
    const Vec3& getLightColor() override { return mLightColor; }
    void setShadowColor(const Vec3& colour) override { mShadowColor = colour; }
    const Vec3& getShadowColor() override { return mShadowColor; }
    void setSpecularColor(const Vec3& colour) override { mSpecularColor = colour; }
    const Vec3& getSpecularColor() override { return mSpecularColor; }
    void setSpecularPower(float power) override { mSpecularPower = power; }
    float getSpecularPower() override { return mSpecularPower; }
    void setGradiantFactor(float factor) override { mGradiantFactor = factor; }
    float getGradiantFactor() override { return mGradiantFactor; }
    void reloadTextures() override;
    void reload() override;
    void setSwayDirection(const Vec2& direction) override;
    const Vec2& getSwayDirection() override { return mSway->getSwayDirection(); }
    void setSwayWindFactor(float factor) override { mSway->setSwayWindFactor(factor); }
    float getSwayWindFactor() override { return mSway->getSwayWindFactor(); }
    void setSwayRangeDegrees(float degrees) override { mSway->setSwayRangeDegrees(degrees); }
    float getSwayRangeDegrees() override { return mSway->getSwayRangeDegrees(); }
    void setSwayPeriodSeconds(float seconds) override { mSway->setSwayPeriodSeconds(seconds); }
    float getSwayPeriodSeconds() override { return mSway->getSwayPeriodSeconds(); }
    void setSwayForceRangeDegrees(float degrees) override { mSway->setSwayForceRangeDegrees(degrees); }
    float getSwayForceRangeDegrees() override { return mSway->getSwayForceRangeDegrees(); }
    void setSwayForcePeriodSeconds(float seconds) override { mSway->setSwayForcePeriodSeconds(seconds); }
    float getSwayForcePeriodSeconds() override { return mSway->getSwayForcePeriodSeconds(); }
    void setSwayForceLengthSeconds(float seconds) override { mSway->setSwayForceLengthSeconds(seconds); }
    float getSwayForceLengthSeconds() override { return mSway->getSwayForceLengthSeconds(); }
    void setSwayEnable(bool on) override { mSwayEnable = on; }
    bool getSwayEnable() override { return mSwayEnable; }
    void setMergeable(bool on) override { mMergeable = on; }
    bool getMergeable() override { return mMergeable; }
    void setShadowAmbient(const Vec3& colour) override { mShadowAmbient = colour; }
    const Vec3& getShadowAmbient() override { return mShadowAmbient; }

    void setScale(const Vec3& scale) override { mScale = scale; }
    Vec3 getScale() override { return mScale; }
    // The create line, the file line, every other setting that differs from its default, and the sway
    // settings always (their defaults are drawn at random per template).
    bool makeScript(io::IStream* stream) override;

    // Reads "TreeMesh/" + file + ".tm"; false (the settings read so far kept) when the file is missing or
    // damaged.
    bool load();
    // The whole file from the stream.
    bool load(io::IStream* stream);
    // Drops the blocks, the renderer objects and the colliders; vertices, indexes and collision meshes stay.
    void unload();
    // An instance going away; the last one unloads the template.
    void remove(TreeMesh* tree);
    // The billboard texture, from the tree renderer's billboard path, while billboards are on.
    void loadBillboard();

    // What the trees and the tree renderer read.
    bool isLoaded() const { return mLoaded; }
    const std::vector<TreeMesh*>& getInstances() const { return mInstances; }
    const std::vector<Block>& getBlocks(unsigned int list) const { return mBlocks[list]; }
    const LocalBoundingBox& getFirstBox() const { return mFirstBox; }
    const LocalBoundingBox& getSecondBox() const { return mSecondBox; }
    const Vec3& getBillboardCenter() const { return mBillboardCenter; }
    const Vec3& getBillboardHalfSize() const { return mBillboardHalfSize; }
    float getBillboardRadius() const { return mBillboardRadius; }
    unsigned int getAngleCount() const { return mAngleCount; }
    SwayerTemplate& getSwayerTemplate() { return *mSway; }
    bool getCollisionSwayFlag() const { return mCollisionSway; }
    void setCollisionSwayFlag(bool on) { mCollisionSway = on; }
    const std::vector<TreeVertex>& getVertices() const { return mVertices; }
    const std::vector<std::uint16_t>& getIndexes() const { return mIndexes; }
    unsigned int& collisionLod() { return mCollisionLod; }
    const std::vector<SmartPtr<IVectorCollider>>& getColliders() const { return mColliders; }
    const std::vector<SmartPtr<ICollisionMesh>>& getCollisionMeshes() const { return mCollisionMeshes; }
    rend::IVertexBlock* getVertexBlock() const { return mVertexBlock.get(); }
    rend::IIndexBlock* getIndexBlock() const { return mIndexBlock.get(); }
    rend::IVertexShader* getSpriteShader() const { return mSpriteShader.get(); }
    rend::IVertexShader* getSpriteFogShader() const { return mSpriteFogShader.get(); }
    rend::ITexture* getBillboardTexture() const { return mBillboardTexture.get(); }

protected:
    ~TreeMeshTemplateBase();

private:
    bool readBoxes(io::IStream* stream);
    bool readBlockLists(io::IStream* stream);
    bool readCollider(io::IStream* stream);
    bool readGeometry(io::IStream* stream);
    // Every block's index orders lie within the index list.
    bool checkBlockRanges() const;
    void makeRendererObjects();
    void setBillboardBounds();

    std::vector<TreeMesh*> mInstances;
    std::array<std::vector<Block>, 4> mBlocks;
    LocalBoundingBox mFirstBox;
    LocalBoundingBox mSecondBox;
    Vec3 mBillboardCenter;
    Vec3 mBillboardHalfSize;
    float mBillboardRadius = 0.0f;
    bool mLoaded = false;
    std::string mName;
    io::GamePath mFile;
    unsigned int mAngleCount = 1;
    float mAlphaTestDistance = 10000.0f;
    float mBillboardDistance = 10000.0f;
    bool mBillboardEnable = false;
    BaseVector3<unsigned int> mBillboardResolution{128, 128, 8};
    Vec3 mScale{1.0f, 1.0f, 1.0f};
    Vec3 mColor{1.0f, 1.0f, 1.0f};
    Vec3 mLightColor{1.0f, 1.0f, 1.0f};
    Vec3 mShadowColor{0.3f, 0.3f, 0.3f};
    Vec3 mSpecularColor{0.2f, 0.2f, 0.0f};
    float mSpecularPower = 10.0f;
    float mGradiantFactor = 1.0f;
    bool mMergeable = false;
    Vec3 mShadowAmbient{0.0f, 0.0f, 0.0f};
    std::unique_ptr<SwayerTemplate> mSway;
    // Nothing sets it: collision sway of the template's trees stays off.
    bool mCollisionSway = false;
    bool mSwayEnable = false;
    std::vector<TreeVertex> mVertices;
    std::vector<std::uint16_t> mIndexes;
    SmartPtr<rend::IVertexBlock> mVertexBlock;
    SmartPtr<rend::IIndexBlock> mIndexBlock;
    SmartPtr<rend::IVertexShader> mSpriteShader;
    SmartPtr<rend::IVertexShader> mSpriteFogShader;
    SmartPtr<rend::ITexture> mBillboardTexture;
    unsigned int mCollisionLod = 0;
    std::vector<SmartPtr<IVectorCollider>> mColliders;
    std::vector<SmartPtr<ICollisionMesh>> mCollisionMeshes;
};

class TreeMeshTemplate final
    : public RefCountedOn<TreeMeshTemplateBase, ITreeMeshTemplate, IScaleable, world::IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

protected:
    ~TreeMeshTemplate() override = default;
};

}  // namespace quor::tal2::geom
