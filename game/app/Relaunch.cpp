// The command line a program relaunches itself with, and the mod ids it may carry.
#include "game/app/Relaunch.h"

#include <algorithm>

namespace quor::gw {

std::string relaunchCommandLine(bool dedicated, const std::string& modId, const std::string& extraArguments,
    const std::string& overlayPath) {
    std::string line =
        dedicated ? "+restart 1 +dedicated 1 " + extraArguments : "+game " + modId + " +restart 1 " + extraArguments;
    if (line.size() > 1023)
        line.resize(1023);
    if (!overlayPath.empty())
        line += " +overlayPath '" + overlayPath + "'";
    return line;
}

bool isPlainModId(const std::string& modId) {
    return !modId.empty() && std::all_of(modId.begin(), modId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace quor::gw
