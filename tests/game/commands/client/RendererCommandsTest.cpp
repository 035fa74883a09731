// The game's renderer, shadow, HUD, overlay and sound commands against the application object's own render
// setup: the fog's bounds and packed colours, the draw switches of archived content only, the shadow
// manager's values, the HUD's maps, and the sound setup's stored rates and limits.
#include "game/app/Setup.h"
#include "game/app/SetupRenderSettings.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/game/view/RenderFixture.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/game/commands/ConsoleLines.h"

namespace tarvos::test {
namespace {

constexpr const char* kNotActive = "Unknown object or method!";

class RendererCommands : public RenderFixture {
protected:
    GameModuleCommands mGameModuleCommands;
    std::string run(const std::string& line, int access = quor::tal2::io::TotalAccess) {
        return runLine(console, line, access);
    }
    void expectAnswers(const std::vector<AnsweredLine>& lines) { tarvos::test::expectAnswers(console, lines); }

    // Runs the script "name" (".con" added) from the loose files or the archive "pak.tpa" with full access;
    // the lines it printed.
    std::string runScript(const std::string& name) {
        std::string result;
        console.setAccess(quor::tal2::io::FullAccess);
        console.run(name, "", "", "", "", "", "", "", "", result);
        return result;
    }

    quor::tal2::io::OldConsole console{false};
    FakeArchiveHandler handler{"tpa"};  // outlives the file manager that holds it
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    quor::tal2::SmartPtr<FakeArchive> disk{new FakeArchive()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};
    FakeArchive* pak = nullptr;

    void mountArchive() {
        files->setBaseSystem(disk);
        files->addArchiveHandler(&handler);
        pak = handler.prepare("pak.tpa");
        ASSERT_TRUE(files->addArchive("", "pak.tpa"));
    }
};

// The fog and draw switches run only from archived content; there the fog is taken only below the view
// distance (the start below the end too), and colours are held to 0 to 1 and packed into bytes.
TEST_F(RendererCommands, ArchivedContentSetsTheFogAndTheDrawSwitches) {
    renderSetup();
    mountArchive();
    disk->add("loose.con", "renderer.wireframe 1\n");
    pak->add("pak/level.con",
        "renderer.fogStart 600\n"
        "renderer.fogEnd 400\n"
        "renderer.fogStart 450\n"
        "renderer.fogColorVec 0.5/0.5/0.5\n"
        "renderer.wireframe 1\n"
        "renderer.fogStart -> v_start\n"
        "renderer.fogColorVec -> v_colour\n"
        "Vars.set fogStart v_start\n"
        "Vars.set fogColour v_colour\n");
    EXPECT_EQ(run("renderer.fogStart"), "Unauthorised method!");
    runScript("loose");
    EXPECT_FALSE(renderSetup().getWireframeEnable());
    runScript("pak/level");
    EXPECT_TRUE(renderSetup().getWireframeEnable());
    EXPECT_FLOAT_EQ(renderSetup().getFogStart(), 75.0f);
    EXPECT_FLOAT_EQ(renderSetup().getFogEnd(), 400.0f);
    expectAnswers({
        {"Vars.get fogStart", "75"},
        {"Vars.get fogColour", "0.498039/0.498039/0.498039"},
    });
}

TEST_F(RendererCommands, ColoursAndShadowCountsThroughTheSetup) {
    renderSetup();
    expectAnswers({
        {"renderer.globalAmbientColor 1.2/0.5/0", ""},
        {"renderer.globalAmbientColor", "1/0.498039/0"},
        {"renderer.ambientColor 0.2/0.2/0.2", ""},
        {"renderer.ambientColor", "0.2/0.2/0.2"},
        {"renderer.numberOfActiveShadows 4", ""},
        {"shadow.numberOfActiveShadows", "4"},
        {"Renderer.animatedMeshDiffuseFactor 0.5", ""},
        {"renderer.lockFps", "100"},
    });
    EXPECT_EQ(run("renderer.lockFps", quor::tal2::io::EndUserAccess), "100");
}

TEST_F(RendererCommands, ShadowsHudAndOverlays) {
    EXPECT_EQ(run("shadow.cullEpsilon"), kNotActive);  // no shadow manager yet
    ASSERT_TRUE(startRendering());
    expectAnswers({
        {"shadow.shadowColor 0.1/0.2/0.3/0.4", ""},
        {"shadow.shadowColor", "0.1/0.2/0.3/0.4"},
        {"shadow.useFFPShadowGen 0", ""},
        {"shadow.useFFPShadowGen", "1"},
        {"shadow.setShadows 0", ""},
        {"console.showFPS 1", ""},
        {"console.showFPS", "1"},
        {"console.drawFpsGraph", "1"},
        {"hud.toggleDebugMap", ""},
    });
    EXPECT_FALSE(menus.getVideoOptions().shadows);
}

TEST_F(RendererCommands, SoundValuesAreStoredAsTheSetupTakesThem) {
    renderSetup();
    expectAnswers({
        {"sound.hardwareVoiceLimit -1", ""},
        {"sound.hardwareVoiceLimit", "32"},
        {"sound.soundStreamUpdateFrequency 0", ""},
        {"sound.soundStreamUpdateFrequency", "0"},
        {"sound.updateFrequency 30", ""},
        {"sound.updateFrequency", "30"},
        {"sound.reserve2dMonoChans 1/2/3", ""},
        {"sound.reserve2dMonoChans", "1/2/3"},
        {"sound.showSoundInfo 1", ""},
        // A profile's line, in its own capitals.
        {"Sound.showSoundInfo 0", ""},
        {"sound.showSoundInfo", "0"},
    });
}

}  // namespace
}  // namespace tarvos::test
