// The root menu's HUD settings and player statistics through the game's console: the chat lines' blend
// factors by name both ways, and statistics files run into the record (a level's values replaced, the
// campaign's totals kept, a missing file or a name that would leave the save folder loading nothing).
#include "game/commands/GameModuleCommands.h"
#include "io/console/OldConsole.h"
#include "tests/game/menu/hud/root/RootMenuFixture.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

// Runs command lines through a real console against the root menu and reads the results from the
// menu's own objects, so that a command's answer and its effect are checked apart.
class HudSettingsTest : public RootMenuTest {
protected:
    HudSettingsTest() {
        // Takes the place of the base's fake console before the root menu is made.
        consoleSlot.set(&commandConsole);
        make();
    }
    std::string run(const std::string& line) {
        std::string result;
        commandConsole.handleCommand(line, result, quor::tal2::io::TotalAccess);
        return result;
    }
    const quor::gw::MenuPlayerStats& stats() { return root->settings().stats(); }

    // The bindings are declared before the console, so they are in place when it is built and
    // outlast it.
    ScopedBindings display{quor::gw::commands::displayCommands().objects()};
    ScopedBindings statistics{quor::gw::commands::playerStatsCommands().objects()};
    quor::tal2::io::OldConsole commandConsole{false};
};

TEST_F(HudSettingsTest, TheChatsBlendFactorsReadAndWriteByName) {
    EXPECT_EQ(run("game.chatSrcBlendFunc"), "SRC_ALPHA");
    EXPECT_EQ(run("game.chatDstBlendFunc"), "ONE_MINUS_SRC_ALPHA");
    // Names match in either case, and DSTALPHA is a second spelling of DST_ALPHA: both store 9 and
    // read back as DST_ALPHA. An unknown name does not keep the old factor; it stores 0, which
    // reads back as an empty text.
    const struct {
        const char* name;
        int factor;
        const char* readBack;
    } cases[] = {{"src_alpha", 7, "SRC_ALPHA"}, {"ZERO", 1, "ZERO"}, {"DSTALPHA", 9, "DST_ALPHA"},
        {"DST_ALPHA", 9, "DST_ALPHA"}, {"src_alpha_saturate", 11, "SRC_ALPHA_SATURATE"}, {"nothing", 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(run(std::string("game.chatSrcBlendFunc ") + c.name), "") << c.name;
        EXPECT_EQ(root->getChatMessages()->getSourceFunc(), c.factor) << c.name;
        EXPECT_EQ(run("game.chatSrcBlendFunc"), c.readBack) << c.name;
        EXPECT_EQ(run(std::string("game.chatDstBlendFunc ") + c.name), "") << c.name;
        EXPECT_EQ(root->getChatMessages()->getDestFunc(), c.factor) << c.name;
    }
}

TEST_F(HudSettingsTest, ALevelsStatisticsReplaceTheLastLevelsAndKeepTheCampaignsTotals) {
    // K98 is given twice, 10 and then 12; the record keeps 10.
    pixels.file("save/Ann/2/first.con",
        "playerStats.setKills 5\nplayerStats.setWinner 1\nplayerStats.setBulletsFired K98 10\n"
        "playerStats.setBulletsFired K98 12\nplayerStats.setVehicleDestroyed tiger 1\n");
    pixels.file("save/Ann/2/second.con", "playerStats.setDeaths 3\nplayerStats.setBulletsFired mp40 40\n");
    EXPECT_TRUE(root->loadPlayerStats("Ann", 2, "first"));
    EXPECT_EQ(stats().kills, 5);
    EXPECT_EQ(stats().winner, 1);
    EXPECT_EQ(stats().bulletsFired, (std::map<std::string, unsigned short>{{"K98", 10}})) << "the first count stays";
    // The totals are set between the two loads and neither file names them, so what is left of
    // them afterwards was kept by the load.
    run("playerStats.setTotKills 40");
    run("playerStats.setTotBulletsFired K98 300");
    EXPECT_TRUE(root->loadPlayerStats("Ann", 2, "second"));
    // The second file names just deaths and mp40, so kills 0, winner -1 and the missing K98 come
    // from the reset before it runs.
    EXPECT_EQ(stats().kills, 0);
    EXPECT_EQ(stats().deaths, 3);
    EXPECT_EQ(stats().winner, -1);
    EXPECT_EQ(stats().bulletsFired, (std::map<std::string, unsigned short>{{"mp40", 40}}));
    EXPECT_TRUE(stats().vehicleDestroyed.empty());
    EXPECT_EQ(stats().totKills, 40);
    EXPECT_EQ(stats().totBulletsFired, (std::map<std::string, unsigned short>{{"K98", 300}}));

    // A missing file leaves the level's values reset.
    EXPECT_FALSE(root->loadPlayerStats("Ann", 2, "third"));
    EXPECT_EQ(stats().deaths, 0);
    EXPECT_TRUE(stats().bulletsFired.empty());
    EXPECT_EQ(stats().totKills, 40);
}

TEST_F(HudSettingsTest, ANameThatWouldLeaveTheSaveFolderLoadsNothing) {
    // The target of level "../../x" under save/Ann/2. The file exists, so a name let through would
    // set kills to 9 instead of merely finding nothing.
    pixels.file("save/x.con", "playerStats.setKills 9\n");
    pixels.file("save/Ann/2/x.con", "playerStats.setKills 9\n");
    // Either name is refused when empty; the others hold a parent step, a separator of either
    // kind, a root or a drive.
    const struct {
        const char* profile;
        const char* level;
    } cases[] = {{"", "x"}, {"Ann", ""}, {"..", "x"}, {"Ann/..", "x"}, {"Ann", "../../x"}, {"Ann", "a\\b"},
        {"/tmp", "x"}, {"C:", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.profile << "', '" << c.level << "'");
        EXPECT_FALSE(root->loadPlayerStats(c.profile, 2, c.level));
        EXPECT_EQ(stats().kills, 0);
    }
    // The same level and number load under a plain profile name, so the refusals above were due to
    // the names.
    EXPECT_TRUE(root->loadPlayerStats("Ann", 2, "x"));
    EXPECT_EQ(stats().kills, 9);
}

}  // namespace
}  // namespace tarvos::test
