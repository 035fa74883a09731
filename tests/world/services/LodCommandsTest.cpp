// The LOD commands on the console: the distance factor, making, naming, choosing, tuning, printing,
// saving and deleting selector templates of each kind, with the refusals; and selector templates saved,
// deleted and reloaded through the console read back the same.
#include "tests/support/DebugCapture.h"
#include "tests/world/services/LodTest.h"

namespace tarvos::test {
namespace {

class LodCommandsTest : public LodTest {
protected:
    struct Step {
        const char* line;
        const char* result;
    };
    // Runs the steps in order on one console, so each step sees the active template and the values
    // left by those before it. A mismatch is reported with its console line and the remaining
    // steps still run, which means one early failure can bring further ones after it.
    void expectSteps(std::initializer_list<Step> steps) {
        for (const Step& step : steps)
            EXPECT_EQ(run(step.line), step.result) << step.line;
    }
};

// The answer when the active template is asked for and there is none; a create that fails with no
// template active afterwards gives it too.
constexpr const char* kNone = "No lod selector template";
// The answer to a command the active template's kind does not have, and to a template's own
// commands while none is active.
constexpr const char* kUnknown = "Unknown object or method!";

// Follows the active template through creation, refusal, choice and deletion. The two refusals
// differ: a name already in use leaves no template active, while an unknown kind leaves the active
// one in place.
TEST_F(LodCommandsTest, TemplatesAreMadeNamedAndChosenByName) {
    // Choosing "Near" finds the template but its name stays "near", as it was created. The level
    // count of 2 near the end shows that "compareselector" found the earlier template with its one
    // comparison (one limit parts two levels); a new template would have had no comparison and a
    // count of 1.
    expectSteps({
        {"lodSelectorTemplate.active", kNone},
        {"lodSelectorTemplate.name", kUnknown},  // only while a template is active
        {"LodSelectorTemplate.create DistanceSelector near", "near"},
        {"lodSelectorTemplate.name", "near"},
        {"LodSelectorTemplate.create CompareSelector NEAR", kNone},  // the name in use, in any case
        {"lodSelectorTemplate.active", kNone},
        {"lodSelectorTemplate.addLodDistance 1", kUnknown},
        {"lodSelectorTemplate.active Near", ""},
        {"lodSelectorTemplate.name", "near"},
        {"LodSelectorTemplate.create Nonsense other", kNone},  // no such kind: nothing else changes
        {"lodSelectorTemplate.active", "near"},
        {"lodSelectorTemplate.active other", ""},  // neither a template nor a kind
        {"lodSelectorTemplate.active", kNone},
        {"lodSelectorTemplate.active CompareSelector", ""},  // a kind: a new template of that name
        {"lodSelectorTemplate.name", "CompareSelector"},
        {"lodSelectorTemplate.addLodComparison 2", ""},
        {"lodSelectorTemplate.active near", ""},
        {"lodSelectorTemplate.active compareselector", ""},
        {"lodSelectorTemplate.getLodLevelCount", "2"},
        {"LodSelectorTemplate.create DistCompareSelector2 \"two words\"", "two words"},
        {"lodSelectorTemplate.deleteAll", ""},
        {"lodSelectorTemplate.active", kNone},
        {"lodSelectorTemplate.active near", ""},
        {"lodSelectorTemplate.active", kNone},
    });
}

// Takes the four kinds in turn, each create making its template the active one. Values are added
// out of order on purpose, since reading them back by index shows that they are kept ascending:
// 200 then 100 gives 100 at index 0 and 200 at index 1, and two distances make three levels.
TEST_F(LodCommandsTest, EachKindHasItsOwnCommandsOnTheActiveTemplate) {
    // Has to exist before the steps run, so that it catches the errors that reads outside the
    // range log.
    DebugCapture capture;
    // A read outside the range still answers, with 0, and logs an error, whereas a command of
    // another kind is unknown and logs nothing. The printed scripts are compared character for
    // character, so their mixed \n and \r\n endings are part of what is expected. With every
    // template deleted, printScript is still known and prints nothing.
    expectSteps({
        {"LodSelectorTemplate.create DistanceSelector d", "d"},
        {"lodSelectorTemplate.addLodDistance 200", ""},
        {"lodSelectorTemplate.addLodDistance 100", ""},
        {"lodSelectorTemplate.getLodLevelCount", "3"},
        {"lodSelectorTemplate.getLodDistance 0", "100"},
        {"lodSelectorTemplate.getLodDistance 1", "200"},
        {"lodSelectorTemplate.getLodDistance 2", "0"},
        {"lodSelectorTemplate.getLodDistance -1", "0"},
        {"lodSelectorTemplate.getLodComparison 0", kUnknown},
        {"lodSelectorTemplate.hasDestroyedLod", kUnknown},
        {"lodSelectorTemplate.path", ""},
        {"lodSelectorTemplate.path ../sibling", ""},
        {"lodSelectorTemplate.path", "../sibling"},

        {"LodSelectorTemplate.create CompareSelector c", "c"},
        {"lodSelectorTemplate.addLodComparison 2", ""},
        {"lodSelectorTemplate.addLodComparison 0.5", ""},
        {"lodSelectorTemplate.getLodComparison 0", "0.5"},
        {"lodSelectorTemplate.getLodComparison 5", "0"},
        {"lodSelectorTemplate.getLodLevelCount", "3"},
        {"lodSelectorTemplate.getLodDistance 0", kUnknown},
        {"lodSelectorTemplate.addLodDistance 1", kUnknown},

        {"LodSelectorTemplate.create DistCompareSelector dc", "dc"},
        {"lodSelectorTemplate.addLodDistance 5", ""},
        {"lodSelectorTemplate.addLodDistance 10000", ""},  // replaces the one distance
        {"lodSelectorTemplate.addLodComparison 2", ""},
        {"lodSelectorTemplate.addLodComparison 1", ""},
        {"lodSelectorTemplate.getLodComparison 1", "2"},
        {"lodSelectorTemplate.getLodLevelCount", "3"},
        {"lodSelectorTemplate.getLodDistance 0", kUnknown},
        {"LodSelectorTemplate.printScript",
            "\n\nrem *** dc ***\n"
            "LodSelectorTemplate.create DistCompareSelector dc\n"
            "LodSelectorTemplate.addLodDistance 10000\r\n"
            "LodSelectorTemplate.addLodComparison 1\r\n"
            "LodSelectorTemplate.addLodComparison 2\r\n"},

        {"LodSelectorTemplate.create DistCompareSelector2 wreck", "wreck"},
        {"lodSelectorTemplate.hasDestroyedLod", "0"},
        {"lodSelectorTemplate.hasDestroyedLod 1", ""},
        {"lodSelectorTemplate.hasDestroyedLod", "1"},
        {"lodSelectorTemplate.addLodDistance 300", ""},
        {"lodSelectorTemplate.addLodDistance 100", ""},
        {"lodSelectorTemplate.addLodComparison 4", ""},
        {"lodSelectorTemplate.addLodComparison 0.25", ""},  // replaces the one comparison
        {"lodSelectorTemplate.getLodDistance 1", "300"},
        {"lodSelectorTemplate.getLodLevelCount", "3"},
        {"lodSelectorTemplate.getLodComparison 0", kUnknown},
        {"LodSelectorTemplate.printScript",
            "\n\nrem *** wreck ***\n"
            "LodSelectorTemplate.create DistCompareSelector2 wreck\n"
            "LodSelectorTemplate.hasDestroyedLod 1\n"
            "LodSelectorTemplate.addLodDistance 100\r\n"
            "LodSelectorTemplate.addLodDistance 300\r\n"
            "LodSelectorTemplate.addLodComparison 0.25\n"},
        {"lodSelectorTemplate.deleteAll", ""},
        {"LodSelectorTemplate.printScript", ""},
    });
    // The whole list is compared, so any further error would fail the test. Index -1 reads as an
    // int but is reported as 4294967295, which is -1 taken as a 32-bit unsigned number (2^32 - 1).
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"LodSelectorTemplate d: no distance 2 (it has 2)",
                                    "LodSelectorTemplate d: no distance 4294967295 (it has 2)",
                                    "LodSelectorTemplate c: no comparison 5 (it has 2)"}));
}

// An argument has to read as its type from end to end: "2x" and "1.5" both start with a number and
// are refused as float and int.
TEST_F(LodCommandsTest, ArgumentsThatDoNotReadAsTheirTypeRefuseTheCommand) {
    // The reads after the refusals show that nothing was changed: the template still has one
    // level, which means no distance was added, and the factor is still 1.
    expectSteps({
        {"LodSelectorTemplate.create DistanceSelector d", "d"},
        {"lodSelectorTemplate.addLodDistance far", "Wrong argument 1: \"far\" does not read as float!"},
        {"lodSelectorTemplate.getLodLevelCount", "1"},
        {"lodSelectorTemplate.getLodDistance 1.5", "Wrong argument 1: \"1.5\" does not read as int!"},
        {"LodSelectorTemplate.create DistanceSelector", "Too few arguments, the min no of arguments is 2!"},
        {"Renderer.lodObjectDistanceLodFactor 2x", "Wrong argument 1: \"2x\" does not read as float!"},
        {"Renderer.lodObjectDistanceLodFactor", "1"},
    });
}

TEST_F(LodCommandsTest, TheDistanceFactorIsAStaticProperty) {
    // Without an argument the property is read, with one it is set. The last line spells object
    // and property in another case and reaches the same value.
    expectSteps({
        {"Renderer.lodObjectDistanceLodFactor", "1"},
        {"Renderer.lodObjectDistanceLodFactor 2.5", ""},
        {"renderer.LODOBJECTDISTANCELODFACTOR", "2.5"},
    });
    // The console sets the static member itself. Exact comparison is fine here because 2.5 has an
    // exact float form.
    EXPECT_EQ(LodObject::m_distanceLodFactor, 2.5f);
}

TEST_F(LodCommandsTest, SaveAllWritesEveryTemplateInNameOrderUnderAHeader) {
    // "near" is made first, yet "a cmp" comes first in the file, so the order is that of the names
    // and not of creation. The blank in "a cmp" makes the writer put the name in quotes, without
    // which it would read back as two arguments.
    runLines({"LodSelectorTemplate.create DistanceSelector near", "LodSelectorTemplate.addLodDistance 10",
        "LodSelectorTemplate.create CompareSelector \"a cmp\""});
    // Without an argument the templates go to LodSelectorTemplates.con; the answer 1 means the
    // file was written.
    EXPECT_EQ(run("LodSelectorTemplate.saveAll"), "1");
    EXPECT_EQ(mDisk->written("LodSelectorTemplates.con"),
        "rem\r\rem *** \"a cmp\" ***\r\nrem\r\n"
        "LodSelectorTemplate.create CompareSelector \"a cmp\"\r\n"
        "rem\r\rem *** near ***\r\nrem\r\n"
        "LodSelectorTemplate.create DistanceSelector near\r\n"
        "LodSelectorTemplate.addLodDistance 10\r\n");
    // A path given as argument changes only where the text goes, so both files must hold the same.
    EXPECT_EQ(run("LodSelectorTemplate.saveAll lod/other.con"), "1");
    EXPECT_EQ(mDisk->written("lod/other.con"), mDisk->written("LodSelectorTemplates.con"));
    // A path outside the game's folders is refused at the console; a file that cannot be opened answers 0.
    DebugCapture capture;
    // The refusal comes from reading the argument as a GamePath, before the command itself runs,
    // so no file may appear on the disk.
    EXPECT_EQ(run("LodSelectorTemplate.saveAll /etc/passwd"),
        "Wrong argument 1: \"/etc/passwd\" does not read as GamePath!");
    EXPECT_FALSE(mDisk->has("/etc/passwd"));
    // With no file manager in the slot there is nothing to open a file with, which brings about
    // the failed save.
    ScopedSlot<io::IFileManager*> noFiles(io::fileManager, nullptr);
    EXPECT_EQ(run("LodSelectorTemplate.saveAll"), "0");
}

// One awkward value per setting of each kind: a float six digits cannot carry, a name and a path with a
// blank, a switch turned on (no kind has a switch that is on by default).
TEST_F(LodCommandsTest, SavedTemplatesReloadToTheSameSettings) {
    // The command that saves, the file it writes and the command that clears the templates before
    // that file is run again. Without the clearing, the create lines would meet names still in
    // use.
    const ScriptStore store{"LodSelectorTemplate.saveAll lod/saved.con", "lod/saved.con",
        "lodSelectorTemplate.deleteAll"};
    // The setting line is empty because the create command already gives the name.
    const ScriptSetting name{"", "lodSelectorTemplate.name", "far away"};
    const ScriptSetting path{"LodSelectorTemplate.path \"../a b\"", "lodSelectorTemplate.path", "../a b"};
    // Stands in where a kind has no command to read a value back: the printed script then shows
    // whether the value survived. No fixed answer is given, as the text differs from kind to kind.
    const ScriptSetting script{"", "LodSelectorTemplate.printScript", std::nullopt};
    // Floats are written with six significant digits, so 1234.5678 comes back as 1234.57 and 1e-7
    // as 1e-07. In a template holding both, 1e-7 sorts first and takes index 0.
    scripts.expectSettingsReadBack("LodSelectorTemplate.create DistanceSelector \"far away\"",
        {name, path,
            {"LodSelectorTemplate.addLodDistance 1234.5678", "lodSelectorTemplate.getLodDistance 0", "1234.57"},
            {"LodSelectorTemplate.addLodDistance 1e-7", "lodSelectorTemplate.getLodDistance 0", "1e-07"}},
        store);
    scripts.expectSettingsReadBack("LodSelectorTemplate.create CompareSelector \"far away\"",
        {name, path,
            {"LodSelectorTemplate.addLodComparison 1234.5678", "lodSelectorTemplate.getLodComparison 0", "1234.57"}},
        store);
    // This kind answers getLodDistance as unknown, so its distance is checked through the printed
    // script. The comparison 0.1 has no exact float form but still prints as 0.1 at six digits.
    scripts.expectSettingsReadBack("LodSelectorTemplate.create DistCompareSelector \"far away\"",
        {name, path, {"LodSelectorTemplate.addLodDistance 1234.5678", script.read, std::nullopt},
            {"LodSelectorTemplate.addLodComparison 0.1", "lodSelectorTemplate.getLodComparison 0", "0.1"}},
        store);
    // Here it is the single comparison that cannot be read by index and goes through the printed
    // script, while the distances can.
    scripts.expectSettingsReadBack("LodSelectorTemplate.create DistCompareSelector2 \"far away\"",
        {name, path, {"LodSelectorTemplate.hasDestroyedLod 1", "lodSelectorTemplate.hasDestroyedLod", "1"},
            {"LodSelectorTemplate.addLodDistance 1234.5678", "lodSelectorTemplate.getLodDistance 0", "1234.57"},
            {"LodSelectorTemplate.addLodComparison 1234.5678", script.read, std::nullopt}},
        store);
}

}  // namespace
}  // namespace tarvos::test
