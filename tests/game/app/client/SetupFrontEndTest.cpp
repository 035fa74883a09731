// The game application's first page: the start-up requests of a relaunch with the join password it brings,
// the start-up script, and the input devices that engine start-up opens.
#include "io/api/IInputDeviceManager.h"
#include "platform/mac/PSL.h"
#include "tests/game/app/SetupFixture.h"

#include <cstdlib>

namespace tarvos::test {
namespace {

// The tests start the whole application from a command line and judge it by the order of lines in
// the log.
class SetupFrontEnd : public SetupFixture {};

TEST_F(SetupFrontEnd, WithoutARootMenuOrWithTheMenuOffTheCurrentLevelStartsAsASinglePlayerGame) {
    // The level starts directly if either condition is missing. In the second case even a relaunch
    // that asks for page 3 gets the level, since there is no menu to show the page.
    const struct {
        bool rootMenu;
        bool menuOn;
        const char* line;
        CallLog starts;
    } cases[] = {
        {false, true, "", {"mapList.startSinglePlayerGame 0 1 0.500000"}},
        {false, true, "+restart 1 +goToInterface 3", {"mapList.startSinglePlayerGame 0 1 0.500000"}},
        {true, false, "", {"mapList.startSinglePlayerGame 0 1 0.500000"}},
        {true, true, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " root menu " << c.rootMenu << " menu " << c.menuOn);
        // The front end has to know whether it makes a root menu before the application starts, as
        // the start then acts on it.
        frontEnd.makesRootMenu = c.rootMenu;
        log.clear();
        quor::gw::Setup& application = setup(parts());
        // The menu is switched off between building the application and starting it.
        if (!c.menuOn)
            application.mode().dropMenu();
        ASSERT_TRUE(application.start(c.line));
        EXPECT_EQ(logOf({"mapList.startSinglePlayerGame"}), c.starts);
        // The level is the map list's current one: its file runs first.
        const CallLog startLines = logOf({"console.run mods/TARVOS/Settings/maplist.con", "mapList.startSingle"});
        // One start gives two lines, the map list's script and the start itself, 2 * 1 = 2. With
        // the menu shown neither may appear, 2 * 0 = 0, so the script is not run for nothing.
        EXPECT_EQ(startLines.size(), 2 * c.starts.size()) << ::testing::PrintToString(startLines);
        if (!startLines.empty()) {
            // Two lines alone would not show their order, so the script is also checked to be the
            // first of them.
            EXPECT_EQ(startLines.front(), "console.run mods/TARVOS/Settings/maplist.con");
        }
        // When the level starts, no page may be opened, not even the one the second case asks for.
        if (!c.starts.empty()) {
            EXPECT_EQ(logOf({"frontEnd.goToInterface", "frontEnd.setCurrentInterface"}), CallLog{});
        }
    }
}

TEST_F(SetupFrontEnd, ARelaunchResumesItsRequestAndRunsNoStartUpScript) {
    // Each request has its own resume call, most with the page to stand on set first. A password
    // is passed on before the join, and the quotes around 'a b' keep its space. In the skirmish
    // case the goToInterface option has no effect of its own: continuing the skirmish wins.
    struct Case {
        const char* line;
        CallLog pages;  // what the front end is told after the menus started
    } cases[] = {
        {"+restart 1 +joinServer 10.0.0.5:14567 +isInternet 1",
            {"frontEnd.setCurrentInterface 6", "frontEnd.restartInternetJoin 10.0.0.5:14567"}},
        {"+restart 1 +password 'a b' +joinServer 10.0.0.5",
            {"frontEnd.setLoadPassword a b", "frontEnd.setCurrentInterface 7", "frontEnd.restartLanJoin 10.0.0.5"}},
        {"+restart 1 +goToInterface 3", {"frontEnd.goToInterface 3"}},
        {"+restart 1 +continueSkirmish 1 +goToInterface 1",
            {"frontEnd.setCurrentInterface 0", "frontEnd.restartStartSkirmish"}},
        {"+restart 1 +continueCampaign 1 +campaignProfile Me +campaignId 2 +newCampaign 1",
            {"frontEnd.restartStartCampaign Me 2 new"}},
        {"+restart 1 +hostServer 1", {"frontEnd.setCurrentInterface 3", "frontEnd.restartStartHost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.clear();
        ASSERT_TRUE(setup(parts()).start(c.line));
        // The search begins where the menus start, so front-end calls made earlier are not
        // counted.
        const auto menus = std::find(log.begin(), log.end(), "frontEnd.initRootMenu");
        CallLog pages;
        // The walk ends at the music permission, which closes the start of the front end. Had the
        // menus never started, the search would give the end of the log and no page would be
        // collected.
        for (auto it = menus; it != log.end() && *it != "frontEnd.setMusicAllowed 1"; ++it) {
            // Calling rfind with position 0 tests the beginning of the line. The initRootMenu line
            // has the same beginning and is left out by the second condition.
            if (it->rfind("frontEnd.", 0) == 0 && it != menus)
                pages.push_back(*it);
        }
        EXPECT_EQ(pages, c.pages);
        // A relaunch returns to where the player was, so the script of a fresh start must not run.
        EXPECT_EQ(logOf({"console.run tarvos/"}), CallLog{});
    }
}

TEST_F(SetupFrontEnd, ARelaunchJoinsWithThePasswordItInheritedAndATypedOneWins) {
    // The order of the cases matters: the last expects no password, which holds only if the
    // inherited ones of the first two were used up. The first has a quote, a plus and spaces,
    // which would be taken apart on a command line, and it has to arrive unchanged.
    const struct {
        const char* inherited;  // what the program before put beside the launch text, if anything
        const char* line;
        CallLog password;
    } cases[] = {
        {"a' +b c", "+restart 1 +joinServer 10.0.0.5:14567 +isInternet 1", {"frontEnd.setLoadPassword a' +b c"}},
        {"secret", "+restart 1 +password typed +joinServer 10.0.0.5:14567 +isInternet 1",
            {"frontEnd.setLoadPassword typed"}},
        {nullptr, "+restart 1 +password typed +joinServer 10.0.0.5:14567 +isInternet 1",
            {"frontEnd.setLoadPassword typed"}},
        {nullptr, "+restart 1 +joinServer 10.0.0.5:14567 +isInternet 1", {}},  // the one before is used up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // This does the part of the program before: it leaves the password in the environment for
        // the next one to find.
        if (c.inherited)
            PSL::SetJoinPasswordForRelaunch(c.inherited);
        // The command line is built from the program's name alone, in a writable array that ends
        // with a null pointer as main would get it.
        char program[] = "tarvos";
        char* argv[] = {program, nullptr};
        ASSERT_TRUE(PSL::BuildCommandLine(1, argv));
        // Building the command line takes the password out of the environment, so neither this
        // program's children nor a later start can inherit it again.
        EXPECT_EQ(std::getenv(PSL::kJoinPasswordVariable), nullptr);
        log.clear();
        ASSERT_TRUE(setup(parts()).start(c.line));
        EXPECT_EQ(logOf({"frontEnd.setLoadPassword"}), c.password);
        // The join goes ahead in each case, with a password or without one.
        EXPECT_TRUE(logged("frontEnd.restartInternetJoin 10.0.0.5:14567"));
    }
}

TEST_F(SetupFrontEnd, WithoutARelaunchTheRequestsAreForgottenAndTheStartUpScriptRuns) {
    // None of these lines has the restart option, and that alone decides: the same options that
    // resume a join, a page or a hosted game after a relaunch have no effect here.
    for (const char* line : {"", "no options", "+joinServer 10.0.0.5 +isInternet 1", "+goToInterface 3",
             "+hostServer 1 +continueSkirmish 1"}) {
        SCOPED_TRACE(line);
        log.clear();
        ASSERT_TRUE(setup(parts()).start(line));
        EXPECT_EQ(logOf({"console.run tarvos/"}), CallLog{"console.run tarvos/Game/Startup.con"});
        EXPECT_EQ(logOf({"frontEnd.restart", "frontEnd.goToInterface", "frontEnd.setCurrentInterface"}), CallLog{});
        // The requests are not merely left unserved but cleared, so nothing later in the run can
        // pick them up.
        EXPECT_FALSE(setup().requests().getJoinRequest());
        EXPECT_FALSE(setup().requests().getHostRequest());
        // The menu's music, then the window in front, before the first frame.
        EXPECT_EQ(logOf({"frontEnd.setMusicAllowed", "shell.setForegroundWindow", "loop.mainLoop"}),
            (CallLog{"frontEnd.setMusicAllowed 1", "shell.setForegroundWindow", "loop.mainLoop"}));
    }
}

TEST_F(SetupFrontEnd, TheSecondExpansionInFrenchRunsTheFrenchStartUpScript) {
    // The expansion's folder needs its init.con on disk before it is chosen on the command line.
    mFolder.write("mods/RIrez2/init.con", "");
    // Both the mod and the language must match, and upper and lower case do not matter: rIREZ2
    // with fRENCH counts. The same mod in German, or French with the base game, gets the ordinary
    // script.
    struct Case {
        const char* mod;
        const char* language;
        const char* script;
    } cases[] = {
        {"rIREZ2", "fRENCH", "console.run tarvos/Game/StartupFrench.con"},
        {"RIrez2", "German", "console.run tarvos/Game/Startup.con"},
        {"TARVOS", "French", "console.run tarvos/Game/Startup.con"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mod);
        log.clear();
        // The language is set on the content fake before the start, which chooses the script from
        // it.
        content.language = c.language;
        ASSERT_TRUE(setup(parts()).start(std::string("+game ") + c.mod));
        EXPECT_EQ(logOf({"console.run tarvos/"}), CallLog{c.script});
        // The path keeps the spelling of the command line: "mods/rIREZ2/init.con" in the first
        // case, although the folder was written as RIrez2.
        EXPECT_TRUE(logged(std::string("console.run mods/") + c.mod + "/init.con"));
    }
}

TEST_F(SetupFrontEnd, ALightmapRunStartsInAWindowAndHostsTheLevel) {
    // The fake level has no patch terrain, so the merge itself fails after the level is hosted.
    EXPECT_FALSE(setup().start("+mergeTerrainShadows 'levels/x/ 0.5 1.5'"));
    // The quoted option holds three values, and the first of them becomes the level path.
    EXPECT_EQ(setup().getGameLevelPath(), "levels/x/");
    EXPECT_FALSE(render.fullScreen);
    EXPECT_TRUE(logged("shell.setForceWindowMode 1"));
    // The level is loaded and its script run between the two load screen calls, and the screen is
    // taken down even though the run fails afterwards.
    EXPECT_EQ(logOf({"render.enableLoadScreen", "content.loadWorld", "console.run levels/"}),
        (CallLog{"render.enableLoadScreen 1", "content.loadWorld", "console.run levels/x/Init.con",
            "render.enableLoadScreen 0"}));
    // Such a run never enters the main loop.
    EXPECT_FALSE(logged("loop.mainLoop"));
}

// Answers the devices it opens: the mask asked for, cut to what exists.
class DeviceManager : public quor::tal2::RefCounted<quor::tal2::io::IInputDeviceManager> {
public:
    // The mask passed in says which devices exist; 0 makes every attempt fail.
    explicit DeviceManager(unsigned int present) : present(present) {}
    // The mask is both input and output. It is recorded before it is cut, so asked holds what the
    // caller wanted. Asked for 63 with only a keyboard present, the caller gets the keyboard's bit
    // back and true; with nothing present it gets 0 and false.
    bool initDevices(unsigned int* flags) override {
        asked.push_back(*flags);
        *flags &= present;
        return *flags != 0;
    }
    // No device is ever handed out, as these tests are only about opening them.
    quor::tal2::io::IInputDevice* getInputDevice(quor::tal2::io::InputDeviceFlags) override { return nullptr; }
    unsigned int getInputDevices() override { return present; }
    bool activateDevices(unsigned int) override { return true; }
    bool deActivateDevices(unsigned int) override { return true; }
    void update(float) override {}
    unsigned int getActiveInputDevices() override { return 0; }

    unsigned int present;
    // There is one entry for each attempt, so its length is the number of tries.
    std::vector<unsigned int> asked;
};

TEST_F(SetupFrontEnd, InputDevicesOpenAtOnceOrAfterFiveRetries) {
    {
        // One device of those asked for is enough: the mask 63 cut to the keyboard is not 0, so
        // the first try succeeds and there is no sleep.
        quor::tal2::SmartPtr<DeviceManager> keyboardOnly(new DeviceManager(quor::tal2::io::IDFKeyboard));
        ScopedSlot<quor::tal2::io::IInputDeviceManager*> slot{quor::tal2::io::inputDeviceManager, keyboardOnly};
        EXPECT_TRUE(setup().engine().initInputDevices());
        EXPECT_EQ(keyboardOnly->asked, std::vector<unsigned int>{63});
        EXPECT_EQ(sleeps, std::vector<unsigned int>{});
        // The threaded input is created only once devices are open; the second half checks the
        // opposite.
        EXPECT_TRUE(logged("loop.createThreadedInput 1024"));
        EXPECT_FLOAT_EQ(setup().mode().getTickLength(), 1.0f / 30.0f);
    }
    {
        quor::tal2::SmartPtr<DeviceManager> none(new DeviceManager(0));
        ScopedSlot<quor::tal2::io::IInputDeviceManager*> slot{quor::tal2::io::inputDeviceManager, none};
        // A dedicated server asks for the keyboard alone, so the recorded mask is 2 and no longer
        // 63.
        setup().mode().setDedicated(true);
        // The successful half above has logged createThreadedInput, which would spoil the last
        // check.
        log.clear();
        EXPECT_FALSE(setup().engine().initInputDevices());
        EXPECT_EQ(none->asked, std::vector<unsigned int>(6, 2u)) << "the keyboard alone, six times";
        // Sleeps lie between the tries, so six tries make five sleeps of 500, and the last failure
        // returns without another one.
        EXPECT_EQ(sleeps, std::vector<unsigned int>(5, 500u));
        EXPECT_FALSE(logged("loop.createThreadedInput 1024"));
    }
}

TEST_F(SetupFrontEnd, InputDevicesWaitForTheWindowsFocus) {
    // The renderer has to be started first, because its window is the one that must get the focus.
    render.initRenderer();
    // No window has the focus at first, so opening the devices has to wait.
    shell.focus = nullptr;
    // The third message pump brings the focus.
    struct FocusingLoop : FakeSetupLoop {
        using FakeSetupLoop::FakeSetupLoop;
        // Waiting for the focus goes through the message pump. The first two calls change nothing
        // and the third puts the window into the shell's focus.
        void handleInGameWinMessages() override {
            if (++pumps == 3)
                *focus = window;
        }
        int pumps = 0;
        // Both pointers are borrowed: focus points at the shell fake's own field, so writing
        // through it is what the waiting code sees.
        void** focus = nullptr;
        void* window = nullptr;
    } focusing(log);
    focusing.focus = &shell.focus;
    // The handle is read after the renderer's start and must be the same one the application
    // compares with the focus.
    focusing.window = render.getWindowHandle();
    quor::gw::SetupParts withPump = parts();
    // The special loop replaces the fixture's in the parts before the application is built from
    // them.
    withPump.loop = &focusing;
    // All the devices in mask 63 are present, so the first try succeeds and only the focus can
    // delay it.
    quor::tal2::SmartPtr<DeviceManager> devices(new DeviceManager(63));
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> slot{quor::tal2::io::inputDeviceManager, devices};
    EXPECT_TRUE(setup(withPump).engine().initInputDevices());
    // Exactly three pumps show both that it waited and that it stopped waiting as soon as the
    // focus had come.
    EXPECT_EQ(focusing.pumps, 3);
}

}  // namespace
}  // namespace tarvos::test
