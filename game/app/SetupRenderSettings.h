#pragma once
// The application object's render settings, as the console, the video options page, the HUD and the network
// layer reach them: the view distance with the AI's following it, full screen, the console overlay, the
// world-border fog, the HUD maps, environment mapping, the intro movie paths, and the render setup's settings
// passed on unchanged. The game application keeps the settings in its render setup; the server program has
// none and keeps a view distance of its own (game/app/client/ and game/app/server/ hold the two forms).
#include "core/StringHelpers.h"
#include "core/Vector.h"

#include <map>
#include <string>

namespace quor::gw {

class IRenderSetup;
class SetupMode;
class SetupPartsInUse;

class SetupRenderSettings {
public:
    // The render setup in use and the program's mode (dedicated or not).
    SetupRenderSettings(const SetupPartsInUse& parts, const SetupMode& mode) : mParts(parts), mMode(mode) {}

    // Both programs. On an AI level the bots see as far as aiViewDistance of the view distance and the fog.
    void setViewDistance(float distance);
    float getViewDistance() const;
    // In dedicated mode only a flag of its own (the server program's is never on).
    void setConsoleOverlay(bool shown);
    bool getConsoleOverlay() const;
    // Switching it off applies the view distance again, which resets the fog from it.
    void setWorldBorderFog(bool on);
    bool getWorldBorderFog() const;
    // The first path given for a name (without regard to case) stays; an unknown name gives the empty text.
    void setIntroMoviePath(const std::string& name, const std::string& path);
    const std::string& getIntroMoviePath(const std::string& name) const;

    // The bots' view distance for a view distance and its fog range: at least half the view distance.
    static float aiViewDistance(float distance, float fogStart, float fogEnd);

    // The game application's only. Full screen is ignored while the shell forces window mode, and is off with
    // the null renderer.
    void setFullScreen(bool on);
    bool getFullScreen() const;
    void setFogStart(float start);
    float getFogStart() const;
    void setFogEnd(float end);
    float getFogEnd() const;
    void setVertexFogEnable(bool on);
    bool getVertexFogEnable() const;
    void setMipMapBias(float bias);
    float getMipMapBias() const;
    void setFogColorVec(const quor::tal2::Vec3& colour);
    quor::tal2::Vec3 getFogColorVec() const;
    void setDiffuseColor(const quor::tal2::Vec3& colour);
    quor::tal2::Vec3 getDiffuseColor() const;
    void setSpecularColor(const quor::tal2::Vec3& colour);
    quor::tal2::Vec3 getSpecularColor() const;
    void setAmbientColor(const quor::tal2::Vec3& colour);
    quor::tal2::Vec3 getAmbientColor() const;
    void setGlobalAmbientColor(const quor::tal2::Vec3& colour);
    quor::tal2::Vec3 getGlobalAmbientColor() const;
    void setUseDynamicEnvmap(bool on);
    bool getUseDynamicEnvmap() const;
    void setCoverPlaneRemovalHeight(unsigned int height);
    unsigned int getCoverPlaneRemovalHeight() const;
    // Kept and reported only.
    void setUseFrustumClipping(bool on) { mFrustumClipping = on; }
    bool getUseFrustumClipping() const { return mFrustumClipping; }
    // The HUD's thumbnail map ("HudMap") and the menu's full-screen and debug maps; nothing without them.
    bool getUseThumbnailMap() const;
    void setUseThumbnailMap(bool shown);
    void toggleUseThumbnailMap();
    bool getFullscreenMap() const;
    void setFullscreenMap(bool shown);
    void toggleFullscreenMap();
    void toggleDebugMap();
    // The meshes' environment maps, which the video options page applies.
    void setEnvMap(bool on);

private:
    IRenderSetup* render() const;

    const SetupPartsInUse& mParts;
    const SetupMode& mMode;
    // The server program's own view distance.
    float mViewDistance = 1.0f;
    // The console overlay's flag in dedicated mode.
    bool mConsoleOverlay = false;
    bool mFrustumClipping = false;
    std::map<std::string, std::string, quor::tal2::NoCaseStringCompare> mIntroMoviePaths;
};

}  // namespace quor::gw
