// The game's two consoles, made before main and put into their slots, and what works on both.
#include "io/console/GlobalConsoles.h"

#include "io/console/OldConsole.h"

namespace quor::tal2::io {

// Before the consoles: the remote one enters itself here when it is made.
std::set<OldConsole*> secondaryConsoles;

namespace {

// Main first: the remote console registers itself as a secondary console of the main one.
OldConsole sMainConsole(true);
OldConsole sRemoteConsole(false);

bool fillSlots() {
    mainConsole = &sMainConsole;
    remoteConsole = &sRemoteConsole;
    activeMethodConsole = &sMainConsole;
    return true;
}

}  // namespace

// Set right after the two consoles are made. A program may reach the consoles through their slots alone,
// so every program that links the io library names this at link time (io/CMakeLists.txt).
extern "C" {
extern const bool tarvos_io_globalConsoles;
const bool tarvos_io_globalConsoles = fillSlots();
}

std::optional<GamePath> confineFromWorkingPath(const std::string& name) {
    return GamePath::confine((mainConsole ? mainConsole->getWorkingPath() : std::string()) + name);
}

bool addConstantToAllConsoles(const std::string& name, const std::string& value) {
    if (!equalsIgnoreCase(name, "c_", 2))
        return false;
    bool result = mainConsole->addConstant(name, value);
    if (result)
        result = remoteConsole->addConstant(name, value);
    return result;
}

}  // namespace quor::tal2::io
