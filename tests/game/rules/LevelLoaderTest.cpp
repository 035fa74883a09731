// Level loading on a fixture level packed into archives: the order of the scripts with the checksum's
// state while each runs, the neighbours' steps between them, the object scripts' selection and order,
// the score settings by play mode, a missing Init.con, the objective manager per load; then the
// template-name check value, the pre-cache script and the version text.
#include "tests/support/GamePaths.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/DebugCapture.h"
#include "tools/content/LexiconWriter.h"
#include "tests/support/RunningEngine.h"

#include "core/ConsoleBinding.h"
#include "core/Locale.h"
#include "game/api/GamePlayMode.h"
#include "game/rules/LevelLoader.h"
#include "io/file/FlatArchiveHandler.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {

using quor::tal2::tool::LexiconWriter;
namespace {

using namespace quor::tal2;
using quor::gw::LevelLoader;

// Where the scripts' marks go: "<mark> +" while the console checksum is on, "<mark> -" while off.
CallLog* gMarks = nullptr;

// Reads the console's checksum flag at the moment the script's command runs, so the sign tells
// whether that script was being counted. An empty detail adds no blank: mark("mode", "host") with
// the checksum on gives "mark mode host +", and mark("init", "") gives "mark init +".
void mark(const std::string& name, const std::string& detail) {
    // Without a bound log the commands do nothing, so the table can exist outside a running
    // fixture.
    if (gMarks)
        gMarks->push_back("mark " + name + (detail.empty() ? "" : " " + detail) +
                          (io::mainConsole->getCrc32Active() ? " +" : " -"));
}

const ConsoleTable& markCommands() {
    using namespace console;
    // Being static, the table is built once and outlives each fixture that binds its objects. The
    // empty string given to "here" is the default for its second argument, which lets a script
    // write just "Mark.here init".
    static const ConsoleTable table{
        SetConsoleClassDefaults("Mark", 2),
        method("here", [](const std::string& name, const std::string& detail) { mark(name, detail); }, std::string()),
        // The level lexicon's text for the key, when it is loaded.
        method("lexicon", [] { mark("lexicon", locale.getAnsiLocale("LEVEL_KEY")); }),
    };
    return table;
}

// Members are built in declaration order before the constructor body runs, so the engine, the
// fakes and the global slots are in place when the body adds files. Destruction goes the other way
// round, which is why the engine comes first and the loader last.
class LevelLoaderTest : public ::testing::Test {
protected:
    LevelLoaderTest() {
        // The level lexicon written below has a single text column, English, so the locale must
        // match it for LEVEL_KEY to give "level text".
        locale.setLocale(LocaleEnglish);
        EXPECT_TRUE(engine.started());
        setup.log = &log;
        menu.log = &log;
        textures->log = &log;
        setup.mapId = "server map";
        // Registered before the first mount, which expects addArchive to accept the packed file.
        io::fileManager->addArchiveHandler(mArchives);
        disk().add("tarvos/Game/GlobalSpawnGroups.con", "Mark.here spawnGroups\n");
        disk().add("Animations/AnimationStates.con", "Mark.here animations\n");
        disk().add("Tarvos/Game/MaterialManagerSettings.con", "Mark.here materials\n");
        disk().add("Tarvos/Game/ScoreManagerSettings.con", "Mark.here score\n");
        // There is a CTF variant here but none for TDM. The score test relies on that to see the
        // fallback first and adds the TDM file itself.
        disk().add("Tarvos/Game/ScoreManagerSettingsCTF.con", "Mark.here scoreCTF\n");
        // Each entry stands for one selection rule. x.con.bak is run although ".con" is not at its
        // end, while c.CON is passed over for its upper-case extension. An AI folder below Tanks
        // depends on the level being an AI level, but the one directly below objects does not.
        mount("objects.tpa", {{"objects/B.con", "Mark.here B\n"}, {"objects/a.con", "Mark.here a\n"},
                                 {"objects/c.CON", "Mark.here upper\n"}, {"objects/empty.con", ""},
                                 {"objects/x.con.bak", "Mark.here bak\n"}, {"objects/readme.txt", "Mark.here txt\n"},
                                 {"objects/Tanks/AI/Tank.con", "Mark.here tankAi\n"},
                                 {"objects/AI/x.con", "Mark.here ai\n"}, {"objects/Tanks/Jeep.con", "Mark.here jeep\n"}});
        // Init.con starts with Mark.lexicon, so the text "level text" in its mark shows that the
        // lexicon was loaded before that script ran.
        const std::string lexicon =
            LexiconWriter({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"LEVEL_KEY", "level text"})}).bytes();
        // GameMode.con passes v_arg1 on to its mark, which makes the third argument of
        // LevelLoader::load visible: "host" there becomes "mark mode host".
        mount("levels/test.tpa",
            {{"levels/test/Init.con", "Mark.lexicon\nMark.here init\n"}, {"levels/test/lexiconAll.dat", lexicon},
                {"levels/test/GameTypes/GameMode.con", "Mark.here mode v_arg1\n"},
                {"levels/test/StaticObjects.con", "Mark.here static\n"}});
        // This level has no Init.con, and its folder is spelled "gametypes" where the loader's own
        // message says "GameTypes", so finding the mode script also shows that the case of the
        // path does not matter.
        mount("levels/bare.tpa", {{"levels/bare/gametypes/GameMode.con", "Mark.here mode\n"}});
    }
    // The objective manager and the lexicons are reached through globals and would carry over into
    // the next test. The body runs before any member is destroyed, so the factory and the engine
    // still exist here.
    ~LevelLoaderTest() override {
        world::releaseObjectiveManager();
        locale.removeAllLexicon();
    }

    FakeArchive& disk() { return engine.disk(); }
    // Packs the files, puts the archive on the fake disk under Archives/ and hands it to the file
    // manager. The names inside the archive are full paths from the game's root, such as
    // "levels/test/Init.con".
    void mount(const std::string& name, const std::vector<ArchiveFile>& files) {
        disk().add("Archives/" + name, packArchive(files));
        // A failed ASSERT leaves just this helper. The failure is recorded, but the calling
        // constructor or test goes on.
        ASSERT_TRUE(io::fileManager->addArchive(tarvos::test::gamePath("Archives/"), tarvos::test::gamePath(name)))
            << name;
    }
    // The marks and neighbour calls of one load.
    CallLog load(int mode, const std::string& level = "levels/test/", bool aiLevel = false) {
        // The play mode and the AI flag are not arguments of the loader; it finds them in the game
        // it was built with, so they must be set before load. Clearing the log drops the calls of
        // earlier loads, and returning it by value lets a test keep one result while it loads
        // again.
        game.gamePlayMode = mode;
        game.aiLevel = aiLevel;
        log.clear();
        loader.load(level, "GameMode.con", "host");
        return log;
    }
    // rfind from position 0 can match only at the start of the line. The prefix need not end at a
    // word, so "mark score" also keeps "mark scoreCTF +"; a trailing blank, as in "mark ", limits
    // it to whole words.
    static std::vector<std::string> only(const CallLog& lines, const std::string& prefix) {
        std::vector<std::string> kept;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
            [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return kept;
    }

    // Declared first, so it starts before the members that use its globals and goes after them.
    RunningEngine engine;
    ScopedBindings mMarkCommands{markCommands().objects()};
    SmartPtr<io::FlatArchiveHandler> mArchives{new io::FlatArchiveHandler()};
    CallLog log;
    // The slot points at the log above it and therefore has to be declared after it, as do the
    // fakes that hold a reference to the log.
    ScopedSlot<CallLog*> markSlot{gMarks, &log};
    FakeGame game{log};
    FakeSetup setup;
    FakeGwMenu menu;
    SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    FakeNetworkManager network{log};
    SmartPtr<FakeLightmapRenderer> meshes{new FakeLightmapRenderer(log)};
    FakeMenuManager menus;
    FakeObjectiveManagerFactory objectives;
    // The slots come after the fakes they point to, so each slot is gone before its fake is
    // destroyed.
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &menu};
    ScopedSlot<rend::ITextureManager*> textureSlot{rend::textureManager, textures.get()};
    ScopedSlot<io::INetworkManager*> networkSlot{io::networkManager, &network};
    ScopedSlot<geom::IStandardMeshRenderer*> meshSlot{geom::standardMeshRenderer, meshes.get()};
    ScopedSlot<menu::IMenuManager*> menusSlot{menu::menuManager, &menus};
    ScopedSlot<world::IObjectiveManagerFactory*> objectivesSlot{world::objectiveManagerFactory, &objectives};
    LevelLoader loader{game};
};

TEST_F(LevelLoaderTest, ALevelRunsItsScriptsInTheFixedOrderWithTheChecksumOnWhereItCounts) {
    // Ordering the object scripts by lower-cased path gives a.con, ai/x.con, b.con,
    // tanks/jeep.con, x.con.bak: '.' sorts before 'i', which puts a.con ahead of the ai folder,
    // and B counts as b. The checksum is switched off for ai/x.con and must be on again for B.
    const CallLog expectedScripts{"mark spawnGroups -", "mark lexicon level text +", "mark init +",
        "mark animations +",
        // objects/: lower-cased paths in order; .CON, empty files and Tanks/AI (no AI level) not run,
        // the folder AI right below objects/ run outside the checksum.
        "mark a +", "mark ai -", "mark B +", "mark jeep +", "mark bak +",
        "mark mode host +", "mark static +", "mark materials +", "mark score +"};
    const CallLog got = load(quor::gw::GPM_CQ);
    EXPECT_EQ(only(got, "mark "), expectedScripts);
    // The neighbours' steps between the scripts (the lexicon's and the objects' marks aside). The game mounts
    // the archives of its menu's map, the server those of its own.
    const std::vector<std::string> inner(expectedScripts.begin() + 1, expectedScripts.begin() + 9);
    // The slice above holds entries 1 to 8, from the lexicon's mark to "mark bak +". Init and
    // animations lie inside it as well, so the filter names them separately to keep them as
    // anchors between the neighbours' steps.
    CallLog steps;
    std::copy_if(got.begin(), got.end(), std::back_inserter(steps), [&](const std::string& line) {
        return line == "mark init +" || line == "mark animations +" ||
               std::find(inner.begin(), inner.end(), line) == inner.end();
    });
    // The order of the texture calls is part of what is checked: the lock is open just while
    // Init.con runs, the DDS switch is off during the mode script and on again afterwards, and it
    // ends off. The network is cleared after the mode script but before the static objects.
    EXPECT_EQ(steps, (CallLog{kServerBuild ? "setup.loadArchives server map" : "setup.loadArchives map of levels/test/",
                         "mark spawnGroups -", "textures.ddsChecksum 0", "textures.ddsActive 1", "textures.locked 0",
                         "mark init +", "textures.locked 1", "mark animations +", "textures.preCache texture/flags_o",
                         "textures.ddsActive 0", "mark mode host +", "textures.ddsActive 1", "network.clear",
                         "mark static +", "mark materials +", "mark score +", "menu.setInGameMap",
                         "meshes.loadLightmapPalette", "meshes.loadLightmaps", "textures.ddsActive 0"}));
    // The score script ran with the checksum on, so the loader has to switch it off itself before
    // returning.
    EXPECT_FALSE(io::mainConsole->getCrc32Active());
    EXPECT_EQ(only(got, "network."), CallLog{"network.clear"});

    // The menu's chosen map wins; without rendering no lightmaps, without the video switch only the palette.
    menu.currentMapId = "chosen";
    menus.options.lightmaps = false;
    const CallLog again = load(quor::gw::GPM_CQ);
    EXPECT_EQ(only(again, "setup."),
        CallLog{kServerBuild ? "setup.loadArchives server map" : "setup.loadArchives chosen"});
    EXPECT_EQ(only(again, "meshes."), CallLog{"meshes.loadLightmapPalette"});
    setup.rendering = false;
    EXPECT_EQ(only(load(quor::gw::GPM_CQ), "meshes."), CallLog{});
}

// The same level is loaded with and without the AI flag. Tanks/AI/Tank.con adds a mark in the
// first load, yet both loads must leave the same checksum.
TEST_F(LevelLoaderTest, AiScriptsRunOnlyOnAiLevelsAndNeverChangeTheChecksum) {
    io::mainConsole->clearCrc32();
    EXPECT_EQ(only(load(quor::gw::GPM_CQ, "levels/test/", true), "mark "),
        (CallLog{"mark spawnGroups -", "mark lexicon level text +", "mark init +", "mark animations +", "mark a +",
            "mark ai -", "mark B +", "mark tankAi -", "mark jeep +", "mark bak +", "mark mode host +",
            "mark static +", "mark materials +", "mark score +"}));
    const unsigned int onAiLevel = io::mainConsole->getCrc32();
    // Cleared again so that both loads start from the same state; otherwise the second value would
    // build on the first.
    io::mainConsole->clearCrc32();
    load(quor::gw::GPM_CQ, "levels/test/", false);
    EXPECT_EQ(io::mainConsole->getCrc32(), onAiLevel);
    // Rules out that the two values agree merely because nothing was counted.
    EXPECT_NE(onAiLevel, 0u);
}

TEST_F(LevelLoaderTest, ScoreSettingsFollowThePlayModeWithTheGeneralOnesAsFallback) {
    struct Case {
        int mode;
        bool tdmFile;
        const char* score;
    };
    // The order of the cases matters: the TDM file stays on the disk once added, so the case
    // without it must come first. The later cases keep the file present to show that it does not
    // affect the other modes.
    const Case cases[] = {
        {quor::gw::GPM_TDM, false, "mark score +"}, {quor::gw::GPM_TDM, true, "mark scoreTDM +"},
        {quor::gw::GPM_CTF, true, "mark scoreCTF +"}, {quor::gw::GPM_CQ, true, "mark score +"},
        {quor::gw::GPM_COOP, true, "mark score +"},
    };
    for (const Case& c : cases) {
        if (c.tdmFile)
            disk().add("Tarvos/Game/ScoreManagerSettingsTDM.con", "Mark.here scoreTDM\n");
        // The prefix catches each variant of the score script, so comparing with a log of one line
        // also proves that the general and the special settings are not both run.
        const CallLog got = only(load(c.mode), "mark score");
        EXPECT_EQ(got, CallLog{c.score}) << c.mode << " " << c.tdmFile;
    }
}

TEST_F(LevelLoaderTest, AMissingInitScriptIsReportedOnceAndTheRestLoads) {
    DebugCapture capture;
    const CallLog got = load(quor::gw::GPM_CQ, "levels/bare/");
    const std::string message =
        "Level init.con file not found: levels/bare/Init.con\n\nThis is usually caused by a missing map."
        "\n\nPlease make sure the level exists and is spelled correctly in maplist.con."
        "\nFor Linux servers also make sure all paths are lower-case.";
    // Counting equal messages tolerates other errors, but the text itself has to appear exactly
    // once.
    const auto errors = capture.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), message), 1);
    // There is no "host" in this mark because the bare level's mode script does not use v_arg1.
    EXPECT_EQ(only(got, "mark mode"), CallLog{"mark mode +"});
    EXPECT_EQ(only(got, "mark materials"), CallLog{"mark materials +"});
    // The archive of levels/test is mounted too, so this also shows that its Init.con does not
    // step in for the missing one.
    EXPECT_EQ(only(got, "mark init"), CallLog{});
}

TEST_F(LevelLoaderTest, TheModeScriptComesFromTheGameTypesFolderAndAMissingOneIsReported) {
    // Beside Init.con, where the level list never looks for a mode, it is not run.
    mount("levels/flat.tpa",
        {{"levels/flat/Init.con", "Mark.here init\n"}, {"levels/flat/GameMode.con", "Mark.here mode\n"}});
    DebugCapture capture;
    const CallLog got = load(quor::gw::GPM_CQ, "levels/flat/");
    EXPECT_EQ(only(got, "mark mode"), CallLog{});
    // The whole list is compared. The flat level also lacks StaticObjects.con and a lexicon, and
    // neither may add an error.
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"Level game mode script not found: levels/flat/GameTypes/GameMode.con"});
    EXPECT_EQ(only(got, "mark materials"), CallLog{"mark materials +"}) << "the rest loads";
}

TEST_F(LevelLoaderTest, TheGameRunsTheLevelsSkyMeshesThenItsSkyLastAndOutsideTheChecksumTheServerNeither) {
    // Sky.con is packed before SkyMeshes.con, so the expected order cannot come from the order in
    // the archive.
    mount("levels/sky.tpa", {{"levels/sky/Init.con", "Mark.here init\n"}, {"levels/sky/Sky.con", "Mark.here sky\n"},
                                {"levels/sky/SkyMeshes.con", "Mark.here skyMeshes\n"}});
    const CallLog got = load(quor::gw::GPM_CQ, "levels/sky/");
    const CallLog sky = kServerBuild ? CallLog{} : CallLog{"mark skyMeshes -", "mark sky -"};
    EXPECT_EQ(only(got, "mark sky"), sky);
    const CallLog marks = only(got, "mark ");
    // The next check steps back from the end by the size of the expected list, which would leave
    // the container if there were fewer marks.
    ASSERT_GE(marks.size(), sky.size());
    EXPECT_EQ(CallLog(marks.end() - std::ptrdiff_t(sky.size()), marks.end()), sky) << "after everything else";
    // A level without a sky loads without a word about it.
    DebugCapture capture;
    // levels/test has an Init.con and a mode script, so an empty error list shows that the absent
    // sky files go unreported.
    load(quor::gw::GPM_CQ);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});
    // A program that draws nothing has no sky to build.
    setup.rendering = false;
    EXPECT_EQ(only(load(quor::gw::GPM_CQ, "levels/sky/"), "mark sky"), CallLog{});
}

TEST_F(LevelLoaderTest, OnlyObjectiveModeHasAnObjectiveManagerAndEachLoadMakesANewOne) {
    load(quor::gw::GPM_OBJECTIVEMODE);
    ASSERT_NE(world::objectiveManager, nullptr);
    EXPECT_EQ(objectives.made, 1);
    // Leaves a trace on the first manager: if the next load reused it, the defender would still
    // read 2 instead of 0.
    world::objectiveManager->setDefender(2);
    load(quor::gw::GPM_OBJECTIVEMODE);
    EXPECT_EQ(objectives.made, 2);
    EXPECT_EQ(static_cast<FakeObjectiveManager*>(world::objectiveManager)->defender, 0);  // a fresh one
    // Loading another mode must also drop the manager left by the previous level, without asking
    // the factory for a new one.
    load(quor::gw::GPM_CQ);
    EXPECT_EQ(world::objectiveManager, nullptr);
    EXPECT_EQ(objectives.made, 2);
}

TEST_F(LevelLoaderTest, TheCheckValueSumsTheTemplateNamesBytesModulo255) {
    struct Case {
        std::vector<std::string> names;
        unsigned int check;
    };
    // "abc" is 97 + 98 + 99 = 294, and 294 - 255 = 39; with "cba" added the sum is 588, and 588 -
    // 510 = 78. Byte 0xE9 must count as 233, not as a negative char. Three bytes of 127 give 381 -
    // 255 = 126.
    const Case cases[] = {{{}, 0}, {{"abc"}, 39}, {{"\xE9"}, 233}, {{"abc", "cba"}, 78}, {{std::string(3, '\x7f')}, 126}};
    for (const Case& c : cases) {
        // The value covers whatever templates are registered, so those of the engine and of the
        // previous case have to go first.
        world::objectTemplateManager->deleteAll();
        for (const std::string& name : c.names)
            world::objectTemplateManager->createTemplate("SimpleObject", name);
        EXPECT_EQ(LevelLoader::checkAllConFiles(), c.check) << c.names.size();
    }
}

TEST_F(LevelLoaderTest, ThePreCacheScriptCreatesAndDeletesOneObjectOfEachTemplateByIdAndReadsBack) {
    // No level is loaded here, so the folder that writePrecache writes to is set by hand.
    game.levelPath = "levels/test/";
    const std::string header = "Rem\nRem PreCache Objects\nRem\n\nObject.active __GW_NONE__\n";
    ASSERT_TRUE(loader.writePrecache());
    EXPECT_EQ(disk().written("levels/test/PreCache.con"), header + "Object.active __GW_NONE__\n");

    world::IObjectTemplate* rock = world::objectTemplateManager->createTemplate("SimpleObject", "big rock");
    world::IObjectTemplate* crate = world::objectTemplateManager->createTemplate("SimpleObject", "crate");
    // The last id belongs to no template and must be left out of the script without making the
    // write fail.
    network.preCache = {crate->getId(), rock->getId(), 99999};
    ASSERT_TRUE(loader.writePrecache());
    // The manager hands out the ids, so the expected order is worked out from them rather than
    // assumed. The name with a blank has to be quoted, or the console would read it as two
    // arguments.
    const std::string first = rock->getId() < crate->getId() ? "\"big rock\"" : "crate";
    const std::string second = first == "crate" ? "\"big rock\"" : "crate";
    EXPECT_EQ(disk().written("levels/test/PreCache.con"), header + "Object.create " + first + "\nObject.delete\n" +
                                                             "Object.create " + second + "\nObject.delete\n" +
                                                             "Object.active __GW_NONE__\n");
    // The header alone is longer than 20 bytes, so the write breaks off and must be reported as
    // false. The limit is reset afterwards so that the last check depends on the missing file
    // manager alone.
    disk().writeLimit = 20;
    EXPECT_FALSE(loader.writePrecache());
    disk().writeLimit = 0;
    ScopedSlot<io::IFileManager*> noFiles{io::fileManager, nullptr};
    EXPECT_FALSE(loader.writePrecache());
}

// Needs no fixture, because both functions are static and are called without a loader.
TEST(LevelVersionTest, TheVersionTextIsV161) {
    EXPECT_EQ(LevelLoader::getVersionNumber(), "v1.61");
    EXPECT_EQ(LevelLoader::getFullVersion(), "TARVOS v1.61");
}

}  // namespace
}  // namespace tarvos::test
