#pragma once
// The application's module table: every engine module in start-up order, and the start-up and shut-down
// that walk it. This is the one place that says which modules a program has and in which order they
// start; the game program runs every row, the dedicated server the rows marked for it, in the same
// relative order.
//
// Start-up (initModules): fill the engine libraries' host slots with the game's answers (EngineHosts),
// register every module with the class registry in table order, set the default classes and the singleton
// classes, create the singletons into their global slots, then init each module in table order. Shut-down
// (closeModules): close each module in reverse order, release the singletons and empty their slots, take the
// modules out of the registry, and empty the host slots.
#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "game/app/EngineHosts.h"

#include <vector>

namespace quor::gw {

using quor::tal2::IModule;

// One row of the table.
struct ModuleRow {
    const char* name;      // the module class
    IModule* (*create)();  // a new module object with one reference
    bool dedicated;        // the dedicated server has it too
    // A singleton whose class the module brings, set before the singletons are made; none when null.
    const char* singleton = nullptr;
    unsigned int singletonClass = 0;
};

// Every row, in start-up order.
const std::vector<ModuleRow>& moduleTable();

class ModuleTable {
public:
    // One new module object per row of the program's table: every row, or with dedicated the rows of
    // the dedicated server only.
    explicit ModuleTable(bool dedicated);
    // Shuts down first when the modules were started; then releases the module objects.
    ~ModuleTable();
    ModuleTable(const ModuleTable&) = delete;
    ModuleTable& operator=(const ModuleTable&) = delete;

    // Starts the modules through the class registry in classManager; false (and reported on the error
    // channel) when a module's init fails, after the others have started all the same.
    bool initModules();
    // Stops them again; does nothing when they were not started.
    void closeModules();

    const std::vector<const ModuleRow*>& rows() const { return mRows; }
    const std::vector<quor::tal2::SmartPtr<IModule>>& modules() const { return mModules; }

private:
    void releaseSingletons(IModule* module);

    std::vector<const ModuleRow*> mRows;
    std::vector<quor::tal2::SmartPtr<IModule>> mModules;
    EngineHosts mHosts;
    bool mStarted = false;
};

}  // namespace quor::gw
