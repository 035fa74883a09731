// One HUD frame of a 32-player HUD world with the demo's in-game menu loaded (the root's HUD update, the HUD
// manager's update, the menu's update and paint) against the same frame with the HUD update and the manager's
// update skipped: the HUD's own work should stay within 1.5 times the menu's.
#include "game/api/GameStatus.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/widgets/WidgetClasses.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "tests/game/menu/hud/RootMenuTable.h"
#include "tests/game/menu/hud/TwoTeamHud.h"
#include "tests/support/menu/RecordingSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr int kPlayers = 32;
constexpr float kFrame = 1.0f / 60.0f;

class Actions : public quor::gw::RootMenuActions {
public:
    bool exit() override { return true; }
    bool exitWhenError() override { return true; }
    bool rentAServer() override { return true; }
    bool splashscreenURL() override { return true; }
};

// The menu files of the build's root, the pictures left out (the recording system needs none).
void addMenuFiles(quor::vyne::test::RecordingSystem& system) {
    const fs::path root = fs::path(TARVOS_DEMO_DATA) / "menu";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && *fs::relative(entry.path(), root).begin() != "Texture") {
            std::ifstream in(entry.path(), std::ios::binary);
            system.files[fs::relative(entry.path(), root).generic_string()] =
                quor::vyne::Bytes(std::istreambuf_iterator<char>(in), {});
        }
}

bool registerClasses() {
    quor::vyne::registerMenuClasses();
    quor::tal2::menu::registerEngineMenuClasses();
    quor::vyne::registerWidgetClasses();
    return true;
}

struct HudFrameWorld {
    HudFrameWorld() {
        static const bool registered = registerClasses();
        (void)registered;
        fakes.root.startingGame = 2;
        fakes.root.mapNode = &fakes.map;
        tarvos::test::makeRiflemen(world, pat, kim);
        for (int n = 2; n < kPlayers; ++n) {
            const std::string name = "Player" + std::to_string(n);
            if (quor::gw::GWPlayer* player = world.player(name, world.object("hud_soldier", name + "_soldier")))
                player->setTeam(n % 2 + 1);
        }
        fakes.root.localPlayer = pat;
        world.game.setGameStatus(quor::gw::GSPlaying);
        system.init();
        parts.hud->init(&system);
        parts.hud->registerMenuData();
        parts.hud->registerMenuFunctions();
        parts.table.registerMenuData([] { return true; });
        addMenuFiles(system);
        loaded = system.load("InGame", nullptr);
    }
    void frame(bool hud) {
        if (hud) {
            parts.frame.updateHud(kFrame, 1, pat, quor::tal2::Vec3(0, 0, 1));
            parts.hud->update(nullptr);
        }
        system.update(kFrame);
        system.painted.clear();
        system.paint();
        quads = system.painted.size();
    }

    tarvos::test::HudWorld world;
    tarvos::test::HudFrameFakes fakes;
    quor::vyne::test::RecordingSystem system;
    Actions actions;
    quor::vyne::test::RootMenuTable parts{system, fakes.root, actions, fakes.reach};
    quor::gw::GWPlayer* pat = nullptr;
    quor::gw::GWPlayer* kim = nullptr;
    bool loaded = false;
    std::size_t quads = 0;
};

void run(benchmark::State& state, bool hud) {
    HudFrameWorld world;
    if (!world.loaded || !world.pat) {
        state.SkipWithError("the in-game menu or the world could not be made");
        return;
    }
    // Ten seconds of the running game first, past the start's timed notices: both frames then paint the same.
    for (int n = 0; n < 600; ++n)
        world.frame(true);
    for (auto _ : state)
        world.frame(hud);
    state.counters["quads"] = static_cast<double>(world.quads);
}

void BM_HudFrame(benchmark::State& state) { run(state, true); }
void BM_MenuFrameWithoutHudUpdate(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_HudFrame);
BENCHMARK(BM_MenuFrameWithoutHudUpdate);

}  // namespace
