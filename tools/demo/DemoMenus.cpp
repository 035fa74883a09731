// The demo's menus in the game's root: made in the framework's System and saved through it, so that what the
// game loads is what the framework writes. The server's root has none (DemoNoMenus.cpp).
#include "core/Debug.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuSystem.h"
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

bool DemoParts::addMenus() {
    DemoMenuSystem system;
    if (!buildDemoMainMenu(system) || !addFrontMenus(system) || !system.saveNamedObjects() ||
        !system.printed().empty()) {
        debugError() << "demo root: the main menu cannot be saved: " << system.printed();
        return false;
    }
    // The volume bar's picture: white, so that its colours are what it shows.
    content::TgaImage bar;
    bar.width = bar.height = 4;
    bar.texels = std::string(3 * 16, '\xFF');
    bool added = addFile(std::string(kDemoMenuFolder) + "Texture/" + kDemoBarPicture, content::writeTga(bar));
    added = addHud() && added;
    added = addPreloadedPictures() && added;
    for (const auto& [name, bytes] : system.files)
        added = addFile(kDemoMenuFolder + name, std::string(bytes.begin(), bytes.end())) && added;
    return added;
}

}  // namespace quor::tal2::tool
