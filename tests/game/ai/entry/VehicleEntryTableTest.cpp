// The vehicle entries are made by their class names with the statement type each serves, and the
// interpreter's level rules hold for them: a Full tank entry serves all three levels, a Medium entry
// installed first keeps Medium and Light.
#include "game/ai/entry/EntryMakers.h"
#include "game/ai/plan/BAPInterpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvos::test::ai_vehicle_entry_table {
namespace {

using namespace quor::gw::ai;

// Registers the makers on every call, so no test depends on another having run before it. An
// unknown name gives a null pointer; otherwise the caller owns the new entry.
std::unique_ptr<BAPEntry> made(const std::string& className) {
    addVehicleEntryMakers();
    auto maker = bapEntryMakers().find(className);
    return std::unique_ptr<BAPEntry>(maker == bapEntryMakers().end() ? nullptr : maker->second());
}

TEST(VehicleEntryTable, EachClassIsMadeByItsNameAndServesItsStatementType) {
    struct Row {
        const char* className;
        BAPStatementType type;
    };
    // Several classes share one statement type, for example the tank, car, boat, light and medium
    // forms of BAPSTMoveTo. The interpreter looks entries up by this type and a level, not by
    // class name.
    const Row rows[] = {{"EntryTankMoveTo", BAPSTMoveTo}, {"EntryTankMoveToObject", BAPSTMoveToObject},
        {"EntryCarMoveTo", BAPSTMoveTo}, {"EntryCarMoveToDirection", BAPSTMoveToDirection},
        {"EntryCarMoveToObject", BAPSTMoveToObject}, {"EntryBoatMoveTo", BAPSTMoveTo},
        {"EntryBoatMoveToObject", BAPSTMoveToObject}, {"EntryMoveToLight", BAPSTMoveTo},
        {"EntryMoveToMedium", BAPSTMoveTo}, {"EntryMoveToMediumBoat", BAPSTMoveTo},
        {"EntryMoveToObjectMedium", BAPSTMoveToObject}, {"EntryMoveToObjectMediumBoat", BAPSTMoveToObject},
        {"EntryCarResetControls", BAPSTResetControls}, {"EntryTankResetControls", BAPSTResetControls},
        {"EntryBoatResetControls", BAPSTResetControls}, {"EntryTankTurnTo", BAPSTTurn}};
    for (const Row& row : rows) {
        std::unique_ptr<BAPEntry> entry = made(row.className);
        // Stops the test at an unknown class name, since the next line uses the entry.
        ASSERT_NE(entry, nullptr) << row.className;
        EXPECT_EQ(entry->getTargetId(), row.type) << row.className;
    }
}

TEST(VehicleEntryTable, AFullTankEntryServesEveryLevelUnlessAMediumEntryCameFirst) {
    // The interpreters get plain pointers. Both entries are declared before them and so outlive
    // them.
    std::unique_ptr<BAPEntry> tank = made("EntryTankMoveTo"), medium = made("EntryMoveToMedium");
    BAPInterpreter alone(31);
    // Added without a level: the entry takes Full and also the lower levels that are still free.
    ASSERT_TRUE(alone.addEntry(tank.get()));
    for (BotLodLevel level : {BLLFull, BLLMedium, BLLLight})
        EXPECT_EQ(alone.getEntry(BAPSTMoveTo, level), tank.get()) << level;

    BAPInterpreter shared(31);
    // The order matters: added first, the medium entry takes Medium and Light, and the tank entry
    // then succeeds with Full alone.
    ASSERT_TRUE(shared.addEntry(BLLMedium, medium.get()));
    ASSERT_TRUE(shared.addEntry(tank.get()));
    EXPECT_EQ(shared.getEntry(BAPSTMoveTo, BLLFull), tank.get());
    EXPECT_EQ(shared.getEntry(BAPSTMoveTo, BLLMedium), medium.get());
    EXPECT_EQ(shared.getEntry(BAPSTMoveTo, BLLLight), medium.get());
    // The temporary entry lives only for this statement, and the refused call must not leave it in
    // the interpreter.
    EXPECT_FALSE(shared.addEntry(BLLLight, made("EntryMoveToLight").get())) << "Light is taken";
}

}  // namespace
}  // namespace tarvos::test::ai_vehicle_entry_table
