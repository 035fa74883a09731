#pragma once
// Mesh drawing tests: the mesh fixture with the recording device behind the render-state stack and the
// renderer's draw calls, the real "StandardMesh" shader builder with the shader manager, and shaders built
// through it from material keys.
#include "geom/meshdraw/MeshDrawGlobals.h"
#include "geom/meshdraw/MeshDrawing.h"
#include "geom/meshdraw/StandardMeshShaderBuilder.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/geom/mesh/MeshFixture.h"

#include <functional>
#include <map>
#include <string>

namespace tarvos::test {

using quor::tal2::SmartPtr;
using quor::tal2::geom::StandardMeshShader;
using quor::tal2::geom::StandardMeshShaderBuilder;

// Material keys of a render shader: name -> value ("1"/"0" for booleans, text for strings).
using ShaderKeys = std::map<std::string, std::string>;

class MeshDrawFixture : public MeshFixture {
protected:
    MeshDrawFixture() {
        renderer->device = &device;
        shaders->addBuilder(builder.get());
    }
    ~MeshDrawFixture() override {
        quor::tal2::geom::g_drawMode = 0;
        quor::tal2::geom::g_depthWriteEnable = true;
        quor::tal2::geom::g_standardMeshBlend = false;
        quor::tal2::geom::g_disableEnvMap = false;
        quor::tal2::geom::g_disableEnvMapByMenu = false;
    }

    // A shader built from the keys, as the render-shader loader builds it.
    SmartPtr<StandardMeshShader> shader(const ShaderKeys& keys, const std::string& name = "test") {
        builder->beginShader(name, "");
        for (const auto& [key, value] : keys) {
            if (value == "0" || value == "1")
                builder->setBoolParam(key, value == "1");
            else
                builder->setStringParam(key, value);
        }
        return SmartPtr<StandardMeshShader>(static_cast<StandardMeshShader*>(builder->endShader()));
    }
    // Serves the shader for the block of the mesh file.
    void useShader(const std::string& file, const std::string& block, const ShaderKeys& keys) {
        shaders->shaders["StandardMesh/" + file + "/" + block] = quor::tal2::addRefed<quor::tal2::rend::IShader>(shader(keys, block).get());
    }

    RecordingDevice device;
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    SmartPtr<StandardMeshShaderBuilder> builder{
        static_cast<StandardMeshShaderBuilder*>(static_cast<quor::tal2::geom::IStandardMeshShaderBuilder*>(
            StandardMeshShaderBuilder::create(quor::tal2::geom::IID_IStandardMeshShaderBuilder, nullptr)))};
    SmartPtr<FakeRenderView> view{new FakeRenderView()};
};

}  // namespace tarvos::test
