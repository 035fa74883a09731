// The video options reach the engine: the load with the display-mode list, the apply, and the slow changes of
// the frame after.
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/IShell.h"
#include "game/menu/options/VideoOptions.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "geom/api/ITree.h"
#include "menu/engine/Tal2System.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "world/api/ILodObject.h"

#include <cstdio>

namespace quor::gw::menu {

namespace video_apply {

// True also proves that the host is not null; loadVideoOptions and applyVideoOptions use it
// without a further check after this test.
bool graphics(FrontEndHost* host) { return host && host->getRendering(); }

// Gives "1024x768x32 @ 75" with rates and "1024x768x32" without. The text is also what the list is
// searched by, so leaving out the rate is what folds all refresh rates of a size into one row.
// Four 32-bit numbers and the separators need at most 46 characters, so the buffer cannot cut a
// label short.
std::string label(const tal2::rend::VIDEOMODE& mode, bool allRates) {
    char text[96];
    if (allRates)
        std::snprintf(text, sizeof text, "%ux%ux%u @ %u", mode.width, mode.height, mode.bitDepth, mode.refreshRate);
    else
        std::snprintf(text, sizeof text, "%ux%ux%u", mode.width, mode.height, mode.bitDepth);
    return text;
}

}  // namespace video_apply

using namespace video_apply;

// The "StandardMesh" builder as the lightmap switch reaches it; null without one.
tal2::geom::IStandardMeshShaderBuilder* getStandardMeshShaderBuilder() {
    // Looked up on each call instead of being kept. Null comes back when the shader manager, the
    // builder or the interface is absent, so callers have to test it.
    tal2::rend::ISubShaderBuilder* builder =
        tal2::rend::shaderManager ? tal2::rend::shaderManager->getBuilder("StandardMesh") : nullptr;
    return builder ? static_cast<tal2::geom::IStandardMeshShaderBuilder*>(
                         builder->queryInterface(tal2::geom::IID_IStandardMeshShaderBuilder))
                   : nullptr;
}

bool VideoOptions::loadVideoOptions() {
    if (!graphics(mParts.host))
        return true;
    mFiles.load();
    mFiles.run("Settings/VideoDefault.con");
    // Without a shell the preference counts as 1, full screen, but mFullScreenRead stays false
    // because nothing was really read.
    const int preference = shell ? shell->getPreference("GameDisplayMode", 1) : 1;
    mFullScreen = preference == 1;
    mFullScreenRead = shell != nullptr;
    const bool fullScreen = shell && shell->isFullScreen();
    if ((preference == 1 && fullScreen) || (preference == 0 && !fullScreen))
        mParts.host->setFullScreen(true);
    // Comes after the scripts, because the row to focus is found by comparing with
    // mGameDisplayMode.
    rebuildDisplayModeList();
    mParts.host->graphicDetailHasChanged();
    return true;
}

// Each run of equal width, height and depth starts with a row at refresh 0; a label already there (every
// refresh of a size when rates are not told apart) and modes below 640 x 480 are left out.
void VideoOptions::rebuildDisplayModeList() {
    if (!mDisplayModeList)
        return;
    mDisplayModeList->clearAll();
    tal2::rend::IRenderer* renderer = tal2::rend::renderer;
    const tal2::rend::VIDEOMODE* modes = renderer ? renderer->getVideoModes() : nullptr;
    const int count = modes ? renderer->getNumVideoModes() : 0;
    // The host is used unchecked: loadVideoOptions has tested it before calling.
    const bool allRates = mParts.host->getAllowAllRefreshRates();
    unsigned int width = 0, height = 0, depth = 0;
    int row = 0;
    for (int i = 0; i < count;) {
        // A copy, so that setting its refresh to 0 below leaves the renderer's own table
        // unchanged.
        tal2::rend::VIDEOMODE mode = modes[i];
        bool again = false;
        // The first mode of a new size is taken twice: once with refresh 0, then again, with i not
        // advanced, at its real rate. With all rates allowed, 800x600x32 at 60 and 75 gives the
        // rows @ 0, @ 60 and @ 75; otherwise the three labels are equal and one row remains. A run
        // that already starts at 0 is not repeated.
        if (mode.width != width || mode.height != height || mode.bitDepth != depth) {
            width = mode.width, height = mode.height, depth = mode.bitDepth;
            if (mode.refreshRate != 0)
                mode.refreshRate = 0, again = true;
        }
        if (!again)
            ++i;
        const std::string text = label(mode, allRates);
        // Skipped modes leave before row is increased, so row stays equal to the index of the row
        // added next.
        if (mode.width < 640 || mode.height < 480 || mDisplayModeList->findRow(0, text) != -1)
            continue;
        mDisplayModeList->addCellData(0, text, 1.0f, 1.0f, 1.0f, 1.0f);
        const DisplayModeValues& game = mGameDisplayMode;
        // Labels are unique, so at most one row matches. When all rates are allowed, a game
        // refresh of 0 picks the @ 0 row; otherwise the rate is ignored.
        if (int(mode.width) == game.width && int(mode.height) == game.height && int(mode.bitDepth) == game.depth &&
            (!allRates || int(mode.refreshRate) == game.refresh)) {
            mDisplayModeList->setFocusIndex(row);
            mDisplayModeList->setScrollIndex(row);
        }
        ++row;
    }
}

void VideoOptions::applyVideoOptions() {
    if (!graphics(mParts.host))
        return;
    // Slow changes are not made here; the dialog stays open until update has run them.
    if (mPendingChanges != 0 && mParts.root)
        mParts.root->showInfoDialogNoOk("INFO_MESSAGE_PLEASE_WAIT");
    mParts.host->setShadows(mShared.shadows);
    mParts.host->setEnvMap(mEnvironmentMapping);
    // One row for each graphics quality: billboard distance scale, distance LOD factor, global LOD
    // percent. Quality 2 gives 1.5, 0.5 and 0.8; a value outside 1 to 3 leaves the engine's
    // current settings.
    static const float kQuality[3][3] = {{1.0f, 0.3f, 0.6f}, {1.5f, 0.5f, 0.8f}, {2.0f, 1.0f, 1.0f}};
    if (mGraphicsQuality >= 1 && mGraphicsQuality <= 3) {
        const float* q = kQuality[mGraphicsQuality - 1];
        if (tal2::geom::treeRenderer)
            tal2::geom::treeRenderer->setBillboardDistanceScale(q[0]);
        tal2::world::LodObject::m_distanceLodFactor = q[1];
        if (tal2::rend::renderer)
            tal2::rend::renderer->setGlobalLodPercent(q[2]);
    }
    // Switches only the shader builder. Loading or unloading the lightmaps themselves is left to
    // update.
    if (tal2::geom::IStandardMeshShaderBuilder* builder = getStandardMeshShaderBuilder())
        builder->setLightmapEnable(mShared.lightmaps);
    static const float kIntensity[3] = {0.3f, 0.5f, 1.0f};
    if (mEffectsQuality >= 1 && mEffectsQuality <= 3)
        mParts.host->setIntensityScale(kIntensity[mEffectsQuality - 1]);
    if (mSystem)
        mSystem->setSize(static_cast<float>(mDisplayMode.width), static_cast<float>(mDisplayMode.height));
    if (tal2::rend::IRenderer* renderer = tal2::rend::renderer) {
        const bool allRates = mParts.host->getAllowAllRefreshRates();
        const tal2::rend::VIDEOMODE* current = renderer->getVideoMode();
        // Copied before the switch, because the windowed flag is carried into the new mode: an
        // apply changes size, depth and rate but not between window and full screen.
        const tal2::rend::VIDEOMODE now = current ? *current : tal2::rend::VIDEOMODE{};
        // The mode is set only when something differs, so applying other options does not reset
        // the display. The rate counts only when all rates are allowed.
        if (int(now.width) != mDisplayMode.width || int(now.height) != mDisplayMode.height ||
            int(now.bitDepth) != mDisplayMode.depth || (allRates && int(now.refreshRate) != mDisplayMode.refresh)) {
            tal2::rend::VIDEOMODE wanted{unsigned(mDisplayMode.width), unsigned(mDisplayMode.height),
                unsigned(mDisplayMode.depth), unsigned(mDisplayMode.refresh), now.windowed};
            renderer->setVideoMode(wanted);
            // Reads back the rate really in use. A request at 0 that ends at 60 is stored as 60,
            // so that the next apply sees no difference.
            if (allRates && renderer->getVideoMode())
                mDisplayMode.refresh = int(renderer->getVideoMode()->refreshRate);
        }
    }
    // The fonts take the new width first; the chat and menu caches are flushed after that, so text
    // laid out with the old glyphs is not reused.
    updateFontsResolution();
    if (mParts.root)
        if (auto* messages = dynamic_cast<vyne::GwListBoxData*>(mParts.root->getChatMessages()))
            messages->flushTextCache();
    if (auto* system = dynamic_cast<tal2::menu::Tal2System*>(mSystem))
        system->flushCache();
    mParts.host->graphicDetailHasChanged();
}

void VideoOptions::reApplyAllVideoOptions() {
    applyVideoOptions();
    // Set after the apply, so these two bits do not open the wait dialog themselves. They are set
    // even when the apply returned early for want of graphics.
    mPendingChanges = TextureDetail | Lightmaps;
}

void VideoOptions::update() {
    // Most frames end here, since the bits stay 0 until a slow change is requested.
    if (mPendingChanges == 0)
        return;
    if (mPendingChanges & TextureDetail) {
        // Details outside 1 to 5 take the nearest.
        static const unsigned int kSkipped[5] = {3, 2, 1, 0, 0};
        // Detail 1 skips three mipmap levels, 2 skips two, 3 one, and 4 and 5 none. 5 differs from
        // 4 only in the bias of -1.5, and any other detail puts the bias back to 0.
        const int detail = std::clamp(mDetailTexture, 1, 5);
        if (tal2::rend::textureManager)
            tal2::rend::textureManager->setSkipMipmaps(kSkipped[detail - 1]);
        if (mParts.host)
            mParts.host->setMipMapBias(detail == 5 ? -1.5f : 0.0f);
        // Has to follow setSkipMipmaps, so that the textures are loaded again with the new count.
        if (tal2::rend::textureManager)
            tal2::rend::textureManager->reloadAll();
    }
    if ((mPendingChanges & Lightmaps) && tal2::geom::standardMeshRenderer) {
        if (mShared.lightmaps)
            tal2::geom::standardMeshRenderer->loadLightmaps();
        else
            tal2::geom::standardMeshRenderer->unloadLightmaps();
    }
    if (mParts.root)
        mParts.root->hideInfoDialogNoOk();
    // Both applied values are brought up to date whichever bit was set. The bits are cleared even
    // if a manager was absent, so the change is not tried again on the next frame.
    mAppliedDetailTexture = mDetailTexture;
    mAppliedLightmaps = mShared.lightmaps;
    mPendingChanges = 0;
}

}  // namespace quor::gw::menu
