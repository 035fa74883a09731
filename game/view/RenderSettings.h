#pragma once
// The render setup's settings: view distance and fog, the scene light and its colours, the draw switches,
// texture filtering, full screen, the console overlay with its background, the overlays' switches,
// interpolation between ticks, the number of shadows and a few stored switches. Frame rendering reads them every frame; the video settings
// scripts, the level scripts, the options page and the console change them. The render setup (RenderSetup.h)
// builds on them.
#include "core/Vector.h"
#include "game/api/IRenderSetup.h"
#include "rend/api/Color32.h"
#include "rend/api/IOverlayTexture.h"

#include <memory>

namespace quor::gw {

class IGameViewHost;

// The scene's one light. Only a directional light is ever set up; the other kinds' fields stay as they are.
struct SceneLight {
    // 0 directional, 1 point, 2 spot.
    int type = 0;
    quor::tal2::Vec3 position{0, 0, 0};
    // Toward the scene: the negated, normalised sun direction.
    quor::tal2::Vec3 direction{0, 0, 0};
    quor::tal2::Vec3 diffuse{1, 1, 1};
    quor::tal2::Vec3 specular{1, 1, 1};
    quor::tal2::Vec3 ambient{0, 0, 0};
    float range = 1000.0f;
    float falloff = 0.0f;
    float attenuation[3] = {0.0f, 0.0f, 0.0f};
    float theta = 0.0f;
    float phi = 0.0f;
};

// A colour as the render setup keeps it: each component clamped to 0 to 1, times 255, truncated; the fourth
// byte 0.
quor::tal2::rend::Color32 packColour(const quor::tal2::Vec3& colour);
// Whether the textures loaded next get mip-maps; nothing without a texture manager.
void setTextureMipmaps(bool enable);

class RenderSettings : public IRenderSetup {
public:
    using Vec3 = quor::tal2::Vec3;

    explicit RenderSettings(IGameViewHost& setup);
    ~RenderSettings() override;

    // The view distance sets the local players' views and the fog: start a quarter of it and end the whole,
    // both 50 nearer once the quarter exceeds 50. The fog start is taken only below the view distance and the
    // fog end, the fog end only below the view distance; on an AI level the bots' view distance follows.
    void setViewDistance(float distance) override;
    float getViewDistance() override { return mViewDistance; }
    void setFogStart(float start) override;
    float getFogStart() override { return mFogStart; }
    void setFogEnd(float end) override;
    float getFogEnd() override { return mFogEnd; }
    void setVertexFogEnable(bool on) override { mVertexFogEnable = on; }
    bool getVertexFogEnable() override { return mVertexFogEnable; }
    void setMipMapBias(float bias) override { mMipMapBias = bias; }
    float getMipMapBias() override { return mMipMapBias; }
    // 0 (none) unless the renderer is the Direct3D 8 one; then 2 (linear) with trilinear filtering that the
    // device supports, else 1 (point).
    unsigned int getMipFilter() override;
    void setFullScreen(bool on) override { mFullScreen = on; }
    bool getFullScreen() override { return mFullScreen; }

    // The fog colour and the global ambient colour are packed (packColour); the diffuse and ambient colours
    // also become the standard meshes' light and shadow colours.
    void setFogColorVec(const Vec3& colour) override { mFogColor = packColour(colour); }
    Vec3 getFogColorVec() override { return mFogColor.getVec3(); }
    void setGlobalAmbientColor(const Vec3& colour) override { mGlobalAmbientColor = packColour(colour); }
    Vec3 getGlobalAmbientColor() override { return mGlobalAmbientColor.getVec3(); }
    void setDiffuseColor(const Vec3& colour) override;
    Vec3 getDiffuseColor() override { return mLight.diffuse; }
    void setSpecularColor(const Vec3& colour) override { mLight.specular = colour; }
    Vec3 getSpecularColor() override { return mLight.specular; }
    void setAmbientColor(const Vec3& colour) override;
    Vec3 getAmbientColor() override { return mLight.ambient; }

    void setDrawObjects(bool on) { mDrawObjects = on; }
    bool getDrawObjects() const { return mDrawObjects; }
    void setDrawTransparentObjects(bool on) { mDrawTransparentObjects = on; }
    bool getDrawTransparentObjects() const { return mDrawTransparentObjects; }
    void setDrawOpaqueObjects(bool on) { mDrawOpaqueObjects = on; }
    bool getDrawOpaqueObjects() const { return mDrawOpaqueObjects; }
    void setDrawTrees(bool on) { mDrawTrees = on; }
    bool getDrawTrees() const { return mDrawTrees; }
    void setDrawTerrain(bool on) { mDrawTerrain = on; }
    bool getDrawTerrain() const { return mDrawTerrain; }
    void setDrawTranslucent(bool on) { mDrawTranslucent = on; }
    bool getDrawTranslucent() const { return mDrawTranslucent; }
    void setDrawSky(bool on) { mDrawSky = on; }
    bool getDrawSky() const { return mDrawSky; }
    void setWireframeEnable(bool on) { mWireframeEnable = on; }
    bool getWireframeEnable() const { return mWireframeEnable; }
    void setUseTrilinearFiltering(bool on) { mUseTrilinearFiltering = on; }
    bool getUseTrilinearFiltering() const { return mUseTrilinearFiltering; }
    void setExtrapolateFrame(bool on) { mExtrapolateFrame = on; }
    void setDrawSwitch(DrawSwitch which, bool on) override { this->*switchMember(which) = on; }
    bool getDrawSwitch(DrawSwitch which) const override { return this->*switchMember(which); }
    bool getExtrapolateFrame() override { return mExtrapolateFrame; }
    // Takes effect the next time the shadow manager is made (at start-up and when rendering resumes).
    void setNumberOfActiveShadows(int count) override { mNumberOfActiveShadows = count; }
    int getNumberOfActiveShadows() const override { return mNumberOfActiveShadows; }
    void setUseDynamicEnvmap(bool on) override { mUseDynamicEnvmap = on; }
    bool getUseDynamicEnvmap() override { return mUseDynamicEnvmap; }
    void setCoverPlaneRemovalHeight(unsigned int height) override { mCoverPlaneRemovalHeight = height; }
    unsigned int getCoverPlaneRemovalHeight() override { return mCoverPlaneRemovalHeight; }
    void setWorldBorderFog(bool on) override { mWorldBorderFog = on; }
    bool getWorldBorderFog() override { return mWorldBorderFog; }
    // The renderer sets it with each video mode: checkMatroxModes of its size.
    void setViewMode12x3(bool on) { mViewMode12x3 = on; }
    bool getViewMode12x3() const { return mViewMode12x3; }
    // Three 4:3 screens side by side: a display four times as wide as high.
    static bool checkMatroxModes(int width, int height) { return 3 * width == 12 * height; }

    // The overlays' switches, read every frame.
    void setShowFPS(bool on) override { mShowFPS = on; }
    bool getShowFPS() override { return mShowFPS; }
    void setShowStats(bool on) override { mShowStats = on; }
    bool getShowStats() override { return mShowStats; }
    void setShowNetGraph(bool on) override { mShowNetGraph = on; }
    bool getShowNetGraph() override { return mShowNetGraph; }
    void setDrawFpsGraph(bool on) override { mDrawFpsGraph = on; }
    bool getDrawFpsGraph() override { return mDrawFpsGraph; }
    void setShowClientPredictionStatus(bool on) override { mShowClientPredictionStatus = on; }
    bool getShowClientPredictionStatus() override { return mShowClientPredictionStatus; }

    // On: the background is made again (released first when it exists), and the overlay is on when it could
    // be made ("texture/white.tga" as a 2D texture).
    void setConsoleOverlay(bool shown) override;
    bool getConsoleOverlay() override { return mConsoleOverlay; }
    bool initConsoleOverlay();
    void releaseConsoleOverlay();
    quor::tal2::rend::IOverlayTexture* getConsoleOverlayTexture() const { return mConsoleOverlayTexture.get(); }

    const SceneLight& getLight() const { return mLight; }
    quor::tal2::rend::Color32 getFogColor() const { return mFogColor; }
    quor::tal2::rend::Color32 getGlobalAmbient() const { return mGlobalAmbientColor; }

protected:
    // The bots' view distance after a fog change, on an AI level.
    void fogChanged();

    IGameViewHost& mSetup;
    SceneLight mLight;

private:
    bool mWorldBorderFog = false;
    bool mFullScreen;
    float mViewDistance = 500.0f;
    quor::tal2::rend::Color32 mGlobalAmbientColor{255, 255, 255, 255};
    quor::tal2::rend::Color32 mFogColor{255, 255, 255, 255};
    bool mVertexFogEnable = false;
    float mFogStart = 75.0f;
    float mFogEnd = 500.0f;
    float mMipMapBias = 0.0f;
    static bool RenderSettings::*switchMember(DrawSwitch which);

    bool mExtrapolateFrame = true;
    bool mDrawObjects = true;
    bool mDrawTransparentObjects = true;
    bool mDrawOpaqueObjects = true;
    bool mDrawTrees = true;
    bool mDrawTerrain = true;
    bool mDrawTranslucent = true;
    bool mDrawSky = true;
    bool mWireframeEnable = false;
    bool mUseTrilinearFiltering = true;
    bool mConsoleOverlay = false;
    bool mShowFPS = false;
    bool mShowStats = false;
    bool mShowNetGraph = false;
    bool mDrawFpsGraph = true;
    bool mShowClientPredictionStatus = false;
    std::unique_ptr<quor::tal2::rend::IOverlayTexture> mConsoleOverlayTexture;
    int mNumberOfActiveShadows = 10;
    bool mUseDynamicEnvmap = true;
    unsigned int mCoverPlaneRemovalHeight = 150;
    bool mViewMode12x3 = false;
};

}  // namespace quor::gw
