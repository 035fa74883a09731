// The profile page's reach into the other options pages: the pages themselves, the intro movie's guard and the
// applied values noted before a switch and written back after it.
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/options/Profile.h"
#include "game/menu/options/SettingsFiles.h"
#include "game/menu/options/SoundOptions.h"
#include "game/menu/options/VideoOptions.h"

namespace quor::gw::menu {

// Null when there is no manager, no page, or a page of another class, since dynamic_cast passes
// null through. The accessors below work the same way, so each result needs a test before use.
GeneralOptions* Profile::general() const {
    MenuManager* menus = manager();
    return menus ? dynamic_cast<GeneralOptions*>(menus->getGeneralOptions()) : nullptr;
}

SoundOptions* Profile::sound() const {
    MenuManager* menus = manager();
    return menus ? dynamic_cast<SoundOptions*>(menus->getSoundOptions()) : nullptr;
}

VideoOptions* Profile::video() const {
    MenuManager* menus = manager();
    return menus ? dynamic_cast<VideoOptions*>(menus->getVideoOptionsPage()) : nullptr;
}

Controls* Profile::controls() const {
    MenuManager* menus = manager();
    return menus ? dynamic_cast<Controls*>(menus->getControls()) : nullptr;
}

// Without a host no movie counts as playing, and the menu functions stay usable.
bool Profile::moviePlaying() const { return mParts.host && mParts.host->hasMoviesToPlay(); }

SettingsFiles Profile::files(const std::string& index, std::vector<std::string> names) const {
    return SettingsFiles(mParts, index, std::move(names));
}

// A field at -1 has nothing noted yet, and only such fields are filled. The first value therefore
// survives repeated calls: with quality 2 noted, a second call after the page changed to 1 still
// keeps 2, until forgetAppliedValues clears it.
void Profile::rememberAppliedValues() {
    if (SoundOptions* page = sound()) {
        if (mAppliedQuality == -1)
            mAppliedQuality = page->getAppliedQuality();
        if (mAppliedSoundDetail == -1)
            mAppliedSoundDetail = page->getAppliedSoundDetail();
    }
    if (VideoOptions* page = video()) {
        // Stored as 0 or 1 so that -1 remains free to mean not noted.
        if (mAppliedLightmaps == -1)
            mAppliedLightmaps = page->getAppliedLightmaps() ? 1 : 0;
        if (mAppliedDetailTexture == -1)
            mAppliedDetailTexture = page->getAppliedDetailTexture();
    }
}

// Puts back only what was noted, so a page that was absent at that time keeps its own values. The
// notes stay in place afterwards; clearing them is left to forgetAppliedValues.
void Profile::restoreAppliedValues() {
    if (SoundOptions* page = sound()) {
        if (mAppliedQuality != -1)
            page->setAppliedQuality(mAppliedQuality);
        if (mAppliedSoundDetail != -1)
            page->setAppliedSoundDetail(mAppliedSoundDetail);
    }
    if (VideoOptions* page = video()) {
        // The test against -1 has to come first, because -1 != 0 is true and would switch
        // lightmaps on.
        if (mAppliedLightmaps != -1)
            page->setAppliedLightmaps(mAppliedLightmaps != 0);
        if (mAppliedDetailTexture != -1)
            page->setAppliedDetailTexture(mAppliedDetailTexture);
    }
}

void Profile::forgetAppliedValues() {
    mAppliedSoundDetail = mAppliedQuality = mAppliedLightmaps = mAppliedDetailTexture = -1;
}

}  // namespace quor::gw::menu
