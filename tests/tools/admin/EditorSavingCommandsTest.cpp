// The Editor's saving and loading commands: the files they fall back on, what they print, and that they do
// what their Object and ObjectTemplate twins do. What a save writes is the administration's own tests'.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "tests/fakes/FakeGameRules.h"
#include "tests/support/BuildVariant.h"
#include "tools/api/LevelChanges.h"

namespace tarvos::test {
namespace {

// Adds a fake game with a level path and two objects to save: the crate box, which belongs in the
// level's objects, and the control point flag1, which is saved apart with the spawners.
class EditorSavingCommandsTest : public AdministrationScriptsTest {
protected:
    void SetUp() override {
        if (kServerBuild)
            GTEST_SKIP() << "the server has no Editor commands";
        // Saved object files land below this path: mine.con becomes levels/harbour/mine.con.
        // Template files such as object/other.con and the file of used templates do not get it.
        mGame.levelPath = "levels/harbour/";
        runLines({
            "ObjectTemplate.create SimpleObject crate",
            "ObjectTemplate.hasCollisionPhysics 1",
            "ObjectTemplate.create ControlPoint flag",
            "Object.create crate 1/0/1",
            "Object.name box",
            "Object.create flag 2/0/2",
            "Object.name flag1",
        });
    }
    void runSteps(const std::vector<RunningEngine::Step>& steps) { mEngine.expectSteps(steps); }
    // A missing file reads as empty, so this is false both when the text is absent and when the
    // file is. Checking that a text was left out therefore needs a check beside it that the file
    // holds something.
    bool holds(const std::string& path, const std::string& text) {
        return file(path).find(text) != std::string::npos;
    }

    // The order of these members matters: the game is built on the log and the slot on the game,
    // and they are destroyed the other way round.
    CallLog mLog;
    FakeGame mGame{mLog};
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &mGame};
};

TEST_F(EditorSavingCommandsTest, SavesGoToTheDefaultFilesUnlessOneIsGiven) {
    const std::string level = "levels/harbour/";
    // The first two saves go to the initial default files. Both defaults are then changed, so
    // saveAllTemplatesAndObjects writes the two other.con files, and an explicit name wins over
    // the default.
    runSteps({
        {"Editor.saveAllObjects", "1"},
        {"Editor.saveAllTemplates", "1"},
        {"Object.defaultSaveFile level/other.con", ""},
        {"ObjectTemplate.defaultSaveFile object/other.con", ""},
        {"Editor.saveAllTemplatesAndObjects", "1"},
        {"Editor.saveAllObjects mine.con", "1"},
        {"Editor.saveAllSpawners", "1"},
        {"Editor.saveSpawners 0 0 1", ""},
        {"Editor.saveSpawners 0 0", "Too few arguments, the min no of arguments is 3!"},
        {"Editor.saveAllUsedTemplates used.con", "1"},
        {"Editor.saveAllUsedTemplates", "Too few arguments, the min no of arguments is 1!"},
        {"Editor.saveAllObjects ../x.con", "Wrong argument 1: \"../x.con\" does not read as GamePath!"},
        {"Editor.saveAllEffects", ""},
    });
    // The level's objects leave out the control point, which the spawners' files take.
    for (const std::string saved : {"level/Objects.con", "level/other.con", "mine.con"}) {
        EXPECT_TRUE(holds(level + saved, "rem *** box ***")) << saved;
        EXPECT_FALSE(holds(level + saved, "flag1")) << saved;
    }
    EXPECT_TRUE(holds("object/ObjectTemplates.con", "ObjectTemplate.create SimpleObject crate"));
    EXPECT_TRUE(holds("object/other.con", "ObjectTemplate.create SimpleObject crate"));
    EXPECT_TRUE(holds(level + "temp/ControlPoints.con", "rem *** flag1 ***"));
    EXPECT_TRUE(has("used.con"));

    // The same as the twins: one file each, alike byte for byte.
    runSteps({{"Object.saveAll twin.con", "1"}, {"ObjectTemplate.saveAll", "1"}});
    // No object changes between the two saves, so the twin's file has to match the one the Editor
    // command wrote earlier.
    EXPECT_EQ(file(level + "twin.con"), file(level + "mine.con"));
    // Kept as a string because the next save writes to the same file again.
    const std::string templates = file("object/other.con");
    EXPECT_EQ(run("Editor.saveAllTemplates"), "1");
    EXPECT_EQ(file("object/other.con"), templates);
}

// The cases cover both consoles' object saves, saves of other things and a refused line, each with
// whether it should clear the mark.
TEST_F(EditorSavingCommandsTest, ASaveOfTheLevelsObjectsClearsTheEditorsMarkAndNoOtherSaveDoes) {
    using quor::tal2::tool::clearLevelChanged;
    using quor::tal2::tool::levelHasUnsavedChanges;
    using quor::tal2::tool::markLevelChanged;
    const struct {
        const char* line;
        bool clears;
    } cases[] = {
        {"Editor.saveAllObjects", true},
        {"Object.saveAll mine.con", true},
        {"Editor.saveAllTemplatesAndObjects", true},
        {"Editor.saveAllTemplates", false},
        {"Editor.saveAllSpawners", false},
        {"Editor.saveSpawners 1 1 1", false},
        {"Editor.saveAllObjects ../x.con", false},  // refused
    };
    for (const auto& c : cases) {
        // Set anew for each case, so that none depends on what the case before it did.
        markLevelChanged();
        run(c.line);
        EXPECT_EQ(levelHasUnsavedChanges(), !c.clears) << c.line;
    }
    // The mark lives outside the fixture, so it is cleared here rather than left set for other
    // tests.
    clearLevelChanged();
}

// A load replaces the objects that are there: box and flag1 are gone after the first one, and
// fromDefault after the second. A load of a missing file prints 0 and leaves the current objects
// alone.
TEST_F(EditorSavingCommandsTest, LoadsRunTheLevelsScriptsAndTheTemplatesFirst) {
    const std::string level = "levels/harbour/level/";
    // The files are put on the disk directly. The load of more.con finds it in
    // levels/harbour/level/, one folder deeper than where a save to mine.con goes.
    mEngine.disk().add(level + "Objects.con", "Object.create crate\nObject.name fromDefault\n");
    mEngine.disk().add(level + "more.con", "Object.create crate\nObject.name fromMore\n");
    mEngine.disk().add("object/ObjectTemplates.con", "ObjectTemplate.create SimpleObject drum\n"
                                                     "ObjectTemplate.hasCollisionPhysics 1\n");
    runSteps({
        {"Editor.loadAllObjects", "1"},
        {"Object.list", "fromDefault\n"},
        {"Editor.loadAllObjects more.con", "1"},
        {"Object.list", "fromMore\n"},
        {"Editor.loadAllObjects missing.con", "0"},
        {"Object.list", "fromMore\n"},
    });
    // The templates are replaced, so the objects' script finds only the drum.
    mEngine.disk().add(level + "Objects.con", "Object.create drum\nObject.name drum1\nObject.create crate\n");
    // The order shows in the result: drum1 can be made because the new templates are loaded before
    // the objects' script runs. The crate template is gone by then, so the script's last line adds
    // no object, yet the load still prints 1.
    runSteps({
        {"Editor.loadAllTemplatesAndObjects", "1"},
        {"ObjectTemplate.list", "drum\n"},
        {"Object.list", "drum1\n"},
    });
    // What the save writes loads back.
    runSteps({
        {"Editor.saveAllObjects", "1"},
        {"Object.deleteAll", ""},
        {"Editor.loadAllObjects", "1"},
        {"Object.list", "drum1\n"},
    });
}

}  // namespace
}  // namespace tarvos::test
