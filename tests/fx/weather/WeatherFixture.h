#pragma once
// The Weather and WPart commands on the game's console over a weather stack of the test's own (in
// gWeatherDB's slot), a writable disk below the file manager, and the recording renderer and texture manager
// the layers reserve their blocks and load their textures from.
#include "fx/weather/WParticle.h"
#include "fx/weather/WeatherBindings.h"
#include "fx/weather/WeatherDB.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/template/BaseTemplateTest.h"

#include <string>

namespace tarvos::test {

class WeatherTest : public BaseTemplateTest {
protected:
    using WeatherDB = quor::tal2::fx::WeatherDB;
    using Layer = quor::tal2::fx::WeatherParticleSystem;

    WeatherTest() { mFiles->setBaseSystem(mWritable); }

    // Runs the lines, expecting each to print nothing.
    void runAll(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            EXPECT_EQ(run(line), "") << line;
    }
    Layer& top() { return *stack.top(); }
    FakeVertexBlock* block() { return static_cast<FakeVertexBlock*>(top().getVertexBlock()); }

    SmartPtr<WritableDisk> mWritable{new WritableDisk()};
    ScriptReadBack weatherScripts{*mWritable};
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    // Destroyed before the renderer whose blocks its layers hold.
    WeatherDB stack;
    ScopedSlot<WeatherDB*> stackSlot{quor::tal2::fx::gWeatherDB, &stack};
    ScopedBindings weatherCommands{quor::tal2::fx::weatherCommands().objects()};
};

}  // namespace tarvos::test
