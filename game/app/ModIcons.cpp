// The icons mods show in server lists. Mod ids come from listed servers, so only a plain name is used to
// probe for icon files.
#include "core/StringHelpers.h"
#include "game/app/Mods.h"
#include "game/app/Relaunch.h"
#include "game/menu/MenuPictureName.h"
#include "game/rules/SettingsFolders.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"

#include <map>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Kept for the whole run: a mod's answer never changes once given.
std::map<std::string, std::string>& iconCache() {
    static std::map<std::string, std::string> cache;
    return cache;
}

// The mod's own icon file, as the menus name it, or empty.
std::string ownIcon(const std::string& modId) {
    if (!isPlainModId(modId))
        return std::string();
    for (const char* format : {"Mods/%s/serverInfo.dds", "Mods/%s/serverInfo.tga"}) {
        const std::string path = formatString(format, modId.c_str());
        if (gameFileExists(path))
            return menu::menuPictureName(path);
    }
    return std::string();
}

}  // namespace

std::string Mods::getServerInfoIcon(const std::string& modId) const {
    if (modId == "multiMod")
        return kMultiModIcon;
    auto& cache = iconCache();
    if (auto found = cache.find(modId); found != cache.end())
        return found->second;
    std::string icon = ownIcon(modId);
    if (icon.empty() && !modId.empty() && !equalsIgnoreCase(modId, "(NONE)") && !equalsIgnoreCase(modId, "TARVOS") &&
        !isInstalledMod(modId))
        icon = kUnknownGameIcon;
    cache[modId] = icon;
    return icon;
}

void Mods::addModServerInfoIcon(const std::string& modId, const std::string& icon) { mModIcons.emplace(modId, icon); }

}  // namespace quor::gw
