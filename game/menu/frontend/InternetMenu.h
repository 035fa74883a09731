#pragma once
// The internet server browser ("Join/Internet"): the servers the "matchnet" service reports, refreshed,
// filtered, sorted and inspected through the lobby and the server information page; the profile's favourite
// servers (its "ServerListFavorites.dat", FavoritesFile.h); a server added by address; and the join, in the
// running program or by relaunching it into the server's mod. The operations the lobby, the filter page and
// the server information page use are virtual, so that their tests can stand in for the page.
#include "game/menu/frontend/MenuPage.h"
#include "game/menu/frontend/MenuServer.h"
#include "game/menu/frontend/PageParts.h"
#include "game/menu/frontend/ServerListModel.h"

#include <functional>
#include <string>

namespace quor::vyne {
class GwListBoxData;
class StringData;
}  // namespace quor::vyne

namespace quor::matchmaking {
class JoinMatchmaking;
}

namespace quor::gw {
class GwMultiplayerLobby;
}

namespace quor::gw::menu {

class CreateGameMenu;
class Filter;
class GwLoadMenu;
class LanMenu;
class ServerInfo;
struct JoinTarget;

// The internet browser's add-server wait: the address and port text it waits for and whether it began while
// the favourites were showing.
struct AddServerWait {
    bool running = false;
    std::string address;
    std::string port;
    bool overFavorites = false;
};

class InternetMenu : public MenuPage {
public:
    // Empty ones are the program's: the lobby, the menu manager's pages, the current profile, the general
    // options' line speed and the shell's "open" of a web address.
    struct Neighbours {
        GwMultiplayerLobby* lobby = nullptr;
        Filter* filter = nullptr;
        LanMenu* lan = nullptr;
        GwLoadMenu* load = nullptr;
        std::function<std::string()> profile;
        std::function<int()> lineSpeed;
        std::function<void(const std::string&)> openUrl;
    };
    static constexpr const char* kService = "matchnet";
    static constexpr int kDefaultPort = 14567;

    explicit InternetMenu(ServerInfo& info, const PageParts& parts = {});
    InternetMenu(ServerInfo& info, Neighbours neighbours, const PageParts& parts = {});
    ~InternetMenu() override;
    InternetMenu(const InternetMenu&) = delete;
    InternetMenu& operator=(const InternetMenu&) = delete;

    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // Once a frame, with the frame time in seconds.
    virtual void update(float frameTime);

    // The menu functions.
    bool startInternetJoin();
    bool reloadInternetJoin();
    bool loadInternetServers();
    bool updateInternetServers();
    bool refreshInternetServers();
    bool enterButtonPressed();
    bool joinInternetGame();
    virtual bool selectInternetServer();
    bool postHideInternetServers();
    bool addServer();
    bool joinAddServer();
    bool rentServer();
    bool scrollUpInternetServerList();
    bool scrollDownInternetServerList();
    virtual bool addFavorite();
    bool removeFavorite();
    bool sortServerAsc() { return sort(true, "hostname", 2); }
    bool sortServerDesc() { return sort(false, "hostname", 2); }
    bool sortPlayersAsc() { return sort(true, "numplayers", 0); }
    bool sortPlayersDesc() { return sort(false, "numplayers", 0); }
    bool sortPingAsc() { return sort(true, "ping", 0); }
    bool sortPingDesc() { return sort(false, "ping", 0); }
    bool sortGameAsc() { return sort(true, "gametype", 3); }
    bool sortGameDesc() { return sort(false, "gametype", 3); }
    bool sortMapAsc() { return sort(true, "mapname", 3); }
    bool sortMapDesc() { return sort(false, "mapname", 3); }

    // An in-program join of "address:port": the loading screen comes up; its "ContinueLoading" calls
    // continueInternetJoin, which connects.
    void restartInternetJoin(const std::string& address);
    virtual void continueInternetJoin();
    // A load starts: the join and add-server disconnect confirmations close.
    virtual void hideDisconnectConfirms();
    bool getConfirmDialogOpen() const;

    // The default server (address and port) the general options file keeps.
    virtual std::string getDefaultIp() { return mDefaultIp; }
    virtual int getDefaultPort() { return mDefaultPort; }
    virtual void setDefaultIp(const std::string& address, int port);

    // What the lobby, the filter page and the server information page use: the server list, the current
    // display map (the favourites while they show, else the internet servers), whether a server (address,
    // port text) is a favourite, the query port of a displayed server (0 when absent), the favourites switch,
    // the list asked for again, and the add-server wait.
    virtual vyne::GwListBoxData* getServerList() { return mList; }
    // The rows of the server list as the records they draw; the chosen server is its selected record.
    ServerListModel& serverRows();
    virtual MenuServerMap* getCurrentDisplayServerList() { return mShowingFavorites ? &mFavorites : &mServers; }
    virtual bool isShowingFavorites() { return mShowingFavorites; }
    virtual bool getIsFavorite(const std::string& address, const std::string& port);
    virtual unsigned getQueryPort(const std::string& address, int port);
    virtual void switchFavorites(bool show);
    virtual void reGetAllServers();
    virtual const AddServerWait& getAddServerWait() { return mWait; }
    virtual void endAddServerWait() { mWait.running = false; }
    // Deletes every record of the map; an output of it in progress ends.
    void clearDisplayServerList(MenuServerMap& servers);

    // The favourites file and the output of a server map to the matchmaking layer and the list
    // (InternetFavorites.cpp): the complete output yields to the system between slices of at most 30.
    virtual void saveFavoriteServers();
    bool loadFavoriteServers();
    bool loadServersFromFile(const std::string& path, MenuServerMap& servers);
    // The profile's file below the settings folders ("Settings/Profiles/<profile>/ServerListFavorites.dat").
    std::string favoritesFilePath() const;
    int outputServersToMatchmakingAndListbox(MenuServerMap& servers, bool toListBox, bool keepRows, bool complete);
    int continueOutputServersToMatchmakingAndListbox();

    // What tests and the demo read.
    MenuServerMap& favorites() { return mFavorites; }
    MenuServerMap& servers() { return mServers; }
    int getOutputState() const { return mOutputState; }
    int getGetAllState() const { return mGetAllState; }
    bool getUpdating() const { return mUpdating; }
    int joinConfirm() const { return mJoinConfirm; }
    int rentConfirm() const { return mRentConfirm; }
    bool getEnableAddFavorite() const { return mEnableAddFavorite; }

protected:
    ServerInfo& mServerInfo;

private:
    bool sort(bool ascending, const char* key, int mode);
    // Empties the list and the information page's counters, address, name and ping.
    void clearShown();
    void clearForRefetch();
    void stopMatchnetUpdate();
    void recolourSelectedRow(const MenuServer& server);
    void relaunch(const JoinTarget& target, const std::string& modId, bool reconnect);
    // The neighbours the program gives where none were given.
    GwMultiplayerLobby* lobby() const;
    matchmaking::JoinMatchmaking* join() const;
    Filter* filter() const;
    LanMenu* lan() const;
    GwLoadMenu* load() const;
    std::string profile() const;
    int lineSpeed() const;

    Neighbours mNeighbours;
    PageParts mParts;
    vyne::GwListBoxData* mList = nullptr;
    ServerListModel mRows;
    float mRefreshTimer = 0.0f;
    int mJoinConfirm = 0;
    int mJoinAddConfirm = 0;
    int mRentConfirm = 0;
    bool mShowLegend = false;
    std::string mDefaultIp;
    vyne::StringData* mIpData = nullptr;
    int mDefaultPort = kDefaultPort;
    bool mUpdating = false;
    AddServerWait mWait;
    float mWaited = 0.0f;
    bool mEnableAddFavorite = true;
    MenuServerMap mFavorites;
    MenuServerMap mServers;
    bool mShowingFavorites = false;
    MenuServerMap* mOutputMap = nullptr;
    MenuServerMap::iterator mOutputCursor;
    int mOutputState = 0;
    bool mOutputToListBox = false;
    bool mOutputKeepRows = false;
    int mGetAllState = 0;
    bool mFilterFocused = false;
    bool mConfirmOpen = false;
    // The address of the in-program join in progress.
    std::string mJoinAddress;
};

}  // namespace quor::gw::menu
