#pragma once
// Patch terrain drawing tests: the terrain fixture with the recording device behind the render-state
// stack and the renderer's draws, a camera view, and the blocks a frame drew.
#include "geom/terrain/patchdraw/PatchCellCache.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/geom/terrain/patch/PatchTerrainFixture.h"
#include "tests/support/GamePaths.h"

#include <set>
#include <utility>

namespace tarvos::test {

class PatchDrawFixture : public PatchTerrainFixture {
public:
    explicit PatchDrawFixture(quor::tal2::IClassServer* first = nullptr) : PatchTerrainFixture(first) {
        renderer->device = &device;
    }

    // The terrain's drawing half, which the running engine's drawer made.
    static quor::tal2::geom::PatchTerrainDrawing& drawing(PatchTerrain* terrain) {
        return static_cast<quor::tal2::geom::PatchTerrainDrawing&>(terrain->getDrawing());
    }

    // A terrain of side x side samples of the given height over worldSize units, its one patch (or its
    // first ones) textured from "t00x00" on, no water.
    PatchTerrain* makeDrawn(int side, float worldSize, int height = 0,
        const std::function<void(PatchTerrainTemplate&)>& more = {}) {
        return make(samples(side, [height](int, int) { return height; }), [&](PatchTerrainTemplate& t) {
            t.worldSize = worldSize;
            t.texBaseName = tarvos::test::gamePath("t");
            t.texOffsetX = t.texOffsetY = 0;
            t.waterLevel = 0;
            if (more)
                more(t);
        });
    }

    // (x, z) of every block of the gathered patches, which are then released.
    static std::set<std::pair<int, int>> gathered(quor::tal2::geom::Patch* patches) {
        std::set<std::pair<int, int>> cells;
        for (auto* patch = patches; patch; patch = patch->mNext) {
            patch->mGathered = false;
            for (auto* block = patch->mVisibleBlocks; block; block = block->mNextInPatch)
                cells.emplace(block->mX, block->mZ);
        }
        return cells;
    }

    // The triangle counts of the indexed draws since the renderer's calls were last cleared.
    std::vector<int> drawnTriangles() const {
        std::vector<int> counts;
        for (const std::string& call : renderer->calls)
            if (call.rfind("drawIndexedBlock", 0) == 0)
                counts.push_back(std::stoi(call.substr(call.rfind(' ') + 1)));
        return counts;
    }

    RecordingDevice device;
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    SmartPtr<FakeRenderView> view{new FakeRenderView(1.0f, 500.0f)};
};

}  // namespace tarvos::test
