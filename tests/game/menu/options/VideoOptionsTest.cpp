// The video options page: the capped view distance, the display-mode list by refresh rates with the game mode's
// row focused, the performance level following the presets and the custom file, the graphics and effects
// tables, the texture detail of the slow changes and the wait dialog, a preset-copied profile staying custom,
// the font ratio by the game's width, no work without rendering, and the profile files read back.
#include "game/menu/options/VideoOptions.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Button.h"
#include "menu/engine/DifFont.h"
#include "menu/engine/DifFontRenderer.h"
#include "menu/engine/MenuFonts.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeShell.h"
#include "tests/game/menu/options/OptionsPagesFixture.h"
#include "world/api/ILodObject.h"

#include <algorithm>
#include <map>

namespace tarvos::test {
namespace {

using quor::gw::menu::VideoOptions;
using quor::tal2::rend::VIDEOMODE;

// Runs the video page against fakes for the renderer, textures, meshes, trees and shell, which it
// reaches through global slots. Values come in by console lines, published variables, setters or
// profile files and become the page's live values; a save writes them to files and an apply hands
// them to the fakes. Slow work such as reloading textures waits for the update that follows an
// apply. The setup and some of the fakes write to one log, so tests count entries by their full
// text. The static sCustomSavedFor outlives a page, so it is zeroed before and after each test.
class VideoOptionsTest : public OptionsPagesFixture {
protected:
    VideoOptionsTest() {
        // The setup fake logs only where it is told to; without this the check on
        // "setup.setViewDistance" would find nothing.
        setup.log = &log;
        VideoOptions::sCustomSavedFor = 0;
        renderer->videoMode = VIDEOMODE{800, 600, 32, 0, 0};
    }
    // The value is static, so a test that saves a custom level would otherwise pass it on to
    // whatever runs next in the process.
    ~VideoOptionsTest() override { VideoOptions::sCustomSavedFor = 0; }
    VideoOptions& page() { return *static_cast<VideoOptions*>(manager.getVideoOptionsPage()); }
    // Goes past the console command and its limit: a view distance of 150 stays 150 when set here,
    // while the command makes it 100.
    void edit(const std::string& name, float value) {
        ASSERT_NE(data("Options/Video/" + name), nullptr) << name;
        data("Options/Video/" + name)->set(system, value);
    }
    // Labels come in list order, so comparing them checks the order of the rows as well as their
    // text.
    std::vector<std::string> rows() {
        std::vector<std::string> labels;
        for (int row = 0; row < page().getDisplayModeList()->getNumberOfRows(); ++row)
            labels.push_back(page().getDisplayModeList()->getCellData(0, row));
        return labels;
    }
    std::string focused() { return page().getDisplayModeList()->getActiveCellData(0); }
    int count(const std::vector<std::string>& calls, const std::string& entry) {
        return int(std::count(calls.begin(), calls.end(), entry));
    }
    // The three levels differ in texture detail, graphics quality and view distance. High's 150
    // lies above the page's cap of 100, and the level-3 check in the preset test depends on that.
    void presets() {
        engine.disk().add("Settings/Default/VideoLow.con",
            "game.setDetailTexture 1\ngame.setShadows 0\ngame.setGraphicsQuality 1\ngame.setMenuViewdistance 40\n");
        engine.disk().add("Settings/Default/VideoMedium.con",
            "game.setDetailTexture 3\ngame.setShadows 1\ngame.setGraphicsQuality 2\ngame.setMenuViewdistance 70\n");
        engine.disk().add("Settings/Default/VideoHigh.con",
            "game.setDetailTexture 5\ngame.setShadows 1\ngame.setGraphicsQuality 3\ngame.setMenuViewdistance 150\n");
    }
    // Does what the menu does, in the same order: the level is written first, then the named call
    // reads it and runs that level's file. Level 0 is the custom one.
    void choose(int level) {
        edit("Performance", float(level));
        EXPECT_TRUE(call("Options/Video/ChangeVideoPerformance"));
    }

    // The slots take the raw pointer from get(), so the smart pointer above each slot is what
    // keeps its fake alive; declared in this order, the slot is destroyed first.
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot{quor::tal2::rend::textureManager, textures.get()};
    quor::tal2::SmartPtr<FakeLightmapRenderer> meshes{new FakeLightmapRenderer(log)};
    ScopedSlot<quor::tal2::geom::IStandardMeshRenderer*> meshesSlot{quor::tal2::geom::standardMeshRenderer,
        meshes.get()};
    quor::tal2::SmartPtr<FakeTreeRenderer> trees{new FakeTreeRenderer()};
    ScopedSlot<quor::tal2::geom::ITreeRenderer*> treesSlot{quor::tal2::geom::treeRenderer, trees.get()};
    FakeShell shellFake{log};
    ScopedSlot<quor::gw::IShell*> shellSlot{quor::gw::shell, &shellFake};
};

TEST_F(VideoOptionsTest, TheViewDistanceIsCappedByTheCommandAndByTheSaveNotByTheMenu) {
    engine.run("game.setMenuViewdistance 150");
    EXPECT_EQ(page().getVideoOptions().viewDistancePercent, 100);
    edit("Viewdistance", 150);
    EXPECT_EQ(page().getVideoOptions().viewDistancePercent, 150);
    // The setup receives base times percentage, 800 x 100 / 100 = 800. Had the save kept the
    // menu's 150, the figure would be 1200.
    page().getVideoOptions().baseViewDistance = 800.0f;
    page().saveVideoOptions();
    EXPECT_EQ(page().getVideoOptions().viewDistancePercent, 100);
    EXPECT_NE(file("Settings/Profiles/Player/Video.con").find("game.setMenuViewdistance 100\n"), std::string::npos);
    EXPECT_EQ(count(log, "setup.setViewDistance 800"), 1) << "the base distance at the percentage";
}

// The window or full-screen choice is the preference "GameDisplayMode" (1 full screen, 2 a window): a save before
// any load (a profile's use saves from code) keeps the player's window; the load shows it and a changed choice is
// written; an unchanged one writes nothing.
TEST_F(VideoOptionsTest, TheFullScreenChoiceIsThePreferenceTheLoadReadsAndTheSaveWrites) {
    // Written straight into the fake's table, so it leaves no log entry that the count further
    // down could mistake for a write by the page.
    shellFake.preferences["GameDisplayMode"] = 2;
    page().saveVideoOptions();
    EXPECT_EQ(shellFake.preferences["GameDisplayMode"], 2) << "a save before a load";
    page().loadVideoOptions();
    // The load turns preference 2, a window, into a FullScreen value of 0. The edits below go the
    // other way: 1 is stored as 1, and 0 as 2.
    EXPECT_EQ(data("Options/Video/FullScreen")->value(system), 0.0f);
    page().saveVideoOptions();
    EXPECT_EQ(count(log, "shell.setPreference GameDisplayMode 2"), 0) << "unchanged";
    edit("FullScreen", 1);
    page().saveVideoOptions();
    EXPECT_EQ(shellFake.preferences["GameDisplayMode"], 1);
    edit("FullScreen", 0);
    page().saveVideoOptions();
    EXPECT_EQ(shellFake.preferences["GameDisplayMode"], 2);
}

TEST_F(VideoOptionsTest, TheModeListHasARowPerRefreshRateOnlyWhenRatesAreToldApart) {
    // The first two modes are dropped, one for its width and height and one for its height of 400.
    // With rates told apart a size gets a row "@ 0" and one more for each rate above 0, so
    // 1024x768 at 60 and 75 takes three rows; otherwise it takes one.
    renderer->videoModes = {{320, 240, 32, 60, 0}, {640, 400, 32, 0, 0}, {640, 480, 16, 0, 0},
        {1024, 768, 32, 60, 0}, {1024, 768, 32, 75, 0}, {800, 600, 32, 0, 0}};
    const struct {
        bool allRates;
        std::vector<std::string> rows;
        const char* focused;
    } cases[] = {
        {true, {"640x480x16 @ 0", "1024x768x32 @ 0", "1024x768x32 @ 60", "1024x768x32 @ 75", "800x600x32 @ 0"},
            "1024x768x32 @ 75"},
        {false, {"640x480x16", "1024x768x32", "800x600x32"}, "1024x768x32"},
    };
    for (const auto& c : cases) {
        // Has to be set before the command, which keeps the 75 only when rates are told apart and
        // otherwise stores 0. The focused row is the one matching the stored mode, so the stored
        // rate decides which row that is.
        setup.allowAllRefreshRates = c.allRates;
        engine.run("game.setGameDisplayMode 1024 768 32 75");
        EXPECT_EQ(page().getGameDisplayMode().refresh, c.allRates ? 75 : 0);
        page().loadVideoOptions();
        EXPECT_EQ(rows(), c.rows) << c.allRates;
        EXPECT_EQ(focused(), c.focused);
    }

    // The selected row goes to the display preferences and the profile's first line.
    setup.allowAllRefreshRates = false;
    // Row 0 is 640x480x16, the first mode large enough to be listed. The save takes the mode from
    // the focused row, not from the 1024x768 set earlier.
    page().getDisplayModeList()->setFocusIndex(0);
    EXPECT_TRUE(call("Options/Video/SaveVideoOptions"));
    EXPECT_EQ(count(log, "shell.setDisplayPreferences 640 480 16 0"), 1);
    // rfind with position 0 can match only at the start, so this checks how the file begins and
    // leaves its other lines open.
    EXPECT_EQ(file("Settings/Profiles/Player/Video.con").rfind("rem *** Generated ***\n\ngame.setGameDisplayMode 640 480 16 0\n", 0), 0u);
    EXPECT_EQ(page().getGameDisplayMode(), (quor::gw::menu::DisplayModeValues{640, 480, 16, 0}));
}

// The list as a menu file shows it: a list box over the published list paints one row of glyphs a mode (the
// recording system's glyphs are 10 wide and 12 high, the rows start 24 below the box); a click on a row and the
// save send that mode to the display preferences and the profile.
TEST_F(VideoOptionsTest, AListBoxShowsTheModesAndTheClickedOneIsSaved) {
    renderer->videoModes = {{640, 480, 16, 0, 0}, {1024, 768, 32, 60, 0}, {800, 600, 32, 0, 0}};
    setup.allowAllRefreshRates = false;
    page().loadVideoOptions();
    quor::vyne::test::CodeMenu menu;
    constexpr float kAtX = 100, kAtY = 100;
    auto* node = menu.place(new quor::vyne::GwNewListBoxNode(), kAtX, kAtY, 300, 200);
    node->setData(menu.named("Options/Video/DisplayModeList", new quor::vyne::GwListBoxData()));
    ASSERT_TRUE(menu.loadInto(system));
    driver.update(0.1f);
    // Glyphs are gathered by the height they are painted at. The map sorts by that height, so the
    // texts come out from the top row down, each in the order its glyphs were painted.
    std::map<float, std::string> shown;
    for (const quor::vyne::test::PaintedQuad& quad : quor::vyne::test::paintFrame(system))
        if (!quad.picture)
            shown[quad.data.vertices[0].y] += static_cast<char>(quad.handle);
    std::vector<std::string> texts;
    for (const auto& [y, text] : shown)
        texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"640x480x16", "1024x768x32", "800x600x32"}));

    const float x = quor::vyne::test::CodeMenu::kLeft + kAtX + 50;
    const float secondRow = quor::vyne::test::CodeMenu::kTop + kAtY + 24 + 12 - 5;
    driver.pointTo(x, secondRow);
    driver.press(quor::vyne::Button::SELECT);
    driver.release(quor::vyne::Button::SELECT);
    // The click has moved the focus in the page's own list, and the save reads that focus; nothing
    // else hands the chosen mode to the page.
    EXPECT_TRUE(call("Options/Video/SaveVideoOptions"));
    EXPECT_EQ(count(log, "shell.setDisplayPreferences 1024 768 32 0"), 1);
    EXPECT_EQ(file("Settings/Profiles/Player/Video.con").rfind("rem *** Generated ***\n\ngame.setGameDisplayMode 1024 768 32 0\n", 0), 0u);
}

TEST_F(VideoOptionsTest, APresetLevelTurnsCustomWhenAValueChangesAndChoosingItAgainRestoresIt) {
    presets();
    choose(2);
    EXPECT_EQ(page().live().detailTexture, 3);
    // The level is checked by comparing the live values with the preset's file. Straight after
    // choosing level 2 they agree, so it stays 2.
    page().updateVideoPerformance();
    EXPECT_EQ(page().getPerformance(), 2);
    EXPECT_EQ(page().getAppliedDetailTexture(), -1) << "the preset's detail counts as a change at the next save";

    // Medium's file has shadows at 1, so this single edit is enough to turn the level to 0.
    // Choosing 2 again runs the file once more and brings the shadows back.
    edit("Shadows", 0);
    page().updateVideoPerformance();
    EXPECT_EQ(page().getPerformance(), 0);
    choose(2);
    page().updateVideoPerformance();
    EXPECT_EQ(page().getPerformance(), 2);
    EXPECT_TRUE(page().live().shadows);

    // A preset's view distance above 100 is compared as the file says: the live value is capped.
    choose(3);
    // The file says 150 and the live value is 100, so level 3 turns custom at the first check
    // without an edit.
    page().updateVideoPerformance();
    EXPECT_EQ(page().getPerformance(), 0);
}

TEST_F(VideoOptionsTest, TheCustomLevelIsSavedAndComesBackAfterAPreset) {
    presets();
    engine.run("game.setDetailTexture 4");
    engine.run("game.setGraphicsQuality 3");
    engine.run("game.setMenuViewdistance 85");
    // At the custom level a save writes VideoCustom.con beside the profile's Video.con; at a
    // preset level that file is not written, as the last test checks.
    page().saveVideoOptions();
    EXPECT_EQ(file("Settings/Profiles/Player/VideoCustom.con"),
        "rem *** Video Performance Custom ***\n\n"
        "game.setGameDisplayMode 800 600 32 0\n"
        "game.setDetailTexture 4\ngame.setShadows 1\ngame.setEnvironmentMapping 0\ngame.setGraphicsQuality 3\n"
        "game.setLightmaps 0\ngame.setMenuViewdistance 85\ngame.setEffectsQuality 2\ngame.setRenderWhenSpawnMenu 1\n");
    choose(1);
    EXPECT_EQ(page().live().graphicsQuality, 1);
    // Level 0 runs the saved custom file. Detail goes 4, 1, 4, quality 3, 1, 3 and view distance
    // 85, 40, 85, so values still left over from the Low preset would be noticed.
    choose(0);
    EXPECT_EQ(page().live().detailTexture, 4);
    EXPECT_EQ(page().live().graphicsQuality, 3);
    EXPECT_EQ(page().live().viewdistance, 85);
}

TEST_F(VideoOptionsTest, QualityAndEffectsDriveTheirTablesAndOtherValuesLeaveThem) {
    const struct {
        int quality;
        float billboards, lod, percent;
    } qualities[] = {{1, 1.0f, 0.3f, 0.6f}, {2, 1.5f, 0.5f, 0.8f}, {3, 2.0f, 1.0f, 1.0f}, {7, 2.0f, 1.0f, 1.0f}};
    // The row with 7 comes right after the row with 3 and expects the same figures. Keep it last:
    // if an unknown quality leaves the factors alone, the check holds only in this order. The 0 in
    // the effects table below follows its 3 for the same reason.
    for (const auto& c : qualities) {
        page().setGraphicsQuality(c.quality);
        page().applyVideoOptions();
        EXPECT_FLOAT_EQ(trees->distanceScale, c.billboards) << c.quality;
        EXPECT_FLOAT_EQ(quor::tal2::world::LodObject::m_distanceLodFactor, c.lod) << c.quality;
        EXPECT_FLOAT_EQ(renderer->lodPercent, c.percent) << c.quality;
    }
    // The factor is static and shared by the whole process, so it is put back to 1 once the
    // quality cases have changed it.
    quor::tal2::world::LodObject::m_distanceLodFactor = 1.0f;
    for (auto [effects, scale] : {std::pair{1, 0.3f}, {2, 0.5f}, {3, 1.0f}, {0, 1.0f}}) {
        page().setEffectsQuality(effects);
        page().applyVideoOptions();
        EXPECT_FLOAT_EQ(setup.intensityScale, scale) << effects;
    }
}

TEST_F(VideoOptionsTest, TheSlowChangesRunOnTheNextUpdateWithTheDetailsTable) {
    const struct {
        int detail;
        const char* skipped;
        float bias;
    } details[] = {{1, "setSkipMipmaps 3", 0.0f}, {3, "setSkipMipmaps 1", 0.0f}, {5, "setSkipMipmaps 0", -1.5f},
        {0, "setSkipMipmaps 3", 0.0f}, {9, "setSkipMipmaps 0", -1.5f}};
    // Detail values outside the table act like its ends: 0 skips three mipmaps as 1 does, and 9
    // skips none and takes the -1.5 bias as 5 does.
    for (const auto& c : details) {
        page().setDetailTexture(c.detail);
        page().reApplyAllVideoOptions();
        EXPECT_EQ(page().getVideoOptionsCount(), 6);
        // Cleared between the apply and the update, so the comparison sees only the calls that the
        // update makes.
        textures->calls.clear();
        page().update();
        EXPECT_EQ(textures->calls, (std::vector<std::string>{c.skipped, "reloadAll"})) << c.detail;
        EXPECT_FLOAT_EQ(setup.mipMapBias, c.bias) << c.detail;
        EXPECT_EQ(page().getPendingChanges(), 0);
    }
    // The update before this one left no pending changes, so another must not reload the textures
    // again.
    textures->calls.clear();
    page().update();
    EXPECT_TRUE(textures->calls.empty()) << "once per change";

    // The wait dialog shows only when changes were pending at the apply.
    log.clear();
    page().setLightmaps(true);
    // Nothing is pending at this first apply, so it only marks the changes and shows no dialog.
    // The second apply finds them still waiting and shows it.
    page().reApplyAllVideoOptions();
    EXPECT_EQ(count(log, "menu.showInfoDialogNoOk INFO_MESSAGE_PLEASE_WAIT"), 0);
    page().reApplyAllVideoOptions();
    EXPECT_EQ(count(log, "menu.showInfoDialogNoOk INFO_MESSAGE_PLEASE_WAIT"), 1);
    // Two applies came before this update, yet the lightmaps load once: changes are marked, not
    // queued one behind the other. The same update hides the dialog.
    manager.update();
    EXPECT_EQ(count(log, "meshes.loadLightmaps"), 1);
    EXPECT_EQ(count(log, "menu.hideInfoDialogNoOk"), 1);
}

TEST_F(VideoOptionsTest, APresetCopiedProfileStaysCustom) {
    presets();
    engine.disk().add("Settings/Video.con", "run Profiles/Player/Video.con\n");
    // The copied text has no setPerformance line, so the load leaves the level at 0. The check
    // that follows can turn a preset into custom but does not raise custom to Medium, although the
    // values in Medium's file all match.
    engine.disk().add("Settings/Profiles/Player/Video.con", file("Settings/Default/VideoMedium.con"));
    page().loadVideoOptions();
    page().updateVideoPerformance();
    EXPECT_EQ(page().getPerformance(), 0);
    EXPECT_EQ(page().live().detailTexture, 3);
}

TEST_F(VideoOptionsTest, TheFontRatioFollowsTheGameWidth) {
    // The ratios are static members of the font class. They are kept here and restored at the end
    // so that tests run later see the old values.
    const float saved[] = {quor::font::DifFont::m_fRatio1024, quor::font::DifFont::m_fRatio1152};
    // A width of 1920 uses the 1152 ratio for reading only: the set command is accepted without an
    // error and changes nothing. At 1024 the same ratio can be read and set, and at 800 it is 1.
    page().setGameDisplayMode(1920, 1200, 32, 0);
    EXPECT_EQ(engine.run("game.fontRatio"), "1.5");
    EXPECT_EQ(engine.run("game.setFontRatio 2"), "");
    EXPECT_EQ(quor::font::DifFont::m_fRatio1152, 1.5f) << "1920 reads 1152's and sets nothing";
    page().setGameDisplayMode(1024, 768, 32, 0);
    // With an argument the command sets the ratio; without one, as used above, it returns it.
    EXPECT_EQ(engine.run("game.fontRatio 1.75"), "");
    EXPECT_EQ(quor::font::DifFont::m_fRatio1024, 1.75f);
    EXPECT_EQ(engine.run("game.getFontRatio"), "1.75");
    page().setGameDisplayMode(800, 600, 32, 0);
    EXPECT_FLOAT_EQ(page().getFontRatio(), 1.0f);
    quor::font::DifFont::m_fRatio1024 = saved[0];
    quor::font::DifFont::m_fRatio1152 = saved[1];
}

TEST_F(VideoOptionsTest, OnlyLoadedFontsOfTheNineTakeTheDisplayWidth) {
    // This is a reference to the global font table, so the two fonts added below stay there until
    // they are erased at the end of the test.
    auto& loaded = quor::tal2::menu::MenuFonts::globalFonts();
    const auto font = [](const char* name) {
        return std::make_shared<quor::tal2::menu::DifFontRenderer>(
            name, nullptr, std::make_unique<quor::font::DifFont>(quor::font::DifFont::fromText(name, "")));
    };
    const auto menuFont = font("Trebuchet MS14.dif");
    const auto otherFont = font("Other.dif");
    loaded["Trebuchet MS14.dif"] = menuFont;
    loaded["Other.dif"] = otherFont;
    // The page's display mode is set here and not its game mode, because the font resolution
    // follows the width of the display.
    page().setDisplayMode(1024, 768, 32, 0);
    page().updateFontsResolution();
    EXPECT_EQ(menuFont->font().resolution(), 3) << "1024's tier";
    EXPECT_EQ(otherFont->font().resolution(), 2) << "not one of the nine";
    loaded.erase("Trebuchet MS14.dif");
    loaded.erase("Other.dif");
}

TEST_F(VideoOptionsTest, WithoutRenderingNothingLoadsOrApplies) {
    // With rendering off the load still returns true but runs no file: the detail stays at 1
    // although the index would set 4. The apply then makes no logged call at all.
    setup.rendering = false;
    engine.disk().add("Settings/Video.con", "game.setDetailTexture 4\n");
    log.clear();
    EXPECT_TRUE(page().loadVideoOptions());
    EXPECT_EQ(page().live().detailTexture, 1);
    page().applyVideoOptions();
    EXPECT_TRUE(log.empty());
}

TEST_F(VideoOptionsTest, ASaveUnderDefaultWritesCustomAndAwkwardValuesReadBack) {
    options.profile->profile = "Default";
    engine.disk().add("Settings/Profiles/Default/Video.con", "game.setDetailTexture 2\n");
    // The values are all set by command and the level comes last. Setting level 3 this way only
    // stores the number: no preset file is run, and the values before it are saved unchanged.
    for (const char* line : {"game.setDetailTexture 5", "game.setShadows 0", "game.setEnvironmentMapping 1",
             "game.setGraphicsQuality 1", "game.setLightmaps 1", "game.setRenderWhenSpawnMenu 0",
             "game.setMenuViewdistance -20", "game.setEffectsQuality 3", "game.setPerformance 3"})
        EXPECT_EQ(engine.run(line), "") << line;
    page().saveVideoOptions();
    EXPECT_EQ(options.profile->profile, "Custom");
    EXPECT_EQ(file("Settings/Profiles/Default/Video.con"), "game.setDetailTexture 2\n");
    // The view distance has an upper limit but no lower one, so -20 is written as it is. This file
    // also carries the performance level, which the custom level's own file leaves out.
    EXPECT_EQ(file("Settings/Profiles/Custom/Video.con"),
        "rem *** Generated ***\n\n"
        "game.setGameDisplayMode 800 600 32 0\n"
        "game.setDetailTexture 5\ngame.setShadows 0\ngame.setEnvironmentMapping 1\ngame.setGraphicsQuality 1\n"
        "game.setLightmaps 1\ngame.setRenderWhenSpawnMenu 0\ngame.setMenuViewdistance -20\n"
        "game.setEffectsQuality 3\ngame.setPerformance 3\n");
    EXPECT_FALSE(engine.disk().has("Settings/Profiles/Custom/VideoCustom.con")) << "not at a preset level";
    EXPECT_EQ(confirmText, 3);

    // Changes each of the nine values, level included, so that the reset can restore them only by
    // running the saved files.
    for (const char* line : {"game.setDetailTexture 1", "game.setShadows 1", "game.setEnvironmentMapping 0",
             "game.setGraphicsQuality 2", "game.setLightmaps 0", "game.setRenderWhenSpawnMenu 1",
             "game.setMenuViewdistance 50", "game.setEffectsQuality 1", "game.setPerformance 0"})
        engine.run(line);
    EXPECT_TRUE(call("Options/Video/ResetVideoOptions"));
    // Filled by position: 5 is the texture detail, 1 the graphics quality, -20 the view distance
    // and 3 the effects quality. The level is not part of this structure and is checked on its own
    // below.
    const quor::gw::menu::VideoPreset expected{5, true, false, true, 1, -20, 3, false};
    EXPECT_EQ(page().live(), expected);
    EXPECT_EQ(page().getPerformance(), 3);
}

}  // namespace
}  // namespace tarvos::test
