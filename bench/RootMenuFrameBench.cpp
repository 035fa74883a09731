// A frame of the root menu on the demo's main menu (its update, then its paint: pointer, interface, the menu
// system's update and paint, the HUD's per-frame calls) against the menu system's own update and paint of the
// same menu, headless on the Direct3D 8 renderer over software OpenGL. The goal: the root costs at most 1.2
// times the system's own. On a copy of the build's game root.
#include "game/menu-demo/DemoEngine.h"
#include "game/menu/hud/root/RootMenu.h"
#include "menu/engine/Tal2System.h"
#include "platform/mac/PSL.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr float kFrame = 0.02f;

void BM_RootMenuFrame(benchmark::State& state) {
    const bool root = state.range(0) != 0;
    setenv("TARVOS_HEADLESS", "1", 1);
    tarvos::test::TempDir folder;
    std::filesystem::copy(TARVOS_DEMO_DATA, folder.path() / "Data", std::filesystem::copy_options::recursive);
    const std::filesystem::path previous = std::filesystem::current_path();
    PSL::EnterPSL();
    {
        quor::gw::menudemo::DemoEngine engine;
        std::unique_ptr<quor::gw::RootMenu> menu;
        if (engine.start((folder.path() / "Data").string()))
            menu = quor::gw::RootMenu::create();
        if (!menu || !menu->loadMenus(7)) {
            state.SkipWithError("the root menu did not start");
        } else {
            menu->frontEnd().InitEffect = 2;
            menu->paint(nullptr);
            quor::tal2::menu::Tal2System& system = menu->system();
            for (auto _ : state) {
                engine.beginFrame();
                if (root) {
                    menu->update();
                    menu->paint(nullptr);
                } else {
                    system.update(kFrame);
                    system.paint();
                }
                engine.endFrame();
            }
        }
    }
    PSL::ExitPSL();
    std::filesystem::current_path(previous);
    state.SetLabel(root ? "root menu" : "menu system alone");
}
BENCHMARK(BM_RootMenuFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
