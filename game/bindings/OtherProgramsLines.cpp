/*
 * Builds a console table whose rows take one string and do nothing, adds it to mainConsoleObjects
 * on construction and removes it on destruction, so the lines are accepted only while the owner
 * lives.
 */
#include "game/bindings/OtherProgramsLines.h"

#include "core/ConsoleObjects.h"

#include <string>
#include <vector>

namespace quor::gw::bindings {

namespace {

std::vector<tal2::console::ConsoleRow> rowsOf(const char* object, int access,
    std::initializer_list<const char*> members) {
    // The defaults row goes in first because the member rows carry neither object name nor access.
    std::vector<tal2::console::ConsoleRow> rows{tal2::SetConsoleClassDefaults(object, access)};
    for (const char* member : members)
        rows.push_back(tal2::console::method(member, [](const std::string&) {}));
    return rows;
}

}  // namespace

OtherProgramsLines::OtherProgramsLines(const char* object, int access, std::initializer_list<const char*> members)
    : mTable(rowsOf(object, access, members)) {
    tal2::mainConsoleObjects.registerConsoleObjects(mTable.objects());
}

OtherProgramsLines::~OtherProgramsLines() { tal2::mainConsoleObjects.unregisterConsoleObjects(mTable.objects()); }

}  // namespace quor::gw::bindings
