#pragma once
// The application's parts in use: those a test or a later part of the application handed it (SetupParts),
// the application object's own in the places left empty. It answers what the rest of the application asks of
// them with the program's defaults where a part is missing (the server program has no render setup).
#include "game/api/ISetup.h"
#include "game/app/SetupParts.h"

#include <string>
#include <vector>

namespace quor::gw {

class SetupPartsInUse {
public:
    explicit SetupPartsInUse(const SetupParts& given) : mParts(given) {}

    // The own parts take each place the given ones left empty.
    void fillEmpty(const SetupParts& own);

    ISetupLoop* loop() const { return mParts.loop; }
    ISetupContent* content() const { return mParts.content; }
    ISetupServerSettings* serverSettings() const { return mParts.serverSettings; }
    ISetupMapList* mapList() const { return mParts.mapList; }
    IRenderSetup* renderSetup() const { return mParts.renderSetup; }
    const NametagsFactory& makeNametags() const { return mParts.makeNametags; }

    // The render setup's window; null without one.
    void* window() const;
    // The window is the focus window; false without a window.
    bool hasFocus() const;
    void handleWinMessages() const;
    void handleInGameWinMessages() const;
    float getMipMapBias() const;
    // Linear filtering (D3DTEXF_LINEAR) without a render setup.
    unsigned int getMipFilter() const;

    // The settings files' paths to read and to write (Settings/maplist.con ...).
    std::string loadSettingsPath(const std::string& name) const;
    std::string saveSettingsPath(const std::string& name) const;
    std::string restrictedUserPrefix() const;
    void loadArchives(const std::string& mapId) const;
    std::string getMapId() const;
    std::string getLanguage() const;
    bool worldLoaded() const;
    // Asks for a pause toggle of the game (the content part applies it).
    void toggleGamePause(bool showMessage) const;

    void loadAdminSettings() const;
    void setAdminEnableRemoteAdminPassword(const std::string& password) const;
    void setAdminEnableRemoteAdmin(bool on) const;
    int getServerContentCheck() const;
    bool saveServerSettings(const ServerSettings& settings) const;

    const std::vector<MapListEntry>& getMapList() const;
    std::string getCurrentLevel() const;
    MapListEntry nextLevelInMaplist(bool wrap) const;
    std::vector<unsigned int> getCurrentContentCrc32() const;
    void writeToContentCrc32File(unsigned int checksum) const;
    // Whether this process hosted a game; false without a map list.
    bool getServerHosted() const;

private:
    SetupParts mParts;
};

}  // namespace quor::gw
