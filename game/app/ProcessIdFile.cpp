#include "game/app/ProcessIdFile.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <cstdio>

namespace quor::gw {

bool storePidToFile(bool restarting) {
    // Written before the file manager exists, under a fixed name in the current folder.
    std::FILE* file = PSL::posix::fopen("TARVOS.pid", "w");
    if (!file)
        return false;
    if (restarting)
        std::fprintf(file, "-1");
    else
        std::fprintf(file, "%d\n%d", static_cast<int>(GetCurrentProcessId()), static_cast<int>(GetCurrentThreadId()));
    std::fclose(file);
    return true;
}

}  // namespace quor::gw
