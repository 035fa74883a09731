// World scripts run by the console: templates created and flagged, objects created, named, moved and
// addressed through Object and ObjectTemplate, compared by what the console prints.
#include "tests/world/object/WorldCommandTest.h"

#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {
namespace {

class WorldScriptTest : public WorldCommandTest {
protected:
    // The members are built before this body runs, so the file manager exists and can be given the
    // in-memory archive from which runScript's files are read.
    WorldScriptTest() {
        mFiles->setBaseSystem(mDisk);
    }

    // Runs the script on the game's console (whose working file templates record) and returns what
    // it printed meanwhile, lines joined by "\n".
    std::string runScript(const std::string& name, const std::string& text) {
        // The console runs a script by file name, so the text first becomes a file in the archive.
        // That name is also what error lines and a template's working file show.
        mDisk->add(name, text);
        auto* console = static_cast<io::OldConsole*>(io::mainConsole);
        // The console's history goes on growing across runs, so its length is noted first and only
        // lines from that index on are collected.
        const std::size_t seen = console->view().getOutputHistory().size();
        std::string result;
        // A script with refused lines still counts as run: the errors are expected in the output,
        // not in this return value.
        EXPECT_TRUE(console->run(name, "", "", "", "", "", "", "", "", result));
        std::string out;
        const auto& history = console->view().getOutputHistory();
        for (std::size_t i = seen; i < history.size(); ++i)
            out += (out.empty() ? "" : "\n") + history[i];
        return out;
    }

    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    // Declared last and so destroyed first: the global slot is given back before the members above
    // drop their references.
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles};
};

TEST_F(WorldScriptTest, AScriptBuildsTemplatesAndPlacesNamesAndAddressesObjects) {
    const std::string script = R"(Object.initGrid 0/0 2048/2048 16 0/0/1000
rem templates and their flags
ObjectTemplate.create PlayerObjectTemplate crate -> v_t
echo v_t
ObjectTemplate.isNotSaveable 1
ObjectTemplate.createInvisible 1
ObjectTemplate.createInvisible 0
ObjectTemplate.cullRadiusScale 0.5
ObjectTemplate.setNetworkableInfo crateInfo
ObjectTemplate.create Camera eye
ObjectTemplate.create PlayerObjectTemplate CRATE -> v_t
echo v_t
ObjectTemplate.removeAtRestart 1
ObjectTemplate.active crate
ObjectTemplate.name -> v_n
ObjectTemplate.isNotSaveable -> v_a
ObjectTemplate.cullRadiusScale -> v_b
ObjectTemplate.networkableInfo -> v_c
echo v_n "|" v_a "|" v_b "|" v_c
rem objects made, named, moved and found again
Object.create crate 10/0/20 -> v_first
echo v_first
Object.hasCollision 1
Object.create crate -> v_second
echo v_second
Object.hasCollision 1
Object.name idle
Object.absolutePosition 1/2/3
Object.active v_first
Object.absolutePosition -> v_p
Object.template -> v_t
Object.isVisible -> v_v
echo v_first " at " v_p " from " v_t " visible " v_v
Object.active IDLE
Object.name -> v_n
Object.absolutePosition -> v_p
echo v_n " at " v_p
Object.active id2
Object.name -> v_n
echo v_n
Object.active nobody
Object.active -> v_o
echo v_o
Object.name stray
)";
    // Both refusals carry the script's line number, counting rem lines, and the script goes on
    // after the first. The object is visible because createInvisible was set to 1 and then back to
    // 0.
    EXPECT_EQ(runScript("world.con", script),
        "Echo: crate\n"
        "Echo: NoObjectTemplate\n"
        "Error world.con (13): ObjectTemplate.removeAtRestart 1\n"
        "Error world.con: Unknown object or method!\n"
        "Echo: crate|1|0.5|crateInfo\n"
        "Echo: id1\n"
        "Echo: id2\n"
        "Echo: id1 at 10/0/20 from crate visible 1\n"
        "Echo: idle at 1/2/3\n"
        "Echo: idle\n"
        "Echo: NoObject\n"
        "Error world.con (44): Object.name stray\n"
        "Error world.con: Unknown object or method!");
    IObjectTemplate* crate = templates().getTemplate("crate");
    ASSERT_NE(crate, nullptr);
    // The exact comparison also shows that createInvisible left no bit behind. No script line sets
    // TFTemplateHasBeenUsed by name.
    EXPECT_EQ(crate->getFlags(), TFIsNotSaveable | TFTemplateHasBeenUsed);
    EXPECT_EQ(templates().getWorkingFolderAndFile("crate"), "world.con");
    EXPECT_EQ(manager().getObjectFromNameHash("idle")->getAbsolutePosition(), Pos3(1, 2, 3));
}

TEST_F(WorldScriptTest, AnObjectsLinesReadBackToTheSameObject) {
    // An empty result means that no line was refused, since a refusal would have printed an error.
    // The quotes keep names with a space together as one argument.
    EXPECT_EQ(runScript("objects.con", "Object.initGrid 0/0 2048/2048 16 0/0/1000\n"
                                       "ObjectTemplate.create PlayerObjectTemplate \"my crate\"\n"
                                       "Object.create \"my crate\"\n"
                                       "Object.name \"box one\"\n"
                                       "Object.absolutePosition 1234.5678/0/0.1\n"
                                       "Object.rotation 30/80/20\n"),
        "");
    // 1234.5678 comes back as 1234.5677 because floats near 1234 are 1/8192 apart: the nearest is
    // 1234.567749. Reading 1234.5677 rounds to that same float, so nothing more is lost on the
    // next round. The space after the quoted template name is part of the text compared.
    const std::string lines = "Object.create \"my crate\" \nObject.name \"box one\"\n"
                              "Object.absolutePosition 1234.5677/0/0.1\nObject.rotation 30/80/20\n";
    IObject* box = manager().getObjectFromNameHash("box one");
    ASSERT_NE(box, nullptr);
    ScriptBuffer written;
    EXPECT_TRUE(box->makeScript(written.stream()));
    EXPECT_EQ(written.text(), lines);
    // Taken as a copy, because the object it describes is destroyed before the comparison.
    const Mat4 placed = box->getAbsoluteTransformation();

    // The first object must go before the saved lines run, so that the name box one can only lead
    // to the one they create. The template stays, as the lines do not create it.
    box->immediateDestroy();
    EXPECT_EQ(runScript("saved.con", lines), "");
    box = manager().getObjectFromNameHash("box one");
    ASSERT_NE(box, nullptr);
    // All sixteen elements are compared exactly, without a tolerance: the written digits must
    // restore position and rotation to the bit.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(box->getAbsoluteTransformation()(i), placed(i)) << i;
    // Writing the restored object gives the same text, so saving and loading repeatedly does not
    // drift.
    ScriptBuffer again;
    EXPECT_TRUE(box->makeScript(again.stream()));
    EXPECT_EQ(again.text(), lines);
}

TEST_F(WorldScriptTest, EveryRefusalOfAWorldCommand) {
    struct Case {
        const char* line;
        int access;
        const char* expected;  // "code|result"
    };
    const Case cases[] = {
        {"Object.name", io::TotalAccess, "2|Unknown object or method!"},
        {"ObjectTemplate.isNotSaveable", io::TotalAccess, "2|Unknown object or method!"},
        {"ObjectTemplate.create PlayerObjectTemplate crate", io::TotalAccess, "0|crate"},
        {"Object.create crate", io::TotalAccess, "0|id1"},
        {"Object.isVisible 1", io::EndUserAccess, "2|Unauthorised method!"},
        {"ObjectTemplate.create PlayerObjectTemplate box", io::EndUserAccess, "2|Unauthorised method!"},
        {"Object.template crate", io::TotalAccess, "2|Property is only readable!"},
        {"ObjectTemplate.name box", io::TotalAccess, "2|Property is only readable!"},
        {"Object.name a b", io::TotalAccess, "2|Properties only takes one argument!"},
        {"ObjectTemplate.cullRadiusScale 1 2", io::TotalAccess, "2|Properties only takes one argument!"},
        {"ObjectTemplate.create crate", io::TotalAccess, "2|Too few arguments, the min no of arguments is 2!"},
        {"ObjectTemplate.create a b c", io::TotalAccess, "2|Too many arguments, the max no of arguments is 2!"},
        {"Object.setIsVisibleRecursive", io::TotalAccess, "2|Too few arguments, the min no of arguments is 1!"},
        {"Object.setIsVisibleRecursive 1 0", io::TotalAccess,
         "2|Too many arguments, the max no of arguments is 1!"},
        {"Object.initGrid 0/0 8/8 4", io::TotalAccess, "2|Too few arguments, the min no of arguments is 4!"},
        {"ObjectTemplate.listTemplateClasses x", io::TotalAccess,
         "2|Too many arguments, the max no of arguments is 0!"},
        {"Object.isVisible yes", io::TotalAccess, "2|Wrong argument 1: \"yes\" does not read as bool!"},
        {"Object.absolutePosition 1/2", io::TotalAccess, "2|Wrong argument 1: \"1/2\" does not read as Pos3!"},
        {"Object.rotation a", io::TotalAccess, "2|Wrong argument 1: \"a\" does not read as Vec3!"},
        {"Object.initGrid 0/0 8 4 0/0/0", io::TotalAccess, "2|Wrong argument 2: \"8\" does not read as Vec2!"},
        {"ObjectTemplate.cullRadiusScale big", io::TotalAccess,
         "2|Wrong argument 1: \"big\" does not read as float!"},
        {"Object.isVisible", io::TotalAccess, "0|1"},  // nothing above changed it
    };
    for (const Case& c : cases) {
        std::string result;
        const int code = mConsole->handleCommand(c.line, result, c.access);
        // Code and text are joined so that one comparison covers both, and the line is printed to
        // tell which case failed.
        EXPECT_EQ(std::to_string(code) + "|" + result, c.expected) << c.line;
    }
}

}  // namespace
}  // namespace tarvos::test
