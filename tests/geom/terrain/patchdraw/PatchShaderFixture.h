#pragma once
// The patch shader builder and its water shaders against the recording device: the renderer, texture
// manager, render-state stack, main render view and current terrain as fakes, and a new builder.
#include "geom/terrain/TerrainBase.h"
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchTerrainShader.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ScopedSlot.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {

class PatchShaderFixture {
public:
    PatchShaderFixture() {
        for (float& offset : quor::tal2::geom::PatchShaderBuilder::sScroll)
            offset = 0;
    }

    // A builder made as the render setup makes it, on the fixture's hardware.
    static quor::tal2::SmartPtr<quor::tal2::geom::PatchShaderBuilder> newBuilder() {
        using namespace quor::tal2::geom;
        return quor::tal2::SmartPtr<PatchShaderBuilder>(static_cast<PatchShaderBuilder*>(
            static_cast<IPatchShaderBuilder*>(PatchShaderBuilder::create(IID_IPatchShaderBuilder, nullptr))));
    }
    // A shader of that name from the builder, as the render-shader loader makes it.
    quor::tal2::SmartPtr<quor::tal2::rend::IShader> shader(const std::string& name, const std::string& method = "Mask") {
        builder->beginShader(name, method);
        return quor::tal2::SmartPtr<quor::tal2::rend::IShader>(builder->endShader());
    }
    bool logged(const std::string& line) const {
        const auto lines = device.log();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Whether any logged line starts with the prefix.
    bool loggedPrefix(const std::string& prefix) const { return !device.log(prefix).empty(); }

    RecordingDevice device;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    quor::tal2::SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    quor::tal2::SmartPtr<FakeRenderView> view{new FakeRenderView()};
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, view.get()};
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
    quor::tal2::SmartPtr<quor::tal2::geom::PatchShaderBuilder> builder = newBuilder();
};

}  // namespace tarvos::test
