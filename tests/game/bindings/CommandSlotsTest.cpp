// The order in which the game-object module registers its bindings: group by group, and family by
// family within the template group, whatever order the families' tables are built in.
#include "core/ConsoleObject.h"
#include "core/VectorConsole.h"
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "tests/support/BindingDump.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quor::gw::bindings {
namespace {

using tal2::world::CID_ItemTemplate;
using tal2::world::CID_ObjectiveTemplate;
using tal2::world::CID_GWSoldierTemplate;
using tal2::world::IObjectTemplate;

const char* const kSlotOrder[] = {"Object", "ObjectTemplate: soldiers", "ObjectTemplate: animated bundles",
    "ObjectTemplate: items", "ObjectTemplate: hand firearms", "ObjectTemplate: firearms",
    "ObjectTemplate: firearm bundles", "ObjectTemplate: projectiles", "ObjectTemplate: object spawners",
    "ObjectTemplate: flags", "ObjectTemplate: flag bases", "ObjectTemplate: player control objects",
    "ObjectTemplate: seats", "ObjectTemplate: kit parts", "ObjectTemplate: active kit parts", "ObjectTemplate: kits",
    "ObjectTemplate: supply depots", "ObjectTemplate: sonars", "ObjectTemplate: obstacles",
    "ObjectTemplate: area objects", "ObjectTemplate: control points", "ObjectTemplate: objectives", "objectiveManager",
    "Admin", "Soldier", "Soldier (end user)"};

TEST(CommandSlots, GroupsAndTemplateFamiliesComeInRegistrationOrder) {
    std::vector<std::string> names;
    for (const CommandSlot& slot : commandSlots())
        names.emplace_back(slot.name);
    EXPECT_EQ(names, std::vector<std::string>(std::begin(kSlotOrder), std::end(kSlotOrder)));
    EXPECT_EQ(&gameObjectCommands(), &gameObjectCommands());  // made once
}

std::string dump(const tal2::ConsoleObjectList& bindings) { return tarvos::test::dumpBindings(bindings); }

// The families that have rows of their own are left out of the order test.
const ConsoleTable& noRows() {
    static const ConsoleTable table{};
    return table;
}

const ConsoleTable& soldierRows() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<IObjectTemplate, CID_GWSoldierTemplate>(property(
            "testSpeed", [] { return 1.0f; }, [](float) {})),
    };
    return table;
}

const ConsoleTable& itemRows() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<IObjectTemplate, CID_ItemTemplate>(method("testAdd", [](const std::string&, unsigned int) {}))
            .argType(1, "U32"),
    };
    return table;
}

const ConsoleTable& objectiveRows() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        shownAs(onActive<IObjectTemplate, CID_ObjectiveTemplate>(property(
                    "testPlace", [] { return tal2::Vec3(); }, [](const tal2::Vec3&) {})),
            "tal2::Vec3"),
        method("testStatic", [](const std::string&, int) {}),
    };
    return table;
}

// The full list, slot by slot.
constexpr const char* kGoldenBindings =
#include "tests/game/bindings/GoldenBindings.inc"
    ;

// The rows whose families are still to come: a slot name stands for the whole slot, "slot|member" for
// the rows of that name in the slot. Each family that lands deletes its lines; empty, the test below
// checks the whole list.
const std::set<std::string> kNotYetRegistered{
};

struct GoldenRow {
    std::string slot, line, member;
};

std::vector<GoldenRow> goldenRows() {
    std::vector<GoldenRow> rows;
    std::istringstream in(kGoldenBindings);
    std::string text;
    while (std::getline(in, text)) {
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos)
            continue;
        GoldenRow row{text.substr(0, tab), text.substr(tab + 1), {}};
        const std::size_t dot = row.line.find('.');
        row.member = row.line.substr(dot + 1, row.line.find(' ') - dot - 1);
        rows.push_back(row);
    }
    return rows;
}

bool stillToCome(const GoldenRow& row) {
    return kNotYetRegistered.count(row.slot) > 0 || kNotYetRegistered.count(row.slot + "|" + row.member) > 0;
}

TEST(CommandSlots, TheGoldenListHas358BindingsOfTheExpectedShapes) {
    const std::vector<GoldenRow> rows = goldenRows();
    ASSERT_EQ(rows.size(), 358u);
    std::map<std::string, int> results, kinds, access;
    for (const GoldenRow& row : rows) {
        const std::size_t arrow = row.line.find(" -> ") + 4;
        ++results[row.line.substr(arrow, row.line.rfind(' ') - arrow)];
        ++kinds[row.line.substr(row.line.find(' ') + 1, row.line.find(" access") - row.line.find(' ') - 1)];
        ++access[row.line.substr(row.line.find("access ") + 7, 1)];
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"property", 246}, {"method", 112}}));
    EXPECT_EQ(results, (std::map<std::string, int>{{"void", 111}, {"float", 89}, {"bool", 59}, {"int", 44},
                           {"std::string", 36}, {"Vec3", 7}, {"Math::Vec3", 2}, {"U32", 6}, {"Vec2", 1},
                           {"RandomDistribution", 1}, {"gw::KitType", 1}, {"CameraShakeTriggers", 1}}));
    EXPECT_EQ(access, (std::map<std::string, int>{{"2", 357}, {"1", 1}}));
}

// Each slot registers exactly its golden rows, in their order, less those still to come; a row still to
// come that turns up (or a name in the list that names no row) fails too.
TEST(CommandSlots, EveryRegisteredBindingMatchesItsGoldenRowInOrder) {
    const std::vector<GoldenRow> rows = goldenRows();
    std::set<std::string> named;
    for (const CommandSlot& slot : commandSlots()) {
        std::string expected;
        for (const GoldenRow& row : rows) {
            if (row.slot != slot.name)
                continue;
            named.insert(row.slot);
            named.insert(row.slot + "|" + row.member);
            if (!stillToCome(row))
                expected += row.line + "\n";
        }
        EXPECT_EQ(dump(slot.table().objects()), expected) << slot.name;
    }
    for (const std::string& entry : kNotYetRegistered)
        EXPECT_TRUE(named.count(entry)) << entry << " names no golden row";
    EXPECT_EQ(named.count("Soldier (end user)"), 1u);
}

TEST(CommandSlots, TheListFollowsSlotOrderWhateverOrderTheTablesAreBuiltIn) {
    // Built last family first.
    objectiveRows();
    itemRows();
    soldierRows();
    std::vector<CommandSlot> slots(commandSlots().begin(), commandSlots().end());
    for (CommandSlot& slot : slots) {
        const std::string name = slot.name;
        if (name == "ObjectTemplate: soldiers")
            slot.table = soldierRows;
        else if (name == "ObjectTemplate: items")
            slot.table = itemRows;
        else if (name == "ObjectTemplate: objectives")
            slot.table = objectiveRows;
        else
            slot.table = noRows;  // the families that have landed stay out of the dump
    }
    EXPECT_EQ(dump(collectCommands(slots)),
        "objectTemplate.testSpeed property access 2 args 0-1 (float) -> float dynamic\n"
        "objectTemplate.testAdd method access 2 args 2-2 (std::string U32) -> void dynamic\n"
        "objectTemplate.testPlace property access 2 args 0-1 (tal2::Vec3) -> tal2::Vec3 dynamic\n"
        "ObjectTemplate.testStatic method access 2 args 2-2 (std::string int) -> void static\n");
}

}  // namespace
}  // namespace quor::gw::bindings
