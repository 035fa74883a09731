#pragma once
// The engine steps of start-up and shut-down that need nothing of the application object but what it hands
// them: the modules, the network, the console's relative paths and exit, the exact clock, the machine's
// name with the log file named after it, the version lines of the log, required files and scripts, and the
// templates and network manager released at the end.
#include "game/app/ModuleTable.h"

#include <string>

namespace quor::gw {

class EngineStart {
public:
    explicit EngineStart(bool server) : mModules(server) {}

    bool initModules() { return mModules.initModules(); }
    void closeModules() { mModules.closeModules(); }
    const ModuleTable& modules() const { return mModules; }

    // The network manager (made by the slot when there is none) and the socket manager.
    static bool initMultiPlayer();
    static void releaseNetworkManager();
    // Scripts name other scripts relative to their own folder.
    static void useRelativeScriptPaths();
    // Both consoles' exit command calls the function.
    static bool initConsole(void (*exitCommand)());
    static bool initTime();
    // Every object template and the geometry templates' instances made in advance.
    static void deleteTemplates();
    static void logSystemInfo();
    // The version and creation lines the log starts with.
    static void logVersion();
    // False, after the fatal alert "kErrFileNotFound", when the file manager does not find the file.
    static bool requireFile(const std::string& path);
    static bool runScript(const std::string& path);

    // The machine's name ("unknown", logged, when it could not be found) and "GwLog_<name>.log".
    void nameMachine(bool found, const std::string& name);
    const std::string& getComputerName() const { return mComputerName; }
    const std::string& getLogFileName() const { return mLogFileName; }

private:
    ModuleTable mModules;
    std::string mComputerName;
    std::string mLogFileName;
};

}  // namespace quor::gw
