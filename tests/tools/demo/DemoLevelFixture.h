#pragma once
// The demo's level "demo" in the running engine, for a game of the game base: the build's demo root mounted,
// the renderer, texture and shader managers as fakes, no rendering; loadLevel runs a world load's script
// and then the level, as the server does, and gives back the lines refused on the way.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/TestGame.h"
#include "tests/tools/demo/DemoRootFixture.h"

#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"

#include <map>
#include <string>
#include <vector>

#include <map>

namespace tarvos::test {

// The game module's lines act on the application object and the hosted game, which the level's tests leave
// out: the demo's scripts test runs them on both.
inline bool actsOnTheApplication(const RefusedLine& line) {
    return (line.line.rfind("game.", 0) == 0 || line.line.rfind("console.", 0) == 0) &&
           line.reason == "Unknown object or method!";
}

class DemoLevelFixture : public DemoRootFixture {
protected:
    DemoLevelFixture() {
        EXPECT_TRUE(mountMod("mods/TARVOS/"));
        game.levelPath = "tarvos/levels/demo/";
        game.setGamePlayMode(quor::gw::GPM_CQ);
        setup.rendering = false;
        // Script names in scripts count from the running script's folder, as in the programs.
        quor::tal2::io::mainConsole->setUseRelativePaths(true);
    }
    ~DemoLevelFixture() override { unloadObjects(); }

    // A world load's script, then the level; the lines refused on the way.
    std::vector<RefusedLine> loadLevel() {
        std::vector<RefusedLine> refused = run("Tarvos/Game/Init.con");
        engine.printed().clear();
        game.levelLoader().load(game.levelPath, "conquest.con", "host");
        const std::vector<RefusedLine> level = refusedLines();
        refused.insert(refused.end(), level.begin(), level.end());
        return refused;
    }
    static void unloadObjects() {
        if (quor::tal2::world::IObjectManagerForImpl* objects = quor::tal2::world::getObjectManagerForImpl())
            objects->deleteAllRegisteredObjects();
    }
    // The registered objects by their template's name.
    static std::map<std::string, int> objectsByTemplate() {
        std::map<std::string, int> counts;
        for (const auto& [id, object] : quor::tal2::world::objectManager->getAllRegisteredObjects())
            if (object && object->getTemplate())
                ++counts[object->getTemplate()->getName()];
        return counts;
    }

    TestGame game;
    FakeSetup setup;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    quor::tal2::SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> shadersSlot{quor::tal2::rend::shaderManager, shaders.get()};
};

}  // namespace tarvos::test
