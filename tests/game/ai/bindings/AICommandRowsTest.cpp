// The AI module's console rows: the data file of all 375 commands, the registered rows of the tables that
// exist against it field for field and in order, and their registration when the engine starts.
#include "tests/game/ai/bindings/AIConsoleTextTypes.h"
#include "tests/support/BindingDump.h"
#include "tests/support/RunningEngine.h"

#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "game/ai/bindings/AICommandTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;

constexpr const char* kRows =
#include "tests/game/ai/bindings/AICommandRows.inc"
    ;

struct Row {
    std::string object, command, kind, args, result, counts, access, form;
};

std::vector<Row> fileRows() {
    std::vector<Row> rows;
    std::istringstream in(kRows);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        Row row;
        for (std::string* field :
            {&row.object, &row.command, &row.kind, &row.args, &row.result, &row.counts, &row.access, &row.form})
            std::getline(fields, *field, '\t');
        rows.push_back(row);
    }
    return rows;
}

// Whether each row of the file is registered: its object is filled, or it lies in one of the AI object's runs.
std::string kindName(int kind) {
    switch (kind) {
    case quor::tal2::kConsoleMethod:
        return "method";
    case quor::tal2::kConsoleProperty:
        return "property";
    case quor::tal2::kConsoleReadOnlyProperty:
        return "read-only";
    default:
        return "write-only";
    }
}

// A registered binding written as the data file writes its row.
std::string rowLine(const quor::tal2::ConsoleObject& b) {
    std::string args;
    for (int i = 0; i < b.getMaxNoArgs(); ++i)
        args += (i ? ", " : "") + std::string(b.getArgType(i));
    return std::string(b.getObjectName()) + "\t" + b.getFunctionName() + "\t" + kindName(b.getType()) + "\t" +
           (args.empty() ? "-" : args) + "\t" + b.getReturnType() + "\t" + std::to_string(b.getMinNoArgs()) + "-" +
           std::to_string(b.getMaxNoArgs()) + "\t" + std::to_string(b.getAccess()) + "\t" +
           (b.isDynamic() ? "dynamic" : "static");
}

std::string lineOf(const Row& r) {
    return r.object + "\t" + r.command + "\t" + r.kind + "\t" + r.args + "\t" + r.result + "\t" + r.counts + "\t" +
           r.access + "\t" + r.form;
}

TEST(AICommandRows, TheFileHoldsEveryCommandOfTheThirteenObjects) {
    const std::vector<Row> rows = fileRows();
    ASSERT_EQ(rows.size(), 375u);
    // Objects in registration order with their command counts; AI.reset and AI.kill count with the AI object.
    std::vector<std::pair<std::string, int>> objects;
    std::map<std::string, int> kinds;
    std::set<std::string> types;
    for (const Row& row : rows) {
        const std::string object = row.object == "AI" ? "aI" : row.object;
        if (objects.empty() || objects.back().first != object)
            objects.emplace_back(object, 0);
        ++objects.back().second;
        ++kinds[row.kind];
        types.insert(row.result);
        std::istringstream args(row.args);
        for (std::string type; std::getline(args >> std::ws, type, ',');)
            if (type != "-")
                types.insert(type);
        EXPECT_EQ(row.form == "static", row.object == "AI") << row.command;
        EXPECT_EQ(row.access, row.object == "aiCheats" ? "1" : "2") << row.command;
        if (row.kind == "property") {
            EXPECT_TRUE(row.args == row.result && row.counts == "0-1") << row.command;
        }
    }
    EXPECT_EQ(objects, (std::vector<std::pair<std::string, int>>{{"aiSettings", 47}, {"aiStrategy", 43}, {"aI", 105},
                           {"aIBotManager", 27}, {"aIStrategicArea", 48}, {"aILandingZone", 6}, {"aITemplate", 10},
                           {"aITemplatePlugIn", 59}, {"aIRadio", 1}, {"weaponTemplate", 18}, {"kitTemplate", 9},
                           {"aiCheats", 1}, {"object", 1}}));
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"method", 264}, {"property", 108}, {"read-only", 3}}));
    // The 34 type names, and each has its text form.
    EXPECT_EQ(types.size(), 34u);
    std::set<std::string> converted{"void"};
    for (const AIConsoleTextType& type : aiConsoleTextTypes())
        converted.insert(type.name);
    EXPECT_EQ(types, converted);
}

// The registered rows are the file's 375 rows, in order and field for field, table by table in the tables'
// order.
TEST(AICommandRows, TheRegisteredRowsAreTheFilesRowsInOrder) {
    const std::vector<Row> rows = fileRows();
    ASSERT_EQ(rows.size(), 375u);
    std::string expected;
    for (const Row& row : rows)
        expected += lineOf(row) + "\n";
    std::string registered;
    for (const quor::tal2::ConsoleObject* binding : aiModuleCommands())
        registered += rowLine(*binding) + "\n";
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(aiModuleCommands().size(), rows.size());

    std::vector<std::string> objects;
    std::size_t bindings = 0;
    for (const AICommandTable& table : aiCommandTables()) {
        objects.emplace_back(table.object);
        bindings += table.table().objects().size();
    }
    EXPECT_EQ(objects, (std::vector<std::string>{"aiSettings", "aiStrategy", "AI", "AIBotManager", "AIStrategicArea",
                           "AILandingZone", "AITemplate", "AITemplatePlugIn", "AIRadio", "weaponTemplate",
                           "kitTemplate", "aiCheats", "ObjectTemplate", "Object"}));
    EXPECT_EQ(bindings, aiModuleCommands().size());
    EXPECT_TRUE(aiObjectTemplateDefaults().objects().empty());
    EXPECT_EQ(&aiModuleCommands(), &aiModuleCommands());  // made once
}

TEST(AICommandRows, TheAIModuleRegistersThemWhenTheEngineStarts) {
    const long before = timesRegistered(aiModuleCommands().front());
    RunningEngine engine;
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(timesRegistered(aiModuleCommands().front()), before + 1);
    EXPECT_EQ(timesRegistered(aiModuleCommands().back()), before + 1);
}

}  // namespace
}  // namespace tarvos::test
