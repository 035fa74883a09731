// The video options' files: the profile's "Video.con" and at the custom level its "VideoCustom.con", and the
// three presets, which a performance level runs and which the main menu compares the live values with.
#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/api/IShell.h"
#include "game/menu/options/VideoOptions.h"
#include "game/menu/widgets/GwListBoxData.h"

#include <cstdio>
#include <sstream>

namespace quor::gw::menu {

namespace video_files {

// The order matters: level 1, 2 or 3 picks the entry at level - 1, and mPresets is filled by the
// same index, so a reordered list would pair levels with the wrong values.
constexpr const char* kPresetFiles[3] = {
    "Settings/Default/VideoLow.con", "Settings/Default/VideoMedium.con", "Settings/Default/VideoHigh.con"};

std::string modeLine(const DisplayModeValues& mode) {
    std::ostringstream out;
    out << "game.setGameDisplayMode " << mode.width << ' ' << mode.height << ' ' << mode.depth << ' ' << mode.refresh
        << '\n';
    return out.str();
}

}  // namespace video_files

using namespace video_files;

std::string VideoOptions::profileFile(const char* name) const {
    return "Settings/Profiles/" + mFiles.profile() + "/" + name;
}

// A value the scan cannot read keeps its start.
DisplayModeValues VideoOptions::selectedDisplayMode() const {
    DisplayModeValues mode;
    // Without a list, or with an active row below 0 or past the last row, the mode's own starting
    // values are returned, so callers get a complete mode in either case.
    if (!mDisplayModeList || mDisplayModeList->getActiveRow() < 0 ||
        mDisplayModeList->getActiveRow() >= mDisplayModeList->getNumberOfRows())
        return mode;
    const std::string text = mDisplayModeList->getActiveCellData(0);
    // With all refresh rates allowed, a row such as "1024x768x32 @ 75" fills all four numbers.
    // Otherwise the refresh rate is not scanned and keeps its starting value. sscanf stops at the
    // first mismatch, so "800x600" would set the width and height only.
    if (mParts.host && mParts.host->getAllowAllRefreshRates())
        std::sscanf(text.c_str(), "%dx%dx%d @ %d", &mode.width, &mode.height, &mode.depth, &mode.refresh);
    else
        std::sscanf(text.c_str(), "%dx%dx%d", &mode.width, &mode.height, &mode.depth);
    return mode;
}

std::string VideoOptions::customLines() const {
    std::ostringstream out;
    out << "game.setDetailTexture " << mDetailTexture << "\ngame.setShadows " << int(mShared.shadows)
        << "\ngame.setEnvironmentMapping " << int(mEnvironmentMapping) << "\ngame.setGraphicsQuality "
        << mGraphicsQuality << "\ngame.setLightmaps " << int(mShared.lightmaps) << "\ngame.setMenuViewdistance "
        << mShared.viewDistancePercent << "\ngame.setEffectsQuality " << mEffectsQuality
        << "\ngame.setRenderWhenSpawnMenu " << int(mRenderWhenSpawnMenu) << '\n';
    return out.str();
}

// The file holds no game.setPerformance line, unlike the text that saveVideoOptions builds, so
// running it restores the values without naming a level.
bool VideoOptions::writeCustomFile() const {
    return mFiles.writeFile(profileFile("VideoCustom.con"),
        "rem *** Video Performance Custom ***\n\n" + modeLine(selectedDisplayMode()) + customLines());
}

// The lambda handed to mFiles.write does two jobs: it passes each value to its setter and builds
// the file's text from the same values. The result is true on the failure paths too, so a caller
// cannot tell from it whether the save worked.
bool VideoOptions::saveVideoOptions() {
    const auto lines = [this] {
        mPendingChanges = 0;
        const DisplayModeValues mode = selectedDisplayMode();
        if (shell) {
            shell->setDisplayPreferences(mode.width, mode.height, mode.depth, mode.refresh);
            // The preference is 1 for full screen and 2 otherwise. It is written only once
            // mFullScreen has been read and only when it differs from the stored choice.
            if (mFullScreenRead && mFullScreen != (shell->getPreference("GameDisplayMode", 1) == 1))
                shell->setPreference("GameDisplayMode", mFullScreen ? 1 : 2);
        }
        setGameDisplayMode(mode.width, mode.height, mode.depth, mode.refresh);
        std::ostringstream out;
        const auto line = [&out](const char* command, int value) { out << command << ' ' << value << '\n'; };
        out << modeLine(mode);
        // The flag records a difference from the last applied detail. mPendingChanges was cleared
        // at the top, so it describes this save alone; lightmaps are handled the same way below.
        if (mDetailTexture != mAppliedDetailTexture)
            mPendingChanges |= TextureDetail;
        setDetailTexture(mDetailTexture);
        line("game.setDetailTexture", mDetailTexture);
        setShadows(mShared.shadows);
        line("game.setShadows", mShared.shadows);
        setEnvironmentMapping(mEnvironmentMapping);
        line("game.setEnvironmentMapping", mEnvironmentMapping);
        setGraphicsQuality(mGraphicsQuality);
        line("game.setGraphicsQuality", mGraphicsQuality);
        if (mShared.lightmaps != mAppliedLightmaps)
            mPendingChanges |= Lightmaps;
        setLightmaps(mShared.lightmaps);
        line("game.setLightmaps", mShared.lightmaps);
        setRenderWhenSpawnMenu(mRenderWhenSpawnMenu);
        line("game.setRenderWhenSpawnMenu", mRenderWhenSpawnMenu);
        setMenuViewdistance(mShared.viewDistancePercent);
        // A base of -1 means there is no distance to scale. Otherwise the percentage scales it: a
        // base of 400 at 75 percent gives 300.
        if (mShared.baseViewDistance != -1.0f && mParts.host)
            mParts.host->setViewDistance(
                mShared.baseViewDistance * (static_cast<float>(mShared.viewDistancePercent) / 100.0f));
        line("game.setMenuViewdistance", mShared.viewDistancePercent);
        setEffectsQuality(mEffectsQuality);
        line("game.setEffectsQuality", mEffectsQuality);
        setPerformance(mPerformance);
        line("game.setPerformance", mPerformance);
        return out.str();
    };
    if (!mFiles.write(mSystem, 0, lines))
        return true;
    // A failed reload does not stop the save, it only changes the confirmation from 3 to 4. At
    // level 0 the custom file must be written as well, and a failure there leaves before the
    // confirmation and the apply.
    const bool loaded = loadVideoOptions();
    if (mPerformance == 0 && !writeCustomFile())
        return true;
    mFiles.confirm(mSystem, loaded ? 3 : 4);
    applyVideoOptions();
    return true;
}

// The confirm text is set to 0 after the save, because saveVideoOptions itself calls confirm; the
// other way round the save would come last.
bool VideoOptions::saveVideoOptionsFromCode() {
    saveVideoOptions();
    SettingsFiles::setShowConfirmText(mSystem, 0);
    return true;
}

bool VideoOptions::resetVideoOptions() {
    mFiles.load();
    return true;
}

// If the default index cannot be written, nothing is loaded, applied or saved.
bool VideoOptions::defaultVideoOptions() {
    if (mFiles.writeDefaultIndex()) {
        loadVideoOptions();
        applyVideoOptions();
        saveVideoOptions();
    }
    return true;
}

bool VideoOptions::changeVideoPerformance() {
    const int applied = mAppliedDetailTexture;
    if (mPerformance == 0)
        mFiles.run(profileFile("VideoCustom.con"));
    // While the mark is 0, the current values go into the custom file before a preset replaces
    // them, so level 0 can bring them back later. Changing to level 2 first sets the mark to 2,
    // writes the file, then runs the medium preset.
    if (sCustomSavedFor == 0) {
        sCustomSavedFor = mPerformance;
        if (!writeCustomFile())
            return true;
    }
    if (mPerformance >= 1 && mPerformance <= 3)
        mFiles.run(kPresetFiles[mPerformance - 1]);
    // A detail the preset changed counts as a change at the next save.
    mAppliedDetailTexture = applied;
    return true;
}

// Levels outside 1 to 3 count as custom: nothing to compare with.
void VideoOptions::updateVideoPerformance() {
    // Done once, on the first call with the flag set: each preset runs with mCapturing on, and
    // what mCapture then holds is kept for its level. Starting from mPresets[level] means a value
    // the preset does not set keeps what was there.
    if (mPresetsPending) {
        mCapturing = true;
        for (int level = 0; level < 3; ++level) {
            mCapture = mPresets[level];
            mFiles.run(kPresetFiles[level]);
            mPresets[level] = mCapture;
        }
        mCapturing = false;
        mPresetsPending = false;
    }
    if (mPerformance < 1 || mPerformance > 3)
        return;
    mCapture = mPresets[mPerformance - 1];
    // One differing value is enough to turn the level into custom: at level 2, live values that no
    // longer equal the medium preset set mPerformance to 0.
    if (live() != mCapture)
        mPerformance = 0;
}

}  // namespace quor::gw::menu
