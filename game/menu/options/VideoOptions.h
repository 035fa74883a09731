#pragma once
// The video options page: texture detail, shadows, environment mapping, graphics quality, view distance,
// lightmaps, effects quality and drawing behind the spawn menu; a performance level that ties those eight to the
// low, medium and high presets or marks them custom; the gamma, the game's display mode with the list of modes to
// choose from, and the menu fonts' size ratio by resolution. The profile's "Video.con" keeps them (and at the
// custom level "VideoCustom.con"); slow changes (all textures reloaded, lightmaps loaded or let go) run on the
// next frame under the wait dialog.
#include "game/api/IOptionsPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/menu/options/SettingsFiles.h"

#include <array>
#include <string>

namespace quor::tal2::geom {
class IStandardMeshShaderBuilder;
}

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

// The sub-shader builder "StandardMesh" as the lightmap switch reaches it; null without one.
tal2::geom::IStandardMeshShaderBuilder* getStandardMeshShaderBuilder();

// The eight values a performance level fixes.
struct VideoPreset {
    int detailTexture = 1;
    bool lightmaps = false;
    bool shadows = true;
    bool environmentMapping = false;
    int graphicsQuality = 2;
    int viewdistance = 50;
    int effectsQuality = 2;
    bool renderWhenSpawnMenu = true;
    bool operator==(const VideoPreset&) const = default;
};

// Width, height, colour depth and refresh rate (0: the display's own).
struct DisplayModeValues {
    int width = 800;
    int height = 600;
    int depth = 32;
    int refresh = 0;
    bool operator==(const DisplayModeValues&) const = default;
};

class VideoOptions final : public IVideoOptionsPage, public IVideoSettings {
public:
    // Bits of the slow changes pending for the next update.
    enum Pending : int { TextureDetail = 2, Lightmaps = 4 };

    explicit VideoOptions(const PageParts& parts = {});
    ~VideoOptions() override;
    VideoOptions(const VideoOptions&) = delete;
    VideoOptions& operator=(const VideoOptions&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    // False when the display-mode list cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // Runs the slow changes pending.
    void update() override;

    // While a preset file is read, the eight setters fill the capture record only.
    void setDetailTexture(int detail) override;
    void setShadows(bool on) override;
    void setEnvironmentMapping(bool on) override;
    void setGraphicsQuality(int quality) override;
    void setMenuViewdistance(int percent) override;
    void setLightmaps(bool on) override;
    void setEffectsQuality(int quality) override;
    void setRenderWhenSpawnMenu(bool on) override;
    void setPerformance(int level) override { mPerformance = level; }
    void setGameDisplayMode(int width, int height, int depth, int refresh) override;
    float getFontRatio() override;
    void setFontRatio(float ratio) override;

    void setGammaFactor(float gamma);
    float getGammaFactor() const { return mShared.gammaFactor; }
    void setDisplayMode(int width, int height, int depth, int refresh) { mDisplayMode = {width, height, depth, refresh}; }

    // True in every case.
    bool loadVideoOptions() override;
    bool saveVideoOptions();
    bool saveVideoOptionsFromCode();
    bool resetVideoOptions();
    bool defaultVideoOptions();
    bool changeVideoPerformance();
    void updateVideoPerformance() override;
    void applyVideoOptions();
    void reApplyAllVideoOptions() override;
    void updateFontsResolution() override;
    void setMenuDisplayMode() override;
    void restoreGameDisplayMode() override;
    bool selectDisplayMode();
    bool scrollUpDisplayModeList();
    bool scrollDownDisplayModeList();

    tal2::menu::VideoOptions& getVideoOptions() override { return mShared; }
    int getVideoOptionsCount() override { return mPendingChanges; }
    bool getRenderWhenSpawnMenu() override { return mRenderWhenSpawnMenu; }

    // The live values as a preset record; the level, the display modes, the slow changes pending.
    VideoPreset live() const;
    int getPerformance() const { return mPerformance; }
    int getAppliedDetailTexture() const { return mAppliedDetailTexture; }
    void setAppliedDetailTexture(int detail) { mAppliedDetailTexture = detail; }
    bool getAppliedLightmaps() const { return mAppliedLightmaps; }
    void setAppliedLightmaps(bool on) { mAppliedLightmaps = on; }
    const DisplayModeValues& getDisplayMode() const { return mDisplayMode; }
    const DisplayModeValues& getGameDisplayMode() const { return mGameDisplayMode; }
    vyne::GwListBoxData* getDisplayModeList() const { return mDisplayModeList; }
    int getPendingChanges() const { return mPendingChanges; }

    // The level a first change stored as custom in this run (0: none yet); tests start a run afresh.
    static int sCustomSavedFor;

private:
    void rebuildDisplayModeList();
    // The mode of the list's active row; 800 x 600 x 32 at 0 without one.
    DisplayModeValues selectedDisplayMode() const;
    // "game.<setter> <value>" lines of the eight values, in the custom file's order.
    std::string customLines() const;
    // False when the custom file could not be written.
    bool writeCustomFile() const;
    std::string profileFile(const char* name) const;

    const PageParts mParts;
    vyne::System* mSystem = nullptr;
    // The lightmaps, shadows, view distance (percent and base) and gamma live in the record the level loader,
    // the application and the renderer's commands read.
    tal2::menu::VideoOptions mShared;
    int mDetailTexture = 1;
    int mAppliedDetailTexture = -1;
    bool mAppliedLightmaps = false;
    bool mEnvironmentMapping = false;
    int mGraphicsQuality = 2;
    int mEffectsQuality = 2;
    int mPerformance = 0;
    bool mRenderWhenSpawnMenu = true;
    // Full screen or a window: the application preference "GameDisplayMode" (1 full screen, 2 a window) that
    // the next start reads; the load reads it, and a save after a load writes it when the choice changed (so a
    // save before any load keeps the player's window).
    bool mFullScreen = true;
    bool mFullScreenRead = false;
    DisplayModeValues mDisplayMode;
    DisplayModeValues mGameDisplayMode;
    vyne::GwListBoxData* mDisplayModeList = nullptr;
    int mPendingChanges = 0;
    bool mPresetsPending = true;
    bool mCapturing = false;
    VideoPreset mCapture;
    // Low, medium and high.
    std::array<VideoPreset, 3> mPresets{};
    SettingsFiles mFiles{mParts, "Settings/Video.con", {"Video.con"}};
};

}  // namespace quor::gw::menu
