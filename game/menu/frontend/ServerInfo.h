#pragma once
// The server information panel the internet and LAN browsers share: the counts of listed servers and players,
// and for the current browser's selected server its address and port, name and ping, with a players list and
// a rules list per browser, which the lobby fills from the server's details. Asking for the details sends the
// matchmaking service one query per server.
#include "game/menu/frontend/PageParts.h"
#include "game/menu/widgets/IMenuObject.h"

#include <functional>
#include <string>

namespace quor::matchmaking {
class JoinMatchmaking;
}

namespace quor::vyne {
class GwListBoxData;
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class InternetMenu;
class LanMenu;
class ServerListModel;

class ServerInfo : public IMenuObject {
public:
    // Empty ones are the program's: the browsers of the menu manager, the lobby's join matchmaking, the root
    // menu's internet-join flag.
    struct Neighbours {
        InternetMenu* internet = nullptr;
        LanMenu* lan = nullptr;
        std::function<matchmaking::JoinMatchmaking*()> join;
        std::function<bool()> internetJoin;
    };

    explicit ServerInfo(const PageParts& parts = {});
    explicit ServerInfo(Neighbours neighbours, const PageParts& parts = {});
    ~ServerInfo() override;
    ServerInfo(const ServerInfo&) = delete;
    ServerInfo& operator=(const ServerInfo&) = delete;

    void init(vyne::System* system) override;
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    // After every page registered: takes the two browsers' server lists.
    virtual void done();

    bool showServerInfo();
    bool hideServerInfo();
    void outputServerInfo(const std::string& address, const std::string& port);
    // Recounts from the current server list; the number of rows.
    int updatePlayersAndServerCount();
    void updatePlayersAndServerCountIncremental(int servers, int players);
    void setServerIpPort(const std::string& text);
    void setServerInfoName(const std::string& text);
    void setServerPing(const std::wstring& text);
    void setQueryHostIp(const std::string& address) { mQueryAddress = address; }
    void setQueryHostPort(const std::string& port) { mQueryPort = port; }
    void clearInternetLists();
    void clearLanLists();

    const std::string& getQueryHostIp() const { return mQueryAddress; }
    const std::string& getQueryHostPort() const { return mQueryPort; }
    int getNumServers() const { return mNumServers; }
    int getTotServers() const { return mTotServers; }
    int getNumPlayers() const { return mNumPlayers; }
    void setTotServers(int total) { mTotServers = total; }
    void setCounts(int servers, int total, int players);
    bool getShowServerInfo() const { return mShowServerInfo; }
    void setShowServerInfo(bool on) { mShowServerInfo = on; }
    const std::string& getServerIpPort() const { return mAddressText; }
    const std::string& getServerInfoName() const { return mNameText; }
    const std::wstring& getServerPing() const { return mPingText; }
    // The players and rules lists of the internet (true) or the LAN browser.
    vyne::GwListBoxData* playersList(bool internet) const { return internet ? mPlayers : mLanPlayers; }
    vyne::GwListBoxData* rulesList(bool internet) const { return internet ? mRules : mLanRules; }
    // The current browser's server list: the internet one while the internet browser is current.
    vyne::GwListBoxData* currentServerList() const;
    // The current browser's row model; null without the page.
    ServerListModel* currentServerRows() const;
    bool isInternetJoin() const;

private:
    bool scroll(vyne::GwListBoxData* list, bool down);
    bool scrollUpPlayerInfoList() { return scroll(mPlayers, false); }
    bool scrollDownPlayerInfoList() { return scroll(mPlayers, true); }
    bool scrollUpRulesList() { return scroll(mRules, false); }
    bool scrollDownRulesList() { return scroll(mRules, true); }
    bool scrollUpLanPlayerInfoList() { return scroll(mLanPlayers, false); }
    bool scrollDownLanPlayerInfoList() { return scroll(mLanPlayers, true); }
    bool scrollUpLanRulesList() { return scroll(mLanRules, false); }
    bool scrollDownLanRulesList() { return scroll(mLanRules, true); }
    void addColumns();
    // The menu manager's browsers where none were given.
    void findPages();
    matchmaking::JoinMatchmaking* join() const;

    Neighbours mNeighbours;
    PageParts mParts;
    vyne::System* mSystem = nullptr;
    vyne::GwListBoxData* mInternetServers = nullptr;
    vyne::GwListBoxData* mLanServers = nullptr;
    std::string mQueryAddress;
    std::string mQueryPort;
    int mNumServers = 0;
    int mTotServers = 0;
    int mNumPlayers = 0;
    bool mShowServerInfo = false;
    vyne::GwListBoxData* mPlayers = nullptr;
    vyne::GwListBoxData* mRules = nullptr;
    vyne::GwListBoxData* mLanPlayers = nullptr;
    vyne::GwListBoxData* mLanRules = nullptr;
    std::string mAddressText;
    vyne::StringData* mAddressData = nullptr;
    std::string mNameText;
    vyne::StringData* mNameData = nullptr;
    std::wstring mPingText;
    vyne::WstringData* mPingData = nullptr;
};

}  // namespace quor::gw::menu
