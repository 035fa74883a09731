// The overlays around the frame: the console over the 3D view and as text, the terrain drawing step with
// its light vector, the bots' debugging tools and the terrain editor's lines.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/view/OverlayFixture.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using Lines = std::vector<std::string>;

// A terrain that answers the renderable (its geometry part) and notes its drawing and lighting.
class DrawnTerrain : public FakeTerrain {
public:
    // Keeps a reference to the log, which must therefore outlive the terrain.
    explicit DrawnTerrain(CallLog& log) : log(log) {}
    // The geometry stands in for the terrain's own drawing: what is drawn through the renderable
    // interface is counted in geometry.draws and not written to the log. With renderable off, the
    // request falls through to FakeTerrain.
    IBase* queryInterface(unsigned int iid) override {
        if (iid == quor::tal2::geom::IID_IRenderable && renderable)
            return geometry.asBase();
        return FakeTerrain::queryInterface(iid);
    }
    void setLightVector(const Vec3& direction) override {
        // A stream writes 0.6 as "0.6", where std::to_string would give "0.600000"; the expected
        // log lines rely on the short form.
        std::ostringstream line;
        line << "terrain.setLightVector " << direction.x << " " << direction.y << " " << direction.z;
        log.push_back(line.str());
    }
    void drawWater(IRenderView* view, IRenderContext* context) override {
        // The suffix appears only for a context that is not null, so a plain "terrain.drawWater"
        // in the log also shows that none was passed.
        log.push_back(std::string("terrain.drawWater") + (context ? " context" : ""));
        waterView = view;
    }

    CallLog& log;
    bool renderable = true;
    FakeGeometry geometry;
    IRenderView* waterView = nullptr;
};

class Overlays : public OverlayFixture {};

TEST_F(Overlays, TheConsoleShowsItsLastTwentyLinesOnABackgroundSizedToThem) {
    quor::gw::RenderSetup& render = overlays();
    render.setConsoleOverlay(true);
    ASSERT_TRUE(render.getConsoleOverlay());
    for (int i = 1; i <= 25; ++i)
        console.output("line " + std::to_string(i) + "\n");
    log.clear();
    render.drawConsole();
    // Lines of the font's height and one more, from 2 pixels down; the last is the input line.
    const Lines lines = drawn();
    ASSERT_EQ(lines.size(), 20u);
    // Rows are 12 pixels apart, starting at 2: row 18 is at 2 + 18 * 12 = 218 and the input line
    // at 230. Only the input line's position is compared, not its text.
    EXPECT_EQ(lines[0], "2,2 line 7");
    EXPECT_EQ(lines[1], "2,14 line 8");
    EXPECT_EQ(lines[18], "2,218 line 25");
    EXPECT_EQ(lines[19].substr(0, 6), "2,230 ");
    // (20 x 12 + 4) / 480 of the viewport's height.
    EXPECT_EQ(logOf({"overlay."}), (CallLog{"overlay.setSize 1 0.508333", "overlay.draw"}));
}

TEST_F(Overlays, AConsoleOverlayWithoutConsoleRendererOrFontReportsTheConsoleAndDrawsNothing) {
    quor::gw::RenderSetup& render = overlays();
    render.setConsoleOverlay(true);
    struct Case {
        const char* name;
        bool console, renderer, font;
    };
    // Each case withholds one of the three things needed. The font comes last because closing the
    // resources is not undone within the loop, while the two slots are set anew in each round.
    for (const Case& c : {Case{"no console", false, true, true}, Case{"no renderer", true, false, true},
             Case{"no font", true, true, false}}) {
        SCOPED_TRACE(c.name);
        mConsoleSlot.set(c.console ? &console : nullptr);
        mRendererSlot.set(c.renderer ? renderer.get() : nullptr);
        if (!c.font)
            render.closeResources();
        log.clear();
        // A new capture per case, so that exactly one error has to come from this drawConsole
        // call.
        DebugCapture debug;
        render.drawConsole();
        ASSERT_EQ(debug.errors().size(), 1u);
        EXPECT_EQ(debug.errors().front().rfind("io::mainConsole ", 0), 0u) << debug.errors().front();
        // Something has to follow the name even when there is no console and the pointer is null.
        EXPECT_NE(debug.errors().front(), "io::mainConsole ") << "with the console's pointer";
        EXPECT_TRUE(logOf({"overlay."}).empty());
    }
}

TEST_F(Overlays, WithoutAWindowContextTheTextModeWritesNothing) {
    quor::gw::RenderSetup& render = overlays();
    setup().mode().setDedicatedServer(true);
    // Both displays are switched on, so that the missing window context is the only reason for the
    // silence that follows.
    render.setShowStats(true);
    render.setShowFPS(true);
    EXPECT_FALSE(render.getDC());
    DebugCapture debug;
    render.drawTextStats();
    render.drawTextConsole();
    EXPECT_TRUE(debug.errors().empty());
    // Nothing was drawn, and the counter recorded no frame.
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(frameTimes().recorded, 0);
    // A missing console is reported even without a window context. The capture has run since
    // before the first calls, so the single error belongs to this one.
    mConsoleSlot.set(nullptr);
    render.drawTextConsole();
    ASSERT_EQ(debug.errors().size(), 1u);
    EXPECT_EQ(debug.errors().front().rfind("io::mainConsole ", 0), 0u);
    render.releaseDC();
    // Text for the text mode goes nowhere either.
    render.drawText(4, 4, "FPS");
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Overlays, TheTerrainGetsTheSunsDirectionOnceAndDrawsItselfOrItsWater) {
    quor::gw::RenderSetup& render = overlays();
    // The flag is global and lets the light vector be sent only once; it has to start as false,
    // whatever ran before.
    ScopedSlot<bool> lightSet{quor::gw::g_terrainLightVectorSet, false};
    DrawnTerrain terrain(log);
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, &terrain};
    // Without a sky the terrain waits for the first level that has one.
    mSkySlot.set(nullptr);
    render.drawTerrain(view.get(), false);
    EXPECT_TRUE(logOf({"terrain."}).empty());
    // Without a sky the light is left out but the terrain is drawn all the same.
    EXPECT_EQ(terrain.geometry.draws, 1);
    mSkySlot.set(&sky);
    // Length 5, so the terrain should receive the normalised direction (0, 0.6, 0.8).
    sky.mSunLightDirection = quor::tal2::Vec3(0, 3, 4);
    render.drawTerrain(view.get(), false);
    render.drawTerrain(view.get(), true);
    // The sun moves after the light vector was sent; the log must not show a second one.
    sky.mSunLightDirection = quor::tal2::Vec3(1, 0, 0);
    render.drawTerrain(view.get(), false);
    EXPECT_EQ(logOf({"terrain."}), (CallLog{"terrain.setLightVector 0 0.6 0.8", "terrain.drawWater"}));
    // Three calls without water reach the geometry, the first of them without a sky. The call with
    // water goes to drawWater instead and leaves the count alone.
    EXPECT_EQ(terrain.geometry.draws, 3);
    EXPECT_EQ(terrain.geometry.drawnWith, view.get());
    EXPECT_EQ(terrain.geometry.drawnInto, nullptr);
    EXPECT_EQ(terrain.waterView, view.get());
    // A terrain that draws nothing (the null terrain) is left alone.
    terrain.renderable = false;
    log.clear();
    // Asked for water, which would otherwise be logged: a terrain without the renderable interface
    // gets no water either.
    render.drawTerrain(view.get(), true);
    EXPECT_TRUE(log.empty());
}

TEST_F(Overlays, TheBotsToolsAreOperatedAndDrawnForTheMainLocalPlayer) {
    quor::gw::RenderSetup& render = overlays();
    FakeAIDebugTool paths(log, "paths"), sensing(log, "sensing");
    ScopedSlot<quor::gw::ai::IAIDebugTool*> pathsSlot{quor::gw::ai::toolDebugPathfinding, &paths};
    ScopedSlot<quor::gw::ai::IAIDebugTool*> sensingSlot{quor::gw::ai::toolDebugSensing, &sensing};
    TeamPlayer pat("Pat", 3, 1);
    game.players[3] = &pat;
    // The first entry is the main local player. Player 4 is not set up in the game and must not
    // matter.
    setup().localPlayers().set({3, 4});
    render.drawAIPathfindingDebugging();  // no game yet
    mGameSlot.set(&game);
    render.drawAIPathfindingDebugging();  // no render view: operated, not drawn
    pat.renderView = view.get();
    render.drawAISensingDebugging();
    // The whole log is compared, so it also proves that the call without a game did nothing. The
    // pathfinding tool has no draw entry, because the player had no render view at that moment;
    // the operator and the active state are set regardless.
    EXPECT_EQ(log, (CallLog{"paths.setOperator Pat", "paths.setActive 1", "sensing.setOperator Pat",
                       "sensing.setActive 1", "sensing.draw"}));
    EXPECT_EQ(sensing.drawnWith, render.getMainFont());
    EXPECT_EQ(sensing.drawnInto, view.get());
    log.clear();
    // Two ways to have no main player: a number the test gave no player to, and an empty list.
    // Neither may touch the tools.
    setup().localPlayers().set({5});
    render.drawAISensingDebugging();
    setup().localPlayers().set({});
    render.drawAISensingDebugging();
    EXPECT_TRUE(log.empty());
}

TEST_F(Overlays, TheTerrainEditorsLinesShowAboveTheScreensBottomWhileItIsActive) {
    quor::gw::RenderSetup& render = overlays();
    // The lines are placed from the bottom: 600 - 20 = 580 for the lowest row and 600 - 40 = 560
    // for the one above it.
    renderer->videoMode.height = 600;
    FakeTerrainEditor editor(log);
    editor.objectInfo = "rock 12";
    editor.modeState = "raise";
    ScopedSlot<quor::tal2::tool::ITerrainEditor*> editorSlot{quor::tal2::tool::terrainEditor, &editor};
    render.drawTerrainEditor();
    EXPECT_EQ(drawn(), (Lines{"0,580 rock 12", "680,580 raise"}));
    // The editor's state takes the row above the mode and is drawn before it; the other two lines
    // stay where they were.
    editor.editorState = "brush 4";
    render.drawTerrainEditor();
    EXPECT_EQ(drawn(), (Lines{"0,580 rock 12", "680,560 brush 4", "680,580 raise"}));
    // The texts are still set, so only the inactive editor can keep them from the screen. drawn()
    // has emptied the font's record after each step, so older lines can't show up here.
    editor.active = false;
    render.drawTerrainEditor();
    EXPECT_TRUE(drawn().empty());
}

}  // namespace
}  // namespace tarvos::test
