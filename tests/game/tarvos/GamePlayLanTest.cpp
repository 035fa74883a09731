// A player's flows through the game headless, each a script of inputs with pictures of the frames at the named
// points: the first start with an empty documents folder makes the two profiles from the shipped defaults and
// shows the main menu; fire and the wheel pair rebound on the infantry controls and saved are the bindings a new
// process shows and its profile's script holds; "Player Two" made on the profile page, switched to and back, and
// the choice kept by a new process; the server's tarvos-ded hosting the demo on the LAN of 127.0.0.1 is listed on
// the LAN page of a game whose LAN search goes to 127.0.0.1, and joining it passes to the loading screen, the spawn and the HUD, where the rebound fire
// key fires; joining passes to the loading screen too for a game hosting from its create-game page for a second game; on the internet the stand-ins see the server's
// heartbeat and the game's availability check and list request, and the internet page lists the server from its
// direct query, shows its details and joins it.
#include "platform/mac/Sockets.h"
#include "tests/game/tarvos/GameMenuScript.h"
#include "tests/support/DemoRootCopy.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/PortLock.h"
#include "tests/support/QrBrowse.h"
#include "tests/support/StandInMaster.h"
#include "tests/support/UdpStandIn.h"

#include <atomic>
#include <cctype>
#include <csignal>
#include <optional>
#include <thread>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

const Color32 kMainMenu(26, 38, 89, 255);
const Color32 kControlsPage(51, 51, 25, 255);
const Color32 kProfilePage(25, 76, 76, 255);
// The profile list's first two rows.
constexpr PictureArea kProfileRows[] = {{130, 124, 500, 26}, {130, 154, 500, 26}};
// The LAN page's backdrop (0.15, 0.25, 0.15) and the loading screen's (0.15, 0.3, 0.1).
const Color32 kLanPage(38, 64, 38, 255);
const Color32 kLoadingScreen(38, 76, 25, 255);
// The internet page's backdrop (0.12, 0.2, 0.3).
const Color32 kInternetPage(30, 51, 76, 255);
constexpr unsigned int kBackdropX = 740, kBackdropY = 300;
// The main menu's box of the reason it came back with (0.5, 0.1, 0.1), right of the title, and its line of words.
const Color32 kReasonBox(128, 25, 25, 255);
constexpr unsigned int kReasonBoxX = 530, kReasonBoxY = 30;
constexpr PictureArea kReasonLine{250, 58, 280, 25};
// The HUD's chat line while it is open.
constexpr PictureArea kChatLine{10, 255, 520, 16};
// The server page's details of the chosen server: its address, name and ping.
constexpr PictureArea kServerDetails{595, 60, 195, 70};

constexpr const char* kSettings = "documents/Tarvos/mods/TARVOS/Settings/";
constexpr const char* kShipped = "Mods/TARVOS/Settings/Default/";

// The primary key's words on the infantry page's rows: fire (the seventh row), next item (the tenth) and previous
// item (the eleventh).
constexpr PictureArea kPrimaryKeys[] = {{256, 172, 148, 16}, {256, 226, 148, 16}, {256, 244, 148, 16}};

// From the main menu: options (six times Down), controls (its second button), infantry (the controls' second).
std::string toInfantryControls() {
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += pressed(70 + 20 * i, "Down");
    return script + pressed(190, "Return") + pressed(260, "Down") + pressed(280, "Return") + pressed(350, "Down") +
           pressed(370, "Return");
}

// The LAN page's first server row (the list at 20, 40, its rows 13 high below its margin): name, players, ping,
// mode and map.
constexpr PictureArea kFirstLanRow{80, 55, 400, 12};

namespace psock = PSL::sockets;

const std::map<std::string, std::string> kLoopbackMatchmaking{{"TARVOS_LAN_BROADCAST", "127.0.0.1"},
    {"TARVOS_MATCHNET_AVAILABILITY", ""}, {"TARVOS_MATCHNET_MASTER", ""}, {"TARVOS_MATCHNET_HEARTBEAT", ""}};


constexpr const char* kNoServerBuild =
    "no server build with tarvos-ded and Data/: scripts/test builds one, or name one with TARVOS_SERVER_BUILD_DIR";

class GamePlayLan : public GameMenuScript {
protected:
    // The server's build (its tarvos-ded and Data/); empty when there is none.
    static std::filesystem::path serverBuild() { return serverBuildOf(TARVOS_SERVER_BUILD_DIR); }
    // tarvos-ded on a copy of the server's root, hosting the demo on the LAN of 127.0.0.1 at the port, with no
    // matchmaking service named.
    ChildProcess hostOnTheLan(const std::filesystem::path& build, int port,
        const std::map<std::string, std::string>& services = kLoopbackMatchmaking, bool internet = false) {
        const std::filesystem::path bin = work.path() / "server";
        std::filesystem::create_directories(bin);
        std::filesystem::copy_file(build / "server/tarvos-ded", bin / "tarvos-ded");
        copyDemoRoot(build / "Data", bin / "Data", port);
        const std::filesystem::path settings = bin / "Data/Mods/TARVOS/Settings/ServerSettings.con";
        replaceSettingLine(settings, "game.serverIP", "127.0.0.1");
        // Found by the LAN search: the shipped query port, the case holding the range.
        replaceSettingLine(settings, "game.matchnetLANPort", "0");
        replaceSettingLine(settings, "game.serverName", "\"LAN demo\"");
        // The first spawn wave three seconds after a pick, not twenty: a joined player reaches the HUD soon.
        replaceSettingLine(settings, "game.serverSpawnTime", "3");
        if (internet)
            replaceSettingLine(settings, "game.serverInternet", "1");
        std::filesystem::create_directories(work.path() / "server-documents");
        std::map<std::string, std::string> environment{
            {"TARVOS_DOCUMENTS_DIR", (work.path() / "server-documents").string()}, {"TARVOS_DATA_DIR", ""},
            {"TARVOS_LAUNCH_CMDLINE", ""}};
        environment.insert(services.begin(), services.end());
        return ChildProcess::withOutputTo(
            (work.path() / "server.out").string(), (bin / "tarvos-ded").string(), {}, environment);
    }
    // The LAN search's range held for the case and a game port; empty when either could not be had.
    std::optional<int> lanAndGamePort() {
        std::optional<PortLock> held = PortLock::lanRange();
        if (!held)
            return std::nullopt;
        mLanPorts.emplace(std::move(*held));
        return PortLock::freeRun(1);
    }
    // Whether a LAN query to the range's ports on 127.0.0.1 is answered naming the port within the time; every
    // answer's sender noted.
    static bool answersOnTheLan(int port, std::vector<std::uint32_t>& senders) {
        return !qrLanAnswerHolding("\\status\\", "\\hostport\\" + std::to_string(port) + "\\", std::chrono::seconds(60),
            {}, &senders)
                    .empty();
    }

    // tarvos-ded hosting the demo on the LAN and answering there; none (the case skipped, or failed) without a
    // server build, a port or an answer.
    void hostAnswering(std::optional<ChildProcess>& server) {
        const std::optional<int> port = lanAndGamePort();
        ASSERT_TRUE(port.has_value());
        const std::filesystem::path build = serverBuild();
        if (build.empty())
            GTEST_SKIP() << kNoServerBuild;
        server.emplace(hostOnTheLan(build, *port));
        ASSERT_TRUE(server->started());
        std::vector<std::uint32_t> senders;
        ASSERT_TRUE(answersOnTheLan(*port, senders)) << readFile(work.path() / "server.out");
    }

    std::optional<PortLock> mLanPorts;
    std::string documents(const std::string& name) const { return readFile(work.path() / kSettings / name); }
    std::string shipped(const std::string& name) const { return readFile(root() / kShipped / name); }
};

TEST_F(GamePlayLan, TheFirstStartMakesBothProfilesFromTheDefaultsAndShowsTheMainMenu) {
    std::map<std::string, Picture> shots = play("100 screenshot menu.tga\n", 110, {"menu.tga"});
    ASSERT_EQ(shots.size(), 1u);
    expectColour(shots["menu.tga"], kBackdropX, kBackdropY, kMainMenu, "the main menu");

    for (const char* index : {"Controls.con", "Profile.con", "Video.con", "Sound.con", "GeneralOptions.con"})
        EXPECT_EQ(documents(index), shipped(index)) << index;
    EXPECT_NE(documents("Profile.con").find("game.setProfile \"Custom\""), std::string::npos);
    for (const char* profile : {"Profiles/Default/", "Profiles/Custom/"}) {
        SCOPED_TRACE(profile);
        for (const char* group : {"Air", "Land", "Common", "Infantry"}) {
            const std::string file = std::string("Controls/") + group + ".con";
            EXPECT_EQ(documents(profile + file), shipped(file)) << file;
        }
        EXPECT_EQ(documents(std::string(profile) + "SinglePlayerSettings.con"), shipped("SinglePlayerSettings.con"));
        // One machine class's files: the video preset as the profile's settings and its custom level.
        const std::string video = documents(std::string(profile) + "Video.con");
        EXPECT_EQ(documents(std::string(profile) + "VideoCustom.con"), video);
        bool oneClass = false;
        for (const char* level : {"Low", "Medium", "High"})
            oneClass = oneClass || (video == shipped(std::string("Video") + level + ".con") &&
                                       documents(std::string(profile) + "Sound.con") ==
                                           shipped(std::string("Sound") + level + ".con") &&
                                       documents(std::string(profile) + "GeneralOptions.con") ==
                                           shipped(std::string("GeneralOptions") + level + ".con"));
        EXPECT_TRUE(oneClass) << video;
    }
}

// USE clicked once (the click that ends the typing in the box presses it too); frame as below.
std::string pressedUse(int& frame) {
    const auto at = [&frame](int later) { return std::to_string(frame + later) + " "; };
    const std::string script =
        at(0) + "mouse-move 379 299  # USE\n" + at(10) + "mouse-down\n" + at(15) + "mouse-up\n";
    frame += 40;
    return script;
}

// The profile page's name box clicked (the pointer parked first when asked), its text of the given length deleted
// by the key (the caret stands at the start the first time, at the end later) and the name typed (a capital first), then USE clicked once;
// frame is where it starts, and where the next input may come when it returns.
std::string useProfileNamed(int& frame, std::size_t deleted, const char* deleting, const std::string& name, bool park) {
    std::string script;
    const auto at = [&frame](int later) { return std::to_string(frame + later) + " "; };
    if (park) {
        script += at(0) + "mouse-move 1000 1000  # the parking jump\n" + at(5) + "mouse-move 0 0\n";
        frame += 10;
    }
    script += at(0) + "mouse-move 341 231  # the name box\n" + at(5) + "mouse-down\n" + at(10) + "mouse-up\n";
    frame += 20;
    for (std::size_t i = 0; i < deleted; ++i, frame += 15)
        script += pressed(frame, deleting);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string key = name[i] == ' ' ? "Space" : std::string(1, char(std::toupper(name[i])));
        if (i == 0 || (name[i - 1] == ' ')) {
            script += at(0) + "key-down Left Shift\n" + pressed(frame + 2, key) + at(14) + "key-up Left Shift\n";
            frame += 20;
        } else {
            script += pressed(frame, key);
            frame += 15;
        }
    }
    return script + pressedUse(frame);
}

// The profile list's first row clicked in its middle (the name it holds goes into the name box), then USE; frame
// as above. The box lies at 90 with rows 30 high: its first row from 120 to 150.
std::string useFirstProfileRow(int& frame) {
    std::string script = std::to_string(frame) + " mouse-move 152 102  # the first row, at 135\n" +
                         std::to_string(frame + 5) + " mouse-down\n" + std::to_string(frame + 10) + " mouse-up\n";
    frame += 20;
    return script + pressedUse(frame);
}

// From the main menu to the profile page: options, then its first button.
std::string toProfilePage() {
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += pressed(70 + 20 * i, "Down");
    return script + pressed(190, "Return") + pressed(260, "Return");
}

// "Player Two" made on the profile page is the current profile, a copy of the one before with its settings;
// a click on Custom's row and USE switch back; a new process keeps that choice and lists both.
TEST_F(GamePlayLan, AProfileMadeOnTheProfilePageIsSwitchedToAndBackAndTheChoiceIsKept) {
    int frame = 335;
    std::string make = toProfilePage() + useProfileNamed(frame, 6, "Delete", "Player Two", true);
    make += std::to_string(frame + 40) + " screenshot two.tga\n";
    frame += 50;
    make += useFirstProfileRow(frame);
    std::map<std::string, Picture> shots = play(make, frame + 20, {"two.tga"});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GT(markedPixels(shots["two.tga"], kProfileRows[1], kProfilePage), 5000) << "Player Two's row, chosen";
    EXPECT_EQ(documents("Profiles/Player_Two/Controls/Infantry.con"), documents("Profiles/Custom/Controls/Infantry.con"));
    // The switch saved the pages' values into the new profile: the same eight video values, at the custom level.
    for (const std::string& line : linesOf(documents("Profiles/Custom/Video.con")))
        EXPECT_NE(documents("Profiles/Player_Two/Video.con").find(line + "\n"), std::string::npos) << line;
    EXPECT_EQ(documents("Profile.con"), "rem ** Custom **\ngame.setProfile \"Custom\"") << "back to Custom";
    EXPECT_NE(documents("Controls.con").find("run Profiles/Custom/Controls/Infantry.con"), std::string::npos);

    shots = play(toProfilePage() + "330 screenshot profiles.tga\n", 340, {"profiles.tga"});
    ASSERT_EQ(shots.size(), 1u);
    expectColour(shots["profiles.tga"], kBackdropX, kBackdropY, kProfilePage, "the profile page");
    EXPECT_GT(markedPixels(shots["profiles.tga"], kProfileRows[0], kProfilePage), 5000) << "Custom's row, chosen";
    const int second = markedPixels(shots["profiles.tga"], kProfileRows[1], kProfilePage);
    EXPECT_GT(second, 20) << "Player Two's row";
    EXPECT_LT(second, 5000) << "not chosen";
}

// A motion's place is where the pointer goes from the top left corner in steps of 1.32 menu units (the first
// motion only parks it). The infantry page's fire, next and previous item clicked and bound to F, 7 and B (keys
// the default controls leave free: a bound key asks first), then saved with the controls page's SAVE (three down
// from the infantry's button); a new process shows the same keys on the same rows.
TEST_F(GamePlayLan, ReboundFireAndWheelPairAreKeptForANewProcess) {
    const std::string reach = toInfantryControls();
    const std::string bind = reach +
                             "440 screenshot before.tga\n"
                             "445 mouse-move 1000 1000  # the parking jump\n"
                             "450 mouse-move 0 0\n"
                             "455 mouse-move 250 136  # fire's key, the seventh row\n"
                             "470 mouse-down\n"
                             "475 mouse-up\n" +
                             pressed(490, "F") +
                             "530 mouse-move 250 177  # next item's, the tenth\n"
                             "540 mouse-down\n"
                             "545 mouse-up\n" +
                             pressed(560, "7") +
                             "600 mouse-move 250 191  # previous item's, the eleventh\n"
                             "610 mouse-down\n"
                             "615 mouse-up\n" +
                             pressed(630, "B") + "660 mouse-move 500 20  # the arrow off the keys\n" +
                             "700 screenshot bound.tga\n" + pressed(710, "Backspace") +
                             pressed(780, "Down") + pressed(800, "Down") + pressed(820, "Down") + pressed(850, "Return") +
                             "900 screenshot saved.tga\n";
    std::map<std::string, Picture> shots = play(bind, 910, {"before.tga", "bound.tga", "saved.tga"});
    ASSERT_EQ(shots.size(), 3u);
    expectColour(shots["bound.tga"], kBackdropX, kBackdropY, kControlsPage, "the infantry page");
    for (const PictureArea& key : kPrimaryKeys)
        EXPECT_GT(changedWords(shots["before.tga"], shots["bound.tga"], key), 4) << "row at " << key.y;
    const std::string infantry = documents("Profiles/Custom/Controls/Infantry.con");
    for (const char* line : {"ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_F c_CMPushAndHold\n",
             "ControlMap.addKeyToTriggerMapping c_PINextItem IDFKeyboard IDKey_7 c_CMNonRepetive\n",
             "ControlMap.addKeyToTriggerMapping c_PIPrevItem IDFKeyboard IDKey_B c_CMNonRepetive\n"})
        EXPECT_NE(infantry.find(line), std::string::npos) << line << "in\n" << infantry;
    EXPECT_EQ(infantry.find("c_PIFire IDFMouse"), std::string::npos) << "the mouse no longer fires";

    const Picture bound = shots["bound.tga"];
    shots = play(reach + "440 screenshot again.tga\n", 450, {"again.tga"});
    ASSERT_EQ(shots.size(), 1u);
    for (const PictureArea& key : kPrimaryKeys)
        EXPECT_LT(changedWords(shots["again.tga"], bound, key), 3) << "row at " << key.y;
}

// The HUD's colours where its frames show them whole (GameMenuHostTest reads the same).
const Color32 kHealth(51, 207, 85, 255);
const Color32 kMedicsBar(216, 44, 100, 255);
const Color32 kMinimapFrame(184, 176, 152, 255);
const Color32 kWhiteBox(255, 255, 255, 255);
// The soldier's ammunition gauge, right of the weapon's picture.
constexpr PictureArea kAmmunitionGauge{580, 540, 200, 30};
const Color32 kAmmunitionFill(221, 148, 38, 255);

// From the main menu: the LAN page (five down), after its first scans, then its first row and JOIN clicked.
std::string lanJoin() {
    std::string script;
    for (int i = 0; i < 4; ++i)
        script += pressed(70 + 20 * i, "Down");
    return script + pressed(160, "Return") +
           "1000 screenshot lan.tga\n"
           "1005 mouse-move 1000 1000  # the parking jump\n"
           "1010 mouse-move 0 0\n"
           "1015 mouse-move 100 53  # the first row\n"
           "1020 mouse-down\n"
           "1025 mouse-up\n"
           "1045 mouse-move 455 309  # JOIN\n"
           "1055 mouse-down\n"
           "1060 mouse-up\n"
           "1200 screenshot joining.tga\n";
}


// After the loading screen: PLAY clicked, to the spawn screen.
std::string playPressed() {
    return "1305 mouse-move 1000 1000  # the parking jump\n"
           "1310 mouse-move 0 0\n"
           "1315 mouse-move 333 216  # PLAY\n"
           "1320 mouse-down\n"
           "1325 mouse-up\n";
}

// On the spawn screen a click on each base's mark (the own team's is chosen, the other's is not its to pick,
// whichever team the server gave), on the medic's kit, done; the HUD shows once the wave has come (by 2300).
std::string pickSpawn() {
    return "1400 mouse-move 1000 1000\n"
           "1410 mouse-move 0 0\n"
           "1420 mouse-move 485 135  # the first team's base\n"
           "1430 mouse-down\n"
           "1435 mouse-up\n"
           "1440 mouse-move 326 297  # the second team's\n"
           "1445 mouse-down\n"
           "1448 mouse-up\n"
           "1452 mouse-move 36 109  # the medic's kit\n"
           "1455 mouse-down\n"
           "1458 mouse-up\n"
           "1462 mouse-move 155 379  # done\n"
           "1470 mouse-down\n"
           "1475 mouse-up\n";
}

// After the loading screen: PLAY, the spawn, the HUD, then F held (fire, as this case's profile has it) and the
// HUD again.
std::string spawnAndFire() {
    return playPressed() + pickSpawn() +
           "2300 screenshot hud.tga\n"
           "2310 key-down F\n"
           "2500 key-up F\n"
           "2510 screenshot fired.tga\n";
}

// The LAN page (five down from the main menu's first button) lists the server with its name, map and players; a
// click on its row and on JOIN passes to the loading screen; the joined player spawns with the kit he clicked and
// plays with the HUD (minimap, tickets, health and ammunition), where F fires: the ammunition gauge goes down.
TEST_F(GamePlayLan, TheLanPageListsTheDedicatedServerOnLoopbackAndJoinsIt) {
    const std::filesystem::path build = serverBuild();
    if (build.empty())
        GTEST_SKIP() << kNoServerBuild;
    const std::optional<int> port = lanAndGamePort();
    ASSERT_TRUE(port.has_value());
    // Fire on F in the shipped controls the first start copies into the profiles.
    const std::filesystem::path infantry = root() / kShipped / "Controls/Infantry.con";
    std::string controls = readFile(infantry);
    const std::string mouseFire = "ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse IDButton_0 c_CMPushAndHold\n";
    ASSERT_NE(controls.find(mouseFire), std::string::npos) << controls;
    controls.replace(controls.find(mouseFire), mouseFire.size(),
        "ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_F c_CMPushAndHold\n");
    std::ofstream(infantry, std::ios::binary | std::ios::trunc) << controls;
    ChildProcess server = hostOnTheLan(build, *port);
    ASSERT_TRUE(server.started());
    std::vector<std::uint32_t> senders;
    ASSERT_TRUE(answersOnTheLan(*port, senders)) << readFile(work.path() / "server.out");

    std::map<std::string, Picture> shots = play(lanJoin() + spawnAndFire(), 2520,
        {"lan.tga", "joining.tga", "hud.tga", "fired.tga"}, {}, {}, kLoopbackMatchmaking);
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(ChildProcess::Seconds(30)), 0) << readFile(work.path() / "server.out");
    for (std::uint32_t sender : senders)
        EXPECT_EQ(sender, psock::htonl(psock::INADDR_LOOPBACK)) << "an answer from outside loopback";
    ASSERT_EQ(shots.size(), 4u);
    expectColour(shots["lan.tga"], kBackdropX, 20, kLanPage, "the LAN page");
    EXPECT_GT(markedPixels(shots["lan.tga"], kFirstLanRow, kLanPage), 20) << "the server's row: name, map and players";
    expectColour(shots["joining.tga"], kBackdropX, 150, kLoadingScreen, "the loading screen");
    const Picture& hud = shots["hud.tga"];
    expectColour(hud, 622, 100, kMinimapFrame, "the minimap's frame");
    expectColour(hud, 316, 18, kWhiteBox, "the Allied tickets");
    expectColour(hud, 420, 18, kWhiteBox, "the Axis tickets");
    expectColour(hud, 100, 555, kHealth, "the spawned soldier's health bar");
    expectColour(hud, 36, 530, kMedicsBar, "the medic's kit's bar picture: the kit clicked");
    expectColour(hud, 530, 556, kWhiteBox, "the ammunition");
    // The gauge's fill over the panel: as many columns as rounds in the magazine.
    const auto rounds = [](const Picture& picture) {
        int filled = 0;
        for (unsigned int x = kAmmunitionGauge.x; x < kAmmunitionGauge.x + kAmmunitionGauge.width; ++x)
            filled += near(picture.at(x, kAmmunitionGauge.y + 15), kAmmunitionFill, 12) ? 1 : 0;
        return filled;
    };
    EXPECT_GT(rounds(hud), 150) << "a full magazine of the rifle";
    EXPECT_LT(rounds(shots["fired.tga"]), rounds(hud)) << "F fired: fewer rounds";
}

// Joined from the LAN page and played, the game is left with Escape and DISCONNECT (the in-game menu's third
// button): the LAN page comes back in the same process and takes keys (Backspace goes back to the main menu). It used
// to keep the in-game menu on screen for ever, with no key working.
TEST_F(GamePlayLan, DisconnectFromAJoinedGameBringsBackTheLanPageThatTakesKeys) {
    std::optional<ChildProcess> server;
    hostAnswering(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    // The menu counts as up a while after Escape.
    const std::string leave = pressed(1400, "Escape") + "1680 screenshot menu.tga\n" + pressed(1690, "Down") +
                              pressed(1730, "Down") + pressed(1770, "Return") + "2000 screenshot left.tga\n" +
                              pressed(2010, "Backspace") + "2100 screenshot back.tga\n";
    std::map<std::string, Picture> shots = play(lanJoin() + playPressed() + leave, 2110,
        {"joining.tga", "menu.tga", "left.tga", "back.tga"}, {}, {}, kLoopbackMatchmaking);
    server->signal(SIGTERM);
    EXPECT_EQ(server->wait(ChildProcess::Seconds(30)), 0) << readFile(work.path() / "server.out");
    ASSERT_EQ(shots.size(), 4u);
    expectColour(shots["joining.tga"], kBackdropX, 150, kLoadingScreen, "the loading screen");
    expectColour(shots["left.tga"], kBackdropX, 20, kLanPage, "the LAN page after DISCONNECT");
    expectColour(shots["back.tga"], kBackdropX, kBackdropY, kMainMenu, "the main menu after Backspace");
    expectColour(shots["back.tga"], kReasonBoxX, kReasonBoxY, kMainMenu, "no reason for the player's own leaving");
}

// A server that goes away while the player is in its game brings the front end back in the same process with the
// reason shown (the main menu, the disconnect's dialog over it).
TEST_F(GamePlayLan, AServerThatGoesAwayBringsBackTheFrontEndWithTheReason) {
    std::optional<ChildProcess> server;
    hostAnswering(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    // The server ends once the player is in its game; the frames go on at the game's pace meanwhile.
    std::thread ending([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(240);
        while (!std::filesystem::exists(work.path() / "playing.tga") && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server->signal(SIGTERM);
    });
    // The connection ends in real time, at least 2600 frames before the last (the box stays once shown).
    std::map<std::string, Picture> shots =
        play(lanJoin() + playPressed() + "1400 screenshot playing.tga\n4000 screenshot gone.tga\n", 4010,
            {"playing.tga", "gone.tga"}, {}, {}, kLoopbackMatchmaking);
    ending.join();
    server->wait(ChildProcess::Seconds(30));
    ASSERT_EQ(shots.size(), 2u);
    const Picture* gone = &shots["gone.tga"];
    expectColour(*gone, kBackdropX, kBackdropY, kMainMenu, "the main menu");
    expectColour(*gone, kReasonBoxX, kReasonBoxY, kReasonBox, "the reason's box");
    EXPECT_GT(markedPixels(*gone, kReasonLine, kReasonBox), 20) << "the reason's words";
}

// In a joined game J opens the chat line to all players, which shows what is typed; Return sends it to the
// server, which passes it on to the players, and closes the line. (The line took keys but was never drawn, and an
// empty line went out: the typed characters had no box to go into. Then its light words, on nothing, did not show
// where a wall stood behind them, as at some of the spawn points: the open line now lies on a dark panel.)
TEST_F(GamePlayLan, TheChatLineShowsWhatIsTypedAndReturnSendsItToTheGame) {
    std::optional<ChildProcess> server;
    hostAnswering(server);
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string chat = "2300 screenshot before.tga\n" + pressed(2310, "J") + pressed(2340, "H") +
                             pressed(2360, "I") + "2400 screenshot typing.tga\n" + pressed(2410, "Return") +
                             "2500 screenshot sent.tga\n";
    std::map<std::string, Picture> shots = play(lanJoin() + playPressed() + pickSpawn() + chat, 2510,
        {"before.tga", "typing.tga", "sent.tga"}, {}, {}, kLoopbackMatchmaking);
    server->signal(SIGTERM);
    EXPECT_EQ(server->wait(ChildProcess::Seconds(30)), 0) << readFile(work.path() / "server.out");
    ASSERT_EQ(shots.size(), 3u);
    // Which shots show the line's words, should the typed line not show.
    const PictureArea words{kChatLine.x, kChatLine.y, 60, kChatLine.height};
    EXPECT_GT(changedPixels(shots["before.tga"], shots["typing.tga"], kChatLine), 20)
        << "the typed line; light pixels where its words go, before, typing and sent: "
        << lightPixels(shots["before.tga"], words) << ", " << lightPixels(shots["typing.tga"], words) << ", "
        << lightPixels(shots["sent.tga"], words);
    EXPECT_LT(changedPixels(shots["before.tga"], shots["sent.tga"], kChatLine), 20) << "the line closed";
    // The server shows the line to every player and writes it to its output.
    EXPECT_NE(readFile(work.path() / "server.out").find("[Global] Player_0: hi"), std::string::npos)
        << readFile(work.path() / "server.out");
}

// Game A hosts the demo on the LAN from its create-game page (HOST GAME, Add, then the LAN button two down); game
// B lists it on its LAN page and joins it.
TEST_F(GamePlayLan, AGameHostingFromItsCreateGamePageIsFoundAndJoinedByAnother) {
    const std::optional<int> port = lanAndGamePort();
    ASSERT_TRUE(port.has_value());
    const std::filesystem::path settings = root() / "Mods/TARVOS/Settings/ServerSettings.con";
    replaceSettingLine(settings, "game.serverIP", "127.0.0.1");
    replaceSettingLine(settings, "game.serverPort", std::to_string(*port));
    const std::string host = pressed(70, "Down") + pressed(90, "Down") + pressed(110, "Return") + pressed(180, "Return") +
                             pressed(210, "Down") + pressed(230, "Down") + pressed(250, "Return");
    std::ofstream(root() / "host.txt") << host;
    std::filesystem::create_directories(work.path() / "documents-a");
    std::map<std::string, std::string> environment{{"TARVOS_HEADLESS", "1"}, {"SDL_AUDIODRIVER", "dummy"},
        {"TARVOS_DOCUMENTS_DIR", (work.path() / "documents-a").string()}, {"TARVOS_DATA_DIR", ""},
        {"TARVOS_LAUNCH_CMDLINE", ""}, {"TARVOS_DESKTOP_DIR", (work.path() / "Desktop-a").string()},
        {"TARVOS_PREFS_FILE", (work.path() / "preferences-a").string()}};
    environment.insert(kLoopbackMatchmaking.begin(), kLoopbackMatchmaking.end());
    ChildProcess hosting = ChildProcess::withOutputTo((work.path() / "host.out").string(), TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--frames", "100000", "--events", "host.txt"}, environment, {},
        work.path().string());
    ASSERT_TRUE(hosting.started());
    std::vector<std::uint32_t> senders;
    ASSERT_TRUE(answersOnTheLan(*port, senders)) << readFile(work.path() / "host.out");

    std::map<std::string, Picture> shots =
        play(lanJoin(), 1210, {"lan.tga", "joining.tga"}, {}, {}, kLoopbackMatchmaking);
    hosting.signal(SIGTERM);
    hosting.wait(ChildProcess::Seconds(30));
    EXPECT_EQ(sanitizerLines(readFile(work.path() / "host.out")), std::vector<std::string>{});
    for (std::uint32_t sender : senders)
        EXPECT_EQ(sender, psock::htonl(psock::INADDR_LOOPBACK)) << "an answer from outside loopback";
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GT(markedPixels(shots["lan.tga"], kFirstLanRow, kLanPage), 20) << "game A's row";
    expectColour(shots["joining.tga"], kBackdropX, 150, kLoadingScreen, "the loading screen");
}

// The internet through the stand-ins on loopback: tarvos-ded's heartbeat arrives at the heartbeat receiver; the
// game's internet page (INTERNET, then APPLY on the filter panel, then REFRESH) asks the availability check and the
// master, which lists the server's query port; the server's row (name, players, ping, mode and map) comes from
// its direct query, a click on it shows its address, name and ping, and JOIN (twice: the first click takes the
// focus from the list) passes to the loading screen.
TEST_F(GamePlayLan, TheInternetPageListsTheServerTheStandInMasterNamesAndJoinsIt) {
    const std::filesystem::path build = serverBuild();
    if (build.empty())
        GTEST_SKIP() << "no server build with tarvos-ded and Data/";
    UdpStandIn availability, heartbeats;
    StandInMaster master{"tarvos"};
    ASSERT_TRUE(availability.open() && heartbeats.open() && master.open());
    const std::optional<int> port = lanAndGamePort();
    ASSERT_TRUE(port.has_value());
    const std::map<std::string, std::string> services{{"TARVOS_LAN_BROADCAST", "127.0.0.1"},
        {"TARVOS_MATCHNET_AVAILABILITY", availability.hostAndPort()}, {"TARVOS_MATCHNET_MASTER", master.hostAndPort()},
        {"TARVOS_MATCHNET_HEARTBEAT", heartbeats.hostAndPort()},
        // The stand-in master's key: a list enciphered under another deciphers to nothing the game lists.
        {"TARVOS_MATCHNET_KEY", "tarvos"}};
    ChildProcess server = hostOnTheLan(build, *port, services, true);
    ASSERT_TRUE(server.started());
    UdpStandIn::Datagram beat;
    ASSERT_TRUE(heartbeats.receive(beat, 60000)) << readFile(work.path() / "server.out");
    ASSERT_EQ(beat.bytes.rfind("\\heartbeat\\", 0), 0u) << beat.bytes;
    const int queryPort = std::stoi(beat.bytes.substr(11));

    std::vector<std::uint32_t> senders{beat.address};
    std::atomic<bool> checked = false, played = false;
    std::atomic<int> listed = 0;
    std::thread answering([&] {
        UdpStandIn::Datagram query;
        if (availability.receive(query, 60000)) {
            senders.push_back(query.address);
            checked = availability.reply(golden::availabilityReply(0), query);
        }
        // Every list request is answered: each REFRESH (and APPLY) starts the list afresh on a new connection.
        const std::string list = listHead(addressBytes(127, 0, 0, 1), be16(6500), {}, {}) + std::string(1, '\x10') +
                                 addressBytes(127, 0, 0, 1) + be16(static_cast<unsigned>(queryPort)) + endMarker();
        while (!played) {
            MasterRequest request;
            if (!master.accept(500) || !master.readRequest(request, 10000))
                continue;
            const std::string header = master.cryptHeader("", "key");
            listed += master.send(header + master.encipher(list)) ? 1 : 0;
        }
    });
    std::string script;
    for (int i = 0; i < 3; ++i)
        script += pressed(70 + 20 * i, "Down");
    script += pressed(140, "Return") + pressed(210, "Return") +
              "300 mouse-move 1000 1000  # the parking jump\n"
              "305 mouse-move 0 0\n"
              "310 mouse-move 560 305  # REFRESH\n"
              "320 mouse-down\n"
              "325 mouse-up\n"
              "340 mouse-down\n"
              "345 mouse-up\n"
              "900 screenshot internet.tga\n"
              "905 mouse-move 100 53  # the first row\n"
              "910 mouse-down\n"
              "915 mouse-up\n"
              "1100 screenshot details.tga\n"
              "1105 mouse-move 486 305  # JOIN\n"
              "1115 mouse-down\n"
              "1120 mouse-up\n"
              "1135 mouse-down\n"
              "1140 mouse-up\n"
              "1300 screenshot joining.tga\n";
    std::map<std::string, Picture> shots =
        play(script, 1310, {"internet.tga", "details.tga", "joining.tga"}, {}, {}, services);
    played = true;
    answering.join();
    server.signal(SIGTERM);
    EXPECT_EQ(server.wait(ChildProcess::Seconds(30)), 0) << readFile(work.path() / "server.out");
    EXPECT_TRUE(checked) << "the availability check was asked and answered";
    EXPECT_GT(listed, 0) << "the master was asked and answered";
    for (std::uint32_t sender : senders)
        EXPECT_EQ(sender, psock::htonl(psock::INADDR_LOOPBACK)) << "a datagram from outside loopback";
    ASSERT_EQ(shots.size(), 3u);
    expectColour(shots["internet.tga"], kBackdropX, kBackdropY, kInternetPage, "the internet page");
    EXPECT_GT(markedPixels(shots["internet.tga"], kFirstLanRow, kInternetPage), 20)
        << "the server's row from its direct query: name, map and players";
    EXPECT_GT(markedPixels(shots["details.tga"], kServerDetails, kInternetPage), 20)
        << "the chosen server's address, name and ping";
    expectColour(shots["joining.tga"], kBackdropX, 150, kLoadingScreen, "the loading screen");
}

}  // namespace
}  // namespace tarvos::test
