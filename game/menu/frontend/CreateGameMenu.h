#pragma once
// The create-game page: the server's name and password, the game rules, the game type and the level cycle the
// player builds by moving levels from the available list into the selected one. It keeps its values between
// visits, loads and saves them through the application's server settings, hosts the game (on the internet or
// the LAN, CreateGameHost.cpp) and keeps the address of the server the browsers are joining. It draws nothing:
// the menu files bind to its data and call its functions.
#include "game/menu/frontend/PageParts.h"
#include "game/menu/widgets/IMenuObject.h"

#include <functional>
#include <string>

namespace quor::vyne {
class GwListBoxData;
class StringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

class Level;

class CreateGameMenu : public IMenuObject {
public:
    explicit CreateGameMenu(const PageParts& parts = {});
    ~CreateGameMenu() override;
    CreateGameMenu(const CreateGameMenu&) = delete;
    CreateGameMenu& operator=(const CreateGameMenu&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    // False, silently, at the first list that cannot be made.
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    bool initCreateGame();
    bool selectGameType();
    bool selectLevel();
    bool selectSelectedLevel();
    bool addLevel();
    bool removeLevel();
    bool moveUpLevelsList();
    bool moveDownLevelsList();
    void arrowUpLevelsList();
    void arrowDownLevelsList();
    bool scrollUpLevelsList();
    bool scrollDownLevelstList();
    bool scrollUpSelectedLevelsList();
    bool scrollDownSelectedLevelsList();

    // Between the page and the application's server settings (CreateGameSettings.cpp).
    void loadServerSettings();
    void saveServerSettings();

    // Hosting (CreateGameHost.cpp).
    bool hostInternetGame();
    bool hostLanGame();
    bool hostGame();
    bool restartStartHost();
    bool continueStartHost();
    bool startHost(const std::string& address, int port, bool internet);
    virtual void stopHost();

    virtual std::string getHostIp() { return mHostIp; }
    void setHostIp(const std::string& address) { mHostIp = address; }
    virtual std::string getServerName() { return mServerName; }
    // The game client names the joined server here.
    void setServerName(const std::string& name) { mServerName = name; }
    virtual void setYTextOffset(float offset);
    // A single-player game on this machine's server: its "Tickets" and "FriendlyFire" (percent), "ScoreLimit"
    // and "GameTime".
    virtual void setServerRules(int tickets, int scoreLimit, int friendlyFire, int gameTime);
    // A load starts: the LAN and internet host disconnect confirmations close.
    virtual void hideDisconnectConfirms();
    // Where an empty server name comes from: false when the computer's name cannot be read. The platform's
    // (GetComputerNameA) unless another is given.
    using ComputerName = std::function<bool(std::string& name)>;
    void setComputerName(ComputerName source) { mComputerName = std::move(source); }

    // What the menu files see, for the pages around and the tests.
    struct Values {
        int ScoreLimit = 10;
        int RotationTime = 0;
        int NrOfRounds = 5;
        int SpawnTime = 20;
        int GameTime = 0;
        int MaxPlayers = 32;
        bool Dedicated = false;
        int FriendlyFire = 50;
        int Tickets = 100;
        int AttackerTicketsModifier = 100;
        int GameStartDelay = 20;
        int AlliedTeamRatio = 1;
        int AxisTeamRatio = 1;
        int CoopAiSkill = 75;
        int CoopCpu = 20;
        int ShowLanHostDisconnectConfirm = 0;
        int ShowInternetHostDisconnectConfirm = 0;
        int GameType = 2;
    };
    Values& values() { return mValues; }
    const std::string& getLevelPicture() const { return mLevelPicture; }
    const std::string& getPassword() const { return mPassword; }
    bool getInternet() const { return mInternet; }
    bool getSelectionToggle() const { return mSelectionToggle; }
    vyne::GwListBoxData* getLevelsList() const { return LevelsList; }
    vyne::GwListBoxData* getSelectedLevelsList() const { return SelectedLevelsList; }
    vyne::GwListBoxData* getGameTypeList() const { return GameTypeList; }
    vyne::StringData* getServerNameItem() const { return mServerNameItem; }
    vyne::StringData* getPasswordItem() const { return mPasswordItem; }

    // A game-type name's mode, ignoring case ("CONQUEST" 2, "CTF" 1, "TDM" 3, "COOP" 4, "OBJECTIVEMODE" 5);
    // any other name 2.
    static int gameTypeMode(const std::string& name);
    // The map list's word of a mode ("GPM_CQ" for any mode it does not know).
    static const char* modeWord(int mode);

private:
    // The program was started by the matchmaking application to host ("+GRHost").
    bool startedByGameRanger() const;
    // The level of that name in the level manager's order, exactly or ignoring case.
    static Level* findByName(const std::string& name, bool ignoreCase);
    void addLevelRow(vyne::GwListBoxData& list, int picture, const std::wstring& name, const std::string& key,
                     int row);
    // Removes the active row and keeps a row active as the page does after a move out.
    static void removeActiveRow(vyne::GwListBoxData& list);
    bool moveRow(vyne::GwListBoxData& from, vyne::GwListBoxData& to);
    void showLevelPicture(const Level& level);
    bool refused(const char* lexiconKey);
    void showLoading(const std::string& levelName);

    PageParts mParts;
    vyne::System* mSystem = nullptr;
    std::string mLevelPicture;
    vyne::StringData* mLevelPictureItem = nullptr;
    std::string mServerName;
    vyne::StringData* mServerNameItem = nullptr;
    std::string mPassword;
    vyne::StringData* mPasswordItem = nullptr;
    Values mValues;
    vyne::GwListBoxData* LevelsList = nullptr;
    vyne::GwListBoxData* SelectedLevelsList = nullptr;
    bool mSelectionToggle = false;
    vyne::GwListBoxData* GameTypeList = nullptr;
    bool mInitialised = false;
    bool mInternet = false;
    std::string mHostIp;
    ComputerName mComputerName;
    // The level names last handled by selectLevel and selectSelectedLevel.
    static std::string sLastLevelName;
    static std::string sLastSelectedLevelName;
};

}  // namespace quor::gw::menu
