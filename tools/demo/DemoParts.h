#pragma once
// The generated part of the demo root, by archive: meshes (standardMesh.tpa), the soldier's skeleton and
// skin (objects.tpa), clips and animation states (animations.tpa), and the level's maps and lexicon.
#include "core/Vector.h"
#include "tools/demo/DemoRoot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::tool {

class DemoMenuSystem;

// "Settings/Default.con", run at every start before the profile's settings, with the lines the build's program
// adds (the game's sound engine settings; the server's none).
std::string demoStartSettings(const std::string& programLines);

inline constexpr const char* kArchives = "Mods/TARVOS/Archives/";
inline constexpr const char* kObjectsArchive = "Mods/TARVOS/Archives/objects.tpa";
inline constexpr const char* kMeshArchive = "Mods/TARVOS/Archives/standardMesh.tpa";
inline constexpr const char* kAnimationArchive = "Mods/TARVOS/Archives/animations.tpa";
inline constexpr const char* kLevelArchive = "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa";
// A plain file below the root, where the AI-mesh compiler and the cover templates look (without ".sm").
inline constexpr const char* kDemoAIMesh = "AIMeshes/demo_crate_a1";

// A box's mesh file (its half sizes, its centre's offset from the origin, its faces' collision material),
// with a collision mesh of its corners, its one material named as the mesh; drawn to be seen from outside, or from
// inside (the sky box).
std::string demoBoxMeshBytes(
    const char* name, const Vec3& half, const Vec3& centre, std::uint16_t material, bool seenFromInside = false);

class DemoParts {
public:
    explicit DemoParts(DemoRoot& root) : mRoot(root) {}

    // Each adds its files; false when one is already there.
    bool addMeshes();
    bool addTankMeshes();
    bool addAnimations();
    bool addLevel();
    // The setup tool's texts.
    bool addSetupTexts();
    // The default profile's single-player settings, as a new profile's pages save them.
    bool addSinglePlayerSettings();
    bool addTextures();
    // The plain paints the vehicles' and weapons' shaders name (texture/demo_paint_<name>.tga).
    bool addPaints();
    // The level's sky box and cloud meshes (standardMesh.tpa) and the sky box's face textures.
    bool addSky();
    // The screen font and its texture, and the menus' ".dif" font with its sheet in "font/" and the language's
    // folder, from the glyph source (which it takes out of the root).
    bool addFont();
    // The sounds as wave files at each rate, from their text source (which it takes out of the root).
    bool addSounds();
    // The menus, saved through the menu framework: the game's root only (the server's adds none).
    bool addMenus();
    // The default profile's settings, saved through the options pages: the game's root only.
    bool addDefaultSettings();
    // The in-game menu with its pictures and the root menu's sound scripts (part of the menus).
    bool addHud();
    // The root menu's front-end files into the menus' System; after the HUD's pictures, a flat picture for each
    // name the root menu loads ahead that the root still lacks.
    bool addFrontMenus(DemoMenuSystem& system);
    bool addPreloadedPictures();

    // One file of an archive, by its name in the archive.
    bool add(const std::string& archive, const std::string& name, std::string bytes);
    bool addFile(const std::string& path, std::string bytes);
    bool hasFile(const std::string& path) const;
    // The path with its folder spelled as a file of the root already spells it (ignoring case), so that the root
    // holds one folder of that name.
    std::string spelledAsRoot(const std::string& path) const;
    // Takes a text source that a generated part is made from out of the root; false (reported) when the
    // sources lack it.
    bool takeSource(const std::string& path, std::string& text);
    // Takes a lexicon's source (tab-separated lines: key, then the English text; the first line names the
    // columns) out of the root and adds its rows; false (reported with the line) when a line has no tab.
    bool takeLexicon(const std::string& path, std::vector<std::vector<std::u16string>>& rows);

private:
    DemoRoot& mRoot;
};

}  // namespace quor::tal2::tool
