// The order in which the game module registers its bindings: the golden list of all of them, slot by slot
// and attribute for attribute, in each program's form, less the rows still to come.
#include "core/ConsoleObjects.h"
#include "game/commands/GameModuleCommands.h"
#include "tests/support/BindingDump.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::gw::commands::CommandSlot;
using quor::gw::commands::gameModuleCommands;
using quor::gw::commands::gameModuleCommandSlots;

constexpr const char* kGoldenCommands =
#include "tests/game/commands/GoldenCommands.inc"
    ;

// The rows whose operations are still to come: a slot name stands for the whole slot, "slot|member" for the
// rows of that name in the slot. Each row that lands deletes its entry; empty, the test below checks the
// whole list.
const std::set<std::string> kStillToCome{
};

struct GoldenRow {
    std::string slot, programs, line, object, member;
    bool property = false;
};

std::vector<GoldenRow> goldenRows() {
    std::vector<GoldenRow> rows;
    std::istringstream in(kGoldenCommands);
    std::string text;
    while (std::getline(in, text)) {
        const std::size_t tab = text.find('\t'), second = text.find('\t', tab + 1);
        if (second == std::string::npos)
            continue;
        GoldenRow row{text.substr(0, tab), text.substr(tab + 1, second - tab - 1), text.substr(second + 1), {}, {}};
        const std::size_t dot = row.line.find('.'), blank = row.line.find(' ');
        row.object = row.line.substr(0, dot);
        row.member = row.line.substr(dot + 1, blank - dot - 1);
        row.property = row.line.compare(blank + 1, 8, "property") == 0;
        rows.push_back(row);
    }
    return rows;
}

bool inProgram(const GoldenRow& row, bool server) {
    return row.programs == "both" || row.programs == (server ? "server" : "game");
}

std::vector<GoldenRow> programRows(bool server) {
    std::vector<GoldenRow> rows = goldenRows();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const GoldenRow& r) { return !inProgram(r, server); }),
        rows.end());
    return rows;
}

bool stillToCome(const GoldenRow& row) {
    return kStillToCome.count(row.slot) > 0 || kStillToCome.count(row.slot + "|" + row.member) > 0;
}

TEST(GameModuleCommands, TheGoldenListHoldsEveryBindingOfBothPrograms) {
    const std::vector<GoldenRow> game = programRows(false), server = programRows(true);
    ASSERT_EQ(game.size(), 406u);
    EXPECT_EQ(server.size(), 261u);
    std::map<std::string, int> objects, kinds;
    std::set<std::string> types;
    for (const GoldenRow& row : game) {
        ++objects[row.object];
        ++kinds[row.property ? "property" : "method"];
        // Argument types are listed with blanks between them; one type name has a blank of its own.
        std::string args = row.line.substr(row.line.find('(') + 1, row.line.find(')') - row.line.find('(') - 1);
        for (std::size_t at; (at = args.find("unsigned int")) != std::string::npos;)
            args.replace(at, 12, "unsigned_int");
        std::istringstream words(args);
        for (std::string word; words >> word;)
            types.insert(word == "unsigned_int" ? "unsigned int" : word);
        types.insert(row.line.substr(row.line.find("-> ") + 3, row.line.rfind(' ') - row.line.find("-> ") - 3));
    }
    EXPECT_EQ(objects,
        (std::map<std::string, int>{{"debug", 5}, {"Debug", 3}, {"ToolHandler", 2}, {"playerStats", 25}, {"game", 223},
            {"Game", 4}, {"chat", 16}, {"admin", 57}, {"renderer", 31}, {"Renderer", 2}, {"shadow", 5}, {"hud", 5},
            {"console", 8}, {"sound", 9}, {"player", 6}, {"menu", 2}, {"Vars", 3}}));
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"property", 225}, {"method", 181}}));
    EXPECT_EQ(types, (std::set<std::string>{"void", "bool", "int", "unsigned int", "uint", "U8", "U32", "float",
                         "std::string", "Vec3", "Vec4", "quor::tal2::Pos3", "quor::tal2::Vec3", "KitType",
                         "GamePlayMode", "GWGameMode", "ConnectionType", "ConnectResult"}));
    // Without its "Chat" group the server program binds showPorts under "Game", access 1.
    const auto showPorts = [](const std::vector<GoldenRow>& rows) {
        return std::find_if(rows.begin(), rows.end(), [](const GoldenRow& r) { return r.member == "showPorts"; })->line;
    };
    EXPECT_EQ(showPorts(game), "chat.showPorts method access 1 args 0-0 () -> void dynamic");
    EXPECT_EQ(showPorts(server), "game.showPorts method access 1 args 0-0 () -> void dynamic");
}

// This program's slots come in the golden list's order, and each registers exactly its golden rows in their
// order, less those still to come; a row still to come that turns up (or an entry that names no row) fails.
TEST(GameModuleCommands, EveryRegisteredBindingMatchesItsGoldenRowInOrder) {
    const std::vector<GoldenRow> rows = programRows(kServerBuild);
    std::vector<std::string> goldenSlots, slots;
    for (const GoldenRow& row : rows)
        if (goldenSlots.empty() || goldenSlots.back() != row.slot)
            goldenSlots.push_back(row.slot);
    for (const CommandSlot& slot : gameModuleCommandSlots())
        slots.emplace_back(slot.name);
    EXPECT_EQ(slots, goldenSlots);

    std::set<std::string> named;
    std::string expected;
    for (const GoldenRow& row : goldenRows()) {
        named.insert(row.slot);
        named.insert(row.slot + "|" + row.member);
        if (inProgram(row, kServerBuild) && !stillToCome(row))
            expected += row.line + "\n";
    }
    EXPECT_EQ(dumpBindings(gameModuleCommands()), expected);
    for (const CommandSlot& slot : gameModuleCommandSlots()) {
        std::string own;
        for (const GoldenRow& row : rows)
            if (row.slot == slot.name && !stillToCome(row))
                own += row.line + "\n";
        EXPECT_EQ(dumpBindings(slot.table().objects()), own) << slot.name;
    }
    for (const std::string& entry : kStillToCome)
        EXPECT_TRUE(named.count(entry)) << entry << " names no golden row";
    EXPECT_EQ(&gameModuleCommands(), &gameModuleCommands());  // made once
}

TEST(GameModuleCommands, TheGameModuleRegistersThemWhenTheEngineStarts) {
    ASSERT_FALSE(gameModuleCommands().empty());
    const long before = timesRegistered(gameModuleCommands().front());
    RunningEngine engine;
    ASSERT_TRUE(engine.started());
    EXPECT_EQ(timesRegistered(gameModuleCommands().front()), before + 1);
}

}  // namespace
}  // namespace tarvos::test
