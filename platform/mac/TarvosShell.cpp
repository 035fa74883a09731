/*
 * Holds the Control-key request flag and finds options by substring, so longer words match too.
 */
#include "platform/mac/TarvosShell.h"

#include "platform/mac/CRuntime.h"

namespace TARVOS {

bool gUnbindControlKey = false;

const char* FindCommandLineArg(const char* commandLine, const char* option) {
    if (!commandLine || !option)
        return nullptr;
    return stristr(commandLine, option);
}

}  // namespace TARVOS
