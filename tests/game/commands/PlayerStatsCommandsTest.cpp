// The player statistics commands: each line reaches the root menu's record, only the game application with
// its root menu has them, and the record's contract (first count of a name wins, a level's load resets only
// the level values) as the statistics scripts rely on it.
#include "tests/game/commands/GameCommandsFixture.h"

#include <fstream>
#include <filesystem>
#include <numeric>

namespace tarvos::test {
namespace {

using quor::gw::MenuPlayerStats;
using Counts = std::map<std::string, unsigned short>;

class PlayerStatsCommands : public GameCommands {
protected:
    // A reference to the live record, so a value read after a command shows that command's effect.
    // It is const, which leaves the commands and loads as the way to change the record.
    const MenuPlayerStats& stats() { return menu.stats; }
    // The folder is made first because an output stream does not create one. Binary mode keeps the
    // line ends as given, and the temporary stream closes at the end of the statement, so the
    // script is complete before anything runs it.
    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(PlayerStatsCommands, EveryLineReachesItsFieldOfTheRecord) {
    if (kServerBuild) {
        EXPECT_EQ(run("playerStats.setKills 5"), "Unknown object or method!");
        return;
    }
    // The order counts: each setter gets the next number, setDeaths 1, setKills 2, up to
    // setTotScore 19. The list of fields further down must follow the same order.
    const char* scalars[] = {"setDeaths", "setKills", "setCaptures", "setDefences", "setAttacks", "setTKs", "setScore",
        "setVictoryType", "setWinner", "setFirstPlace", "setSecondPlace", "setThirdPlace", "setTotDeaths",
        "setTotKills", "setTotCaptures", "setTotDefences", "setTotAttacks", "setTotTKs", "setTotScore"};
    int value = 0;
    for (const char* name : scalars)
        EXPECT_EQ(run(std::string("playerStats.") + name + " " + std::to_string(++value)), "") << name;
    // The counter runs on from 19, so the six maps get 20 to 25, for example "setVehicleDestroyed
    // Name20 20".
    const char* maps[] = {"setVehicleDestroyed", "setBulletsFired", "setBulletsGivingDamage", "setTotVehicleDestroyed",
        "setTotBulletsFired", "setTotBulletsGivingDamage"};
    for (const char* name : maps) {
        const std::string n = std::to_string(++value);
        EXPECT_EQ(run(std::string("playerStats.") + name + " Name" + n + " " + n), "") << name;
    }

    const MenuPlayerStats& s = stats();
    const std::vector<int> fields{s.deaths, s.kills, s.captures, s.defences, s.attacks, s.TKs, s.score, s.victoryType,
        s.winner, s.firstPlace, s.secondPlace, s.thirdPlace, s.totDeaths, s.totKills, s.totCaptures, s.totDefences,
        s.totAttacks, s.totTKs, s.totScore};
    // Filled with 1 to 19. As no number repeats, two setters with swapped fields would show as 2,
    // 1 in place of 1, 2.
    std::vector<int> expected(fields.size());
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(fields, expected);
    const std::vector<Counts> counts{s.vehicleDestroyed, s.bulletsFired, s.bulletsGivingDamage, s.totVehicleDestroyed,
        s.totBulletsFired, s.totBulletsGivingDamage};
    // Starts at 20 because the scalars used up 1 to 19; another scalar setter would shift it.
    // Comparing whole maps also catches a line that adds a name to a second map.
    for (int i = 0; i < 6; ++i) {
        const int n = 20 + i;
        EXPECT_EQ(counts[i], (Counts{{"Name" + std::to_string(n), static_cast<unsigned short>(n)}})) << maps[i];
    }
}

TEST_F(PlayerStatsCommands, WithoutTheRootMenuOrACountThatReadsNothingIsWritten) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program has no statistics commands";
    // The good line comes first: a bad word taken as 0 would overwrite the 7, and the check below
    // would see it.
    expectAnswers({
        {"playerStats.setDeaths 7", ""},
        {"playerStats.setDeaths 7x", "Wrong argument 1: \"7x\" does not read as int!"},
        {"playerStats.setDeaths x", "Wrong argument 1: \"x\" does not read as int!"},
        {"playerStats.setVehicleDestroyed Tank1 three", "Wrong argument 2: \"three\" does not read as int!"},
        {"playerStats.setVehicleDestroyed Tank1", "Too few arguments, the min no of arguments is 2!"},
    });
    EXPECT_EQ(stats().deaths, 7);
    EXPECT_TRUE(stats().vehicleDestroyed.empty());
    quor::gw::gwMenu = nullptr;
    EXPECT_EQ(run("playerStats.setKills 5"), "Unknown object or method!");
    // The fixture's menu still exists although its slot is null, so its record can be read to show
    // that kills was not touched.
    EXPECT_EQ(stats().kills, 0);
}

// What the statistics scripts rely on, run against the root menu's record.
TEST_F(PlayerStatsCommands, RecordContractFirstCountWinsAndALevelLoadResetsOnlyTheLevel) {
    if (kServerBuild)
        GTEST_SKIP() << "the server program has no statistics commands";
    start(std::string());
    // The second Tank1 line answers like the first but is ignored. Counts are held in 16 bits
    // without a sign: 70000 - 65536 gives 4464, and -1 gives 65535.
    expectAnswers({
        {"playerStats.setVehicleDestroyed Tank1 3", ""},
        {"playerStats.setVehicleDestroyed Tank1 5", ""},
        {"playerStats.setTotBulletsFired Rifle 70000", ""},
        {"playerStats.setTotBulletsFired Colt -1", ""},
    });
    EXPECT_EQ(stats().vehicleDestroyed, (Counts{{"Tank1", 3}}));
    EXPECT_EQ(stats().totBulletsFired, (Counts{{"Colt", 65535}, {"Rifle", 4464}}));

    write("save/Anna/1/campaign.con", "playerStats.setFirstPlace 2\nplayerStats.setTotKills 40\n"
                                      "playerStats.setTotVehicleDestroyed Tank1 4\n");
    // A client's level file: no victory lines; two members the object lacks are reported, the rest runs.
    write("save/Anna/1/Bocage.con", "playerStats.setMissionNr 3\nplayerStats.setDeaths 2\n"
                                    "playerStats.setObjectives 1\nplayerStats.setVehicleDestroyed Tank1 5\n");
    std::string result;
    ASSERT_TRUE(out.run("save/Anna/1/campaign.con", "", "", "", "", "", "", "", "", result));
    // The level file sets none of these three, so after the load they can only show their reset
    // values: -1, -1 and 0.
    run("playerStats.setVictoryType 1");
    run("playerStats.setWinner 2");
    run("playerStats.setKills 9");
    EXPECT_TRUE(menu.loadPlayerStats("Anna", 1, "Bocage"));

    const MenuPlayerStats& s = stats();
    // Tank1 was already 3. Since the first count of a name wins, 5 can only get in if the load
    // emptied the map before it ran the file.
    EXPECT_EQ(s.vehicleDestroyed, (Counts{{"Tank1", 5}}));
    EXPECT_EQ(s.deaths, 2);
    EXPECT_EQ(s.kills, 0);
    EXPECT_EQ(s.victoryType, -1);
    EXPECT_EQ(s.winner, -1);
    // firstPlace came from the campaign file and survives the level load, though its name lacks
    // the "tot" of the other lasting values.
    EXPECT_EQ(s.firstPlace, 2);
    EXPECT_EQ(s.totKills, 40);
    EXPECT_EQ(s.totVehicleDestroyed, (Counts{{"Tank1", 4}}));
    EXPECT_EQ(s.totBulletsFired.size(), 2u);
}

}  // namespace
}  // namespace tarvos::test
