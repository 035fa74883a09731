// The level loader's content outputs: the pre-cache script, the template-name check value and the
// version text.
#include "game/rules/LevelLoader.h"

#include "core/ScriptArg.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkManager.h"
#include "io/api/IStream.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

bool LevelLoader::writePrecache() {
    if (!io::fileManager)
        return false;
    const std::optional<io::GamePath> path = io::GamePath::confine(mGame.getGameLevelPath() + "PreCache.con");
    // A path that confinement refuses leaves the stream null and ends like a file that could not
    // be opened.
    SmartPtr<io::IStream> stream(path ? io::fileManager->open(*path, io::FM_CREATE, io::FA_WRITE, 0) : nullptr);
    if (!stream)
        return false;
    std::string text = "Rem\nRem PreCache Objects\nRem\n\nObject.active __GW_NONE__\n";
    // Without one of the managers the script is still written, with its heading and closing line
    // only, and that counts as success.
    if (io::networkManager && world::objectTemplateManager) {
        for (unsigned int id : io::networkManager->getPreCacheMap()) {
            // A template deleted since its object registered has no name to write.
            if (world::IObjectTemplate* objectTemplate = world::objectTemplateManager->getTemplate(id))
                text += "Object.create " + scriptArg(objectTemplate->getName()) + "\nObject.delete\n";
        }
    }
    text += "Object.active __GW_NONE__\n";
    return stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

// The running sum is taken modulo 255: 200 plus 'z' (122) is 322 and gives 67. For plain ASCII
// names the order does not matter, so "AB" and "BA" give the same value.
unsigned char LevelLoader::checkAllConFiles() {
    unsigned char check = 0;
    if (!world::objectTemplateManager)
        return check;
    for (const auto& objectTemplate : world::objectTemplateManager->getTemplateList()) {
        for (char c : objectTemplate->getName())
            check = static_cast<unsigned char>((check + static_cast<signed char>(c)) % 255);
    }
    return check;
}

std::string LevelLoader::getVersionNumber() {
    char text[16];
    // The last two numbers are printed without a separator, giving "v1.61".
    std::snprintf(text, sizeof text, "v%d.%d%d", 1, 6, 1);
    return text;
}

std::string LevelLoader::getFullVersion() { return "TARVOS " + getVersionNumber(); }

}  // namespace quor::gw
