// The entries of any unit and of seated guns are made by their class names and serve the statement types of
// the entry table.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/entry/EntryMakers.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::ai_entry_makers {
namespace {

using namespace quor::gw::ai;

TEST(EntryMakers, EachEntryIsMadeByItsClassNameForItsStatementType) {
    addVehicleEntryMakers();
    struct Row {
        const char* className;
        int type;
    };
    for (const Row& row : {Row{"EntryTrigger", BAPSTTrigger}, Row{"EntryTriggerContinously", BAPSTTriggerContinously},
             Row{"EntryKeyTurretAimAt", BAPSTAimAt}, Row{"EntryMouseTurretAimAt", BAPSTAimAt},
             Row{"EntryMouseTurretLookAt", BAPSTLookAt}, Row{"EntrySense", BAPSTSense},
             Row{"EntryInfoWrapper", BAPSTInfoWrapper}}) {
        auto maker = bapEntryMakers().find(row.className);
        ASSERT_NE(maker, bapEntryMakers().end()) << row.className;
        std::unique_ptr<BAPEntry> made(maker->second());
        EXPECT_EQ(made->getTargetId(), row.type) << row.className;
    }
}

}  // namespace
}  // namespace tarvos::test::ai_entry_makers
