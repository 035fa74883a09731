#pragma once
// The tree renderer singleton ("quor.tal2.geom.TreeRenderer.Standard"): each frame the trees queue
// themselves through drawTree, which by distance picks the mesh, a billboard, or both while one fades into
// the other; draw then draws the queued billboards and meshes in batches of one view and context. It also
// makes the billboard images (createBillboard) and holds the settings the trees read while drawing. The
// dedicated server has none.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/ITree.h"
#include "rend/api/IRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::rend {
class ITexture2D;
}

namespace quor::tal2::geom {

class TreeMesh;

// The billboard vertex: position, two colours (bytes red, green, blue, alpha), two texture coordinate sets.
inline constexpr unsigned int kBillboardVertexFormat = 0x2541;
struct BillboardVertex {
    float position[3];
    std::uint32_t colour0;
    std::uint32_t colour1;
    float uv0[2];
    float uv1[2];
};
static_assert(sizeof(BillboardVertex) == 36);

// Which two neighbouring views of n a billboard shows for a view angle h (the angle fraction times the
// angle count), and the weight of the first: view k alone at h = k + 0.5. k may be -1 or n: the texture
// wraps.
struct BillboardViews {
    int first;
    float weight;
};
BillboardViews billboardViews(float h);

// One view of the billboard strip from a rendered copy: the alpha pass left (1 - coverage) in alpha, which
// becomes coverage, and the colour, drawn over black, is divided by it. copy is width x height texels of
// four bytes (alpha first); the strip is n views wide.
void copySlice(unsigned char* strip, unsigned int stripWidth, unsigned char* copy, unsigned int width,
    unsigned int height, unsigned int view);

class TreeRenderer final : public RefCounted<ITreeRenderer> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void init() override;
    void draw(bool drawTrees) override;
    void addTree(ITreeMesh* tree) override { mTrees.push_back(tree); }
    void removeTree(ITreeMesh* tree) override;
    void drawTree(ITreeMesh* tree, rend::IRenderView* view, rend::IRenderContext* context) override;
    void update(float step) override { mTime += step; }
    float getTime() override { return mTime; }
    void setEnable(bool on) override { mEnable = on; }
    bool getEnable() override { return mEnable; }
    void setSpritesEnable(bool on) override { mSpritesEnable = on; }
    bool getSpritesEnable() override { return mSpritesEnable; }
    void setSwayEnable(bool on) override { mSwayEnable = on; }
    bool getSwayEnable() override { return mSwayEnable; }
    void setCollisionSwayEnable(bool on) override { mCollisionSwayEnable = on; }
    bool getCollisionSwayEnable() override { return mCollisionSwayEnable; }
    void setSwayLodDistance(float distance) override { mSwayLodDistance = distance; }
    float getSwayLodDistance() override { return mSwayLodDistance; }
    void setSwayFadeFactor(float factor) override { mSwayFadeFactor = factor; }
    float getSwayFadeFactor() override { return mSwayFadeFactor; }
    void setLightDirection(const Vec3& direction) override;
    const Vec3& getLightDirection() override { return mLightDirection; }
    void setBillboardPath(const std::string& path) override { mBillboardPath = path; }
    const std::string& getBillboardPath() override { return mBillboardPath; }
    void setBillboardDistanceScale(float scale) override { mBillboardDistanceScale = scale; }
    float getBillboardDistanceScale() override { return mBillboardDistanceScale; }
    void setBillboardFadeScale(float scale) override { mBillboardFadeScale = scale; }
    float getBillboardFadeScale() override { return mBillboardFadeScale; }
    void createBillboard(ITreeMeshTemplate* treeTemplate) override;
    void setBillboardLightScale(const Vec3& scale) override;
    const Vec3& getBillboardLightScale() override { return mBillboardLightScale; }
    void setUseNewBillboardFadeFunc(bool on) override { mUseNewBillboardFadeFunc = on; }
    bool getUseNewBillboardFadeFunc() override { return mUseNewBillboardFadeFunc; }
    void setMipmapBias(float bias) override { mMipmapBias = bias; }
    float getMipmapBias() override { return mMipmapBias; }
    void setTextureLodBias(float bias) override { mTextureLodBias = bias; }
    float getTextureLodBias() override { return mTextureLodBias; }

    struct Billboard {
        TreeMesh* tree;
        std::uint8_t alpha;
    };
    // What is queued for the next flush.
    const std::vector<Billboard>& getPendingBillboards() const { return mBillboards; }
    const std::vector<TreeMesh*>& getPendingMeshes() const { return mMeshes; }

private:
    ~TreeRenderer() override = default;

    void flush();
    void drawBillboards();
    // One billboard of a run whose views are q wide; s and c turn it to face the camera.
    void drawBillboard(const Billboard& billboard, const Vec3& eye, float q, float s, float c);
    // The template's views rendered into the w x n strip.
    void renderViews(TreeMesh& tree, rend::IRenderView* view, unsigned char* strip,
        const BaseVector3<unsigned int>& resolution);

    std::string mBillboardPath;
    Vec3 mLightDirection{0.0f, -1.0f, 0.0f};
    std::vector<ITreeMesh*> mTrees;
    SmartPtr<rend::IVertexBlock> mBillboardBlock;
    std::vector<Billboard> mBillboards;
    std::vector<TreeMesh*> mMeshes;
    rend::IRenderView* mBatchView = nullptr;
    rend::IRenderContext* mBatchContext = nullptr;
    bool mInitialised = false;
    bool mEnable = true;
    bool mSpritesEnable = true;
    bool mSwayEnable = false;
    bool mCollisionSwayEnable = true;
    float mSwayLodDistance = 40.0f;
    float mSwayFadeFactor = 0.7f;
    float mBillboardDistanceScale = 1.0f;
    float mBillboardFadeScale = 0.5f;
    float mTime = 0.0f;
    Vec3 mBillboardLightScale{0.5f, 0.5f, 0.5f};
    bool mUseNewBillboardFadeFunc = true;
    float mMipmapBias = 0.0f;
    float mTextureLodBias = 1.9f;
};

}  // namespace quor::tal2::geom
