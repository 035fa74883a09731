#pragma once
// The demo's level "demo" loaded for a game of the game base as a world load runs it: the world's init script,
// then the level's loader, in the running engine with the demo game root mounted.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/TestGame.h"
#include "tests/tools/demo/DemoRootFixture.h"

#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"

#include <map>

namespace tarvos::test {

namespace demo_level {
using namespace quor::tal2;

class DemoLevelFixture : public DemoRootFixture {
protected:
    DemoLevelFixture() {
        EXPECT_TRUE(mountMod("mods/TARVOS/"));
        game.levelPath = "tarvos/levels/demo/";
        game.setGamePlayMode(quor::gw::GPM_CQ);
        setup.rendering = false;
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
        if (world::IObjectManagerForImpl* objects = world::getObjectManagerForImpl())
            objects->deleteAllRegisteredObjects();
    }
    // The registered objects by their template's name.
    static std::map<std::string, int> objectsByTemplate() {
        std::map<std::string, int> counts;
        for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects())
            if (object && object->getTemplate())
                ++counts[object->getTemplate()->getName()];
        return counts;
    }

    TestGame game;
    FakeSetup setup;
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, renderer.get()};
    ScopedSlot<rend::ITextureManager*> texturesSlot{rend::textureManager, textures.get()};
    ScopedSlot<rend::IShaderManager*> shadersSlot{rend::shaderManager, shaders.get()};
};

}  // namespace demo_level

using demo_level::DemoLevelFixture;

}  // namespace tarvos::test
