#pragma once
// A ROAM terrain in the running engine: its height map as a file on the engine's disk, the renderer,
// texture manager and render-state stack as recording fakes over the recording device, and a camera
// view. Only the game's build has the ROAM terrain.
#include "core/SmartPtr.h"
#include "core/RefCounted.h"
#include "geom/api/IGeometry.h"
#include "geom/api/IHeightMap.h"
#include "geom/terrain/roam/RoamTerrain.h"
#include "geom/terrain/roam/RoamTerrainTemplate.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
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
using quor::tal2::geom::RoamTerrain;
using quor::tal2::geom::RoamTerrainTemplate;

// A side x side brush of one height (the editor's brushes need not have a power-of-two side).
class SquareBrush : public quor::tal2::RefCounted<quor::tal2::geom::IHeightMap> {
public:
    SquareBrush(int side, int height) : mSide(side), mSamples(std::size_t(side) * side, std::uint16_t(height)) {}
    void clear() override {}
    bool intersectRay(const quor::tal2::Vec3&, const quor::tal2::Vec3&, const quor::tal2::Vec3&,
        quor::tal2::Vec3&) override {
        return false;
    }
    int getSizeX() override { return mSide; }
    int getSizeZ() override { return mSide; }
    unsigned short getHeight(int x, int z) override { return mSamples[std::size_t(z % mSide) * mSide + x % mSide]; }
    unsigned short* getDataPtr() override { return mSamples.data(); }

private:
    int mSide;
    std::vector<std::uint16_t> mSamples;
};

class RoamTerrainFixture {
public:
    static constexpr auto& samples = heightSamples;
    static SmartPtr<RoamTerrainTemplate> newTemplate() {
        return SmartPtr<RoamTerrainTemplate>(static_cast<RoamTerrainTemplate*>(
            static_cast<quor::tal2::geom::ITerrainTemplate*>(RoamTerrainTemplate::create(
                quor::tal2::geom::IID_ITerrainTemplate, nullptr))));
    }

    // "maps/<name>.raw" holds the samples; a new template names it, takes the settings and makes the terrain.
    RoamTerrain* make(const std::vector<std::uint16_t>& heights,
        const std::function<void(RoamTerrainTemplate&)>& settings = {}, const std::string& name = "hm") {
        engine.disk().add("maps/" + name + ".raw", heightFile16(heights));
        terrainTemplate = newTemplate();
        terrainTemplate->setFile(tarvos::test::gamePath("maps/" + name));
        if (settings)
            settings(*terrainTemplate);
        geometry = SmartPtr<quor::tal2::geom::IGeometry>(terrainTemplate->createGeometry());
        return geometry ? static_cast<RoamTerrain*>(geometry.get()) : nullptr;
    }
    // A flat terrain of that side and world size, raw height 100.
    RoamTerrain* makeFlat(int side, float worldSize, int height = 100) {
        return make(samples(side, [height](int, int) { return height; }),
            [worldSize](RoamTerrainTemplate& t) { t.setWorldSize(worldSize); });
    }

    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    RecordingDevice device;
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    SmartPtr<FakeRenderView> view{new FakeRenderView(1.0f, 1000.0f, 0.75f)};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, view.get()};
    RunningEngine engine;
    SmartPtr<RoamTerrainTemplate> terrainTemplate;
    SmartPtr<quor::tal2::geom::IGeometry> geometry;
};

}  // namespace tarvos::test
