// The strategic-area script against fake areas, landing zones and path finding with the real AI settings:
// every setting that differs from a new area's comes back as a line, names are script arguments and floats
// exact; and saveAll, which writes it below the game's level folder and only there, beside the old file first.
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"

#include "game/ai/console/AIConsole.h"
#include "game/ai/console/StrategicAreaFile.h"
#include "game/ai/settings/AISettings.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tarvos::test::strategic_area_file {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::SmartPtr;

// strategicAreaScript() takes no arguments, so a test describes its world through these members,
// which are handed to the global slots before any test body runs. Each slot is declared after the
// object it points at; members are destroyed in reverse order, so the slot goes while its object
// still lives. Keep that order when adding another fake.
class StrategicAreaFile : public ::testing::Test {
protected:
    // The indices matter to the tests: bit n of an area's unit masks stands for vehicle type n, so
    // 0b1 is "tank" and 0b10 is "plane".
    StrategicAreaFile() {
        settings->setNVehiclesTypes(2);
        settings->setVehicle(0, "tank");
        settings->setVehicle(1, "plane");
    }
    // The lines of the script that begin with the text.
    static std::vector<std::string> linesStarting(const std::string& text, const std::string& script) {
        std::vector<std::string> found;
        std::size_t start = 0;
        while (start < script.size()) {
            // Without a final newline, find gives npos; substr then cuts the overlong count down
            // to the rest of the script, so the last line is still looked at.
            const std::size_t end = script.find('\n', start);
            const std::string line = script.substr(start, end - start);
            // The comparison is case-sensitive, which counts here because the script uses both
            // "aiStrategicArea." and "AIStrategicArea.". A line shorter than the text simply
            // doesn't match.
            if (line.compare(0, text.size(), text) == 0)
                found.push_back(line);
            // The npos case must be handled apart: npos + 1 wraps round to 0 and the loop would
            // start over for ever.
            start = end == std::string::npos ? script.size() : end + 1;
        }
        return found;
    }

    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    FakeAreaManager areas;
    ScopedSlot<IAIStrategicObjectManager*> areaSlot{aiStrategicObjectManager, &areas};
    FakeLandingZoneManager zones;
    ScopedSlot<IAILandingZoneManager*> zoneSlot{aiLandingZoneManager, &zones};
};

// One expected text covers order, spacing and quoting at once, so a change to any command's output
// shows up here. Two areas share the work: alpha carries mostly values that have a name to print,
// bravo the ones that fall outside a list or fit no single side.
TEST_F(StrategicAreaFile, EverySettingOfTheAreasComesBackAsTheirCommandsWrittenIt) {
    TwoPathVehicles paths;  // only "wheels" is used
    settings->createVehicleGroup("land");
    settings->createVehicleGroup("sea boats");
    // Only vehicle 1 is moved. Vehicle 0 is never assigned, yet the script is expected to list it
    // under "land", the first group. "sea boats" contains a blank and so must come out in quotes,
    // while "land" stays bare.
    settings->addVehicleToVehicleGroup(1, "sea boats");
    areas.categories = {"front", "rear"};
    FakeLandingZone& beach = zones.create("beach", Pos2(0.0f, 0.0f), Pos2(10.0f, 5.0f), LZXMax);
    // A direction that is none of the named ones must still give a readable argument: -1 is
    // expected as LZUndefined.
    zones.create("reef", Pos2(-5.0f, -5.0f), Pos2(-1.0f, -1.0f), static_cast<LandingZoneDirection>(-1));
    // bravo is created before alpha, but alpha is expected first in the script, so the output
    // doesn't follow the order of creation.
    FakeArea& bravo = areas.create("bravo", Pos2(0.0f, 0.0f), Pos2(6.0f, 8.0f), 0.25f);
    FakeArea& alpha = areas.create("alpha", Pos2(0.0f, 0.0f), Pos2(3.0f, 4.0f), 12.0f);
    // An index into the categories above: 1 is "rear", which becomes the last argument of alpha's
    // create line.
    alpha.category = 1;
    // Masks count from bit 0. Here 0b10 is group 1, "sea boats"; below, expelled 0b1 is vehicle 0,
    // "tank", and landingUsers 0b10 is vehicle 1, "plane". Each set bit gives one line with the
    // name instead of the number.
    alpha.allowedGroups = 0b10;
    alpha.expelled = 0b1;
    alpha.landingUsers = 0b10;
    // The empty entry must be skipped: alpha gets a single attachLandingZone line, for beach.
    alpha.zones = {&beach, nullptr};
    alpha.neighbours = {&bravo};
    // Two flags are set but only Centre is expected as a line; Front is left out.
    alpha.flags = 1u << AIStrategicObject::SOTCentre | 1u << AIStrategicObject::SOTFront;
    alpha.orderPositions[0] = Pos2(1.0f, 2.0f);
    // Owned by the first side and hostile to the second is what setSide 1 expresses, so no
    // setStatus lines follow for alpha.
    alpha.initial[0] = StatusMap::Owned;
    alpha.initial[1] = StatusMap::Hostile;
    // There are only two categories, so 5 has no name. The create line gets an empty quoted
    // argument in its place, and the number is kept by a separate category line.
    bravo.category = 5;
    bravo.zones = {&beach};
    // Hostile to both sides fits neither side 1 nor side 2. The script writes setSide 0 and then
    // spells out both statuses, numbering the sides from 1 where the array counts from 0.
    bravo.initial[0] = bravo.initial[1] = StatusMap::Hostile;
    bravo.searchRadius = 1234.5678f;
    bravo.takeable[1] = false;
    areas.relations["flagA"] = {2.5f, "alpha"};
    areas.relations["flagB"] = {-1.0f, "bravo"};

    EXPECT_EQ(strategicAreaScript(),
        "rem *** Create vehicle groups ***\n\n"
        "aiSettings.createVehicleGroup land\n"
        "aiSettings.createVehicleGroup \"sea boats\"\n"
        "\n"
        "rem * add vehicles to the groups *\n\n"
        "aiSettings.addVehicleToVehicleGroup 0 land\n"
        "aiSettings.addVehicleToVehicleGroup 1 \"sea boats\"\n"
        "\n\n"
        "rem *** Create categories ***\n\n"
        "aiStrategicArea.createNewCategory front\n"
        "aiStrategicArea.createNewCategory rear\n"
        "\n"
        "rem *** Create strategic areas ***\n"
        "aiStrategicArea.create alpha 0/0 3/4 12 rear\n\n"
        "aiStrategicArea.create bravo 0/0 6/8 0.25 \"\"\n\n"
        "AILandingZone.createLandingZone beach 0/0 10/5 LZXMax\n\n"
        "AILandingZone.createLandingZone reef -5/-5 -1/-1 LZUndefined\n\n"
        "aiStrategicArea.setActive alpha\n"
        "AIStrategicArea.addAllowedVehicleGroup \"sea boats\"\n"
        "AIStrategicArea.addExpelledUnit tank\n"
        "AIStrategicArea.addLandingZoneUnit plane\n"
        "AIStrategicArea.attachLandingZone beach\n"
        "AIStrategicArea.addNeighbour bravo\n"
        "aiStrategicArea.addObjectTypeFlag Centre\n"
        "AIStrategicArea.setOrderPosition wheels 1/2\n"
        "aiStrategicArea.setSide 1\n"
        "\n"
        "aiStrategicArea.setActive bravo\n"
        "AIStrategicArea.attachLandingZone beach\n"
        "AIStrategicArea.setOrderPosition wheels 6/8\n"
        "aiStrategicArea.setSide 0\n"
        "aiStrategicArea.setStatus 1 Hostile\n"
        "aiStrategicArea.setStatus 2 Hostile\n"
        "aiStrategicArea.category 5\n"
        "aiStrategicArea.vehicleSearchRadius 1234.5677\n"
        "aiStrategicArea.setTakeable 2 0\n"
        "\n"
        "aiStrategicArea.setAreaObjectiveRelation flagA 2.5 alpha\n"
        "aiStrategicArea.setAreaObjectiveRelation flagB -1 bravo\n");
    // Floats of this size lie about 0.00012 apart, so 1234.5677 and 1234.5678 read back as the
    // same value. This proves that the odd-looking digits in the script lose nothing.
    EXPECT_EQ(std::strtof("1234.5677", nullptr), 1234.5678f);
}

// The group section disappears completely when there are no groups, although two vehicle types
// exist, while the category heading stays even with nothing below it. The setSide 0 line is
// written for an untouched area too, and without path-finding vehicles there is no order position.
TEST_F(StrategicAreaFile, WithoutVehicleGroupsTheCategoriesComeFirstAndANewAreaIsOneLineAndItsName) {
    areas.create("plain", Pos2(1.0f, 1.0f), Pos2(4.0f, 5.0f), 3.0f);
    EXPECT_EQ(strategicAreaScript(),
        "rem *** Create categories ***\n\n\n"
        "rem *** Create strategic areas ***\n"
        "aiStrategicArea.create plain 1/1 4/5 3\n\n"
        "aiStrategicArea.setActive plain\n"
        "aiStrategicArea.setSide 0\n\n");
}

TEST_F(StrategicAreaFile, EachSettingApartFromANewAreasGivesItsLine) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each works only
        // on the area it is given.
        void (*change)(FakeArea&);
        // This is a prefix, not a whole command. "aiStrategicArea.setS" gathers both setSide and
        // setStatus, and "aiStrategicArea.set" would also catch a setStatus or setTakeable line
        // that should not be there.
        const char* command;
        std::vector<std::string> lines;
    };
    // The name case shows the escaping rule: the blank puts the whole name in quotes, and quotes
    // inside it become underscores, so north "gate" turns into "north _gate_". The case with only
    // the second status changed shows that both statuses are then written, the untouched one as
    // Neutral.
    const Case cases[] = {
        {"radius a fifth off", [](FakeArea& a) { a.searchRadius += 0.2f; }, "aiStrategicArea.vehicleSearchRadius",
            {"aiStrategicArea.vehicleSearchRadius 5.2"}},
        {"side 2", [](FakeArea& a) { a.initial[0] = StatusMap::Hostile, a.initial[1] = StatusMap::Owned; },
            "aiStrategicArea.set", {"aiStrategicArea.setActive area", "aiStrategicArea.setSide 2"}},
        {"owned by both", [](FakeArea& a) { a.initial[0] = a.initial[1] = StatusMap::Owned; }, "aiStrategicArea.setS",
            {"aiStrategicArea.setSide 1", "aiStrategicArea.setStatus 1 Owned", "aiStrategicArea.setStatus 2 Owned"}},
        {"side 1 only neutral", [](FakeArea& a) { a.initial[1] = StatusMap::Unknown; }, "aiStrategicArea.setStatus",
            {"aiStrategicArea.setStatus 1 Neutral", "aiStrategicArea.setStatus 2 Unknown"}},
        {"category 2 without categories", [](FakeArea& a) { a.category = 2; }, "aiStrategicArea.category",
            {"aiStrategicArea.category 2"}},
        {"no takeable side", [](FakeArea& a) { a.takeable[0] = a.takeable[1] = false; }, "aiStrategicArea.setTakeable",
            {"aiStrategicArea.setTakeable 1 0", "aiStrategicArea.setTakeable 2 0"}},
        {"flags 0, 1, 20 and 21", [](FakeArea& a) { a.flags = 1u | 1u << 1 | 1u << 20 | 1u << 21; },
            "aiStrategicArea.addObjectTypeFlag",
            {"aiStrategicArea.addObjectTypeFlag Flank", "aiStrategicArea.addObjectTypeFlag East"}},
        {"name with a blank and a quote", [](FakeArea& a) { a.name = "north \"gate\""; }, "aiStrategicArea.setActive",
            {"aiStrategicArea.setActive \"north _gate_\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from one fresh area; otherwise earlier changes would add lines of
        // their own. References to the previous area must not be used after this.
        areas.areas.clear();
        FakeArea& area = areas.create("area", Pos2(0.0f, 0.0f), Pos2(3.0f, 4.0f), 5.0f);
        c.change(area);
        // The whole list is compared, so a surplus or misplaced line fails as well as an absent
        // one.
        EXPECT_EQ(linesStarting(c.command, strategicAreaScript()), c.lines);
    }
}

// saveAll on the machine's own files below a fresh folder, as the game's level folder.
class SaveAll : public StrategicAreaFile {
protected:
    SaveAll() {
        // Level paths in these tests are relative, so the working directory plays the game's
        // folder.
        std::filesystem::current_path(folder.path());
        files->setBaseSystem(disk.get());
        areas.create("alpha", Pos2(0.0f, 0.0f), Pos2(3.0f, 4.0f), 12.0f);
    }
    // The body runs before the members are destroyed, so the process has left the temporary folder
    // by the time folder itself goes.
    ~SaveAll() override { std::filesystem::current_path(previous); }
    bool exists(const std::string& path) const { return std::filesystem::exists(folder.path() / path); }

    // Initialised before the constructor's body changes the directory, so it holds the one to
    // return to.
    std::filesystem::path previous = std::filesystem::current_path();
    TempDir folder;
    SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    SmartPtr<quor::tal2::io::Win32FileSystem> disk{new quor::tal2::io::Win32FileSystem()};
    ScopedSlot<quor::tal2::io::IFileManager*> filesSlot{quor::tal2::io::fileManager, files.get()};
    // Must stay above game, which is constructed with it.
    CallLog log;
    FakeGame game{log};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    SmartPtr<AIConsole> console{new AIConsole()};
};

TEST_F(SaveAll, TheFileGoesBelowTheLevelFolderAndReplacesTheOldOne) {
    folder.write("levels/Isle/AI/StrategicAreas.con", "rem old\n");
    game.levelPath = "levels/Isle/";
    ASSERT_TRUE(console->saveAll());
    EXPECT_EQ(folder.read("levels/Isle/AI/StrategicAreas.con"), strategicAreaScript());
    // The new text goes through a ".part" file beside the target; none may remain after success.
    EXPECT_FALSE(exists("levels/Isle/AI/StrategicAreas.con.part"));
}

TEST_F(SaveAll, ALevelPathOutsideTheGamesFoldersWritesNothing) {
    // Built from the temporary folder's own name, so that something already lying outside is
    // unlikely to be mistaken for output.
    const std::string outside = "outside-" + folder.path().filename().string();
    // Four ways out: the parent, an absolute path, no level at all, and a path that begins inside
    // but climbs out, since levels/../../x amounts to ../x.
    for (const std::string& level :
        {"../" + outside + "/", "/" + outside + "/", std::string(), "levels/../../" + outside + "/"}) {
        game.levelPath = level;
        EXPECT_FALSE(console->saveAll()) << level;
    }
    EXPECT_FALSE(exists("../" + outside)) << "nothing above the game's folder";
    EXPECT_FALSE(std::filesystem::exists("/" + outside));
    EXPECT_FALSE(exists("AI")) << "nor below it for an empty level path";
}

TEST_F(SaveAll, AWriteThatCannotFinishLeavesTheOldFileAsItWas) {
    SmartPtr<FakeArchive> full{new FakeArchive()};
    full->add("levels/Isle/AI/StrategicAreas.con", "rem old\n");
    // The first heading alone is 29 characters, so the write is bound to stop partway.
    full->writeLimit = 16;
    files->setBaseSystem(full.get());
    game.levelPath = "levels/Isle/";
    EXPECT_FALSE(console->saveAll());
    EXPECT_EQ(full->content("levels/Isle/AI/StrategicAreas.con"), "rem old\n");
    EXPECT_FALSE(full->has("levels/Isle/AI/StrategicAreas.con.part"));
}

}  // namespace
}  // namespace tarvos::test::strategic_area_file
