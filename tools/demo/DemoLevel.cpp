// The level "demo": a 256 x 256 height map (a plateau 30 m high, with a lake below the water level in the
// south-west and a hill in the north-east, away from everything placed, and the first base's lake just west of
// it, where its boat is made), one terrain material everywhere, the map the HUD shows of it,
// the level's lexicon, and the mod's lexicon beside its init.con; the terrain editor's brushes beside them.
#include "tools/content/CollisionWriter.h"
#include "tools/content/LexiconWriter.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quor::tal2::tool {

namespace {

constexpr int kSide = 256;
// 30 m with the terrain's height scale of 0.6 / 256 per step.
constexpr int kPlateau = 12800;
constexpr int kMaterialSide = 64;
constexpr char kTerrainMaterial = 1;

// A round dip or bump of the radius (in samples) whose depth grows with the square of the distance to its
// rim, in steps per square sample.
int feature(int x, int z, int centreX, int centreZ, int radius, int steps) {
    const int d2 = (x - centreX) * (x - centreX) + (z - centreZ) * (z - centreZ);
    return d2 < radius * radius ? (radius * radius - d2) * steps : 0;
}

// The first base's lake: centred 140 m west of the base at (160, 320), its rim 120 m out; 25 m deep at the
// centre, its water (below 20 m) reaches 93 m out, its bank rising at most 23 degrees.
int height(int x, int z) {
    return kPlateau - feature(x, z, 50, 200, 30, 6) + feature(x, z, 200, 50, 40, 3) - feature(x, z, 40, 80, 30, 12);
}

// The level's texts: its name and description, its control points' names and its objective's.
std::string levelLexicon() {
    std::vector<LexiconWriter::Row> rows{
        LexiconWriter::row({"Key", "English"}),
        LexiconWriter::row({"LEVEL_DEMO_NAME", "Demo"}),
        LexiconWriter::row({"LEVEL_DEMO_DESCRIPTION", "Two bases and a crossing: hold the centre."}),
        LexiconWriter::row({"CP_DEMO_TEAM1_BASE", "First base"}),
        LexiconWriter::row({"CP_DEMO_TEAM2_BASE", "Second base"}),
        LexiconWriter::row({"CP_DEMO_CENTRE", "Crossing"}),
        LexiconWriter::row({"OBJECTIVE_DEMO_SUPPLY_CRATE", "Supply crate at the crossing"}),
    };
    return LexiconWriter(std::move(rows)).bytes();
}

// The mod's texts, loaded with its mod path: the HUD's (with the line naming the columns), the kits' names and
// the menus' texts of the level list and the loading screen.
std::string modLexicon(std::vector<LexiconWriter::Row> rows) {
    rows.push_back(LexiconWriter::row({"DEMO_KIT_RIFLEMAN", "Rifleman"}));
    rows.push_back(LexiconWriter::row({"DEMO_KIT_MEDIC", "Medic"}));
    rows.push_back(LexiconWriter::row({"LEVEL_DEMO_BRIEFING_OBJECTIVES", "Hold the crossing between the two bases."}));
    rows.push_back(LexiconWriter::row({"LEVEL_DEMO_MAP_TYPE", "Land"}));
    rows.push_back(LexiconWriter::row({"LEVEL_DEMO_CAMPAIGN", "Take the crossing and hold it."}));
    rows.push_back(LexiconWriter::row({"BRIEFING_LOADING", "Loading"}));
    return LexiconWriter(std::move(rows)).bytes();
}

// A 32 x 32 TGA of the colour (blue, green, red) with a little unevenness added, so distance shows.
std::string unevenTexture(int blue, int green, int red, int step) {
    constexpr std::uint16_t kEdge = 32;
    content::TgaImage image;
    image.width = kEdge;
    image.height = kEdge;
    for (unsigned int y = 0; y < kEdge; ++y)
        for (unsigned int x = 0; x < kEdge; ++x) {
            const int shade = int((x * 7 + y * 13) % 5) * step;
            for (int channel : {blue, green, red})
                image.texels += char(channel + shade);
        }
    return content::writeTga(image);
}

// A patch's grass: a 32 x 32 DXT1 texture with its levels down to 1 x 1 (64 + 16 + 4 + 1 + 1 + 1 blocks) of the
// default ground's two shades (RGB 565 0x5C28, red 90, green 132, blue 66, and 0x4365, 66, 108, 41) mixed texel
// by texel the way its unevenness is.
std::string grassPatchTexture() {
    std::string texels;
    for (unsigned int side : {8u, 4u, 2u, 1u, 1u, 1u})
        for (unsigned int block = 0; block < side * side; ++block) {
            std::uint32_t indexes = 0;
            for (unsigned int texel = 0; texel < 16; ++texel) {
                const unsigned int x = (block % side) * 4 + texel % 4, y = (block / side) * 4 + texel / 4;
                // Colours 0, 1 and the two between them.
                const unsigned int shade = std::array<unsigned int, 5>{1, 3, 2, 0, 0}[(x * 7 + y * 13) % 5];
                indexes |= std::uint32_t(shade) << (2 * texel);
            }
            texels += std::string("\x28\x5C\x65\x43", 4);
            for (int i = 0; i < 4; ++i)
                texels += char((indexes >> (8 * i)) & 0xFF);
        }
    return content::writeDds({32, 32, 0, 6, "DXT1", 0, 0, false, texels});
}

// The four by four patches' textures, each its own file as the terrain names them.
bool addPatchTextures(DemoParts& parts, const std::string& level) {
    const std::string grass = grassPatchTexture();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            const std::string name = "Textures/Terrain/tx0" + std::to_string(column) + "x0" + std::to_string(row) + ".dds";
            if (!parts.add(kLevelArchive, level + name, grass))
                return false;
        }
    return true;
}

// A round brush of the side: full strength at the centre, falling to 0 at the rim (and 0 outside it).
std::vector<std::uint16_t> roundBrush(int side, int top) {
    const float r = side / 2.0f;
    return heightSamples(side, [side, top, r](int x, int z) {
        const float dx = x + 0.5f - r, dz = z + 0.5f - r;
        const float d = std::sqrt(dx * dx + dz * dz) / r;
        return d >= 1.0f ? 0 : int(float(top) * (1.0f - d));
    });
}

// The editor's default brush "level/brush8" (8-bit: high bytes, and low bytes in "_d.raw") and the numbered
// ones it counts, "brush1" to "brush3", 16-bit but the second.
bool addBrushes(DemoParts& parts) {
    const std::vector<std::uint16_t> eight = roundBrush(8, 60000);
    const std::vector<std::uint16_t> second = roundBrush(16, 40000);
    return parts.addFile("Mods/TARVOS/level/brush8.raw", heightFile8(eight)) &&
           parts.addFile("Mods/TARVOS/level/brush8_d.raw", heightFile8(eight, true)) &&
           parts.addFile("Mods/TARVOS/brush1.raw", heightFile16(roundBrush(4, 65535))) &&
           parts.addFile("Mods/TARVOS/brush2.raw", heightFile8(second)) &&
           parts.addFile("Mods/TARVOS/brush2_d.raw", heightFile8(second, true)) &&
           parts.addFile("Mods/TARVOS/brush3.raw", heightFile16(roundBrush(32, 65535)));
}

// The map the HUD shows: the height map seen from above, 64 x 64 (rows from the south, so the top is north), water
// blue and the land greener the lower it lies.
std::string inGameMap() {
    constexpr std::uint16_t kEdge = 64;
    constexpr int kStep = kSide / kEdge;
    // 20 m, the water level, in height steps.
    constexpr int kWater = kPlateau * 2 / 3;
    content::TgaImage image;
    image.width = kEdge;
    image.height = kEdge;
    for (int z = 0; z < kEdge; ++z)
        for (int x = 0; x < kEdge; ++x) {
            const int h = height(x * kStep, z * kStep);
            if (h < kWater) {
                image.texels += {char(160), char(90), char(40)};
                continue;
            }
            const int shade = std::min(60, std::max(0, (h - kWater) / 128));
            image.texels += {char(40 + shade / 2), char(90 + shade), char(60 + shade)};
        }
    return content::writeTga(image);
}

}  // namespace

bool DemoParts::addLevel() {
    const std::string level = "Tarvos/Levels/demo/";
    std::vector<LexiconWriter::Row> modTexts;
    return takeLexicon("Mods/TARVOS/lexiconHud.txt", modTexts) &&
           add(kLevelArchive, level + "heightmap.raw", heightFile16(heightSamples(kSide, height))) &&
           add(kLevelArchive, level + "materialmap.raw",
               std::string(std::size_t(kMaterialSide) * kMaterialSide, kTerrainMaterial)) &&
           add(kLevelArchive, level + "lexiconAll.dat", levelLexicon()) &&
           // The menus' thumbnail, briefing and loading pictures of the level.
           add(kLevelArchive, level + "Menu/thumbnail.tga", unevenTexture(60, 120, 90, 4)) &&
           add(kLevelArchive, level + "Menu/briefing.tga", unevenTexture(90, 90, 140, 4)) &&
           add(kLevelArchive, level + "Menu/Load.tga", unevenTexture(30, 60, 30, 4)) &&
           // The ground of every cell without a texture of its own (grass), and the detail over it.
           add(kLevelArchive, level + "Textures/terrainDefault.tga", unevenTexture(40, 110, 70, 6)) &&
           add(kLevelArchive, level + "Textures/terrainDetail.tga", unevenTexture(200, 200, 200, 8)) &&
           addPatchTextures(*this, level) && add(kLevelArchive, level + "Textures/InGameMap.tga", inGameMap()) &&
           addFile("Mods/TARVOS/lexiconAll.dat", modLexicon(std::move(modTexts))) && addBrushes(*this);
}

}  // namespace quor::tal2::tool
