// The order in which the game-object module registers its bindings: group by group, and family by
// family within the template group, whatever order the families' tables are built in.
#include "core/ConsoleObject.h"
#include "core/VectorConsole.h"
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"

#include <gtest/gtest.h>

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

// One line per binding: name, kind, access, argument counts, argument types, result type, and whether it
// acts on an active instance.
std::string dump(const tal2::ConsoleObjectList& bindings) {
    std::ostringstream out;
    for (const tal2::ConsoleObject* b : bindings) {
        out << b->getObjectName() << "." << b->getFunctionName() << (b->getType() == 1 ? " property" : " method")
            << " access " << b->getAccess() << " args " << b->getMinNoArgs() << "-" << b->getMaxNoArgs() << " (";
        for (int i = 0; i < b->getMaxNoArgs(); ++i)
            out << (i ? " " : "") << b->getArgType(i);
        out << ") -> " << b->getReturnType() << (b->isDynamic() ? " dynamic" : " static") << "\n";
    }
    return out.str();
}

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
