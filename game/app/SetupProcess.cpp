/*
 * The sleeps, the seed and the name lookup each try their hook first and fall back on the system;
 * the exit asks the shell first and otherwise calls std::exit.
 */
#include "game/app/SetupProcess.h"

#include "game/api/IShell.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

#include <cstdlib>
#include <ctime>

namespace quor::gw {

using namespace quor::tal2;

namespace {

bool hostComputerName(std::string& name) {
    char buffer[256];
    DWORD size = sizeof buffer;
    // size goes in as the buffer's capacity and comes back as the name's length without the ending
    // null, so "HOST" gives 4. On failure name is left as it was.
    if (!GetComputerNameA(buffer, &size))
        return false;
    name.assign(buffer, size);
    return true;
}

}  // namespace

void SetupProcess::sleepMs(unsigned int milliseconds) const {
    if (mHooks.sleep)
        mHooks.sleep(milliseconds);
    else
        Sleep(milliseconds);
}

void SetupProcess::sleepUntil(double exactTime) const {
    if (mHooks.sleepUntil)
        mHooks.sleepUntil(exactTime);
    else
        io::System::sleepUntil(exactTime);
}

unsigned int SetupProcess::seed() const {
    return mHooks.seed ? mHooks.seed() : static_cast<unsigned int>(std::time(nullptr));
}

bool SetupProcess::lookUpComputerName(std::string& name) const {
    return mHooks.computerName ? mHooks.computerName(name) : hostComputerName(name);
}

void SetupProcess::exitProcess(int code) const {
    if (shell)
        shell->exitProcess(code);
    else
        std::exit(code);
}

}  // namespace quor::gw
