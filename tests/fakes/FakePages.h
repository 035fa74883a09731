#pragma once
// The front-end pages' services as the widgets and the root menu meet them: a clipboard holding the text a test
// puts in it; the menu manager's pages, each noting the steps of the menu protocol in a shared log
// ("<page>.init", ".data", ".functions", ".done", ".update <context>", "~<page>"); the five options pages from
// a factory, answering what the test sets; the loading screen, single-player and create-game pages with the
// values the root menu reads; the lobby; and the map as a menu node.
#include "game/api/IClipboard.h"
#include "game/api/IOptionsPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/MenuClipboard.h"
#include "game/menu/frontend/MenuManager.h"
#include "menu/Node.h"
#include "game/api/GwMenu.h"
#include "tests/fakes/CallLog.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace tarvos::test {

// Reading leaves the text in place; the reads are counted.
class FakeClipboard : public quor::gw::IClipboard {
public:
    virtual ~FakeClipboard();
    std::string getClipboard() override {
        ++reads;
        return text;
    }

    std::string text;
    int reads = 0;
};

// The window system's clipboard calls over one process-wide record: whether it opens, the formats it holds and
// their text; "open", "close", "empty" and "data <format>" noted.
struct FakeWindowsClipboard {
    static FakeWindowsClipboard& state();
    static quor::gw::menu::ClipboardCalls calls();

    bool opens = true;
    unsigned int format = 1;
    std::string text;
    CallLog log;
};

// A page of the manager's: the protocol's steps in the log under its name.
template <class Page>
class RecordingPage : public Page {
public:
    template <class... Args>
    RecordingPage(CallLog& log, std::string name, Args&... args) : Page(args...), mLog(log), mName(std::move(name)) {
        mLog.push_back(mName + ".make");
    }
    ~RecordingPage() override { mLog.push_back("~" + mName); }
    void init(quor::vyne::System* system) override {
        Page::init(system);
        mLog.push_back(mName + ".init");
    }
    bool registerMenuData() override {
        mLog.push_back(mName + ".data");
        return onData ? onData() : false;
    }
    bool registerMenuFunctions() override {
        mLog.push_back(mName + ".functions");
        return false;
    }
    // Only the families that have them are reached.
    void done() { mLog.push_back(mName + ".done"); }
    void update(float) { mLog.push_back(mName + ".update"); }

    std::function<bool()> onData;

protected:
    CallLog& mLog;
    std::string mName;
};

class FakeServerInfo : public RecordingPage<quor::gw::menu::ServerInfo> {
public:
    using RecordingPage::RecordingPage;
    void done() override { RecordingPage::done(); }
};

template <class Browser>
class FakeBrowser : public RecordingPage<Browser> {
public:
    using RecordingPage<Browser>::RecordingPage;
    void update(float frameTime) override { RecordingPage<Browser>::update(frameTime); }
};

// The internet browser as the filter page refreshes it: "<name>.switchFavorites 0|1", "<name>.reGetAllServers".
class FakeInternetPage : public FakeBrowser<quor::gw::menu::InternetMenu> {
public:
    using FakeBrowser::FakeBrowser;
    void switchFavorites(bool on) override { mLog.push_back(mName + ".switchFavorites " + (on ? "1" : "0")); }
    void reGetAllServers() override { mLog.push_back(mName + ".reGetAllServers"); }
};

class FakeLoadPage : public RecordingPage<quor::gw::menu::GwLoadMenu> {
public:
    using RecordingPage::RecordingPage;
    void setLevelName(const std::wstring& name) override { levelName = name; }
    void setLoadState(int state) override { loadState = state; }
    int getLoadState() override { return loadState; }
    void setTransitionEffect(int effect) override { transitionEffect = effect; }
    int getTransitionEffect() override { return transitionEffect; }
    bool getShowPassword() override { return showPassword; }
    bool getShowFailedToJoin() override { return showFailedToJoin; }
    bool getShowLoadingText() override { return showLoadingText; }
    bool getJoinPasswordRequest() override { return passwordRequest; }
    void clearJoinPasswordRequest() override { passwordRequest = false; }
    std::string getPassword() override { return password; }

    std::wstring levelName;
    int loadState = 0;
    int transitionEffect = 0;
    bool showPassword = false;
    bool showFailedToJoin = false;
    bool showLoadingText = false;
    bool passwordRequest = false;
    std::string password;
};

class FakeSingleplayerPage : public RecordingPage<quor::gw::menu::SingleplayerMenu> {
public:
    using RecordingPage::RecordingPage;
    CampaignSettings convertSinglePlayerSettings(bool) override { return settings; }
    int getTeam() override { return team; }
    int getCampaignIndex() override { return index; }
    bool getNewCampaign() override { return newCampaign; }
    void setCampaignYTextOffset(int y) override { mLog.push_back("campaign.yOffset " + std::to_string(y)); }
    void setSkirmishYTextOffset(int y) override { mLog.push_back("skirmish.yOffset " + std::to_string(y)); }

    CampaignSettings settings;
    int team = 1;
    int index = 0;
    bool newCampaign = false;
};

class FakeCreateGamePage : public RecordingPage<quor::gw::menu::CreateGameMenu> {
public:
    using RecordingPage::RecordingPage;
    void stopHost() override { mLog.push_back(mName + ".stopHost"); }
    std::string getHostIp() override { return hostIp; }
    std::string getServerName() override { return serverName; }
    void setYTextOffset(float y) override { mLog.push_back(mName + ".yOffset " + std::to_string(y)); }
    // "createGame.setServerRules <tickets> <score limit> <friendly fire> <game time>".
    void setServerRules(int tickets, int scoreLimit, int friendlyFire, int gameTime) override {
        mLog.push_back(mName + ".setServerRules " + std::to_string(tickets) + " " + std::to_string(scoreLimit) + " " +
                       std::to_string(friendlyFire) + " " + std::to_string(gameTime));
    }

    std::string hostIp = "10.0.0.7";
    std::string serverName = "Crossing";
};

// The menu manager's makers of the eight pages above, all noting into the log; the last made of each kind.
struct FakeFrontEndPages {
    explicit FakeFrontEndPages(CallLog& log);
    quor::gw::menu::MenuManager::PageMakers makers();

    CallLog& log;
    FakeCreateGamePage* createGame = nullptr;
    FakeServerInfo* serverInfo = nullptr;
    FakeSingleplayerPage* singlePlayer = nullptr;
    FakeLoadPage* loadMenu = nullptr;
};

// One options page: the protocol's steps under its name, and the family's update.
template <class Interface>
class FakeOptionsPage : public Interface {
public:
    FakeOptionsPage(CallLog& log, std::string name) : mLog(log), mName(std::move(name)) {
        mLog.push_back(mName + ".make");
    }
    ~FakeOptionsPage() override { mLog.push_back("~" + mName); }
    void init(quor::vyne::System*) override { mLog.push_back(mName + ".init"); }
    bool registerMenuData() override { return mLog.push_back(mName + ".data"), true; }
    bool registerMenuFunctions() override { return mLog.push_back(mName + ".functions"), true; }
    void update() override { mLog.push_back(mName + ".update"); }

protected:
    CallLog& mLog;
    std::string mName;
};

class FakeProfilePage : public FakeOptionsPage<quor::gw::IProfilePage> {
public:
    using FakeOptionsPage::FakeOptionsPage;
    void loadProfile() override { mLog.push_back("profile.loadProfile"); }
    void setProfile(const std::string& name) override { profile = name; }
    std::string getProfile() override { return profile; }
    bool getShowProfile() override { return showProfile; }
    int getShowMainProfile() override { return showMainProfile; }
    std::string profile = "Player";
    bool showProfile = true;
    int showMainProfile = 2;
};

class FakeGeneralOptionsPage : public FakeOptionsPage<quor::gw::IGeneralOptionsPage> {
public:
    using FakeOptionsPage::FakeOptionsPage;
    int getLineSpeed() override { return lineSpeed; }
    bool getToolTip() override { return toolTip; }
    void setToolTip(bool on) override { toolTip = on; }
    void saveGeneralOptionsFromCode() override { mLog.push_back("general.save"); }
    int lineSpeed = 0;
    bool toolTip = true;
};

class FakeSoundOptionsPage : public FakeOptionsPage<quor::gw::ISoundOptionsPage> {
public:
    using FakeOptionsPage::FakeOptionsPage;
};

class FakeVideoOptionsPage : public FakeOptionsPage<quor::gw::IVideoOptionsPage> {
public:
    using FakeOptionsPage::FakeOptionsPage;
    quor::tal2::menu::VideoOptions& getVideoOptions() override { return options; }
    int getVideoOptionsCount() override { return 3; }
    void updateFontsResolution() override { mLog.push_back("video.updateFontsResolution"); }
    void setMenuDisplayMode() override { mLog.push_back("video.setMenuDisplayMode"); }
    void restoreGameDisplayMode() override { mLog.push_back("video.restoreGameDisplayMode"); }
    quor::tal2::menu::VideoOptions options;
};

class FakeControlsPage : public FakeOptionsPage<quor::gw::IControlsPage> {
public:
    using FakeOptionsPage::FakeOptionsPage;
    void initMouseScale() override { mLog.push_back("controls.initMouseScale"); }
    bool isWaitingForKey() override { return true; }
    bool handleControlsInput() override { return true; }
    std::wstring getToolTipKey() override { return L"T"; }
    std::wstring getKeyStringFromIndex(int index) override { return L"key" + std::to_wstring(index); }
};

// The five pages, made as the manager asks; the last made of each kind.
class FakeOptionsPageFactory : public quor::gw::IOptionsPageFactory {
public:
    explicit FakeOptionsPageFactory(CallLog& log) : log(log) {}
    virtual ~FakeOptionsPageFactory();
    std::unique_ptr<quor::gw::IProfilePage> makeProfile(quor::gw::menu::MenuManager&) override {
        return keep(profile, "profile");
    }
    std::unique_ptr<quor::gw::IGeneralOptionsPage> makeGeneralOptions(quor::gw::menu::MenuManager&) override {
        return keep(general, "general");
    }
    std::unique_ptr<quor::gw::ISoundOptionsPage> makeSoundOptions(quor::gw::menu::MenuManager&) override {
        return keep(sound, "sound");
    }
    std::unique_ptr<quor::gw::IVideoOptionsPage> makeVideoOptions(quor::gw::menu::MenuManager&) override {
        return keep(video, "video");
    }
    std::unique_ptr<quor::gw::IControlsPage> makeControls(quor::gw::menu::MenuManager&) override {
        return keep(controls, "controls");
    }

    CallLog& log;
    FakeProfilePage* profile = nullptr;
    FakeGeneralOptionsPage* general = nullptr;
    FakeSoundOptionsPage* sound = nullptr;
    FakeVideoOptionsPage* video = nullptr;
    FakeControlsPage* controls = nullptr;

private:
    template <class Page>
    std::unique_ptr<Page> keep(Page*& kept, const char* name) {
        auto made = std::make_unique<Page>(log, name);
        kept = made.get();
        return made;
    }
};

class FakeLobby : public quor::gw::menu::MultiplayerLobby {
public:
    explicit FakeLobby(CallLog& log) : log(log) {}
    void update() override { log.push_back("lobby.update"); }
    CallLog& log;
};

// The map node: a plain node of the menu tree and the HUD's map, noting its picture ("map.picture <name>").
class FakeMapMenuNode : public quor::vyne::Node, public quor::gw::IMenuMapNode {
public:
    explicit FakeMapMenuNode(CallLog& log) : log(log) {}
    bool isInBuddyList(int) override { return false; }
    void setPicture(const std::string& name) override { log.push_back("map.picture " + name); }
    CallLog& log;
};

// What the general options' commands hand the page: "general.<setter> <arguments>".
class FakeGeneralSettings : public quor::gw::IGeneralSettings {
public:
    explicit FakeGeneralSettings(CallLog& log) : mLog(log) {}
    void setToolTip(bool on) override { note("setToolTip", on); }
    void setRadioToolTip(bool on) override { note("setRadioToolTip", on); }
    void setCrossHairColor(int red, int green, int blue) override { note("setCrossHairColor", red, green, blue); }
    void setStaticMinimap(bool on) override { note("setStaticMinimap", on); }
    void setMinimapTransparency(int percent) override { note("setMinimapTransparency", percent); }
    void setRadioToolTipColor(float red, float green, float blue) override {
        note("setRadioToolTipColor", red, green, blue);
    }
    void setPlayerName(const std::string& name) override { mLog.push_back("general.setPlayerName " + name); }
    void setConnection(int connection) override { note("setConnection", connection); }
    void setSkirmishPercentageOfBots(int percent) override { note("setSkirmishPercentageOfBots", percent); }
    void setSkirmishPercentageOfCpu(int percent) override { note("setSkirmishPercentageOfCpu", percent); }
    void setCampaignPercentageOfBots(int percent) override { note("setCampaignPercentageOfBots", percent); }
    void setCampaignPercentageOfCpu(int percent) override { note("setCampaignPercentageOfCpu", percent); }

private:
    template <class... A>
    void note(const char* name, A... values) {
        std::string line = std::string("general.") + name;
        ((line += " " + std::to_string(values)), ...);
        mLog.push_back(line);
    }
    CallLog& mLog;
};

}  // namespace tarvos::test
