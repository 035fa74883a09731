#pragma once
// One installed mod: a folder below "Mods" with an "init.con" that names the mod and lists its mod paths,
// the folders whose archives and files make up the mod, in search order.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::gw {

struct CustomGame {
    // The mod's folder name below "Mods" (the running mod: the command line's game option).
    std::string modId;
    std::string name;
    // Empty when the mod has no icon of its own.
    std::string serverInfoIcon;
    std::string version;
    std::string url;
    std::string info;
    std::vector<std::string> modPaths;
    // The console's script checksum over the mod's "init.con" run.
    std::uint32_t initChecksum = 0;

    void addModPath(const std::string& path) { modPaths.push_back(path); }
    // Empties the six texts and the mod paths.
    void clearTexts() {
        modId.clear();
        name.clear();
        serverInfoIcon.clear();
        version.clear();
        url.clear();
        info.clear();
        modPaths.clear();
    }
};

}  // namespace quor::gw
