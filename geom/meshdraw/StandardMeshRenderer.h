#pragma once
// The standard mesh renderer ("quor.tal2.geom.StandardMeshRenderer.Standard", the "StandardMeshRenderer"
// singleton): every live standard and animated mesh registers with it; meshes queue themselves each frame
// into its lists by alpha, own field of view and template, and the frame draws the lists in fixed passes
// through the "StandardMesh" shader builder. It keeps the light, shadow and fog settings that mesh drawing
// reads, and loads the object lightmaps of all meshes with their shared palette.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "io/api/IFileChangeManager.h"
#include "rend/api/IRenderer.h"

#include <vector>

struct PALETTEENTRY;

namespace quor::tal2::geom {

class BStandardMesh;

class StandardMeshRenderer final : public RefCounted<IStandardMeshRenderer, io::IFileChangeListener> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void update(float dt) override { mTime += dt; }
    float getTime() override { return mTime; }
    bool init() override;
    void drawFov(bool flag) override;
    void drawOpaque(bool flag) override;
    void drawTransparent(bool flag) override;
    void drawSilhouettes() override;
    void addMesh(IStandardMesh* mesh) override { mAllMeshes.push_back(mesh); }
    void removeMesh(IStandardMesh* mesh) override;
    void drawMesh(IStandardMesh* mesh, rend::IRenderView* view, rend::IRenderContext* context) override;
    void drawAnimatedMesh(IStandardMesh* mesh, rend::IRenderView* view, rend::IRenderContext* context) override;
    void beginSeperateDraw(rend::IRenderView* view, bool noStates) override;
    void endSeperateDraw() override;
    void setEnable(bool on) override { mEnable = on; }
    bool getEnable() override { return mEnable; }
    void setSwayEnable(bool on) override { mSwayEnable = on; }
    bool getSwayEnable() override { return mSwayEnable; }
    void setCollisionSwayEnable(bool on) override { mCollisionSwayEnable = on; }
    bool getCollisionSwayEnable() override { return mCollisionSwayEnable; }
    void setSwayLodDistance(float distance) override { mSwayLodDistance = distance; }
    float getSwayLodDistance() override { return mSwayLodDistance; }
    void setLodDistanceScale(float scale) override { mLodDistanceScale = scale; }
    float getLodDistanceScale() override { return mLodDistanceScale; }
    void setLightDirection(const Vec3& direction) override { mLightDirection = direction; }
    const Vec3& getLightDirection() override { return mLightDirection; }
    void setLightColor(const Vec3& colour) override { mLightColor = colour; }
    const Vec3& getLightColor() override { return mLightColor; }
    void setShadowColor(const Vec3& colour) override { mShadowColor = colour; }
    const Vec3& getShadowColor() override { return mShadowColor; }
    void setFogRange(const Vec2& range) override { mFogRange = range; }
    const Vec2& getFogRange() override { return mFogRange; }
    void reloadLightmaps() override;
    void loadLightmaps() override;
    void unloadLightmaps() override;
    void loadLightmapPalette() override;
    void onFileChange(const std::string& path, unsigned long userValue) override;

    bool lightmapsLoaded() const { return mLightmapsLoaded; }

private:
    ~StandardMeshRenderer() override = default;

    using MeshList = std::vector<BStandardMesh*>;
    // Queues the view and context of the frame's lists (the last caller's pair serves the whole list).
    void keep(rend::IRenderView* view, rend::IRenderContext* context);
    void draw(MeshList& meshes, bool depthWriteByAlpha);
    // The skinning shader current around the animated list (made at the first pass that can).
    void drawPass(int drawMode, MeshList& animated, MeshList& meshes);
    // Palette entries of ".pal" or ".act" beside base, or the built-in ramp.
    void readPalette(const std::string& base, PALETTEENTRY* entries);

    Vec3 mLightDirection{0, 0, 0};
    Vec3 mLightColor{0, 0, 0};
    Vec3 mShadowColor{0, 0, 0};
    Vec2 mFogRange{8000.0f, 10000.0f};
    std::vector<IStandardMesh*> mAllMeshes;
    MeshList mOpaque;
    MeshList mTransparent;
    MeshList mFov;
    MeshList mAnimated;
    MeshList mAnimatedFov;
    rend::IRenderView* mView = nullptr;
    rend::IRenderContext* mContext = nullptr;
    bool mEnable = true;
    bool mSwayEnable = true;
    bool mCollisionSwayEnable = true;
    float mSwayLodDistance = 40.0f;
    float mLodDistanceScale = 1.0f;
    float mTime = 0.0f;
    SmartPtr<IStandardMeshShaderBuilder> mShaderBuilder;
    bool mLightmapsLoaded = false;
    bool mPaletteLoaded = false;
    SmartPtr<rend::IVertexShader> mSkinningShader;
};

}  // namespace quor::tal2::geom
