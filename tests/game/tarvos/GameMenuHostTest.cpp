// The main path a player takes, in one headless run of the game program: the main menu, the create-game page
// hosting a co-operative game of "demo" on the LAN, the loading screen, the briefing and the spawn screen (the
// medic's kit clicked there is the one the player comes in with), then the HUD with the level
// in first person around it, the score board and the full map, then the menu over the game, whose "Disconnect"
// relaunches the program: the test starts the launch text it recorded as the next run, which comes up on the
// create-game page. The script asks for a frame at each step; each point reads its
// frames at pixel centres against the colours the demo's content gives them. A line a point as it passes ("<point>
// passed at <s> s", the seconds since the start at which its last frame was written); a point whose frame never
// came fails naming the point, and a failed point's frames are kept beside the test's log.
#include "tests/game/tarvos/GameDemoFixture.h"
#include "tests/support/PortLock.h"

#include <csignal>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

// The content's colours where the frames show them whole (no blending over the level there).
const Color32 kMainMenu(25, 38, 89, 255);         // the main menu's backdrop (0.1, 0.15, 0.35)
const Color32 kMenuButton(127, 127, 127, 255);    // its buttons' picture
const Color32 kPointer(255, 255, 255, 255);       // inside the pointer's arrow, below its tip
const Color32 kCreateGamePage(76, 25, 25, 255);   // the create-game page's backdrop (0.3, 0.1, 0.1)
const Color32 kPickedRow(15, 43, 115, 255);       // a list's picked row
const Color32 kLoadingScreen(38, 76, 25, 255);    // the loading screen's backdrop (0.15, 0.3, 0.1)
const Color32 kLoadBar(51, 204, 102, 255);        // its bar's fill (0.2, 0.8, 0.4)
const Color32 kInfoBox(25, 25, 76, 255);          // the briefing's box (0.1, 0.1, 0.3)
const Color32 kChosenPoint(255, 255, 255, 255);   // the map's chosen-point ring
const Color32 kHealth(51, 207, 85, 255);          // the soldier's health bar (0.2, 0.85, 0.35)
const Color32 kMedicsBar(216, 44, 100, 255);      // the medic's kit's health bar picture, above the bar
const Color32 kMinimapFrame(184, 176, 152, 255);  // the minimap's frame picture
const Color32 kWhiteBox(255, 255, 255, 255);      // the ammunition and ticket pictures
const Color32 kGameMenu(89, 25, 76, 255);         // the menu over the game (0.35, 0.1, 0.3)
const Color32 kFocused(255, 127, 0, 255);         // a menu button with the focus
constexpr int kTolerance = 2;

// The events a line each, in the order written (the reader sorts them by frame).
class Script {
public:
    explicit Script(int shift) : mShift(shift) {}
    Script& at(int frame, const std::string& event) {
        mText += std::to_string(frame + mShift) + " " + event + "\n";
        return *this;
    }
    // Held ten frames: the menus take keys at their input rate.
    Script& key(int frame, const std::string& name) { return at(frame, "key-down " + name).at(frame + 10, "key-up " + name); }
    Script& click(int frame) { return at(frame, "mouse-down").at(frame + 5, "mouse-up"); }
    // The pointer moves 1.32 menu units a step of the window's pointer, from where the last motion left it.
    Script& move(int frame, int x, int y) { return at(frame, "mouse-move " + std::to_string(x) + " " + std::to_string(y)); }
    Script& shot(int frame, const std::string& name) { return at(frame, "screenshot " + name + ".tga"); }
    const std::string& text() const { return mText; }

private:
    int mShift;
    std::string mText;
};

// Every event comes this many frames later than the frame written: the pointer shows half a game second after the
// main menu (30 frames of the scripted run's clock), and the motions before it are lost.
constexpr int kShift = 120;
// The loading screen's frames, just after the LAN host button's click.
constexpr int kLoadingFrames[] = {341, 345, 350, 360};

// The path: the pointer parked and moved to the top right, HOST GAME clicked; two pages down the game types list
// (by its scroll bar) and "Co-operative" clicked; ADD and HOST LAN clicked; the briefing closed by Enter; a click
// on the spawn mark of the own base, on the medic's kit and "done"; forward input; the score board's and the full map's keys; Escape,
// and down the menu's buttons to "Disconnect".
std::string hostedGameScript() {
    Script s(kShift);
    // Motions ten frames apart: the motions of one input sample add up, and the first after the mouse is taken
    // is its jump to its parking place.
    s.move(70, 1000, 1000).move(80, 0, 0).move(90, 530, 45).shot(100, "start");
    s.move(110, 386, 186).click(120).shot(170, "create-0");
    s.move(180, 101, 53).click(190).click(210).move(240, 15, 61).click(250);
    s.move(265, 386, 186).click(270).shot(300, "create-1");
    s.move(335, 386, 269).click(340);
    for (int frame : kLoadingFrames)
        s.shot(frame, "load-" + std::to_string(frame + kShift));
    s.shot(640, "brief").key(650, "Return");
    s.move(890, 1000, 1000).move(900, 0, 0).move(910, 485, 135).shot(920, "spawn-0").click(930).shot(950, "spawn-1");
    s.move(960, 36, 109).click(970).move(985, 155, 379).click(995).shot(1010, "spawn-2");
    s.move(5010, 200, 200).shot(5020, "hud-0").at(5030, "key-down W").at(5300, "key-up W").shot(5300, "hud-1");
    s.at(5320, "key-down Tab").shot(5360, "board").at(5370, "key-up Tab");
    s.key(5400, "M").shot(5500, "full-map").key(5510, "M");
    s.key(5530, "C").shot(5600, "third-person").key(5610, "C");
    // The menu counts as up a second after Escape.
    s.key(5640, "Escape").shot(5920, "menu-0").key(5930, "Down").key(5970, "Down").shot(6010, "menu-1");
    s.key(6020, "Return");
    return s.text();
}
// The run ends by its relaunch before this: a run that reaches it did not leave.
constexpr int kFrames = 6400 + kShift;
// The next run, started with the launch text the relaunch carried.
constexpr const char* kNextRunScript = "100 screenshot next.tga\n";
constexpr int kNextRunFrames = 110;

using Frames = std::map<std::string, Picture>;
// A point's check: empty when the frames show it, else what they show instead.
using Check = std::function<std::string(const Frames&)>;

std::string colourAt(const Picture& p, unsigned int x, unsigned int y, const Color32& wanted, const char* what) {
    const Color32& seen = p.at(x, y);
    if (near(seen, wanted, kTolerance))
        return {};
    return std::string(what) + " at " + std::to_string(x) + ", " + std::to_string(y) + " is " +
           std::to_string(seen.red) + ", " + std::to_string(seen.green) + ", " + std::to_string(seen.blue) + "; ";
}
// A frame's pixel and the colour it shows there.
struct Sample {
    const char* frame;
    unsigned int x, y;
    Color32 colour;
    const char* what;
};
std::string samples(const Frames& f, std::initializer_list<Sample> list) {
    std::string failed;
    for (const Sample& s : list)
        failed += colourAt(f.at(s.frame), s.x, s.y, s.colour, s.what);
    return failed;
}
// Pixels of the row from x0 to x1 (exclusive) near the colour.
unsigned int runOf(const Picture& p, unsigned int y, unsigned int x0, unsigned int x1, const Color32& colour) {
    unsigned int count = 0;
    for (unsigned int x = x0; x < x1; ++x)
        count += near(p.at(x, y), colour, kTolerance) ? 1 : 0;
    return count;
}
// Whether the box holds a pixel other than the colour (a glyph of a filled box).
bool holdsOtherThan(const Picture& p, unsigned int x0, unsigned int y0, unsigned int x1, unsigned int y1,
    const Color32& colour) {
    for (unsigned int y = y0; y < y1; ++y)
        for (unsigned int x = x0; x < x1; ++x)
            if (!near(p.at(x, y), colour, 20))
                return true;
    return false;
}
// The lines of glyphs in a column band of the score board: runs of rows holding a pixel of a team's colour. The
// board and its bars are greyish; a dead player's row is dimmer than the board's brightest grey, so brightness
// alone missed it.
int textLines(const Picture& p, unsigned int x0, unsigned int x1, unsigned int y0, unsigned int y1) {
    int lines = 0;
    bool inLine = false;
    for (unsigned int y = y0; y < y1; ++y) {
        bool glyph = false;
        for (unsigned int x = x0; x < x1 && !glyph; ++x) {
            const Color32& c = p.at(x, y);
            const int high = std::max({c.red, c.green, c.blue}), low = std::min({c.red, c.green, c.blue});
            glyph = high - low > 60 && !(c.red > 200 && c.green < 60);  // not the frame-rate graph
        }
        lines += glyph && !inLine ? 1 : 0;
        inLine = glyph;
    }
    return lines;
}

// In third person the soldier's body shows below the crosshair in its lit cloth (110, 125, 70 in the texture:
// green above red above blue, blue well under red, unlike the grass), not as a black box.
std::string bodyInView(const Picture& p) {
    unsigned int cloth = 0, black = 0;
    for (unsigned int y = 330; y < 600; y += 2)
        for (unsigned int x = 320; x < 480; x += 2) {
            const Color32& c = p.at(x, y);
            black += c.red + c.green + c.blue < 30 ? 1 : 0;
            cloth += c.green > c.red && c.red > c.blue && c.blue * 4 < c.red * 3 && c.red * 10 > c.green * 7 ? 1 : 0;
        }
    std::string failed;
    if (black > 20)
        failed += std::to_string(black) + " samples below the crosshair are black; ";
    if (cloth < 100)
        failed += "only " + std::to_string(cloth) + " samples below the crosshair show the body's cloth; ";
    return failed;
}

// The first-person view around the HUD shows the level: not mostly black and not one flat colour (the player's
// own soldier drawn around the eye hides it). Read over the view's middle, left of the minimap and between the
// tickets and the health bar, without the crosshair.
std::string levelInView(const Picture& p, const char* frame) {
    unsigned int all = 0, black = 0;
    int darkest = 765, brightest = 0;
    for (unsigned int y = 60; y < 520; y += 4)
        for (unsigned int x = 20; x < 600; x += 4) {
            if (x > 370 && x < 430 && y > 262 && y < 322)
                continue;
            const Color32& c = p.at(x, y);
            const int sum = c.red + c.green + c.blue;
            ++all;
            black += sum < 30 ? 1 : 0;
            darkest = std::min(darkest, sum);
            brightest = std::max(brightest, sum);
        }
    std::string failed;
    if (black * 2 > all)
        failed += std::string(frame) + ": " + std::to_string(black) + " of " + std::to_string(all) +
                  " samples of the view are black; ";
    if (brightest - darkest < 60)
        failed += std::string(frame) + ": the view is one flat colour (brightness " + std::to_string(darkest) +
                  " to " + std::to_string(brightest) + "); ";
    return failed;
}

struct Point {
    const char* name;
    std::vector<std::string> frames;
    Check check;
};

std::vector<Point> points() {
    std::vector<std::string> loading;
    for (int frame : kLoadingFrames)
        loading.push_back("load-" + std::to_string(frame + kShift));
    return {
        {"start", {"start"},
            [](const Frames& f) {
                return samples(f, {{"start", 740, 300, kMainMenu, "the backdrop"},
                                      {"start", 510, 125, kMenuButton, "SKIRMISH"},
                                      {"start", 703, 69, kPointer, "the pointer, moved to the top right"},
                                      {"start", 690, 69, kMainMenu, "left of the pointer"}});
            }},
        {"create game", {"create-0", "create-1"},
            [](const Frames& f) {
                std::string failed = samples(f, {{"create-0", 740, 300, kCreateGamePage, "the page"},
                                                    {"create-0", 380, 157, kPickedRow, "\"demo\" offered"},
                                                    {"create-0", 380, 187, kCreateGamePage, "the empty row below it"},
                                                    {"create-1", 60, 186, kPickedRow, "\"Co-operative\" picked"},
                                                    {"create-1", 380, 157, kCreateGamePage, "no level offered after Add"}});
                if (!holdsOtherThan(f.at("create-1"), 522, 150, 758, 168, kCreateGamePage))
                    failed += "the level cycle is empty after Add; ";
                return failed;
            }},
        // The bar grows while the level loads, over the frames after the host button's click, and ends full with
        // the level's name below the picture. A quick load may fill it within the first of them.
        {"loading", loading,
            [loading](const Frames& f) {
                std::vector<unsigned int> bars;
                const Picture* last = nullptr;
                for (const std::string& name : loading)
                    if (near(f.at(name).at(740, 500), kLoadingScreen, kTolerance)) {
                        last = &f.at(name);
                        bars.push_back(runOf(*last, 415, 200, 600, kLoadBar));
                    }
                if (!last)
                    return std::string("no frame shows the loading screen");
                std::string failed;
                for (std::size_t i = 1; i < bars.size(); ++i)
                    if (bars[i] < bars[i - 1])
                        failed += "the load bar shrank from " + std::to_string(bars[i - 1]) + " to " +
                                  std::to_string(bars[i]) + " pixels; ";
                if (bars.back() < 390)
                    failed += "the load bar ends at " + std::to_string(bars.back()) + " pixels, not full; ";
                if (!holdsOtherThan(*last, 250, 352, 550, 368, kLoadingScreen))
                    failed += "the level name box is empty; ";
                return failed;
            }},
        {"spawn", {"brief", "spawn-0", "spawn-1", "hud-0"},
            [](const Frames& f) {
                std::string failed = samples(f, {{"brief", 210, 160, kInfoBox, "the briefing"},
                                                    {"spawn-1", 636, 184, kChosenPoint, "the chosen-point ring"},
                                                    {"hud-0", 100, 555, kHealth, "the spawned soldier's health bar"},
                                                    {"hud-0", 36, 530, kMedicsBar, "the medic's kit, clicked"}});
                if (near(f.at("spawn-0").at(636, 184), kChosenPoint, kTolerance))
                    failed += "the chosen-point ring before the click; ";
                return failed;
            }},
        {"HUD", {"hud-0", "hud-1"},
            [](const Frames& f) {
                const Picture &before = f.at("hud-0"), &after = f.at("hud-1");
                std::string failed = samples(f, {{"hud-0", 622, 100, kMinimapFrame, "the minimap's frame"},
                                                    {"hud-0", 316, 18, kWhiteBox, "the Allied tickets"},
                                                    {"hud-0", 420, 18, kWhiteBox, "the Axis tickets"},
                                                    {"hud-0", 530, 556, kWhiteBox, "the ammunition"}});
                // The ring is blended over the map, and after the walk may lie over an object's icon.
                const auto isRing = [](const Color32& c) { return c.blue > 200 && c.red < 120; };
                if (!isRing(before.at(707, 117)))
                    failed += "no local ring in the team colour at the minimap's centre; ";
                const Color32& cross = before.at(400, 292);
                if (!(cross.red > 200 && cross.green > 190 && cross.blue < 100))
                    failed += "no crosshair at the centre; ";
                if (!isRing(after.at(707, 117)))
                    failed += "the ring left the minimap's centre; ";
                unsigned int moved = 0;
                for (unsigned int y = 40; y < 195; ++y)
                    for (unsigned int x = 630; x < 785; ++x)
                        moved += near(before.at(x, y), after.at(x, y), 8) ? 0 : 1;
                if (moved < 50)
                    failed += "the minimap did not shift under forward input; ";
                return failed;
            }},
        {"first-person view", {"hud-0", "hud-1"},
            [](const Frames& f) { return levelInView(f.at("hud-0"), "hud-0") + levelInView(f.at("hud-1"), "hud-1"); }},
        {"third person", {"third-person"}, [](const Frames& f) { return bodyInView(f.at("third-person")); }},
        {"score board", {"board"},
            [](const Frames& f) {
                const Picture& p = f.at("board");
                const int rows = textLines(p, 95, 240, 130, 290) + textLines(p, 440, 585, 130, 290);
                return rows == 9 ? std::string() : "the board lists " + std::to_string(rows) + " rows, not 9; ";
            }},
        {"full map", {"hud-1", "full-map"},
            [](const Frames& f) {
                const Picture &small = f.at("hud-1"), &full = f.at("full-map");
                std::string failed;
                // The map is laid over the level, which shows through it: each corner changed under the key.
                for (const auto& [x, y] :
                    {std::pair<unsigned int, unsigned int>{290, 40}, {290, 500}, {780, 500}, {780, 40}}) {
                    if (near(small.at(x, y), full.at(x, y), 8))
                        failed += "the map's key left (" + std::to_string(x) + ", " + std::to_string(y) + ") as it was; ";
                }
                if (near(full.at(275, 300), full.at(290, 300), 8) && near(full.at(275, 300), full.at(290, 40), 8))
                    failed += "the full map reaches left of 280; ";
                return failed;
            }},
        // The menu over the game with the focus on its first button, then on "Disconnect"; the next run, started
        // with the relaunch's launch text, shows the create-game page.
        {"leave", {"menu-0", "menu-1", "next"},
            [](const Frames& f) {
                return samples(f, {{"menu-0", 710, 300, kGameMenu, "the menu over the game"},
                                      {"menu-0", 550, 245, kFocused, "its first button with the focus"},
                                      {"menu-0", 550, 385, kMenuButton, "DISCONNECT"},
                                      {"menu-1", 550, 385, kFocused, "DISCONNECT with the focus"},
                                      {"menu-1", 550, 245, kMenuButton, "the first button without it"},
                                      {"next", 740, 300, kCreateGamePage, "the next run's create-game page"}});
            }},
    };
}

// A relaunch starts the program again in the same process with the launch text in TARVOS_LAUNCH_CMDLINE; the new
// run's command line goes on with the script "--from-frame" the relaunch's, and its environment block keeps the
// text after the run took it. The relaunched run is ended there; nothing when the run ends first or the time is up.
std::optional<std::string> relaunchText(ChildProcess& game, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    constexpr std::string_view kName = "TARVOS_LAUNCH_CMDLINE=";
    while (std::chrono::steady_clock::now() < end && game.running()) {
        if (relaunched(game)) {
            std::optional<std::string> text;
            for (const std::string& variable : procTexts(game.pid(), "environ"))
                if (variable.starts_with(kName))
                    text = variable.substr(kName.size());
            game.signal(SIGKILL);
            game.wait();
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

using MenuHost = GameDemo;

TEST_F(MenuHost, TheMenusHostACooperativeDemoGameAndItsHudShows) {
    std::optional<PortLock> lanPorts = PortLock::lanRange();
    ASSERT_TRUE(lanPorts.has_value());
    const std::optional<int> port = PortLock::freeRun(1);
    ASSERT_TRUE(port.has_value());
    hostOnLoopback(root(), *port);
    std::ofstream(root() / "host.txt") << hostedGameScript();
    const auto start = std::filesystem::file_time_type::clock::now();
    ChildProcess game = ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM,
        {"--data", root().string(), "--frames", std::to_string(kFrames), "--events", "host.txt"},
        headlessEnvironment(), {}, work.path().string());
    ASSERT_TRUE(game.started());
    // The bound of the whole run: a point whose frame has not come by then is not reached.
    const std::optional<std::string> launchText = relaunchText(game, std::chrono::seconds(600));
    if (!launchText) {
        const int status = game.wait(std::chrono::seconds(1));
        ADD_FAILURE() << "no relaunch: " << (status == -1 ? "the run did not end within 600 s" : "the run ended")
                      << readFile(output());
    }
    EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{}) << "a clean run writes nothing";
    if (launchText) {
        EXPECT_NE(launchText->find("+goToInterface 3"), std::string::npos) << *launchText;
        std::ofstream(root() / "next.txt") << kNextRunScript;
        std::map<std::string, std::string> environment = headlessEnvironment();
        environment["TARVOS_LAUNCH_CMDLINE"] = *launchText;
        ChildProcess next = ChildProcess::withOutputTo(output().string(), TARVOS_GAME_PROGRAM,
            {"--data", root().string(), "--frames", std::to_string(kNextRunFrames), "--events", "next.txt"},
            environment, {}, work.path().string());
        ASSERT_TRUE(next.started());
        EXPECT_EQ(next.wait(std::chrono::seconds(120)), 0) << readFile(output());
        EXPECT_EQ(outputLines(readFile(output())), std::vector<std::string>{}) << "the next run writes nothing";
    }

    const std::filesystem::path kept = std::filesystem::current_path() / "menu-host";
    std::ofstream report(std::filesystem::current_path() / "menu-host.txt", std::ios::trunc);
    for (const Point& point : points()) {
        Frames frames;
        std::string missing;
        double at = 0.0;
        for (const std::string& name : point.frames) {
            const std::filesystem::path file = work.path() / (name + ".tga");
            std::optional<Picture> read = std::filesystem::exists(file) ? readPicture(file) : std::nullopt;
            if (!read) {
                missing += name + " ";
                continue;
            }
            frames[name] = *read;
            at = std::max(at, std::chrono::duration<double>(std::filesystem::last_write_time(file) - start).count());
        }
        const std::string failed = missing.empty() ? point.check(frames) : "not reached within 600 s (no frame " + missing + ")";
        if (failed.empty()) {
            char line[96];
            std::snprintf(line, sizeof line, "%s passed at %.1f s", point.name, at);
            std::cout << line << std::endl;
            report << line << "\n";
            continue;
        }
        ADD_FAILURE() << point.name << ": " << failed;
        report << point.name << " failed: " << failed << "\n";
        std::filesystem::create_directories(kept);
        for (const auto& [name, picture] : frames)
            std::filesystem::copy_file(work.path() / (name + ".tga"), kept / (name + ".tga"),
                std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace tarvos::test
