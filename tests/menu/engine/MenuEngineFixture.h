#pragma once
// The engine side of the menus over fakes: a renderer that keeps the vertices of its immediate draws, the
// render-state stack over the recording device, the fake texture manager, a file manager over a real
// temporary folder (the current folder while the fixture lives) and the game's hosts, which answer a language
// (German). The
// global quad drawer starts fresh and is left fresh.
#include "core/ClassManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "io/file/Win32FileSystem.h"
#include "menu/PaintData.h"
#include "menu/engine/QuadDrawer.h"
#include "rend/api/IRenderStates.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"
#include "tests/support/menu/PaintQuad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvos::test {

// Keeps the vertices of every immediate draw (a list's primitives x 3, a fan's + 2).
class VertexKeepingRenderer : public FakeRenderer {
public:
    void draw(quor::tal2::rend::BlockPrimitive primitive, unsigned int count, unsigned long format,
        const void* vertices) override {
        FakeRenderer::draw(primitive, count, format, vertices);
        const unsigned int made = primitive == quor::tal2::rend::BP_TRIANGLEFAN ? count + 2 : count * 3;
        const auto* first = static_cast<const quor::tal2::menu::QuadVertex*>(vertices);
        draws.emplace_back(first, first + made);
    }
    std::vector<std::vector<quor::tal2::menu::QuadVertex>> draws;
};

class MenuEngineTest : public ::testing::Test {
protected:
    MenuEngineTest() {
        hosts.language = "German";
        freshDrawer();
        mPrevious = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        mModule.reset(quor::tal2::io::newFileModule());
        mRegistry->registerServer(mModule.get());
        files->setBaseSystem(disk.get());
    }
    ~MenuEngineTest() override {
        freshDrawer();
        std::filesystem::current_path(mPrevious);
    }
    static void freshDrawer() {
        static const quor::tal2::menu::QuadDrawer kFresh;
        quor::tal2::menu::quadDrawer = kFresh;
    }

    // A quad from (x, y) of the size, coloured, with no clip.
    static quor::vyne::PaintData quad(float x, float y, float width, float height,
        quor::vyne::Color colour = {1, 1, 1, 1}) {
        return quor::vyne::test::paintQuad(x, y, width, height, colour);
    }
    // The renderer's calls that begin with the prefix.
    std::vector<std::string> calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : renderer->calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    // The four bytes of a vertex's colour, as they lie in memory.
    static std::vector<unsigned int> colourBytes(const void* vertex) {
        unsigned char bytes[4];
        std::memcpy(bytes, static_cast<const unsigned char*>(vertex) + 12, 4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    TempDir folder;
    RecordingDevice device;
    quor::tal2::SmartPtr<VertexKeepingRenderer> renderer{new VertexKeepingRenderer()};
    quor::tal2::SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    CallLog game;
    FakeEngineHosts hosts{game};

private:
    quor::tal2::SmartPtr<quor::tal2::IClassManager> mRegistry{new quor::tal2::ClassManager()};
    ScopedSlot<quor::tal2::IClassManager*> mRegistrySlot{quor::tal2::classManager, mRegistry.get()};
    quor::tal2::SmartPtr<quor::tal2::IModule> mModule;

protected:
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> disk{new quor::tal2::io::Win32FileSystem()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};

private:
    std::filesystem::path mPrevious;
};

}  // namespace tarvos::test
