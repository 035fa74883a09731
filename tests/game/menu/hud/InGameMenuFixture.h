#pragma once
// The demo's in-game menu as the build writes it, on the engine's menu system over the headless renderer, after
// the HUD manager and the root menu's table published their variables as the game publishes them, over a
// two-team HUD world: its files loaded, its frames run, and a frame's pictures checked against its quad log.
#include "game/api/GameStatus.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "tests/support/ScopedSlot.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/widgets/ExcelLexicon.h"
#include "game/menu/widgets/GwColorData.h"
#include "io/api/GamePath.h"
#include "io/file/FileManager.h"
#include "game/menu/hud/SpawnInterface.h"
#include "menu/NameLink.h"
#include "menu/PathNode.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/game/menu/hud/RootMenuTable.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/MenuPixels.h"
#include "world/game/soldier/GWSoldier.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quor::vyne::test::in_game {

namespace fs = std::filesystem;
using tal2::rend::Color32;
using tarvos::test::CallLog;

inline const fs::path kMenus = fs::path(TARVOS_DEMO_DATA) / "menu";
inline constexpr float kHudStep = 0.1f;

inline std::string builtFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The full names of every object in the directory below the link.
inline void namedBelow(NameLink* link, const std::string& prefix, std::set<std::string>& names) {
    for (NameLink* child = link ? link->childLink() : nullptr; child; child = child->next()) {
        const std::string name = prefix + (child->text() ? child->text() : "");
        if (child->isDirectory())
            namedBelow(child, name + "/", names);
        else
            names.insert(name);
    }
}

inline std::set<std::string> namedIn(System& system) {
    std::set<std::string> names;
    namedBelow(system.nameTree(), "", names);
    return names;
}

// A flat 24- or 32-bit Targa picture's colour (its texels all alike); nullopt for anything else.
inline std::optional<Color32> flatColour(const std::string& tga) {
    constexpr std::size_t kHeader = 18;
    const std::size_t texel = tga.size() > kHeader ? std::uint8_t(tga[16]) / 8u : 0u;
    if (tga.size() < kHeader + texel || tga[2] != 2 || (texel != 3 && texel != 4))
        return std::nullopt;
    const std::string first = tga.substr(kHeader, texel);
    for (std::size_t at = kHeader; at < tga.size(); at += texel)
        if (tga.compare(at, texel, first) != 0)
            return std::nullopt;
    return Color32(std::uint8_t(first[2]), std::uint8_t(first[1]), std::uint8_t(first[0]),
        texel == 4 ? std::uint8_t(first[3]) : std::uint8_t(255));
}

class InGameRootActions : public gw::RootMenuActions {
public:
    bool exit() override { return true; }
    bool exitWhenError() override { return true; }
    bool rentAServer() override { return true; }
    bool splashscreenURL() override { return true; }
};

// The HUD manager and the root's table over the pixels' system, published in the game's order.
struct PublishedHud : InGameRootActions, RootMenuTable {
    PublishedHud(System& menus, tarvos::test::FakeGwMenu& menuRoot, const gw::menu::HudReach& hudReach)
        : RootMenuTable(menus, menuRoot, *this, hudReach) {
        hud->init(&system);
        hud->registerMenuData();
        hud->registerMenuFunctions();
        registered = table.registerMenuData([] { return true; });
    }
    bool registered = false;
};

class InGameMenu : public WidgetTest {
protected:
    // The templates a case adds are made with the riflemen's, before the menus start.
    explicit InGameMenu(const std::vector<std::pair<std::string, std::vector<std::string>>>& templates = {}) {
        root.startingGame = 2;
        tarvos::test::makeRiflemen(world, pat, kim);
        for (const auto& [kindAndName, lines] : templates)
            world.makeTemplate(kindAndName.substr(0, kindAndName.find(' ')), kindAndName.substr(kindAndName.find(' ') + 1), lines);
        root.localPlayer = pat;
        root.mapNode = &fakes.map;
        levels.setCurrentLevel(&level);
        scores.victoryType = 2;
        world.game.setGameStatus(gw::GSPlaying);
        fakes.pages.radioToolTip = false;
        pixels.emplace(400, 300);
        if (!pixels->started())
            return;
        for (const auto& entry : fs::recursive_directory_iterator(kMenus)) {
            if (!entry.is_regular_file())
                continue;
            const std::string name = fs::relative(entry.path(), kMenus).generic_string();
            if (name.rfind("Texture/", 0) == 0) {
                const std::optional<Color32> colour = flatColour(builtFile(entry.path()));
                // The map's, the kits', the demo vehicles' and weapons' pictures and the pointer's arrow have
                // shapes; every other picture is flat.
                const bool mapPicture = name.rfind("Texture/Minimap/", 0) == 0 ||
                                        name.rfind("Texture/Submarine/", 0) == 0 || name.rfind("Texture/Kits/", 0) == 0 ||
                                        name.rfind("Texture/Vehicle/Icon_demo_", 0) == 0 ||
                                        name.rfind("Texture/Weapon/Icon_demo_", 0) == 0 || name == "Texture/mouse_s2.tga";
                EXPECT_TRUE(colour.has_value() || mapPicture) << name << " is no flat picture";
                if (colour)
                    pixels->picture(name.substr(8), *colour);
                else {
                    pixels->file("Menu/" + name, builtFile(entry.path()));
                    shaped.insert(name.substr(8));
                }
            } else {
                pixels->file("menu/" + name, builtFile(entry.path()));
            }
        }
        published.emplace(pixels->system(), root, fakes.reach);
    }

    // The pictures of the root that have shapes (the map's, the kits'), by their names below "Texture/".
    std::set<std::string> shaped;

    bool load() {
        before = namedIn(pixels->system());
        return pixels->system().load("InGame", nullptr);
    }
    // Frames of the HUD (the root's HUD update, the spawn screen's update) and of the menu, for that long.
    void run(float seconds) {
        for (float t = 0; t < seconds - 0.001f; t += kHudStep) {
            published->frame.updateHud(kHudStep, 1, pat, tal2::Vec3(0, 0, 1));
            published->hud->getSpawnInterface()->update(nullptr);
            pixels->frame(kHudStep);
        }
    }
    // The frame's pictures, each sampled at its corners 2 pixels inside where no glyph lies over the pixel: what
    // the frame shows there, within 2 a channel, is what its quad log says. Answers whether the picture of the
    // name was among them.
    bool expectPicturesAsLogged(const char* what, const char* marker) {
        SCOPED_TRACE(what);
        tarvos::test::PixelMenuSystem& system = pixels->system();
        const std::vector<PaintedQuad> quads = system.painted;
        bool marked = false;
        int sampled = 0;
        for (const PaintedQuad& quad : quads) {
            if (!quad.picture)
                continue;
            const char* name = system.pictureName(quad.handle);
            marked = marked || (name && std::string(name) == marker);
            // A shaped picture has no one colour to expect.
            if (name && shaped.count(name))
                continue;
            for (int corner = 0; corner < 4; ++corner) {
                const auto [x, y] = pixels->inside(quad, corner);
                if (x < 0 || y < 0 || x >= 400 || y >= 300 || !pixels->covers(quad, x, y))
                    continue;
                bool onGlyph = false;
                for (const PaintedQuad& other : quads)
                    onGlyph = onGlyph || (!other.picture && pixels->covers(other, x, y));
                if (onGlyph)
                    continue;
                ++sampled;
                const tarvos::test::Pixel found = pixels->pixel(x, y), expected = pixels->expected(x, y);
                EXPECT_TRUE(tarvos::test::nearPixel(found, expected))
                    << (name ? name : "(untextured)") << " at " << x << ", " << y << ": "
                    << testing::PrintToString(found) << " for " << testing::PrintToString(expected);
            }
        }
        EXPECT_GT(sampled, 0);
        return marked;
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    tarvos::test::FakeGwMenu& root = fakes.root;
    tarvos::test::FakeScoreManager scores;
    tarvos::test::ScopedSlot<tal2::world::IScoreManager*> scoresSlot{tal2::world::scoreManager, &scores};
    gw::menu::LevelManager levels;
    tarvos::test::ScopedSlot<gw::menu::LevelManager*> levelsSlot{gw::menu::levelManager, &levels};
    gw::menu::Level level{"LEVEL_DEMO_NAME", "demo", "Levels/", ""};
    std::optional<tarvos::test::MenuPixels> pixels;
    std::optional<PublishedHud> published;
    std::set<std::string> before;
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
};

}  // namespace quor::vyne::test::in_game
