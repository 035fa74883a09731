#pragma once
// The LAN server browser ("Join/Lan"): the servers that answer on the local network ("lan" service), scanned
// again every few seconds while the page shows; a server silent for four scans leaves the list. The lobby
// writes each server's row (its presence marker "Found"); the page ages the markers, shows the selected
// server in the server information page and joins it in the running program or by relaunching it.
#include "game/menu/frontend/MenuPage.h"
#include "game/menu/frontend/PageParts.h"
#include "game/menu/frontend/ServerListModel.h"

#include <string>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::matchmaking {
class JoinMatchmaking;
}

namespace quor::gw {
class GwMultiplayerLobby;
}

namespace quor::gw::menu {

class GwLoadMenu;
class ServerInfo;

class LanMenu : public MenuPage {
public:
    // Empty ones are the program's.
    struct Neighbours {
        GwMultiplayerLobby* lobby = nullptr;
        GwLoadMenu* load = nullptr;
    };
    static constexpr const char* kService = "lan";

    explicit LanMenu(ServerInfo& info, const PageParts& parts = {});
    LanMenu(ServerInfo& info, Neighbours neighbours, const PageParts& parts = {});
    ~LanMenu() override;
    LanMenu(const LanMenu&) = delete;
    LanMenu& operator=(const LanMenu&) = delete;

    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // Once a frame, with the frame time in seconds.
    virtual void update(float frameTime);

    bool startLanJoin();
    bool updateLanServers();
    bool joinLanGame();
    virtual bool selectLanServer();
    bool clearLanServers();
    bool postHideLanServers();
    bool scrollUpLanServerList();
    bool scrollDownLanServerList();
    // An in-program join of "address:port", which connects at once.
    void restartLanJoin(const std::string& address);
    void continueLanJoin();
    // A load starts: the join disconnect confirmation closes.
    virtual void hideDisconnectConfirms() { mJoinConfirm = 0; }
    virtual vyne::GwListBoxData* getServerList() { return mList; }
    // The rows of the server list as the records they draw; the chosen server is its selected record.
    ServerListModel& serverRows();

    int joinConfirm() const { return mJoinConfirm; }

protected:
    ServerInfo& mServerInfo;

private:
    // One aging pass; after a removal the shown server is found again, or the panel cleared when it went.
    void ageRows();
    void afterRemoval(const std::string& address, const std::string& port);
    void clearPanel();
    GwMultiplayerLobby* lobby() const;
    matchmaking::JoinMatchmaking* join() const;
    GwLoadMenu* load() const;

    Neighbours mNeighbours;
    PageParts mParts;
    vyne::GwListBoxData* mList = nullptr;
    ServerListModel mRows;
    float mRefreshTimer = 0.0f;
    float mLanTimer = 0.0f;
    int mJoinConfirm = 0;
    bool mConfirmOpen = false;
    std::string mJoinAddress;
};

}  // namespace quor::gw::menu
