// AIStrategicArea.saveAll as a level's editor uses it: areas, zones, categories and vehicle groups set by
// script, saved as the level's strategic-area script, the AI reset, and the saved file run again, reading back
// through the commands and saving again to the same bytes; and the saves that cannot be made, which answer 0
// and leave the old file as it was.
#include "tests/fakes/FakeAIPathfinding.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScriptReadBack.h"

#include "io/api/IFileManager.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

constexpr const char* kSaved = "Levels/Isle/AI/StrategicAreas.con";

// The level's data root is a fresh disk of its own, the level reached by a relative path.
class AIStrategicAreaSaveTest : public ::testing::Test {
protected:
    AIStrategicAreaSaveTest() {
        quor::tal2::io::fileManager->setBaseSystem(disk.get());
        game.levelPath = "Levels/Isle/";
        paths.keelUsed = true;
    }
    ~AIStrategicAreaSaveTest() override { quor::tal2::io::fileManager->setBaseSystem(&engine.disk()); }

    // What AI.reset forgets and a level sets up before its areas: the vehicle types; path finding stays.
    void startAfresh() {
        engine.expectSteps({
            {"AI.reset", "AI reseted."},
            {"aiSettings.setNVehiclesTypes 2", ""},
            {"aiSettings.setVehicle 0 tank", ""},
            {"aiSettings.setVehicle 1 \"landing craft\"", ""},
        });
    }

    ScriptReadBack::Keeper keeper() {
        return ScriptReadBack::Keeper{[this] { startAfresh(); },
            [this] {
                EXPECT_EQ(engine.run("AIStrategicArea.saveAll"), "1");
                lastSaved = disk->content(kSaved);
                return lastSaved;
            },
            [this](const std::string& saved) {
                startAfresh();
                EXPECT_EQ(scripts.runScript(kSaved, saved), "");
            }};
    }

    RunningEngine engine;
    SmartPtr<ReplacingDisk> disk{new ReplacingDisk()};
    ScriptReadBack scripts{*disk};
    CallLog log;
    FakeGame game{log};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    TwoPathVehicles paths;
    std::string lastSaved;
};

// Every setting on the area "North Hill", which sorts after the other area, so that the saved script, which
// sets the areas up in name order, leaves it active as the set lines do. The zone "spare", made last, stays the
// active zone.
TEST_F(AIStrategicAreaSaveTest, EverySettingReadsBackAfterTheSavedFileRunsAndSavesAgainTheSame) {
    const std::string create =
        "aiSettings.createVehicleGroup land\n"
        "aiSettings.createVehicleGroup \"sea boats\"\n"
        "aiSettings.addVehicleToVehicleGroup 0 land\n"
        "aiSettings.addVehicleToVehicleGroup 1 \"sea boats\"\n"
        "AIStrategicArea.createNewCategory \"a b\"\n"
        "AIStrategicArea.createNewCategory rear\n"
        "AILandingZone.createLandingZone \"blue beach\" 10/5 0/0 LZXMax\n"
        "AILandingZone.createLandingZone spare -5/-5 -1/-1 ZMin\n"
        "AIStrategicArea.create East/Ridge 10/10 16/18 0.25 rear\n"
        "AIStrategicArea.create \"North Hill\" 0/0 3/4 12 \"a b\"";
    scripts.expectSettingsReadBack(create,
        {
            {"aiSettings.addVehicleToVehicleGroup 0 \"sea boats\"", "aiSettings.getVehicleGroup 0", "1"},
            {"aiSettings.createVehicleGroup \"air lift\"", "aiSettings.getVehicleGroupName 2", "air lift"},
            {"AIStrategicArea.createNewCategory \"a b\"", "AIStrategicArea.getCategoryName 2", "a b"},
            {"AIStrategicArea.attachLandingZone \"blue beach\"\n"
             "AIStrategicArea.setActive East/Ridge\n"
             "AIStrategicArea.attachLandingZone \"blue beach\"\n"
             "AIStrategicArea.setActive \"North Hill\"",
                "AIStrategicArea.listLandingZones", "blue beach\n"},
            {"AILandingZone.maxCorner 12/7", "AILandingZone.listZones", "blue beach 0/0 10/5 2\nspare -5/-5 12/7 1\n"},
            {"AILandingZone.minCorner 50/50", "AILandingZone.minCorner", "50/50"},
            {"AILandingZone.beachDirection north", "AILandingZone.beachDirection", "LZUndefined"},
            {"AIStrategicArea.addNeighbour East/Ridge\nAIStrategicArea.addNeighbour \"North Hill\"",
                "AIStrategicArea.getNeighbours", "East/Ridge\nNorth Hill\n"},
            {"AIStrategicArea.addObjectTypeFlag Centre\nAIStrategicArea.addObjectTypeFlag East",
                "AIStrategicArea.getObjectTypeFlags", "1048580"},
            {"AIStrategicArea.setOrderPosition wheels 1.5/-2", "AIStrategicArea.listOrderPositions",
                "0 wheels 1.5/-2\n1 keel 3/4\n"},
            {"AIStrategicArea.setSide 2", "AIStrategicArea.getSide", "2"},
            {"AIStrategicArea.setStatus 1 Hostile", "AIStrategicArea.getStatus 1", "Hostile"},
            {"AIStrategicArea.setStatus 2 Hostile", "AIStrategicArea.getStatus 2", "Hostile"},
            {"AIStrategicArea.setTakeable 2 0", "AIStrategicArea.isTakeable 2", "0"},
            {"AIStrategicArea.category 7", "AIStrategicArea.category", "7"},
            {"AIStrategicArea.vehicleSearchRadius 5.2", "AIStrategicArea.vehicleSearchRadius", "5.2"},
            {"AIStrategicArea.setBasicTemperature 1234.5678", "AIStrategicArea.getBasicTemperature", "1234.57"},
            {"AIStrategicArea.setPosition 7.25/9", "AIStrategicArea.getPosition", "7.25/9"},
            {"AIStrategicArea.setTopLeftCorner 1/-2", "AIStrategicArea.getTopLeftCorner", "1/-2"},
            // No command reads these: their lines are looked for in the file below.
            {"AIStrategicArea.addAllowedVehicleGroup \"sea boats\"", "AIStrategicArea.getActive", "North Hill"},
            {"AIStrategicArea.addExpelledUnit tank", "AIStrategicArea.getActive", "North Hill"},
            {"AIStrategicArea.addLandingZoneUnit \"landing craft\"", "AIStrategicArea.getActive", "North Hill"},
            {"AIStrategicArea.setAreaObjectiveRelation \"flag A\" 2.5 \"North Hill\"", "AIStrategicArea.getActive",
                "North Hill"},
        },
        keeper());
    for (const char* line :
        {"aiSettings.createVehicleGroup \"sea boats\"\n", "AIStrategicArea.addAllowedVehicleGroup \"sea boats\"\n",
            "AIStrategicArea.addExpelledUnit tank\n", "AIStrategicArea.addLandingZoneUnit \"landing craft\"\n",
            "aiStrategicArea.setAreaObjectiveRelation \"flag A\" 2.5 \"North Hill\"\n",
            "aiStrategicArea.setActive East/Ridge\nAIStrategicArea.attachLandingZone \"blue beach\"\n"})
        EXPECT_NE(lastSaved.find(line), std::string::npos) << line << "in\n" << lastSaved;
}

TEST_F(AIStrategicAreaSaveTest, ASaveThatCannotBeMadeAnswers0AndLeavesTheOldFile) {
    const struct {
        const char* what;
        void (*spoil)(ReplacingDisk&, FakeGame&);
    } cases[] = {
        {"an unwritable folder",
            [](ReplacingDisk& d, FakeGame&) { d.refusedWrites.insert(std::string(kSaved) + ".part"); }},
        {"a write that cannot finish", [](ReplacingDisk& d, FakeGame&) { d.writeLimit = 16; }},
        {"a level path that climbs", [](ReplacingDisk&, FakeGame& g) { g.levelPath = "Levels/../../Isle/"; }},
        {"an absolute level path", [](ReplacingDisk&, FakeGame& g) { g.levelPath = "/Levels/Isle/"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SmartPtr<ReplacingDisk> own{new ReplacingDisk()};
        quor::tal2::io::fileManager->setBaseSystem(own.get());
        own->add(kSaved, "rem old\n");
        game.levelPath = "Levels/Isle/";
        c.spoil(*own, game);
        startAfresh();
        EXPECT_EQ(engine.run("AIStrategicArea.create area 0/0 3/4 1"), "1");
        EXPECT_EQ(engine.run("AIStrategicArea.saveAll"), "0");
        EXPECT_EQ(own->content(kSaved), "rem old\n");
        EXPECT_FALSE(own->has(std::string(kSaved) + ".part"));
    }
    quor::tal2::io::fileManager->setBaseSystem(disk.get());
    game.levelPath = "Levels/Isle/";
    EXPECT_EQ(engine.run("AIStrategicArea.saveAll"), "1");
    EXPECT_NE(disk->content(kSaved).find("aiStrategicArea.create area 0/0 3/4 1\n"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
