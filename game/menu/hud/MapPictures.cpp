/*
 * Asks the menu system for a handle for each picture the map draws, so that painting needs no
 * look-up by name for them.
 */
#include "game/menu/hud/MapPictures.h"

#include "menu/System.h"

#include <string>

namespace quor::gw {

// Every field is assigned, so a second call also resets the level map and the team pictures, and
// their setters must run again after it.
void MapPictures::load(vyne::System& system) {
    auto handle = [&system](const char* name) { return system.pictureHandle(name); };
    map = handle("");
    mapBar = handle("Minimap/Icon_mapbar_small.tga");
    spawnPoint = handle("Minimap/map_dot.tga");
    chosenSpawnPoint = handle("Minimap/map_circle.tga");
    ring = handle("Minimap/minimap_icon_ring_32x32.tga");
    soldier = handle("Minimap/minimap_icon_soldier_16x16.tga");
    stationary = handle("Minimap/minimap_icon_stationary_16x16.tga");
    neutralControlPoint = handle("conp_neutral.tga");
    for (int team = 0; team < 2; ++team)
        emblem[team] = controlPoint[team] = baseFlag[team] = handle("");
    static const char* const kObjectives[9] = {"000", "012", "025", "037", "050", "062", "075", "087", "100"};
    // The nine names are eighths of a hundred with the fraction cut off: index 3 stands for 37.5
    // and loads Objective037.dds.
    for (int i = 0; i < 9; ++i)
        objective[i] = handle(("Minimap/Objectives/Objective" + std::string(kObjectives[i]) + ".dds").c_str());
    sonar = handle("Submarine/sonar.tga");
    sonarContact = handle("Minimap/map_dot.tga");
    spareDot = handle("Minimap/map_dot.tga");
    medic = handle("Minimap/map_medic.tga");
    engineer = handle("Minimap/map_engineer.tga");
    camera = handle("Minimap/artillery_minimap_camview_128x128.tga");
    selectedCamera = handle("Minimap/artillery_minimap_camview_128x128.tga");
}

}  // namespace quor::gw
