// The in-game menu "InGame" and the map's "Map", and the files the HUD needs beside them: its pictures and the
// root's sound scripts.
#include "tools/demo/DemoHud.h"

#include "core/Debug.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/menu/widgets/GwLocaleNode.h"
#include "menu/NameNode.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuSystem.h"
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

using namespace vyne;

namespace {

// The pages' colours; the bytes of each differ from each other, so that a channel read in the wrong place
// shows in the pages' pictures.
void addPalette(HudBuilder& hud) {
    const std::pair<const char*, HudColour> palette[] = {
        {"Panel", {0.1f, 0.15f, 0.25f, 0.6f}},
        {"BarBack", {0.3f, 0.2f, 0.1f, 0.8f}},
        {"Health", {0.2f, 0.85f, 0.35f, 0.95f}},
        {"Ammo", {0.9f, 0.6f, 0.15f, 0.95f}},
        {"Heat", {0.95f, 0.25f, 0.1f, 0.9f}},
        {"ToolTipBack", {0.15f, 0.3f, 0.45f, 0.85f}},
        {"Axis", {0.45f, 0.4f, 0.3f, 0.9f}},
        {"Allied", {0.25f, 0.35f, 0.55f, 0.9f}},
        {"Board", {0.05f, 0.1f, 0.2f, 0.8f}},
        {"Highlight", {0.85f, 0.75f, 0.2f, 0.5f}},
    };
    for (const auto& [name, colour] : palette)
        hud.colour(name, colour);
}

// "Map": the named node after which the root puts the map node. A plain node: the map node follows it in the chain
// and is painted with it (a path node would take it for the node it leaves).
NameNode* mapMenu(System& system) {
    auto* path = new NameNode(kDemoMapPath);
    if (!system.registerObject(path, nullptr)) {
        path->kill();
        return nullptr;
    }
    auto* map = new NameNode(kDemoMapMenu);
    if (!system.registerObject(map, nullptr)) {
        map->kill();
        return nullptr;
    }
    map->setNextNode(0, path);
    return map;
}

// The root's locale, which the node marks valid once its texts have settled.
GwLocaleNode* localeNode(System& system) {
    auto* texts = new GwLocaleData("Locale");
    if (!system.registerData(texts, "Locale")) {
        texts->kill();
        return nullptr;
    }
    auto* node = new GwLocaleNode();
    node->locale = texts;
    return node;
}

}  // namespace

bool buildDemoHud(System& system) {
    HudBuilder hud(system);
    auto* inGame = new NameNode(kDemoInGameMenu);
    if (!system.registerObject(inGame, nullptr)) {
        inGame->kill();
        return false;
    }
    addPalette(hud);
    GwLocaleNode* locale = localeNode(system);
    NameNode* map = mapMenu(system);
    NameNode* debriefing = hudDebriefingPage(hud);
    if (!locale || !map || !debriefing)
        return false;
    Node* pages = hud.chain({locale, hud.shownWhen("ShowMap", 1, map), hud.screen(hudTicketsPage(hud)),
        hud.screen(hudSoldierPage(hud)), hud.screen(hudVehiclePage(hud)), hud.screen(hudWeaponPage(hud)),
        hud.screen(hudCrossHairPage(hud)), hud.screen(hudRadioPage(hud)), hud.screen(hudToolTipPage(hud)),
        hud.screen(hudScoreboardPage(hud)), hud.screen(hudMapVotePage(hud)), hud.screen(hudVoteMessagePage(hud)),
        hud.screen(hudSpawnPage(hud, 1)), hud.screen(hudSpawnPage(hud, 2)),
        // The message lines over the spawn screen and the panels, so that news reads while a player chooses.
        hud.screen(hudMessagesPage(hud)),
        // The debriefing while it is built (a multiplayer round), shows a campaign's verdict, or stays frozen.
        hud.shownWhen("Debriefing/ShowDebriefing", 1, debriefing),
        hud.shownWhen("Debriefing/ShowDebriefing", 2, debriefing),
        hud.shownWhen("Debriefing/ShowDebriefing", 3, debriefing),
        // Last, over everything: the menu over the game, there at all (reached by the keys) only while it is up.
        hud.presentWhen("IsMainMenu", 1, hudInGameMenuPage(hud))});
    inGame->setNextNode(0, pages);
    return hud.ok();
}

bool DemoParts::addHud() {
    DemoMenuSystem system;
    if (!buildDemoHud(system) || !system.saveNamedObjects() || !system.printed().empty()) {
        debugError() << "demo root: the in-game menu cannot be saved: " << system.printed();
        return false;
    }
    bool added = true;
    for (const auto& [name, bytes] : system.files)
        added = addFile(kDemoMenuFolder + name, std::string(bytes.begin(), bytes.end())) && added;
    for (const DemoHudPicture& picture : demoHudPictures()) {
        content::TgaImage image;
        image.depth = 32;
        image.descriptor = 0x28;  // eight alpha bits, top row first
        image.width = image.height = 4;
        for (int i = 0; i < 16; ++i)
            image.texels += {char(picture.colour[2]), char(picture.colour[1]), char(picture.colour[0]),
                char(picture.colour[3])};
        added = addFile(std::string(kDemoMenuFolder) + "Texture/" + picture.name, content::writeTga(image)) && added;
    }
    for (const auto& files : {demoKitPictureFiles(), demoVehicleIconFiles(), demoWeaponIconFiles()})
        for (const DemoMapPictureFile& picture : files)
            added = addFile(std::string(kDemoMenuFolder) + "Texture/" + picture.name, picture.bytes) && added;
    for (const DemoMapPictureFile& picture : demoMapPictureFiles())
        added = addFile(std::string(kDemoMenuFolder) + "Texture/" + picture.name, picture.bytes) && added;
    for (const DemoHudScript& script : demoHudSoundScripts())
        added = addFile("Mods/TARVOS/" + script.path, script.text) && added;
    return added;
}

}  // namespace quor::tal2::tool
