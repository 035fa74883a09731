#pragma once
// A fresh game sky in mySky with the visual commands registered, the "SkyBox" and "Cloud" geometry templates,
// a texture manager, and a disk that keeps what the sky saves (SkyScene), in a world of objects (SkyFixture).
// Console lines run on the game's console.
#include "fx/sky/client/CloudLayer.h"
#include "fx/sky/client/Sky.h"
#include "fx/visual/client/VisualCommands.h"
#include "io/api/Console.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

class SkyScene {
public:
    explicit SkyScene(FakeGeometryLibrary* library = new FakeGeometryLibrary()) : meshes(library) {
        meshes->names = {"SkyBox", "Cloud"};
        mFiles->setBaseSystem(disk);
    }

    // The line's result text ("" for a line without a value); refused lines answer with their reason.
    static std::string run(const std::string& line) {
        std::string result;
        io::mainConsole->executeLine(line + "\n", result, false, false, false, true, true);
        return result;
    }
    // Whether the console refused the line.
    static bool refused(const std::string& line) {
        const long before = io::mainConsole->getFailedLineCount();
        run(line);
        return io::mainConsole->getFailedLineCount() != before;
    }
    // Every line of the text, as a script would run them.
    static void runAll(const std::string& text) {
        std::string result;
        io::mainConsole->executeLine(text, result, false, false, false, true, true);
    }

    // The layers newest first, as "name@height".
    std::vector<std::string> layers() const {
        std::vector<std::string> list;
        for (fx::CloudLayer* layer = sky->firstCloud(); layer; layer = layer->next())
            list.push_back(layer->getName() + "@" + std::to_string(static_cast<int>(layer->getHeight())));
        return list;
    }

    fx::Sky* sky = new fx::Sky();
    SmartPtr<WritableDisk> disk{new WritableDisk()};
    SmartPtr<FakeGeometryLibrary> meshes;
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};

private:
    std::unique_ptr<fx::Sky> mOwnSky{sky};
    ScopedSlot<fx::ISky*> mSkySlot{fx::mySky, sky};
    ScopedBindings mCommands{fx::visualCommands().objects()};
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles};
    ScopedSlot<geom::IGeometryTemplateManager*> mMeshSlot{geom::geometryTemplateManager, meshes};
    ScopedSlot<rend::ITextureManager*> mTextureSlot{rend::textureManager, textures};
};

class SkyFixture : public WorldTest, public SkyScene {};

}  // namespace tarvos::test
