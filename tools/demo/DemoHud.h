#pragma once
// The demo's in-game menu "InGame": the HUD pages over the variables and functions the HUD elements and the root
// menu publish, made in a menu System and saved through it. "InGame" (the root path's in-game child) runs the
// locale node and then each page, every page a stream owner of its own in "HudPages/"; "Map" (the full-screen map's
// child, shown in game too while "ShowMap" is set) holds the path node "MapPath", after which the root puts its
// map node. What the pages make themselves (colours, values, styles) lies in "HudContent/"; every other name
// they use is the game's, so a System that published them first keeps its own.
//
// The pictures the pages and the root pre-load are small flat Targa files in "menu/Texture/", the five sound
// scripts of the root's menu sounds are loose files of the mod over the demo's synthesised sounds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quor::vyne {
class System;
}

namespace quor::tal2::tool {

inline constexpr const char* kDemoInGameMenu = "InGame";
inline constexpr const char* kDemoMapMenu = "Map";
inline constexpr const char* kDemoMapPath = "MapPath";
inline constexpr const char* kDemoHudPages = "HudPages";
inline constexpr const char* kDemoHudContent = "HudContent";

// Registers the pages in the System, "InGame" first; false (with what the System printed) when one cannot be
// registered. The System's start node is left as it was.
bool buildDemoHud(vyne::System& system);

// A picture of the HUD: its name below "menu/Texture/" and its flat colour (red, green, blue, alpha).
struct DemoHudPicture {
    std::string name;
    std::uint8_t colour[4];
};
// Every picture the root pre-loads for the game and the pages name, each once.
std::vector<DemoHudPicture> demoHudPictures();

// A picture of the map drawn from a shape: its name below "menu/Texture/" and its file.
struct DemoMapPictureFile {
    std::string name;
    std::string bytes;
};
std::vector<DemoMapPictureFile> demoMapPictureFiles();
// A 16 x 16 Targa picture of the colours the function gives each texel: x and y from -1 to 1 over the picture (y
// down), its row and column from 0.
struct DemoTexel {
    std::uint8_t red, green, blue, alpha;
};
std::string demoDrawnTga(const std::function<DemoTexel(float x, float y, int row, int column)>& texel);
// The spawn screen's kit pictures, each kit and side in its three states (as it lies, pointed at, chosen).
std::vector<DemoMapPictureFile> demoKitPictureFiles();
// The vehicle HUD's icons of the demo's vehicles (their templates name them).
std::vector<DemoMapPictureFile> demoVehicleIconFiles();
// The weapon selector's icons of the kits' weapons (the kits name them, one per item).
std::vector<DemoMapPictureFile> demoWeaponIconFiles();

// A sound script of the root: its path below the mod and its text.
struct DemoHudScript {
    std::string path;
    std::string text;
};
std::vector<DemoHudScript> demoHudSoundScripts();

}  // namespace quor::tal2::tool
