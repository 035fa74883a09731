/*
 * Replaces the HUD, the root menu, a chat edit box, the map node and the menu pages with objects
 * that log orders as text and answer questions from public fields. The fakes that take a CallLog
 * keep a reference to it, so several can share one log and a test then sees the order of calls
 * across them; the prefixes "hud.", "menu.", "pages." and the box's name tell the lines apart.
 * Some setters store a value without logging it, and some log without storing, so a getter does
 * not always follow its setter. FakeMapNode takes no log and records in its own fields. The log,
 * and whatever the raw pointers name, belong to the test and must outlive the fakes.
 */
#pragma once
// The HUD, the root menu and the front-end pages as the application's frame and keys reach them. Each writes
// what it is asked to do to one call log ("hud.setShowScoreboard 1 1", "menu.enableSayAllChatBox",
// "pages.arrowDownLevelsList") and answers what the test set.
#include "tests/fakes/FakeGwMenu.h"
#include "game/api/IHudManager.h"
#include "game/api/IHudWeaponElement.h"
#include "game/api/IMenuPages.h"
#include "game/menu/hud/ChatEditBox.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <utility>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

// The HUD manager with every element in one: the spawn interface, debriefing, radio, vehicle, vote feedback,
// briefing, tool tips and the weapon element.
class FakeHud : public quor::gw::IHudManager,
                public quor::gw::ISpawnInterface,
                public quor::gw::IDebriefingMenu,
                public quor::gw::IRadioElement,
                public quor::gw::IVehicleElement,
                public quor::gw::IVoteFeedback,
                public quor::gw::IBriefingMenu,
                public quor::gw::IToolTipManager,
                public quor::gw::IHudWeaponElement {
public:
    explicit FakeHud(CallLog& log);
    virtual ~FakeHud();

    // A line is the prefix, the method's name and the arguments split by spaces, so
    // setShowScoreboard(1, 0) logs "hud.setShowScoreboard 1 0". The scoreboard getters do not
    // follow these calls; a test sets their fields itself.
    void setShowScoreboard(int shown, int mode) override { note("setShowScoreboard", shown, mode); }
    void setShowMapVote(int shown, int mode) override { note("setShowMapVote", shown, mode); }
    void scoreBoard(bool shown) override { note("scoreBoard", shown); }
    bool getScoreboardIngame() override { return scoreboardIngame; }
    bool getMapVoteIngame() override { return mapVoteIngame; }
    void markMenuKeyPressed() override { note("markMenuKeyPressed"); }
    bool getHudMap() override { return hudMap; }
    // Stored without a line in the log; a test checks hudMap instead.
    void setHudMap(bool shown) override { hudMap = shown; }
    // The element getters all return this same object, converted to the interface asked for. None
    // of them gives null, the elements live exactly as long as the HUD, and they write to the same
    // log.
    quor::gw::ISpawnInterface* getSpawnInterface() override { return this; }
    quor::gw::IDebriefingMenu* getDebriefingMenu() override { return this; }
    quor::gw::IRadioElement* getRadio() override { return this; }
    quor::gw::IVehicleElement* getVehicle() override { return this; }
    quor::gw::IVoteFeedback* getVoteFeedback() override { return this; }
    quor::gw::IBriefingMenu* getBriefingMenu() override { return this; }
    quor::gw::IToolTipManager* getToolTipManager() override { return this; }
    void setCrossHairCenterPoint(bool on) override { note("setCrossHairCenterPoint", on); }
    // Null unless the test supplies a cross hair, so code that asks for one has to cope with none
    // by default.
    quor::gw::IHudCrossHair* getHudCrossHair() override { return crossHair; }
    quor::gw::IHudCrossHair* crossHair = nullptr;
    // The spawn screen's score board and map vote: "hud.spawnScoreBoard 1", "hud.refreshScoreboard", and the
    // vehicle icon's "hud.saveShowVehicleIcon" and "hud.restoreShowVehicleIcon".
    void spawnScoreBoard(bool on) override {
        // Logged and also kept, so getSpawnScoreBoard answers with the last value given. The map
        // vote has no such setter here: spawnMapVote changes when the test writes it.
        note("spawnScoreBoard", on);
        spawnScoreboard = on;
    }
    bool getSpawnScoreBoard() override { return spawnScoreboard; }
    bool getScoreboardMousePointerEnabled() override { return scoreboardPointer; }
    void refreshScoreboard() override { note("refreshScoreboard"); }
    bool getSpawnMapVote() override { return spawnMapVote; }
    bool getMapVoteMousePointerEnabled() override { return mapVotePointer; }
    void refreshMapVote() override { note("refreshMapVote"); }
    void saveShowVehicleIcon() override { note("saveShowVehicleIcon"); }
    void restoreShowVehicleIcon() override { note("restoreShowVehicleIcon"); }

    bool isSpawnMenuShown() override { return spawnMenuShown; }
    // Leaves spawnMenuShown alone. A test that needs isSpawnMenuShown to follow the call has to
    // set the field itself.
    void activateSpawnMenu(bool shown) override { note("activateSpawnMenu", shown); }
    // The comma operator runs the logging first and then yields true, which lets one return
    // statement do both. The kit calls below use the same form.
    bool doneSpawnInterface() override { return note("doneSpawnInterface"), true; }
    bool allowKitChange() override { return kitChange; }
    bool isKitSelectionEnabled() override { return kitSelection; }
    // The choice is logged but not remembered: after selectKit(3), getSelectedKit still answers
    // selectedKit, which is 0 until the test changes it.
    void selectKit(int kit) override { note("selectKit", kit); }
    bool changeKit() override { return note("changeKit"), true; }
    bool nextKit() override { return note("nextKit"), true; }
    bool prevKit() override { return note("prevKit"), true; }
    int getSelectedKit() override { return selectedKit; }
    bool shouldNotRenderWhenSpawnMenu() override { return hideWorld; }
    // The ended game's: "hud.setShowKit 0", "hud.hideSoldierVehicleAndWeapon", "hud.setScoreShowMap 0" ...
    void setShowKit(int kit) override { note("setShowKit", kit); }
    void setReopenAfterMessage(bool on) override { note("setReopenAfterMessage", on); }
    void setShowSpawnText(bool on) override { note("setShowSpawnText", on); }
    void hideSoldierVehicleAndWeapon() override { note("hideSoldierVehicleAndWeapon"); }
    void setScoreShowMap(bool on) override { note("setScoreShowMap", on); }
    void outputScore() override { note("outputScore"); }

    void toggleDebriefing() override { note("toggleDebriefing"); }
    // The winner is logged and debriefingState stays as it was; setDebriefingState is the call
    // that changes it, and that one leaves no line.
    void debriefing(int winner) override { note("debriefing", winner); }
    int getDebriefingState() override { return debriefingState; }
    // The campaign page's: the state kept, "hud.setDebriefingText <text>", "hud.setDebriefingHeading <text>",
    // "hud.activateInfoMenu", "hud.setBriefingText <text>" and its siblings (texts as their narrow form).
    void setDebriefingState(int state) override { debriefingState = state; }
    void setDebriefingText(const std::wstring& text) override { noteText("setDebriefingText", text); }
    void setDebriefingHeading(const std::wstring& text) override { noteText("setDebriefingHeading", text); }
    void activateInfoMenu() override { note("activateInfoMenu"); }
    void setBriefingText(const std::wstring& text) override { noteText("setBriefingText", text); }
    void setObjectivesText(const std::wstring& text) override { noteText("setObjectivesText", text); }
    void setHintsText(const std::wstring& text) override { noteText("setHintsText", text); }
    // Pushed directly because the private helpers take ints or wide text, not a narrow string.
    void setBriefingPicture(const std::string& name) override { log.push_back("hud.setBriefingPicture " + name); }
    // Kept in radioGameMode without a line.
    void setRadioGameMode(int mode) override { radioGameMode = mode; }
    int getNumberOfControlPoints() override { return numberOfControlPoints; }
    // "hud.beginVote <kind> <target> <cast> <needed> <time>" answering the next id, "hud.updateVote <id> <target>
    // <cast> <needed>", "hud.endVote <id>"; tokens are replaced as the vote feedback does.
    int beginVote(int kind, int target, int cast, int needed, int time) override {
        // The line leaves out the id, so a test takes it from the returned value. The ids count up
        // from nextVoteId: with its initial 7, the first vote gets 7 and the second 8.
        log.push_back("hud.beginVote " + std::to_string(kind) + " " + std::to_string(target) + " " +
                      std::to_string(cast) + " " + std::to_string(needed) + " " + std::to_string(time));
        return nextVoteId++;
    }
    void updateVote(int id, int target, int cast, int needed) override {
        // Any id is accepted, whether or not beginVote gave it out; the fake keeps no list of open
        // votes.
        log.push_back("hud.updateVote " + std::to_string(id) + " " + std::to_string(target) + " " +
                      std::to_string(cast) + " " + std::to_string(needed));
    }
    void endVote(int id) override { note("endVote", id); }
    std::wstring replaceTokenString(const std::wstring& text, const std::wstring& token,
        const std::wstring& value) override {
        std::wstring out = text;
        // The search resumes behind the inserted value, so a value that contains the token is not
        // replaced again. With text "xx", token "x" and value "xx", the first step gives "xxx",
        // the search goes on at 2, the second step gives "xxxx", and the search from 4 finds
        // nothing.
        for (auto at = out.find(token); at != std::wstring::npos; at = out.find(token, at + value.size()))
            out.replace(at, token.size(), value);
        return out;
    }
    // The general name stands for the radio here and reads radioActive; isRunning further down
    // stands for the vote and isShown for the tool tip.
    bool isActive() override { return radioActive; }
    // Logged under a shorter name than the method's: choice 3 gives "hud.radio 3". keysChanged and
    // updateTime likewise carry the element's name in the line, since their own names would not
    // tell which element was meant.
    void handleRadioInput(int choice) override { note("radio", choice); }
    void keysChanged() override { note("radio.keysChanged"); }
    void outputVehicleOccupiedStatus() override { note("outputVehicleOccupiedStatus"); }
    // "hud.outputRadioMessage <player> <message>", "hud.enterVehicle <vehicle name> <local>".
    void outputRadioMessage(quor::tal2::world::IPlayer* player, int message) override {
        // The player's name is read without a check, so the caller must pass a player. The vehicle
        // calls below do accept null and write "null" in place of the name.
        log.push_back("hud.outputRadioMessage " + player->getName() + " " + std::to_string(message));
    }
    void outputLocalMessage(quor::tal2::world::IPlayer* player, int message) override {
        log.push_back("hud.outputLocalMessage " + player->getName() + " " + std::to_string(message));
    }
    void enterVehicle(quor::tal2::world::IObject* vehicle, bool local) override {
        // The flag is written as 1 or 0 at the end, so a null vehicle entered by someone else logs
        // "hud.enterVehicle null 0".
        log.push_back("hud.enterVehicle " + (vehicle ? vehicle->getName() : std::string("null")) + (local ? " 1" : " 0"));
    }
    void exitVehicle(quor::tal2::world::IObject* vehicle, bool local) override {
        log.push_back("hud.exitVehicle " + (vehicle ? vehicle->getName() : std::string("null")) + (local ? " 1" : " 0"));
    }
    bool isRunning() override { return voteRunning; }
    void vote(int choice) override { note("vote", choice); }
    void updateTime() override { note("vote.updateTime"); }
    // "hud.showVoteMessage <state> <kind> <choice> <yes> <no> <needed> <time>", and " table <votes>" with the
    // votes of the chosen map in the votes-per-map table.
    void showVoteMessage(const quor::gw::VoteStruct& shown, const unsigned char* table) override {
        std::string line = "hud.showVoteMessage";
        // The order in the braces is the order in the line. The seven fields must share one type,
        // because a braced list in a range-for deduces a single element type.
        for (int value : {shown.voteState, shown.voteKind, shown.choice, shown.firstCount, shown.secondCount,
                 shown.neededVotes, shown.time})
            line += " " + std::to_string(value);
        // The table is optional and is indexed by the choice, so choice must lie inside it when
        // one is passed. With choice 2 and table[2] equal to 5 the line ends in " table 5"; the
        // unsigned char promotes to int and is written as a number.
        if (table)
            line += " table " + std::to_string(table[shown.choice]);
        log.push_back(line);
    }
    bool isInfoMenuActive() override { return infoMenu; }
    void deActivateInfoMenu() override { note("deActivateInfoMenu"); }
    // "hud.setWelcomeInfo <friendly fire> <tickets> <nose cam refused>", "hud.setWelcomeMessage <index> <text>".
    void setWelcomeInfo(float friendlyFire, float tickets, bool noseCamRefused) override {
        std::ostringstream line;
        // The stream keeps floats short and writes a bool as 1 or 0: a friendly fire of 0.5, 100
        // tickets and true give "hud.setWelcomeInfo 0.5 100 1".
        line << "hud.setWelcomeInfo " << friendlyFire << " " << tickets << " " << noseCamRefused;
        log.push_back(line.str());
    }
    void setWelcomeMessage(int index, const std::string& text) override {
        log.push_back("hud.setWelcomeMessage " + std::to_string(index) + " " + text);
        // Kept as well as logged, so getWelcomeMessage returns the line. A second call with the
        // same index replaces the first text.
        welcomeMessages[index] = text;
    }
    // The create-game page's: "hud.setWelcomeMessageCount <n>"; the count and the lines a test sets are read back.
    void setWelcomeMessageCount(int count) override {
        log.push_back("hud.setWelcomeMessageCount " + std::to_string(count));
        // The count is independent of the stored lines: setting it neither adds nor removes
        // entries in welcomeMessages.
        welcomeMessageCount = count;
    }
    int getWelcomeMessageCount() override { return welcomeMessageCount; }
    // An index that was not set reads as an empty string. Looking it up with [] also adds that
    // empty entry to the map, which matters to a test that checks the map's size.
    std::string getWelcomeMessage(int index) override { return welcomeMessages[index]; }
    int welcomeMessageCount = 0;
    std::map<int, std::string> welcomeMessages;
    bool isShown() override { return toolTipShown; }
    void disableToolTip() override { note("disableToolTip"); }
    void enableToolTipText(const std::wstring& title, const std::wstring& body) override {
        // Builds the narrow string by converting one wide character at a time, which suits ASCII
        // text. A title "Kit" and a body "Pick one" give "hud.enableToolTipText Kit | Pick one".
        log.push_back("hud.enableToolTipText " + std::string(title.begin(), title.end()) + " | " +
                      std::string(body.begin(), body.end()));
    }
    void setTextShown() override { note("setTextShown"); }

    // The slot is logged without moving selectedItem, and selectingItem stays as the test set it.
    // The weapon choice therefore has no state of its own to advance.
    void selectItem(int slot) override { note("selectItem", slot); }
    void nextItem() override { note("nextItem"); }
    void previousItem() override { note("previousItem"); }
    bool isSelectingItem() override { return selectingItem; }
    // Fixed, with no field behind it: a selection is not reported as confirmed by this fake.
    bool isSelectionConfirmed() override { return false; }
    int getSelectedItem() override { return selectedItem; }
    void stopSelectingItem() override { note("stopSelectingItem"); }

    // Bound in the constructor and not owned.
    CallLog& log;
    // The flags below are answers a test sets in advance. hudMap, kitChange and radioActive start
    // true, the others false, so by default a kit change is allowed and the radio is active while
    // the menus, pointers and votes are off.
    bool scoreboardIngame = false;
    bool mapVoteIngame = false;
    bool spawnScoreboard = false;
    bool scoreboardPointer = false;
    bool spawnMapVote = false;
    bool mapVotePointer = false;
    bool hudMap = true;
    bool spawnMenuShown = false;
    bool kitChange = true;
    bool kitSelection = false;
    bool radioActive = true;
    bool voteRunning = false;
    bool infoMenu = false;
    bool toolTipShown = false;
    bool selectingItem = false;
    int selectedItem = 0;
    int debriefingState = 0;
    // Starts at -1, which lets a test tell that no mode was given from a mode of 0.
    int radioGameMode = -1;
    int numberOfControlPoints = 0;
    int nextVoteId = 7;
    int selectedKit = 0;
    // The world is hidden behind the spawn menu.
    bool hideWorld = false;

private:
    void note(const char* call) { log.push_back(std::string("hud.") + call); }
    void noteText(const char* call, const std::wstring& text) {
        log.push_back(std::string("hud.") + call + " " + logText(text));
    }
    // Also takes the bool arguments: a bool promotes to int, so true is logged as 1 and false as
    // 0.
    void note(const char* call, int a) { log.push_back(std::string("hud.") + call + " " + std::to_string(a)); }
    void note(const char* call, int a, int b) {
        log.push_back(std::string("hud.") + call + " " + std::to_string(a) + " " + std::to_string(b));
    }
};

// The root menu: its switches, chat and camera answers are the test's; what it is told goes to the log.
class FakeRootMenu : public NeutralGwMenu {
public:
    explicit FakeRootMenu(CallLog& log);
    virtual ~FakeRootMenu();

    std::string getSoundDirFromTeamSkin(const std::string&) override { return std::string(); }
    std::string getCurrentMapId() override { return std::string(); }
    std::string getMapId(const std::string&) override { return std::string(); }
    // This call and the other empty bodies in this class leave no line, so a log compared as a
    // whole is not disturbed by them.
    void setInGameMap() override {}
    void localPlayerPlacesScoutCamera() override {}
    void disableSelecting() override { log.push_back("menu.disableSelecting"); }
    quor::tal2::world::IPlayer* getLocalPlayer() override { return localPlayer; }
    void checkLanguageSoundDir() override {}
    void playerLostHp(int) override {}

    void update() override { log.push_back("menu.update"); }
    bool isMultiplayerGame() override { return multiplayer; }
    bool isInGame() override { return inGame; }
    bool gameStarted() override { return started; }
    // A switch is on when its name is in the set, so a name nobody turned on reads as off.
    bool getMenuSwitch(const std::string& name) override { return switches.count(name) != 0; }
    void postShowEvent() override { log.push_back("menu.postShowEvent"); }
    void paint(quor::tal2::fx::IFont*) override { log.push_back("menu.paint"); }
    // The first argument is dropped and does not appear in the line. A missing player is written
    // as "null", so the line keeps its number of fields up to the forward vector.
    void updateHud(float, float ticks, quor::tal2::world::IPlayer* player, const quor::tal2::Vec3& forward) override {
        std::ostringstream line;
        line << "menu.updateHud " << ticks << " " << (player ? player->getName() : std::string("null")) << " "
             << forward;
        log.push_back(line.str());
    }
    quor::gw::IMenuMapNode* getMapPictureNode() override { return mapNode; }
    void playMusic(int music) override { log.push_back("menu.playMusic " + std::to_string(music)); }
    void hideAllDialog() override { log.push_back("menu.hideAllDialog"); }
    void showErrorDialog(const std::string& key) override { log.push_back("menu.showErrorDialog " + key); }
    void exit() override { log.push_back("menu.exit"); }
    void setGameInput(float, quor::tal2::io::GameInput&) override { log.push_back("menu.setGameInput"); }
    // Takes the sample when the test says so (as the controls page waiting for a key does).
    bool menuInput(float tick, float ticksDue, bool menuActive, quor::tal2::io::GameInput& input) override {
        // With keysTaken set, the base is not asked and the input is left untouched; true reports
        // the sample as used. Otherwise the base class gives the answer and no line is written
        // here.
        if (keysTaken) {
            log.push_back("menu.menuInput taken");
            return true;
        }
        return NeutralGwMenu::menuInput(tick, ticksDue, menuActive, input);
    }
    // Finishes the chat line when the test says so; the chat box closes then.
    bool handleChatInput(quor::tal2::io::GameInput&, int key) override {
        // The key is logged whether or not the chat is finished. Neither chatFinished nor
        // chatBoxOpen is changed, so the answer stays the same on the next call until the test
        // alters it.
        log.push_back("menu.handleChatInput " + std::to_string(key));
        return chatFinished;
    }
    void enableSayAllChatBox() override {
        // The line is written before the hook runs, so anything the hook logs comes after it. The
        // hook is optional and has to be tested, since calling an empty std::function throws.
        // chatBoxOpen is not set here; a test that wants isChatBoxOpen to agree can do so in the
        // hook.
        log.push_back("menu.enableSayAllChatBox");
        if (onChatOpened)
            onChatOpened();
    }
    void enableSayTeamChatBox() override {
        log.push_back("menu.enableSayTeamChatBox");
        if (onChatOpened)
            onChatOpened();
    }
    bool isChatBoxOpen() override { return chatBoxOpen; }
    bool isSingleplayerGame() override { return singleplayer; }
    // The test gives a plain number and gameStartOf turns it into the enum at the time of the
    // call, so startingGame can be changed between calls.
    quor::gw::GameStart getStartingGame() override { return quor::gw::gameStartOf(startingGame); }
    // The options pages' dialogs and sounds: "menu.showInfoDialog <key>", "menu.showInfoDialogNoOk <key>",
    // "menu.hideInfoDialogNoOk", "menu.reloadAllSoldierSoundScript", "menu.setMusicReady".
    void showInfoDialog(const std::string& key) override { log.push_back("menu.showInfoDialog " + key); }
    void showInfoDialogNoOk(const std::string& key) override { log.push_back("menu.showInfoDialogNoOk " + key); }
    void hideInfoDialogNoOk() override { log.push_back("menu.hideInfoDialogNoOk"); }
    void reloadAllSoldierSoundScript() override { log.push_back("menu.reloadAllSoldierSoundScript"); }
    void setMusicReady() override { log.push_back("menu.setMusicReady"); }
    bool singleplayer = false;
    // The menu variable's number of the game being started.
    int startingGame = -1;
    void toggleMapZoomLevel() override { log.push_back("menu.toggleMapZoomLevel"); }
    bool isFullscreenMap() override { return fullscreenMap; }
    void toggleFullscreenMap() override {
        log.push_back("menu.toggleFullscreenMap");
        // Flipped as well as logged, so isFullscreenMap reports the new state and two calls bring
        // back the old one. The zoom and debug toggles around it are logged without any state.
        fullscreenMap = !fullscreenMap;
    }
    void toggleDebugMap() override { log.push_back("menu.toggleDebugMap"); }
    void setOldDirectionBar() override { log.push_back("menu.setOldDirectionBar"); }
    bool isSelectingCamera() override { return selectingCamera; }
    void selectCamera() override { log.push_back("menu.selectCamera"); }
    // Start-up and pause: "menu.<call> <argument>".
    void initSound() override { log.push_back("menu.initSound"); }
    void initMusic() override { log.push_back("menu.initMusic"); }
    void load(int mask) override { log.push_back("menu.load " + std::to_string(mask)); }
    // The music setters log a short name in place of the method's, so setMenuMusicFilename("a")
    // gives "menu.menuMusic a". A test has to look for the short form.
    void setMenuMusicFilename(const std::string& name) override { log.push_back("menu.menuMusic " + name); }
    void setLoadMusicFilename(const std::string& name) override { log.push_back("menu.loadMusic " + name); }
    void setWinMusicFilename(const std::string& name) override { log.push_back("menu.winMusic " + name); }
    void setLoseMusicFilename(const std::string& name) override { log.push_back("menu.loseMusic " + name); }
    void setCampaignLoseMusicFilename(const std::string& name) override {
        log.push_back("menu.campaignLoseMusic " + name);
    }
    void setDebriefingMusicFilename(const std::string& name) override { log.push_back("menu.debriefingMusic " + name); }
    void initIngameChat() override { log.push_back("menu.initIngameChat"); }
    void outputPauseMessage() override { log.push_back("menu.outputPauseMessage"); }
    void clearPauseMessage() override { log.push_back("menu.clearPauseMessage"); }
    // The game's lines and notices: "menu.chat <team> <sender or -> <text>", "menu.gameInfo <team> <text>",
    // "menu.kill <team> <text>", "menu.localKill <text>", "menu.disconnectMessage <text>",
    // "menu.captureTheFlag <message> <player>", "menu.hitFromPos <sector> <strength>" (wide texts as UTF-8).
    void outputChatMessage(const std::wstring& text, quor::tal2::world::IPlayer* sender, int team) override {
        // A missing sender is written as "-", where other lines use "null": text "hi" for team 2
        // without a sender gives "menu.chat 2 - hi".
        log.push_back(
            "menu.chat " + std::to_string(team) + " " + (sender ? sender->getName() : "-") + " " + logText(text));
    }
    void outputGameInfoMessage(const std::wstring& text, int team) override {
        log.push_back("menu.gameInfo " + std::to_string(team) + " " + logText(text));
    }
    // The player argument is dropped from the line, so a test cannot check it through the log.
    void outputKillMessage(const std::wstring& text, quor::tal2::world::IPlayer*, int team) override {
        log.push_back("menu.kill " + std::to_string(team) + " " + logText(text));
    }
    void outputLocalKillMessage(const std::wstring& text) override { log.push_back("menu.localKill " + logText(text)); }
    void outputServerMessage(const std::string& text) override { log.push_back("menu.serverMessage " + text); }
    void setDisconnectMessage(const std::wstring& text) override {
        log.push_back("menu.disconnectMessage " + logText(text));
    }
    // Logged without clearing chatBoxOpen.
    void disableChatBox() override { log.push_back("menu.disableChatBox"); }
    void userDisconnected(int id) override { log.push_back("menu.userDisconnected " + std::to_string(id)); }
    void captureTheFlag(int message, quor::tal2::world::IPlayer* player) override {
        log.push_back("menu.captureTheFlag " + std::to_string(message) + " " + (player ? player->getName() : "null"));
    }
    void hitFromPos(int sector, float strength) override {
        // Streamed so that a strength of 0.5 reads "0.5"; sector 3 with that strength gives
        // "menu.hitFromPos 3 0.5".
        std::ostringstream line;
        line << "menu.hitFromPos " << sector << " " << strength;
        log.push_back(line.str());
    }

    // The spawn screen's and the radio's: "menu.<click>", "menu.playRadio 14", "menu.switch ShowIngameChat 0",
    // "menu.radio <team> <text>"; a position's square is "C4" unless the test says otherwise.
    bool playMenuOk() override { return log.push_back("menu.playMenuOk"), true; }
    bool playMenuHighLight() override { return log.push_back("menu.playMenuHighLight"), true; }
    bool playMenuInvalid() override { return log.push_back("menu.playMenuInvalid"), true; }
    bool playMenuCancel() override { return log.push_back("menu.playMenuCancel"), true; }
    bool playHudToggleItem() override { return log.push_back("menu.playHudToggleItem"), true; }
    bool playHudMouseOver() override { return log.push_back("menu.playHudMouseOver"), true; }
    bool playHudSelectKit() override { return log.push_back("menu.playHudSelectKit"), true; }
    bool playHudSelectItem() override { return log.push_back("menu.playHudSelectItem"), true; }
    void clearTimers() override { log.push_back("menu.clearTimers"); }
    void playRadio(int sound) override { log.push_back("menu.playRadio " + std::to_string(sound)); }
    void setMenuSwitch(const std::string& name, bool on) override {
        // The switch is stored too, so getMenuSwitch agrees with the last call. Being a set, it
        // holds a name once however often it is turned on, and turning off a name that is not
        // there does nothing.
        log.push_back("menu.switch " + name + (on ? " 1" : " 0"));
        if (on)
            switches.insert(name);
        else
            switches.erase(name);
    }
    bool isInIgnoreList(int id) override { return ignored.count(id) != 0; }
    void outputRadioMessage(const std::wstring& text, quor::tal2::world::IPlayer* sender, int team) override {
        // The sender is not part of the line. It reaches the test through radioLines, which gets
        // the text, sender and team after the line has been logged.
        log.push_back("menu.radio " + std::to_string(team) + " " + logText(text));
        if (radioLines)
            radioLines(text, sender, team);
    }
    // The position is ignored and the same square is answered for each call.
    std::string getCoordinate(const quor::tal2::Vec3&) override { return coordinate; }
    bool startingCampaign() override { return campaignStarting; }
    bool getIgnoreRadioText() override { return ignoreRadioText; }
    bool getIgnoreRadioAudio() override { return ignoreRadioAudio; }

    CallLog& log;
    // Null by default, so the menu has no local player, and mapNode below likewise starts with no
    // map node. Both are borrowed pointers that the fake does not delete.
    quor::tal2::world::IPlayer* localPlayer = nullptr;
    quor::gw::IMenuMapNode* mapNode = nullptr;
    std::set<int> ignored;
    std::string coordinate = "C4";
    bool campaignStarting = false;
    bool ignoreRadioText = false;
    bool ignoreRadioAudio = false;
    bool multiplayer = true;
    bool inGame = true;
    bool started = true;
    // In-game chat starts switched on. A test for chat switched off must erase this name or call
    // setMenuSwitch with false, which also adds a line.
    std::set<std::string> switches{"ShowIngameChat"};
    bool chatFinished = false;
    bool keysTaken = false;
    bool chatBoxOpen = false;
    bool selectingCamera = false;
    bool fullscreenMap = false;
    // What the application learns when a chat box opens.
    std::function<void()> onChatOpened;
    // Where a radio line goes besides the log (message lines of the test's own).
    std::function<void(const std::wstring&, quor::tal2::world::IPlayer*, int)> radioLines;
};

// One of the chat line's edit boxes: "<name>.setLocked 1", "<name>.button 5", "<name>.key a", "<name>.clear".
class FakeChatEditBox : public quor::gw::IChatEditBox {
public:
    // The name becomes the prefix of each line, so two boxes that share a log can be told apart
    // only if their names differ.
    FakeChatEditBox(CallLog& log, std::string name);
    virtual ~FakeChatEditBox();
    void setLocked(bool locked) override { log.push_back(name + ".setLocked " + (locked ? "1" : "0")); }
    void buttonPress(int button) override { log.push_back(name + ".button " + std::to_string(button)); }
    void unicodePress(unsigned char character) override {
        // The one-character string puts the character itself in the line; std::to_string would
        // write its code, "97" in place of "a".
        log.push_back(name + ".key " + std::string(1, static_cast<char>(character)));
        // Runs after the line is logged, and is skipped when the test gave no hook.
        if (typed)
            typed(character);
    }
    void clear() override { log.push_back(name + ".clear"); }

    CallLog& log;
    std::string name;
    // Where a typed character goes besides the log (the box's text variable).
    std::function<void(unsigned char)> typed;
};

// The buddies are the ids the test lists.
class FakeMapNode : public quor::gw::IMenuMapNode {
public:
    virtual ~FakeMapNode();
    // Answers from buddies, which no method here changes. Adding or removing a player is recorded
    // in added, removed or removedNoSave, so a test that expects the answer to change must edit
    // the set itself.
    bool isInBuddyList(int playerId) override { return buddies.count(playerId) != 0; }
    void loadBuddyList() override { ++loads; }
    bool getFullscreen() override { return fullscreen; }
    bool addPlayerToBuddyList(int id) override {
        // The id is recorded even though the call answers false, and an id added twice appears
        // twice.
        added.push_back(id);
        return false;
    }
    void removePlayerFromBuddyList(int id) override { removed.push_back(id); }
    void removePlayerFromBuddyListNoSave(int id) override { removedNoSave.push_back(id); }
    std::vector<int> removedNoSave;
    std::set<int> buddies;
    int loads = 0;
    bool fullscreen = false;
    std::vector<int> added, removed;
    // The spawn screen's: onRespawn answers the request; "flash <id>" per sender flashed.
    bool respawn() override { return onRespawn ? onRespawn() : false; }
    // clearChosenSpawnPoint puts this back to 0, which is also the starting value, so a cleared
    // choice and one never made look alike.
    int getChosenSpawnPoint() override { return chosenSpawnPoint; }
    void clearChosenSpawnPoint() override { chosenSpawnPoint = 0; }
    float getFullscreenBlend() override { return fullscreenBlend; }
    // The second argument is dropped. Lines go to flashed, a log this node owns, and so do not
    // show up among the lines of a shared log.
    void addPlayerToFlashList(int id, float) override { flashed.push_back("flash " + std::to_string(id)); }
    int chosenSpawnPoint = 0;
    float fullscreenBlend = 1.0f;
    std::function<bool()> onRespawn;
    CallLog flashed;
    // The HUD frame's: the values last given, the updates counted, the marker answered (null: none).
    void setLocalPlayerId(unsigned int id) override { localPlayerId = static_cast<int>(id); }
    // Kept in spawnMenu, with no record of earlier values.
    void setSpawnInterface(bool open) override { spawnMenu = open; }
    // The three values are replaced together, so after several calls a test sees just the last
    // position and heading.
    void set(float atX, float atZ, float towards) override { x = atX, z = atZ, heading = towards; }
    void setZoom(float level) override { zoom = level; }
    void setAlpha(float value) override { alpha = value; }
    // Stored apart from fullscreen on purpose of reading: getFullscreen goes on answering what the
    // test set, and fullscreenSet shows what the code under test asked for.
    void setFullscreen(bool on) override { fullscreenSet = on; }
    // The time argument is dropped and the calls are counted.
    void update(float) override { ++updates; }
    bool isVisible() override { return visible; }
    // The marker is borrowed from the test and must stay alive as long as the node may hand it
    // out.
    const quor::gw::MapCameraMarker* getCurrentMarker() override { return marker; }
    void setSonarRotation(float speed, float perPi) override { sonar = {speed, perPi}; }
    void setSonarSweepAngle(float angle) override { sweepAngle = angle; }
    // The four picture setters share one map, keyed by what the picture is for. A key that is
    // absent means its setter was not called, and a later call replaces the earlier name.
    void setAxisMap(const std::string& name) override { pictures["axisMap"] = name; }
    void setAlliedMap(const std::string& name) override { pictures["alliedMap"] = name; }
    void setAxisControlPoint(const std::string& name) override { pictures["axisControlPoint"] = name; }
    void setAlliedControlPoint(const std::string& name) override { pictures["alliedControlPoint"] = name; }
    // Starts at -1, as alpha and sweepAngle below do, so a test can tell "not given yet" from a
    // value of 0.
    int localPlayerId = -1;
    bool spawnMenu = false;
    float x = 0.0f, z = 0.0f, heading = 0.0f, zoom = 0.0f, alpha = -1.0f;
    bool fullscreenSet = false;
    int updates = 0;
    bool visible = true;
    const quor::gw::MapCameraMarker* marker = nullptr;
    std::pair<float, float> sonar{0.0f, 0.0f};
    float sweepAngle = -1.0f;
    std::map<std::string, std::string> pictures;
};

// Menu pages reduced to a log and a set of option values. Some answers are constants in the method
// bodies, and a test that needs another value for those has to override the method.
class FakeMenuPages : public quor::gw::IMenuPages {
public:
    explicit FakeMenuPages(CallLog& log);
    virtual ~FakeMenuPages();
    bool isShowingLoadingText() override { return loadingText; }
    // Constant, so code that waits for the load page finds it idle at once.
    bool isLoadPageIdle() override { return true; }
    void arrowUpLevelsList() override { log.push_back("pages.arrowUpLevelsList"); }
    void arrowDownLevelsList() override { log.push_back("pages.arrowDownLevelsList"); }
    bool isControlsWaitingForKey() override { return false; }
    bool handleControlsInput() override { return false; }
    std::wstring getToolTipKey() override { return L"T"; }
    bool getToolTip() override { return toolTip; }
    // Stored and read back by getToolTip without a line in the log.
    void setToolTip(bool on) override { toolTip = on; }
    void saveGeneralOptionsFromCode() override { log.push_back("pages.saveGeneralOptionsFromCode"); }
    int getVideoOptionsCount() override { return 0; }
    // The option pages' start-up calls: "pages.<call>".
    void loadGeneralOptions() override { log.push_back("pages.loadGeneralOptions"); }
    // Logged only: getPlayerName goes on answering playerName, "Pat" unless the test changes it.
    // setCreateGameServerName behaves the same way towards createGameServerName.
    void setPlayerName(const std::string& name) override { log.push_back("pages.setPlayerName " + name); }
    void loadSoundOptions() override { log.push_back("pages.loadSoundOptions"); }
    void applySoundOptions() override { log.push_back("pages.applySoundOptions"); }
    int getSoundVolume() override { return soundVolume; }
    int getSoundQuality() override { return soundQuality; }
    bool getSoundHardware() override { return soundHardware; }
    int getSoundDetail() override { return soundDetail; }
    void setMenuMouse() override { log.push_back("pages.setMenuMouse"); }
    // Reads ownVoiceLanguage, the field to set when a test wants the default language used; the
    // language named then is fixed in getDefaultLanguage.
    bool getUseDefaultLanguage() override { return ownVoiceLanguage; }
    std::string getDefaultLanguage() override { return "German"; }
    void loadVideoOptions() override { log.push_back("pages.loadVideoOptions"); }
    void reApplyAllVideoOptions() override { log.push_back("pages.reApplyAllVideoOptions"); }
    void loadAllControls() override { log.push_back("pages.loadAllControls"); }
    void saveCommonControls() override { log.push_back("pages.saveCommonControls"); }
    void saveAirControls() override { log.push_back("pages.saveAirControls"); }
    void failedToJoin() override { log.push_back("pages.failedToJoin"); }
    void setLoadMenuValue(const std::string& name, int value) override {
        log.push_back("pages.setLoadMenuValue " + name + " " + std::to_string(value));
    }
    std::string getPlayerName() override { return playerName; }
    void setCreateGameServerName(const std::string& name) override {
        log.push_back("pages.setCreateGameServerName " + name);
    }
    void clearInternetJoinFlag() override { log.push_back("pages.clearInternetJoinFlag"); }
    // The internet page's default server, while internetPage says the page exists: "pages.setDefaultIp <a> <port>".
    bool hasInternetPage() override { return internetPage; }
    // Does not look at internetPage. The line is written even when hasInternetPage answers false,
    // so a stray call shows up in the log.
    void setDefaultIp(const std::string& address, int port) override {
        log.push_back("pages.setDefaultIp " + address + " " + std::to_string(port));
    }
    bool internetPage = true;
    std::string getCreateGameServerName() override { return createGameServerName; }
    std::string getCreateGameHostIp() override { return createGameHostIp; }
    std::string createGameServerName;
    std::string createGameHostIp;
    std::wstring getKeyStringFromIndex(int entry) override {
        // Looked up with find, so asking for an unknown entry gives an empty string and leaves the
        // map as the test filled it. The lookup by control name works the same way.
        auto found = keyNames.find(entry);
        return found == keyNames.end() ? std::wstring() : found->second;
    }
    std::wstring getKeyStringFromControl(const std::string& control) override {
        auto found = controlKeyNames.find(control);
        return found == controlKeyNames.end() ? std::wstring() : found->second;
    }
    bool getRadioToolTip() override { return radioToolTip; }
    // The saved value has its own field, so writing it does not change what getRadioToolTip
    // answers.
    void setSavedRadioToolTip(bool on) override { savedRadioToolTip = on; }
    bool getSavedRadioToolTip() override { return savedRadioToolTip; }
    bool getRenderWhenSpawnMenu() override { return renderWhenSpawnMenu; }
    int getPercentageOfBots() override { return percentageOfBots; }
    int getPercentageOfCpu() override { return percentageOfCpu; }
    int getSinglePlayerSide() override { return singlePlayerSide; }
    int getCampaignAiSkill() override { return campaignAiSkill; }
    int getCampaignBotRatio() override { return campaignBotRatio; }
    int getCampaignNrOfLives() override { return campaignNrOfLives; }
    int getCampaignDifficulty() override { return campaignDifficulty; }
    // The sound options the root menu's sounds read; its writes are kept, "pages.saveGeneralOptionsFromCode"
    // logged.
    bool getDisableSound() override { return disableSound; }
    int getMasterVolume() override { return masterVolume; }
    int getMusicVolume() override { return musicVolume; }
    bool getMusicOnOff() override { return musicOnOff; }
    bool getLocalizedDialog() override { return localizedDialog; }
    std::string getVoiceLanguage() override { return voiceLanguage; }
    // Stored and read back by getVoiceLanguage; setSoundQuality does the same for getSoundQuality.
    // Neither leaves a line, so a test checks the fields.
    void setVoiceLanguage(const std::string& language) override { voiceLanguage = language; }
    void setSoundQuality(int quality) override { soundQuality = quality; }
    bool getSavingGeneralOptions() override { return savingGeneralOptions; }
    // The single-player page's: "pages.setCampaignVictory 12" logged.
    int getSkirmishNrOfLives() override { return skirmishLives; }
    void setCampaignVictory(int code) override { log.push_back("pages.setCampaignVictory " + std::to_string(code)); }
    bool getDoneSkirmish() override { return doneSkirmish; }
    bool getDoneCampaign() override { return doneCampaign; }
    // The controls page's mouse, last set: "pages.setMouse 1 0.7" logged when it changes.
    void setMouse(bool invert, float sensitivity) override {
        // A repeat of both values ends here without a line: setMouse(true, 0.7f) called twice logs
        // once, and a change of either value logs again. The floats are compared exactly.
        if (mouse == std::make_pair(invert, sensitivity))
            return;
        // Remembered so that the next call is compared with this one.
        mouse = {invert, sensitivity};
        std::ostringstream line;
        line << "pages.setMouse " << invert << " " << sensitivity;
        log.push_back(line.str());
    }
    // The four sensitivities all differ (0.3, 0.4, 0.6 and 0.8), so the number in a mouse line
    // shows which of them was used.
    float getCommonMouseSensitivity() override { return 0.3f; }
    float getInfMouseSensitivity() override { return 0.4f; }
    bool getInfMouseInvert() override { return true; }
    float getLandSeaMouseSensitivity() override { return 0.6f; }
    float getAirMouseSensitivity() override { return 0.8f; }
    bool getAirMouseInvert() override { return true; }
    std::wstring getToggleCameraKey() override { return L"C"; }
    // Kept in createGameType without a line.
    void setCreateGameType(int mode) override { createGameType = mode; }
    // The front end's: "pages.initSkirmish" ... answering opened; "pages.updateInternetPage 0.5",
    // "pages.forceSetMouse 0 0.3".
    bool initSkirmish() override { return opening("initSkirmish"); }
    // The six calls that open a page share the single flag opened, so a test makes them all
    // succeed or all fail at a time.
    bool initCampaign() override { return opening("initCampaign"); }
    bool initCreateGame() override { return opening("initCreateGame"); }
    bool startInternetJoin() override { return opening("startInternetJoin"); }
    bool startLanJoin() override { return opening("startLanJoin"); }
    bool initCustomGame() override { return opening("initCustomGame"); }
    void updateInternetPage(float t) override { noteTime("updateInternetPage", t); }
    void updateLanPage(float t) override { noteTime("updateLanPage", t); }
    void updateSingleplayer() override { log.push_back("pages.updateSingleplayer"); }
    void updateVideoPerformance() override { log.push_back("pages.updateVideoPerformance"); }
    void releaseFilterFocus() override { log.push_back("pages.releaseFilterFocus"); }
    // Logs on each call, even with unchanged values, and does not touch mouse. A later setMouse is
    // therefore still compared with the values of the last setMouse.
    void forceSetMouse(bool invert, float sensitivity) override {
        std::ostringstream line;
        line << "pages.forceSetMouse " << invert << " " << sensitivity;
        log.push_back(line.str());
    }
    // The line is written before the answer is given, so a refused opening is logged too.
    bool opening(const std::string& name) { return log.push_back("pages." + name), opened; }
    // Streamed to keep the time short: 0.5 gives "pages.updateInternetPage 0.5".
    void noteTime(const std::string& name, float t) {
        std::ostringstream line;
        line << "pages." << name << " " << t;
        log.push_back(line.str());
    }
    bool opened = true;
    // The sensitivity starts at -1, so the first setMouse with an ordinary value differs from it
    // and is logged, even with invert false.
    std::pair<bool, float> mouse{false, -1.0f};
    int createGameType = 0;
    int skirmishLives = 0;
    bool doneSkirmish = false;
    bool doneCampaign = false;

    bool radioToolTip = true;
    bool savedRadioToolTip = false;
    bool renderWhenSpawnMenu = false;
    // Bound in the constructor and not owned.
    CallLog& log;
    bool loadingText = false;
    bool toolTip = false;
    int soundVolume = 80;
    int soundQuality = 2;
    bool soundHardware = false;
    int soundDetail = 1;
    bool ownVoiceLanguage = false;
    std::string playerName = "Pat";
    // The option values from here on are plain answers; no method in this class writes the
    // percentages or the campaign settings, so they hold until the test changes them.
    int percentageOfBots = 60;
    int percentageOfCpu = 30;
    int singlePlayerSide = 1;
    int campaignAiSkill = 0;
    int campaignBotRatio = 0;
    int campaignNrOfLives = 0;
    int campaignDifficulty = 0;
    // The controls page's key names by entry of its table.
    std::map<int, std::wstring> keyNames;
    // ... and by control name ("c_PIVoteYes").
    std::map<std::string, std::wstring> controlKeyNames;
    bool disableSound = false;
    int masterVolume = 100;
    int musicVolume = 100;
    bool musicOnOff = true;
    bool localizedDialog = false;
    std::string voiceLanguage;
    bool savingGeneralOptions = false;
    // The filter page the filter commands reach (none unless set).
    quor::gw::IFilterPage* filterPage = nullptr;
    quor::gw::IFilterPage* getFilterPage() override { return filterPage; }
};

}  // namespace tarvos::test
