/*
 * Many methods here turn their name and arguments into one string and hand it to FakePart::step,
 * which logs it behind the part's name and looks it up in fail. Plain settings go into public
 * fields instead and leave no line. As the parts write to the log the test passes in, parts given
 * the same log show the order of calls between them. A few calls also change state that later
 * calls see: the loaded world, the window handle and the global gwMenu, which createRootMenu
 * points at a member of the front end.
 */
#pragma once
// The application object's parts and the menus it drives, for tests of the application object. Each writes
// its calls to one call log ("render.initRenderer", "frontEnd.goToInterface 3"), answers what the test set
// (a step that is told to fail answers false) and otherwise behaves like the part of a program that has it.
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/INametags.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "world/api/IPlayer.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

// Answers true for every step except those named in fail.
struct FakePart {
    // The log is held by reference, so it must outlive the part. The name becomes the prefix of
    // the part's lines, with the dot added by step.
    explicit FakePart(CallLog& log, std::string name) : log(log), name(std::move(name)) {}
    // Logs before it looks at fail, so a failing call leaves its line too. The lookup takes the
    // call with its arguments but without the part's name: "loadArchives TARVOS" in fail makes
    // that one call fail, while "loadArchives" alone or "content.loadArchives TARVOS" matches
    // nothing. Methods that return void drop the answer, so naming them in fail changes nothing.
    bool step(const std::string& call) {
        log.push_back(name + "." + call);
        return fail.count(call) == 0;
    }
    CallLog& log;
    std::string name;
    // Entries are not used up: a call named here fails each time until the test takes it out.
    std::set<std::string> fail;
};

// Both bases are needed: the interface is what the application object calls, and FakePart brings
// the log and the failures. The other parts with a FakePart base are built the same way.
class FakeSetupLoop : public quor::gw::ISetupLoop, public FakePart {
public:
    explicit FakeSetupLoop(CallLog& log);
    virtual ~FakeSetupLoop();
    bool initDebugCallBack() override { return step("initDebugCallBack"); }
    bool openPureLog(const quor::tal2::io::GamePath& path) override { return step("openPureLog " + path.str()); }
    void holdPureLog(const quor::tal2::io::GamePath& path) override { step("holdPureLog " + path.str()); }
    bool openHeldPureLog() override { return step("openHeldPureLog"); }
    // Neither pump writes a log line. Both raise the same counter, so messagePumps tells how often
    // messages were pumped but not by which of the two.
    void handleInGameWinMessages() override { ++messagePumps; }
    void handleWinMessages() override { ++messagePumps; }
    // One frame: the test's frame, none by default.
    bool mainLoop() override { return step("mainLoop") && frame && frame(); }
    // The rate is kept even when the step is told to fail, and it is missing from the line: a rate
    // of 60 with 4 samples logs "loop.createThreadedInput 4", and the 60 is found through
    // getThreadedInputRate.
    bool createThreadedInput(float rate, int samples) override {
        threadedInputRate = rate;
        return step("createThreadedInput " + std::to_string(samples));
    }
    float getThreadedInputRate() override { return threadedInputRate; }
    // The stored rate stays as it was; getThreadedInputRate still answers it afterwards.
    void deleteThreadedInput() override { step("deleteThreadedInput"); }
    bool setPlayerControlMap(const std::string& name, int playerIndex) override {
        return step("setPlayerControlMap " + name + " " + std::to_string(playerIndex));
    }
    void catchUp() override { step("catchUp"); }

    // Run by mainLoop after its line is logged, and skipped when that step fails. While it is
    // empty mainLoop answers false, so a caller that loops until false stops after one call; a
    // function set here has to answer false at some point to end such a loop.
    std::function<bool()> frame;
    float threadedInputRate = 0.0f;
    int messagePumps = 0;
};

class FakeSetupContent : public quor::gw::ISetupContent, public FakePart {
public:
    explicit FakeSetupContent(CallLog& log);
    virtual ~FakeSetupContent();
    // Loading and saving get the same path, joined without a separator, so settingsPath must keep
    // its closing slash: "mods/TARVOS/" and "Settings" give "mods/TARVOS/Settings". Nothing is
    // looked up on disk.
    std::string getValidLoadSettingsDir(const std::string& name) override { return settingsPath + name; }
    std::string getValidSaveSettingsDir(const std::string& name) override { return settingsPath + name; }
    std::string getLanguage() override { return language; }
    int getLanguageId() override { return languageId; }
    bool initCustomGames() override { return step("initCustomGames"); }
    // Upper and lower case count as equal, so "tarvos" finds "TARVOS". An empty installed list
    // answers false for any id, and the question leaves no log line.
    bool isModInstalled(const std::string& modId) override {
        for (const std::string& mod : installed) {
            if (quor::tal2::equalsIgnoreCase(mod, modId))
                return true;
        }
        return false;
    }
    std::string getGameIdFromModId(const std::string& modId) override { return "game of " + modId; }
    bool loadArchives(const std::string& modId) override { return step("loadArchives " + modId); }
    std::string getMapId() override { return mapId; }
    bool loadPreStartUp() override { return step("loadPreStartUp"); }
    bool initMenu() override { return step("initMenu"); }
    // The flag is set before the step, so a loadWorld told to fail answers false while
    // getWorldLoaded answers true.
    bool loadWorld() override {
        worldLoaded = true;
        return step("loadWorld");
    }
    bool unloadWorld() override {
        // The old state has to be read before it is cleared, because it is the answer: true if a
        // world was loaded, false for a second unload in a row. The step's own result is dropped,
        // so fail has no effect here.
        const bool was = worldLoaded;
        worldLoaded = false;
        step("unloadWorld");
        return was;
    }
    bool getWorldLoaded() override { return worldLoaded; }
    // Keeps no pause state; two toggles are just two lines in the log.
    void toggleGamePause(bool showMessage) override {
        step(std::string("toggleGamePause ") + (showMessage ? "1" : "0"));
    }

    std::string settingsPath = "mods/TARVOS/";
    std::string mapId = "map";
    std::string language = "English";
    int languageId = 0;
    std::vector<std::string> installed{"TARVOS", "RIrez1", "RIrez2"};
    bool worldLoaded = false;
};

class FakeSetupServerSettings : public quor::gw::ISetupServerSettings, public FakePart {
public:
    explicit FakeSetupServerSettings(CallLog& log);
    virtual ~FakeSetupServerSettings();
    void loadServerSettings() override { step("loadServerSettings"); }
    void loadAdminSettings() override { step("loadAdminSettings"); }
    void saveAdminSettings() override { step("saveAdminSettings"); }
    bool saveServerSettings(const quor::gw::ServerSettings&) override { return step("saveServerSettings"); }
    // The password is part of the call string, so a test compares it in the log; an empty one
    // leaves a line that ends in a space.
    void setAdminEnableRemoteAdminPassword(const std::string& password) override {
        step("setAdminEnableRemoteAdminPassword " + password);
    }
    void setAdminEnableRemoteAdmin(bool on) override {
        step(std::string("setAdminEnableRemoteAdmin ") + (on ? "1" : "0"));
    }
    int getServerContentCheck() override { return contentCheck; }

    int contentCheck = 0;
};

class FakeSetupMapList : public quor::gw::ISetupMapList, public FakePart {
public:
    explicit FakeSetupMapList(CallLog& log);
    virtual ~FakeSetupMapList();
    // Hands out the test's own vector by reference, so entries the test adds later are seen
    // through it, but adding may move the elements and invalidate pointers to them.
    const std::vector<quor::gw::MapListEntry>& getMapList() override { return entries; }
    std::string getCurrentLevel() override { return currentLevel; }
    // Answers next whatever wrap says and does not consult entries. It does not advance either:
    // repeated calls give the same entry until the test changes next.
    quor::gw::MapListEntry nextLevelInMaplist(bool wrap) override {
        step(std::string("nextLevelInMaplist ") + (wrap ? "1" : "0"));
        return next;
    }
    // Just the map name reaches the log; the entry's mode and mod are not recorded, and
    // currentLevel stays unchanged.
    void storeMaplist(const quor::gw::MapListEntry& current) override { step("storeMaplist " + current.mapName); }
    bool chooseLoadableLevel() override { return step("chooseLoadableLevel"); }
    // The three unnamed numbers are not logged. std::to_string writes a float with six decimals,
    // so team 1, mode 2 and skill 0.5 give "mapList.startSinglePlayerGame 1 2 0.500000", and an
    // entry in fail must be spelled the same way.
    bool startSinglePlayerGame(int team, int mode, int, int, int, float botSkill) override {
        return step("startSinglePlayerGame " + std::to_string(team) + " " + std::to_string(mode) + " " +
                    std::to_string(botSkill));
    }
    bool startHostGame(const quor::gw::HostGameValues& values) override {
        // Looks at the global setup at the moment of the call, so the suffix shows whether the
        // event logger existed before hosting started. The null check lets the fake run without an
        // application object. The suffix belongs to the call string, so an entry in fail needs it
        // too.
        const bool logging = quor::gw::setup && quor::gw::setup->getEventLogger();
        return step("startHostGame " + values.serverName + (logging ? " with event log" : ""));
    }
    bool gamePortFree() override { return step("gamePortFree"); }
    bool getServerHosted() override { return serverHosted; }
    // The list is empty whatever was passed to writeToContentCrc32File, which just logs its
    // checksum.
    std::vector<unsigned int> getCurrentContentCrc32() override { return {}; }
    void writeToContentCrc32File(unsigned int checksum) override {
        step("writeToContentCrc32File " + std::to_string(checksum));
    }
    bool generateMapListForCrcContent() override { return step("generateMapListForCrcContent"); }

    std::vector<quor::gw::MapListEntry> entries;
    std::string currentLevel = "Bocage";
    quor::gw::MapListEntry next{"Bocage", quor::gw::GPM_CQ, "TARVOS"};
    bool serverHosted = false;
};

// Renderer steps and drawing calls go to the log; the view, fog, colour and overlay settings are
// read back from the fields below, where a test can also set them directly.
class FakeRenderSetup : public quor::gw::IRenderSetup, public FakePart {
public:
    using Vec3 = quor::tal2::Vec3;

    explicit FakeRenderSetup(CallLog& log);
    ~FakeRenderSetup() override;
    bool initTextureManager() override { return step("initTextureManager"); }
    bool initShaderManager() override { return step("initShaderManager"); }
    bool initRenderer() override {
        // Set before the step, so the handle is there even when initRenderer is told to fail, as
        // if the window had been made and a later stage had gone wrong.
        window = &windowObject;
        return step("initRenderer");
    }
    bool initShadowManager() override { return step("initShadowManager"); }
    bool initDecalManager() override { return step("initDecalManager"); }
    bool initTerrain() override { return step("initTerrain"); }
    bool initObjectDrawer() override { return step("initObjectDrawer"); }
    bool loadFonts() override { return step("loadFonts"); }
    bool closeResources() override { return step("closeResources"); }
    // Clears the handle, so getWindowHandle answers null again until the next initRenderer.
    void closeWindow() override {
        step("closeWindow");
        window = nullptr;
    }
    bool shutdownRenderer() override { return step("shutdownRenderer"); }
    // Null before initRenderer and after closeWindow. In between it is the address of a member,
    // good for comparing with null but not a real window, and valid only while this object lives.
    void* getWindowHandle() override { return window; }
    bool getFullScreen() override { return fullScreen; }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool isRenderingPaused() override { return paused; }
    void enableLoadScreen(bool on) override { step(std::string("enableLoadScreen ") + (on ? "1" : "0")); }
    int getMachineClass() override { return machineClass; }
    // The settings are only stored.
    void setViewDistance(float distance) override { viewDistance = distance; }
    float getViewDistance() override { return viewDistance; }
    void setFogStart(float start) override { fog[0] = start; }
    float getFogStart() override { return fog[0]; }
    void setFogEnd(float end) override { fog[1] = end; }
    float getFogEnd() override { return fog[1]; }
    void setVertexFogEnable(bool on) override { vertexFog = on; }
    bool getVertexFogEnable() override { return vertexFog; }
    void setMipMapBias(float bias) override { mipMapBias = bias; }
    float getMipMapBias() override { return mipMapBias; }
    // A fixed answer; there is no setter or field behind it.
    unsigned int getMipFilter() override { return 2; }
    void setFogColorVec(const Vec3& colour) override { colours[0] = colour; }
    Vec3 getFogColorVec() override { return colours[0]; }
    void setDiffuseColor(const Vec3& colour) override { colours[1] = colour; }
    Vec3 getDiffuseColor() override { return colours[1]; }
    void setSpecularColor(const Vec3& colour) override { colours[2] = colour; }
    Vec3 getSpecularColor() override { return colours[2]; }
    void setAmbientColor(const Vec3& colour) override { colours[3] = colour; }
    Vec3 getAmbientColor() override { return colours[3]; }
    void setGlobalAmbientColor(const Vec3& colour) override { colours[4] = colour; }
    Vec3 getGlobalAmbientColor() override { return colours[4]; }
    void setUseDynamicEnvmap(bool on) override { dynamicEnvmap = on; }
    bool getUseDynamicEnvmap() override { return dynamicEnvmap; }
    void setCoverPlaneRemovalHeight(unsigned int height) override { coverPlaneRemovalHeight = height; }
    unsigned int getCoverPlaneRemovalHeight() override { return coverPlaneRemovalHeight; }
    void setWorldBorderFog(bool on) override { worldBorderFog = on; }
    bool getWorldBorderFog() override { return worldBorderFog; }
    // The enum value is used directly as an index, so it must lie between 0 and 9, the places
    // drawSwitches has.
    void setDrawSwitch(DrawSwitch which, bool on) override { drawSwitches[static_cast<int>(which)] = on; }
    bool getDrawSwitch(DrawSwitch which) const override { return drawSwitches[static_cast<int>(which)]; }
    void setNumberOfActiveShadows(int count) override { activeShadows = count; }
    int getNumberOfActiveShadows() const override { return activeShadows; }
    // There is no shadow manager behind this part, so code under test has to cope with null here.
    quor::tal2::fx::IShadowManager* getShadowManager() const override { return nullptr; }
    // A frame: "render.render", answering false when "render" is told to fail.
    bool render() override { return step("render"); }
    bool hasIntroMovies() override { return introMovies; }
    // "render.playBink Movies/intro.bik 0".
    void playBink(const std::string& name, float minimumTime) override {
        // A stream writes floats in short form, 0 as "0" and 1.5 as "1.5", where std::to_string
        // would give "0.000000" and "1.500000". Expected lines in tests depend on that.
        std::ostringstream line;
        line << "playBink " << name << " " << minimumTime;
        step(line.str());
    }
    float getAverageFps() override { return averageFps; }
    void setShowFPS(bool on) override { showFPS = on; }
    bool getShowFPS() override { return showFPS; }
    void setShowStats(bool on) override { showStats = on; }
    bool getShowStats() override { return showStats; }
    void setShowNetGraph(bool on) override { showNetGraph = on; }
    bool getShowNetGraph() override { return showNetGraph; }
    void setDrawFpsGraph(bool on) override { drawFpsGraph = on; }
    bool getDrawFpsGraph() override { return drawFpsGraph; }
    void setShowClientPredictionStatus(bool on) override { clientPredictionStatus = on; }
    bool getShowClientPredictionStatus() override { return clientPredictionStatus; }
    void storeObjectStateOfVisibleObjects() override { step("storeObjectStateOfVisibleObjects"); }
    bool getExtrapolateFrame() override { return extrapolateFrame; }
    void drawTextConsole() override { step("drawTextConsole"); }
    void drawTextStats() override { step("drawTextStats"); }
    bool getConsoleOverlay() override { return consoleOverlay; }
    void setConsoleOverlay(bool shown) override { consoleOverlay = shown; }
    void createBackBufferImage() override { step("createBackBufferImage"); }
    // "render.drawText 100,355 <text>"
    void drawText(int x, int y, const std::string& text) override {
        // Goes to the log directly with the prefix written out, not through step, so fail is not
        // consulted and a changed part name would not show in this line.
        log.push_back("render.drawText " + std::to_string(x) + "," + std::to_string(y) + " " + text);
    }
    // Unlike the other stored switches this one is also logged, so a test can check both the order
    // of pauses and, through isRenderingPaused, the state they end in.
    void setPauseRendering(bool on) override {
        paused = on;
        step(std::string("setPauseRendering ") + (on ? "1" : "0"));
    }
    // The visibility is just logged; it changes neither window nor the answer of getWindowHandle.
    void setWindowVisible(bool visible) override { step(std::string("setWindowVisible ") + (visible ? "1" : "0")); }
    void validateResources() override { step("validateResources"); }

    // Its value is not used; it exists so that window has a distinct address to point at.
    int windowObject = 0;
    void* window = nullptr;
    bool fullScreen = false;
    bool paused = false;
    bool introMovies = false;
    float averageFps = 0.0f;
    bool showFPS = false, showStats = false, showNetGraph = false;
    // Indexed by DrawSwitch. The switch with value 7 starts off, the other nine start on.
    bool drawSwitches[10] = {true, true, true, true, true, true, true, false, true, true};
    int activeShadows = 0;
    bool drawFpsGraph = true;
    bool clientPredictionStatus = false;
    bool extrapolateFrame = true;
    bool consoleOverlay = false;
    int machineClass = 3;
    float viewDistance = 800.0f;
    // Fog start, then fog end; the setters do not check that the start lies before the end.
    float fog[2] = {75.0f, 500.0f};
    bool vertexFog = false;
    float mipMapBias = 0.0f;
    // Fog, diffuse, specular, ambient, global ambient.
    Vec3 colours[5] = {Vec3(1, 1, 1), Vec3(1, 1, 1), Vec3(1, 1, 1), Vec3(0, 0, 0), Vec3(1, 1, 1)};
    bool dynamicEnvmap = true;
    unsigned int coverPlaneRemovalHeight = 150;
    bool worldBorderFog = false;
};

// Besides logging, this part manages the global gwMenu: createRootMenu points it at the menu
// member, and deleteRootMenu or the destructor takes it back. Levels and their mod id are whatever
// the test put in the fields.
class FakeFrontEnd : public quor::gw::IFrontEnd, public FakePart {
public:
    explicit FakeFrontEnd(CallLog& log);
    ~FakeFrontEnd();
    bool createRootMenu() override {
        // Done before the step, so a createRootMenu told to fail still leaves gwMenu set. With
        // makesRootMenu off, the step is logged and answers as usual but gwMenu is left alone.
        if (makesRootMenu)
            quor::gw::gwMenu = &menu;
        return step("createRootMenu");
    }
    void deleteRootMenu() override {
        // Clears the global only while it still points at this object's menu, so a menu that
        // something else installed survives. The destructor makes the same check, which keeps
        // gwMenu from pointing into a destroyed front end when deleteRootMenu was not called.
        if (quor::gw::gwMenu == &menu)
            quor::gw::gwMenu = nullptr;
        step("deleteRootMenu");
    }
    void initRootMenu() override { step("initRootMenu"); }
    void setMusicAllowed(bool allowed) override { step(std::string("setMusicAllowed ") + (allowed ? "1" : "0")); }
    void goToInterface(int page) override { step("goToInterface " + std::to_string(page)); }
    void setCurrentInterface(int page) override { step("setCurrentInterface " + std::to_string(page)); }
    void setCurrentLevel(const std::string& level) override { step("setCurrentLevel " + level); }
    void restartStartSkirmish() override { step("restartStartSkirmish"); }
    // The last word appears only for a new campaign: profile "p" with id 2 logs
    // "frontEnd.restartStartCampaign p 2 new", and without the flag the line ends after the 2.
    void restartStartCampaign(const std::string& profile, int id, bool newCampaign) override {
        step("restartStartCampaign " + profile + " " + std::to_string(id) + (newCampaign ? " new" : ""));
    }
    void setLoadPassword(const std::string& password) override { step("setLoadPassword " + password); }
    void restartInternetJoin(const std::string& address) override { step("restartInternetJoin " + address); }
    void restartLanJoin(const std::string& address) override { step("restartLanJoin " + address); }
    void restartStartHost() override { step("restartStartHost"); }
    void loadCreateGameServerSettings() override { step("loadCreateGameServerSettings"); }
    // The flag picks the last word, "matchnet" for true and "lan" for false, so it can be told
    // from the log which kind of hosting was asked for.
    void startHost(const std::string& address, int port, bool internet) override {
        step("startHost " + address + " " + std::to_string(port) + (internet ? " matchnet" : " lan"));
    }
    void setHostIp(const std::string& address) override { step("setHostIp " + address); }
    void stopHost() override { step("stopHost"); }
    bool createLobby(bool withRootMenu) override {
        return step(std::string("createLobby ") + (withRootMenu ? "1" : "0"));
    }
    void deleteLobby() override { step("deleteLobby"); }
    void updateLobby() override { step("updateLobby"); }
    void stopHostMatchmaking(const std::string& backEnd) override { step("stopHostMatchmaking " + backEnd); }
    void startHostMatchmaking(const std::string& backEnd) override { step("startHostMatchmaking " + backEnd); }
    void hostLobby(const std::string& address, int port) override {
        step("hostLobby " + address + " " + std::to_string(port));
    }
    bool createLevelManager(const std::string& folder) override { return step("createLevelManager " + folder); }
    void deleteLevelManager() override { step("deleteLevelManager"); }
    std::string getCurrentLevelModId() override { return currentLevelModId; }
    std::vector<quor::gw::LevelInfo> getLevels() override { return levels; }
    // Logs the level but does not touch currentLevelModId; a test that expects another mod after
    // the switch sets that field itself.
    void setLevelManagerCurrentLevel(const std::string& level) override {
        step("setLevelManagerCurrentLevel " + level);
    }

    // A member, not a heap object: deleteRootMenu just unhooks it, and its state carries over to
    // the next createRootMenu. It must not be used through gwMenu once the front end is gone.
    FakeGwMenu menu;
    // Off: the program has no root menu yet, and gwMenu stays empty.
    bool makesRootMenu = true;
    std::string currentLevelModId;
    std::vector<quor::gw::LevelInfo> levels;
};

// Name tags that note their making, drawing, updates and their end, and keep the distances they are given.
class FakeNametags : public quor::gw::INametags {
public:
    // The logged distances are cut to whole numbers, so 99.9 appears as 99. There is no FakePart
    // base here: lines carry a fixed "nametags." prefix and no call can be told to fail.
    FakeNametags(CallLog& log, float distance, float scope);
    ~FakeNametags() override;
    void draw(quor::tal2::world::IPlayer* player, quor::tal2::fx::IFont*, quor::tal2::rend::IRenderView*) override {
        // A null player is accepted and logged as "null"; the font and the view are ignored, so
        // both may be null too.
        log.push_back("nametags.draw " + (player ? player->getName() : std::string("null")));
    }
    // Six decimals, as std::to_string writes them: a frame time of 0.5 logs "nametags.Update
    // 0.500000".
    void Update(float frameTime) override { log.push_back("nametags.Update " + std::to_string(frameTime)); }
    void setShowAllVehicleNameTags(bool show) override {
        log.push_back(std::string("nametags.setShowAllVehicleNameTags ") + (show ? "1" : "0"));
    }
    // Leaves no log line; both values are replaced together and read back through the two getters.
    void setNameTagDistance(float value, float scopeValue) override {
        distance = value;
        scope = scopeValue;
    }
    float getNameTagDistance() override { return distance; }
    float getScopeDistance() override { return scope; }
    CallLog& log;
    float distance = 0.0f, scope = 0.0f;
};

}  // namespace tarvos::test
