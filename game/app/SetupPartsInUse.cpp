/*
 * Passes the application's questions and requests on to whichever part holds each place. Where a
 * part may be missing, the pointer is tested first: a request is then dropped, and a question gets
 * a fixed default. The settings paths and most map list calls have no such default and need their
 * part in place, so fillEmpty has to supply what was not given before they are used. The parts are
 * held as plain pointers and have to outlive this object.
 */
#include "game/app/SetupPartsInUse.h"

#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"

namespace quor::gw {

// A part that was given wins over the application's own. A place empty on both sides stays null,
// which the defaults below allow for the render setup. Calling it again changes only places that
// are still empty. The name tag factory is not filled in, so an empty one stays empty.
void SetupPartsInUse::fillEmpty(const SetupParts& own) {
    if (!mParts.serverSettings)
        mParts.serverSettings = own.serverSettings;
    if (!mParts.loop)
        mParts.loop = own.loop;
    if (!mParts.content)
        mParts.content = own.content;
    if (!mParts.mapList)
        mParts.mapList = own.mapList;
    if (!mParts.renderSetup)
        mParts.renderSetup = own.renderSetup;
}

void* SetupPartsInUse::window() const { return mParts.renderSetup ? mParts.renderSetup->getWindowHandle() : nullptr; }

// The handle is tested as well as compared: without that test, a missing window and a null focus
// would be equal and count as having the focus.
bool SetupPartsInUse::hasFocus() const {
    void* handle = window();
    return shell && handle && shell->getFocus() == handle;
}

void SetupPartsInUse::handleWinMessages() const {
    if (mParts.loop)
        mParts.loop->handleWinMessages();
}

void SetupPartsInUse::handleInGameWinMessages() const {
    if (mParts.loop)
        mParts.loop->handleInGameWinMessages();
}

float SetupPartsInUse::getMipMapBias() const { return mParts.renderSetup ? mParts.renderSetup->getMipMapBias() : 0.0f; }

unsigned int SetupPartsInUse::getMipFilter() const {
    return mParts.renderSetup ? mParts.renderSetup->getMipFilter() : 2u;
}

// Needs the content part, as does saveSettingsPath: there is no default path to fall back on.
std::string SetupPartsInUse::loadSettingsPath(const std::string& name) const {
    return mParts.content->getValidLoadSettingsDir(name);
}

std::string SetupPartsInUse::saveSettingsPath(const std::string& name) const {
    return mParts.content->getValidSaveSettingsDir(name);
}

std::string SetupPartsInUse::restrictedUserPrefix() const {
    return mParts.content ? mParts.content->getRestrcitedUserPrefix() : std::string();
}

void SetupPartsInUse::loadArchives(const std::string& mapId) const {
    if (mParts.content)
        mParts.content->loadArchives(mapId);
}

std::string SetupPartsInUse::getMapId() const { return mParts.content ? mParts.content->getMapId() : std::string(); }

std::string SetupPartsInUse::getLanguage() const {
    return mParts.content ? mParts.content->getLanguage() : std::string();
}

// Without a content part no world counts as loaded, so callers need no test of their own.
bool SetupPartsInUse::worldLoaded() const { return mParts.content && mParts.content->getWorldLoaded(); }

void SetupPartsInUse::toggleGamePause(bool showMessage) const {
    if (mParts.content)
        mParts.content->toggleGamePause(showMessage);
}

void SetupPartsInUse::loadAdminSettings() const {
    if (mParts.serverSettings)
        mParts.serverSettings->loadAdminSettings();
}

void SetupPartsInUse::setAdminEnableRemoteAdminPassword(const std::string& password) const {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdminPassword(password);
}

void SetupPartsInUse::setAdminEnableRemoteAdmin(bool on) const {
    if (mParts.serverSettings)
        mParts.serverSettings->setAdminEnableRemoteAdmin(on);
}

// Zero is also the answer when there are no server settings to ask.
int SetupPartsInUse::getServerContentCheck() const {
    return mParts.serverSettings ? mParts.serverSettings->getServerContentCheck() : 0;
}

// False covers both cases: no server settings part, or a part that reports that it did not save.
bool SetupPartsInUse::saveServerSettings(const ServerSettings& settings) const {
    return mParts.serverSettings && mParts.serverSettings->saveServerSettings(settings);
}

// The reference leads to the map list part's own entries, so a caller that keeps it sees later
// changes to the list; copy the entries if they must stay as they are. The map list part must be
// in place.
const std::vector<MapListEntry>& SetupPartsInUse::getMapList() const { return mParts.mapList->getMapList(); }

std::string SetupPartsInUse::getCurrentLevel() const { return mParts.mapList->getCurrentLevel(); }

MapListEntry SetupPartsInUse::nextLevelInMaplist(bool wrap) const { return mParts.mapList->nextLevelInMaplist(wrap); }

std::vector<unsigned int> SetupPartsInUse::getCurrentContentCrc32() const {
    return mParts.mapList->getCurrentContentCrc32();
}

void SetupPartsInUse::writeToContentCrc32File(unsigned int checksum) const {
    mParts.mapList->writeToContentCrc32File(checksum);
}

// Unlike the other map list questions, this one may be asked before a map list is in place.
bool SetupPartsInUse::getServerHosted() const { return mParts.mapList && mParts.mapList->getServerHosted(); }

}  // namespace quor::gw
