/*
 * Keeps the live video settings, publishes them to the menu page and switches between the menu's
 * display mode and the game's. The eight preset setters have two targets: while mCapturing is set
 * they fill mCapture, otherwise the live members, so one set of script commands serves both preset
 * files and the player's own settings. mGameDisplayMode holds the mode wanted for play and
 * mDisplayMode the one applied next; restoreGameDisplayMode copies the first over the second.
 * Lightmaps, shadows, view distance and gamma sit in the shared record, where other parts of the
 * game read them.
 */
#include "game/menu/options/VideoOptions.h"

#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/IShell.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/System.h"
#include "menu/engine/DifFontRenderer.h"
#include "menu/engine/MenuFonts.h"
#include "menu/engine/Tal2System.h"
#include "rend/api/IRenderer.h"

#include <algorithm>

namespace quor::gw::menu {

// Static, so the level is remembered across page objects for the whole run.
int VideoOptions::sCustomSavedFor = 0;

// Sets the shared record's two fields to the values a default VideoPreset has for them.
VideoOptions::VideoOptions(const PageParts& parts) : mParts(parts) {
    mShared.lightmaps = false;
    mShared.viewDistancePercent = 50;
}

VideoOptions::~VideoOptions() = default;

bool VideoOptions::registerMenuData() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const char* page = "Options/Video";
    publish.data<vyne::IntRefData>(page, "DetailTexture", &mDetailTexture);
    // Shadows, lightmaps and view distance are bound straight to the shared record, so a menu edit
    // lands there without passing the setters or the limit of 100.
    publish.data<vyne::BoolRefData>(page, "Shadows", &mShared.shadows);
    publish.data<vyne::BoolRefData>(page, "EnvironmentMapping", &mEnvironmentMapping);
    publish.data<vyne::IntRefData>(page, "GraphicsQuality", &mGraphicsQuality);
    publish.data<vyne::BoolRefData>(page, "Lightmaps", &mShared.lightmaps);
    publish.data<vyne::IntRefData>(page, "Viewdistance", &mShared.viewDistancePercent);
    publish.data<vyne::IntRefData>(page, "EffectsQuality", &mEffectsQuality);
    publish.data<vyne::IntRefData>(page, "Performance", &mPerformance);
    publish.data<vyne::BoolRefData>(page, "RenderWhenSpawnMenu", &mRenderWhenSpawnMenu);
    publish.data<vyne::BoolRefData>(page, "FullScreen", &mFullScreen);
    vyne::GwListBoxData* list = nullptr;
    // The list is the one item whose absence makes registration fail; by then the values above are
    // already published.
    if (!publish.required(list, page, "DisplayModeList"))
        return false;
    mDisplayModeList = list;
    if (mDisplayModeList) {
        // The single column, index 0, is the one rebuildDisplayModeList fills with mode labels.
        mDisplayModeList->addColumn(200);
        mDisplayModeList->dragStepFactor = 0.75f;
    }
    return true;
}

bool VideoOptions::registerMenuFunctions() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    const char* page = "Options/Video";
    publish.function(page, "LoadVideoOptions", this, &VideoOptions::loadVideoOptions);
    publish.function(page, "SaveVideoOptions", this, &VideoOptions::saveVideoOptions);
    publish.function(page, "ResetVideoOptions", this, &VideoOptions::resetVideoOptions);
    publish.function(page, "DefaultVideoOptions", this, &VideoOptions::defaultVideoOptions);
    publish.function(page, "ChangeVideoPerformance", this, &VideoOptions::changeVideoPerformance);
    publish.function(page, "SelectDisplayModeList", this, &VideoOptions::selectDisplayMode);
    publish.function(page, "ScrollUpDisplayModeList", this, &VideoOptions::scrollUpDisplayModeList);
    publish.function(page, "ScrollDownDisplayModeList", this, &VideoOptions::scrollDownDisplayModeList);
    return true;
}

// A live set also moves the applied value, so a detail that comes from a script does not count as
// a difference from what is applied. A captured one touches neither.
void VideoOptions::setDetailTexture(int detail) {
    if (mCapturing)
        mCapture.detailTexture = detail;
    else
        mDetailTexture = mAppliedDetailTexture = detail;
}

void VideoOptions::setShadows(bool on) { (mCapturing ? mCapture.shadows : mShared.shadows) = on; }

void VideoOptions::setEnvironmentMapping(bool on) {
    (mCapturing ? mCapture.environmentMapping : mEnvironmentMapping) = on;
}

void VideoOptions::setGraphicsQuality(int quality) {
    (mCapturing ? mCapture.graphicsQuality : mGraphicsQuality) = quality;
}

// The capture takes the value as it is; the live percentage stops at 100.
void VideoOptions::setMenuViewdistance(int percent) {
    // There is no lower limit: 120 is stored live as 100, but a negative percentage is kept as it
    // is.
    if (mCapturing)
        mCapture.viewdistance = percent;
    else
        mShared.viewDistancePercent = std::min(percent, 100);
}

void VideoOptions::setLightmaps(bool on) { (mCapturing ? mCapture.lightmaps : mShared.lightmaps) = on; }

void VideoOptions::setEffectsQuality(int quality) {
    (mCapturing ? mCapture.effectsQuality : mEffectsQuality) = quality;
}

void VideoOptions::setRenderWhenSpawnMenu(bool on) {
    (mCapturing ? mCapture.renderWhenSpawnMenu : mRenderWhenSpawnMenu) = on;
}

VideoPreset VideoOptions::live() const {
    // The order must follow the fields of VideoPreset. Two neighbouring bools swapped here would
    // still compile and make the comparison with a preset wrong.
    return {mDetailTexture, mShared.lightmaps, mShared.shadows, mEnvironmentMapping, mGraphicsQuality,
        mShared.viewDistancePercent, mEffectsQuality, mRenderWhenSpawnMenu};
}

// The display preferences decide; the arguments fill only the keys they lack.
void VideoOptions::setGameDisplayMode(int width, int height, int depth, int refresh) {
    DisplayModeValues mode{width, height, depth, refresh};
    if (shell)
        shell->getDisplayPreferences(mode.width, mode.height, mode.depth, mode.refresh);
    // Without a host, or when the host does not allow all rates, the rate is dropped: 1024 x 768 x
    // 32 at 75 is kept as 1024 x 768 x 32 at 0.
    if (!(mParts.host && mParts.host->getAllowAllRefreshRates()))
        mode.refresh = 0;
    mGameDisplayMode = mode;
}

void VideoOptions::setGammaFactor(float gamma) {
    // Stored even without a renderer, so getGammaFactor still answers the last value set.
    mShared.gammaFactor = gamma;
    if (tal2::rend::renderer)
        tal2::rend::renderer->setGammaFactor(gamma);
}

namespace video_fonts {

// The ratio a game display width reads and sets (null: 1.0, and setting does nothing); 1920 and 2048 read
// 1152's and set nothing.
float* ratioOf(int width, bool forWriting) {
    // Only exact widths match. 800, for example, has no ratio of its own, so it reads as 1.0 and
    // cannot be set.
    switch (width) {
    case 640:
        return &font::DifFont::m_fRatio640;
    case 1024:
        return &font::DifFont::m_fRatio1024;
    case 1152:
        return &font::DifFont::m_fRatio1152;
    case 1280:
        return &font::DifFont::m_fRatio1280;
    case 1920:
    case 2048:
        // Null on writing keeps a change made at 1920 or 2048 from altering the ratio that 1152
        // uses.
        return forWriting ? nullptr : &font::DifFont::m_fRatio1152;
    default:
        return nullptr;
    }
}

// Keys into the table of loaded fonts; a name that does not match a key exactly is passed over
// silently.
constexpr const char* kFonts[] = {"standard6.dif", "standard6 - Latin.dif", "Trebuchet MS11.dif",
    "Trebuchet MS11 - Latin.dif", "Trebuchet MS14.dif", "Trebuchet MS14 - Latin.dif", "Trebuchet MS18.dif",
    "Trebuchet MS18 - Latin.dif", "Trebuchet MS8.dif"};

}  // namespace video_fonts

float VideoOptions::getFontRatio() {
    // Goes by the game's width and not the current one, so the ratio stays the game's while the
    // menu runs at 800 x 600.
    const float* ratio = video_fonts::ratioOf(mGameDisplayMode.width, false);
    return ratio ? *ratio : 1.0f;
}

void VideoOptions::setFontRatio(float value) {
    float* ratio = video_fonts::ratioOf(mGameDisplayMode.width, true);
    if (!ratio)
        return;
    *ratio = value;
    updateFontsResolution();
    // Flushed after the fonts are updated, so that text cached before the change is not kept. The
    // cast gives null for no system or another kind, and the step is skipped.
    if (auto* system = dynamic_cast<tal2::menu::Tal2System*>(mSystem))
        system->flushCache();
}

// Only the fonts loaded already; each rebuilds its glyphs only when the width changes its tier.
void VideoOptions::updateFontsResolution() {
    tal2::menu::MenuFonts::Shared& loaded = tal2::menu::MenuFonts::globalFonts();
    for (const char* name : video_fonts::kFonts) {
        const auto found = loaded.find(name);
        if (found == loaded.end())
            continue;
        // A renderer of another type under one of these names is left alone.
        if (auto* dif = dynamic_cast<tal2::menu::DifFontRenderer*>(found->second.get()))
            dif->font().setResolution(mDisplayMode.width, false);
    }
}

// Leaves mGameDisplayMode untouched, which is what lets restoreGameDisplayMode go back to it.
void VideoOptions::setMenuDisplayMode() {
    setDisplayMode(800, 600, 32, 0);
    applyVideoOptions();
}

void VideoOptions::restoreGameDisplayMode() {
    // Loads first, so that a game mode set while the scripts run is the one copied and applied.
    loadVideoOptions();
    mDisplayMode = mGameDisplayMode;
    applyVideoOptions();
}

// Changes no mode; selectedDisplayMode reads the choice from the list's active row.
bool VideoOptions::selectDisplayMode() {
    if (mParts.root)
        mParts.root->playMenuHighLight();
    return true;
}

// Answers true without a list as well, like the scroll down below.
bool VideoOptions::scrollUpDisplayModeList() {
    if (mDisplayModeList)
        mDisplayModeList->scrollUp();
    return true;
}

bool VideoOptions::scrollDownDisplayModeList() {
    if (mDisplayModeList)
        mDisplayModeList->scrollDown();
    return true;
}

}  // namespace quor::gw::menu
