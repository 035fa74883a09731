#pragma once
// A patch terrain in the running engine (with its drawing half in the game's build): its height map,
// material map and shadow bits as files on the engine's disk, the renderer, texture and shader managers as
// recording fakes, and a game whose level folder is "Levels/Test/".
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderer.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/GamePaths.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

using quor::tal2::tool::heightFile16;
using quor::tal2::tool::heightSamples;

using quor::tal2::SmartPtr;
using quor::tal2::geom::PatchTerrain;
using quor::tal2::geom::PatchTerrainTemplate;

class PatchTerrainFixture {
public:
    // first: classes the engine registers before its modules'.
    explicit PatchTerrainFixture(quor::tal2::IClassServer* first = nullptr) : engine(first) {}

    static constexpr auto& samples = heightSamples;

    // "maps/hm.raw" holds the samples; the template names it, takes the settings and makes the terrain.
    PatchTerrain* make(const std::vector<std::uint16_t>& heights,
        const std::function<void(PatchTerrainTemplate&)>& settings = {}) {
        engine.disk().add("maps/hm.raw", heightFile16(heights));
        terrainTemplate = SmartPtr<PatchTerrainTemplate>(static_cast<PatchTerrainTemplate*>(
            static_cast<quor::tal2::geom::ITerrainTemplate*>(PatchTerrainTemplate::create(
                quor::tal2::geom::IID_ITerrainTemplate, nullptr))));
        terrainTemplate->setFile(tarvos::test::gamePath("maps/hm"));
        if (settings)
            settings(*terrainTemplate);
        geometry = SmartPtr<quor::tal2::geom::IGeometry>(terrainTemplate->createGeometry());
        return geometry ? static_cast<PatchTerrain*>(geometry.get()) : nullptr;
    }
    // A flat terrain of that side and world size.
    PatchTerrain* makeFlat(int side, float worldSize, int height = 100) {
        return make(samples(side, [height](int, int) { return height; }),
            [worldSize](PatchTerrainTemplate& t) { t.worldSize = worldSize; });
    }

    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    CallLog log;
    SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> shadersSlot{quor::tal2::rend::shaderManager, shaders.get()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    RunningEngine engine;
    SmartPtr<PatchTerrainTemplate> terrainTemplate;
    SmartPtr<quor::tal2::geom::IGeometry> geometry;
};

}  // namespace tarvos::test
