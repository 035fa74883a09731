// Templates saved as scripts and loaded again through the object administration: every setting reads back
// through ObjectTemplate.saveAll and loadAll; the files saveAll, save, saveTemplateToFile and the vehicle
// save write, with each template's parts; the tree text; and what loading deletes first.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/ILodObject.h"
#include "world/api/IBundleTemplate.h"
#include "world/api/IObjectManager.h"

namespace tarvos::test {
namespace {

using quor::tal2::world::IObjectTemplate;

// The names of the "rem *** name ***" lines, in order.
std::vector<std::string> marked(const std::string& script) {
    std::vector<std::string> names;
    const std::string start = "rem *** ", end = " ***";
    // For "rem *** tank ***" the name starts 8 characters after the match and runs to the next "
    // ***", giving tank. A header that is never closed would give the whole rest of the text,
    // because npos minus from exceeds what is left and substr stops at the end.
    for (std::size_t at = script.find(start); at != std::string::npos; at = script.find(start, at + 1)) {
        const std::size_t from = at + start.size();
        names.push_back(script.substr(from, script.find(end, from) - from));
    }
    return names;
}

using Names = std::vector<std::string>;

class TemplateScriptsTest : public AdministrationScriptsTest {};

TEST_F(TemplateScriptsTest, EverySettingReadsBackThroughSaveAllAndLoadAll) {
    if (kServerBuild)
        GTEST_SKIP() << "the server writes no template";
    ScriptReadBack scripts(mEngine.disk());
    // The three texts are the command that saves, the file it writes and the command that loads it
    // again.
    scripts.setSaveRoute({"ObjectTemplate.saveAll", "object/ObjectTemplates.con", "ObjectTemplate.loadAll"});
    // Builds a setting from its bare name: mass gives the line "ObjectTemplate.mass 1234.5678",
    // the query ObjectTemplate.mass and the text the query must print, 1234.57 with its six
    // significant digits.
    auto row = [](const std::string& name, const std::string& value, const std::string& expected) {
        return ScriptSetting{"ObjectTemplate." + name + " " + value, "ObjectTemplate." + name, expected};
    };
    scripts.expectSettingsReadBack("ObjectTemplate.create SimpleObject \"my tank\"",
        {
            {"", "ObjectTemplate.name", "my tank"},
            {"ObjectTemplate.setNetworkableInfo \"tank info\"", "ObjectTemplate.networkableInfo", "tank info"},
            row("cullRadiusScale", "1234.5678", "1234.57"),
            row("mass", "1234.5678", "1234.57"),
            row("isBundable", "0", "0"),
            row("aiTemplate", "\"tank ai\"", "tank ai"),
            // Saved into "object/my tank.con", which the index runs.
            row("saveInSeparateFile", "1", "1"),
            row("createNotInGrid", "1", "1"),
        });
}

// wheel is a member of both car and truck. Since truck has a file of its own, wheel goes there and
// stays out of the main file, which runs truck.con before its own templates, so wheel exists by
// the time car is read. hidden is not saveable and gets no lines in any file, though it was added
// to truck.
TEST_F(TemplateScriptsTest, SaveAllIndexesTheTemplatesOfFilesOfTheirOwnAndWritesTheRestInCreationOrder) {
    runLines({
        "ObjectTemplate.create SimpleObject wheel",
        "ObjectTemplate.create SimpleObject \"big wheel\"",
        "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.create Bundle car",
        "ObjectTemplate.addTemplate \"big wheel\"",
        "ObjectTemplate.addTemplate wheel",
        "ObjectTemplate.create SimpleObject hidden",
        "ObjectTemplate.isNotSaveable 1",
        "ObjectTemplate.create Bundle truck",
        "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.addTemplate wheel",
        "ObjectTemplate.addTemplate hidden",
    });
    EXPECT_EQ(run("ObjectTemplate.defaultSaveFile saved/all.con"), "");
    EXPECT_EQ(run("ObjectTemplate.saveAll"), kServerBuild ? "0" : "1");
    if (kServerBuild) {
        EXPECT_FALSE(has("saved/all.con") || has("object/truck.con"));
        return;
    }
    // A template of a file of its own takes its parts along; the other files then leave them out.
    EXPECT_EQ(file("saved/all.con"),
        "rem\nrem *** Templates in separate files ***\nrem\n"
        "run \"object/big wheel.con\"\n"
        "run object/truck.con\n"
        "rem\nrem *** ObjectManagerCamera ***\nrem\n" +
            ScriptReadBack::scriptOf(&templateNamed<IObjectTemplate>("ObjectManagerCamera")) +
            "rem\nrem *** car ***\nrem\n" + ScriptReadBack::scriptOf(&templateNamed<IObjectTemplate>("car")));
    EXPECT_EQ(marked(file("object/big wheel.con")), Names{"big wheel"});
    EXPECT_EQ(marked(file("object/truck.con")), (Names{"truck", "wheel"}));

    // Loading the file runs the index: every saveable template is back.
    EXPECT_EQ(run("ObjectTemplate.defaultSaveFile object/ObjectTemplates.con"), "");
    EXPECT_EQ(run("ObjectTemplate.saveAll"), "1");
    EXPECT_EQ(run("ObjectTemplate.loadAll"), "1");
    // The order shows how the load ran: the two indexed files first, truck bringing wheel with it,
    // then the camera and car from the main file. hidden is gone, since the load deletes the old
    // templates and no file creates it.
    EXPECT_EQ(run("ObjectTemplate.list"), "big wheel\ntruck\nwheel\nObjectManagerCamera\ncar\n");
    EXPECT_EQ(run("ObjectTemplate.active"), "NoObjectTemplate");
}

TEST_F(TemplateScriptsTest, SaveAllWritesATemplateWhoseOwnFileCannotBeMadeIntoTheMainFileAtItsPlace) {
    if (kServerBuild)
        GTEST_SKIP() << "the server writes no template";
    runLines({
        "ObjectTemplate.create SimpleObject wheel",
        "ObjectTemplate.create SimpleObject a:b",  // no file can be named after it
        "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.mass 7",
        "ObjectTemplate.create SimpleObject tyre",
    });
    DebugCapture debug;
    EXPECT_EQ(run("ObjectTemplate.saveAll"), "1");
    // Two errors belong to the one failure: the path is refused, then saveAll says where the
    // template goes instead. The save as a whole still answers 1.
    EXPECT_EQ(debug.errors(), (Names{"Path outside the game's folders refused: object/a:b.con",
                                  "ObjectTemplate.saveAll: template a:b cannot be saved into its own file "
                                  "object/a:b.con; it is saved into object/ObjectTemplates.con"}));
    // marked also picks up the index header, which is written although no file could be indexed.
    // a:b stands between wheel and tyre, its place in creation order.
    EXPECT_EQ(marked(file("object/ObjectTemplates.con")),
        (Names{"Templates in separate files", "ObjectManagerCamera", "wheel", "a:b", "tyre"}));
    EXPECT_EQ(run("ObjectTemplate.loadAll"), "1");
    EXPECT_EQ(run("ObjectTemplate.list"), "ObjectManagerCamera\nwheel\na:b\ntyre\n");
    runLines({"ObjectTemplate.active a:b"});
    // The mass shows that the settings came along into the main file, not just the create line.
    EXPECT_EQ(run("ObjectTemplate.mass"), "7");
}

// A bundle "tank" saved in a file of its own, with a member of every kind that brings parts along.
class TankTemplatesTest : public TemplateScriptsTest {
protected:
    // Runs before each test body, in both builds. A setting line applies to the template created
    // or activated last, so moving a line changes which template it sets.
    TankTemplatesTest() {
        runLines({
            "ObjectTemplate.create SimpleObject hull",
            "ObjectTemplate.create SimpleObject smoke",
            "ObjectTemplate.create SimpleObject hullHigh",
            "ObjectTemplate.create SimpleObject hullLow",
            "ObjectTemplate.create SimpleObject never",
            "ObjectTemplate.create Projectile shell",
            "ObjectTemplate.create FireArms gun",
            "ObjectTemplate.projectileTemplate shell",
            "ObjectTemplate.create Engine motor",
            "ObjectTemplate.create Spring spring",
            "ObjectTemplate.create Emitter exhaust",
            "ObjectTemplate.template smoke",
            "LodSelectorTemplate.create DistanceSelector tankSelector",
            "LodSelectorTemplate.addLodDistance 50",
            "ObjectTemplate.create LodObject tankLod",
            "ObjectTemplate.addTemplate hullHigh",
            "ObjectTemplate.addTemplate hullLow",
            "ObjectTemplate.lodSelector tankSelector",
            "ObjectTemplate.create SimpleObject wheels",
            "ObjectTemplate.saveInSeparateFile 1",
            "ObjectTemplate.create Bundle turret",
            "ObjectTemplate.addTemplate gun",
            "ObjectTemplate.addTemplate motor",
            "ObjectTemplate.create Bundle tank",
            "ObjectTemplate.saveInSeparateFile 1",
        });
        auto* tank = quor::tal2::world::objectTemplateManager->getTemplate("tank");
        // Members keep the order in which they are added here, and the expected lists below follow
        // it. The interface type must match the IID asked for, because static_cast checks nothing.
        auto* members = static_cast<quor::tal2::world::IBundleTemplate*>(
            tank->queryInterface(quor::tal2::world::IID_IBundleTemplate));
        // hull twice, a member saved apart, and past the first empty member nothing more.
        for (const char* member : {"hull", "turret", "exhaust", "tankLod", "spring", "wheels", "hull", "", "never"})
            members->addTemplate(member);
    }
};

TEST_F(TankTemplatesTest, ATemplateIsFollowedByItsPartsOnceAndOneFileTakesThemAll) {
    EXPECT_EQ(run("ObjectTemplate.save hull"), "0");  // not saved in a file of its own
    EXPECT_FALSE(has("Objects/hull.con"));
    // hull shows once although it is a member twice, and wheels is absent because it has a file of
    // its own. The projectile shell is not among the parts here, while saving by kind does write
    // it after gun. never lies behind the empty member and is not reached.
    EXPECT_EQ(run("ObjectTemplate.save tank"), kServerBuild ? "0" : "1");
    if (kServerBuild) {
        EXPECT_FALSE(has("Objects/tank.con"));
        return;
    }
    // Pre-order: a part, then its own parts; the emitted template and the levels follow their template.
    EXPECT_EQ(marked(file("Objects/tank.con")),
        (Names{"tank", "hull", "turret", "gun", "motor", "exhaust", "smoke", "tankLod", "hullHigh", "hullLow", "spring"}));
    // Position 0 makes this a check of how the file starts: two empty lines before each header,
    // and a single header line rather than the three-line block that saveAll writes.
    EXPECT_EQ(file("Objects/tank.con").find("\n\nrem *** tank ***\n" +
                                            ScriptReadBack::scriptOf(&templateNamed<IObjectTemplate>("tank")) +
                                            "\n\nrem *** hull ***\nObjectTemplate.create SimpleObject hull\n"),
        0u);
}

TEST_F(TankTemplatesTest, SavingToFileSplitsThePartsByKind) {
    EXPECT_FALSE(adm().saveTemplateToFile("hull"));
    EXPECT_FALSE(adm().saveTemplateToFile("nothing"));
    // The game's Editor command does not use its second text and prints nothing.
    if (kServerBuild) {
        EXPECT_EQ(run("Editor.saveTemplateToFile tank x"), "Unknown object or method!");
        ASSERT_TRUE(adm().saveTemplateToFile("tank"));
    } else {
        EXPECT_EQ(run("Editor.saveTemplateToFile tank \"not used\""), "");
    }
    const std::string folder = "SavedObjects/tank/";
    if (kServerBuild) {  // the files are made, and left empty
        EXPECT_TRUE(has(folder + "Objects.con") && has(folder + "Weapons.con"));
        EXPECT_EQ(file(folder + "Objects.con") + file(folder + "Physics.con") + file(folder + "Weapons.con"), "");
        return;
    }
    // Each part goes into one file by its kind: the engine and spring to Physics, the fire arm and
    // its projectile to Weapons, the rest to Objects. Within a file the parts keep their
    // pre-order, so motor, inside turret, comes before spring, a later member of tank.
    EXPECT_EQ(marked(file(folder + "Objects.con")),
        (Names{"tank", "hull", "turret", "exhaust", "smoke", "tankLod", "hullHigh", "hullLow"}));
    EXPECT_EQ(marked(file(folder + "Physics.con")), (Names{"motor", "spring"}));
    // The weapon is followed by its projectile.
    EXPECT_EQ(marked(file(folder + "Weapons.con")), (Names{"gun", "shell"}));
    // The selector's own lines follow the level-of-detail object's, without a header of their own.
    const std::string objects = file(folder + "Objects.con");
    // The selector's lines end in CR LF while the template lines around them end in LF. The match
    // includes both, so a change of line ends fails here.
    EXPECT_NE(objects.find(ScriptReadBack::scriptOf(&templateNamed<IObjectTemplate>("tankLod")) +
                           "LodSelectorTemplate.create DistanceSelector tankSelector\r\n"
                           "LodSelectorTemplate.addLodDistance 50\r\n\n\nrem *** hullHigh ***"),
        std::string::npos)
        << objects;
}

// A level's selector named like a selector kind is only looked up by the saver, never made.
TEST_F(TankTemplatesTest, SavingLooksUpTheSelectorWithoutMakingOne) {
    // Only the name is set; no selector template called DistanceSelector exists. Creating one
    // during the save would leave it findable or could change which one is active, so the test
    // checks both.
    runLines({"ObjectTemplate.active tankLod", "ObjectTemplate.lodSelector DistanceSelector"});
    auto* active = quor::tal2::world::lodSelectorTemplateManager->getActive();
    adm().saveTemplateToFile("tank");
    EXPECT_EQ(quor::tal2::world::lodSelectorTemplateManager->findTemplate("DistanceSelector"), nullptr);
    EXPECT_EQ(quor::tal2::world::lodSelectorTemplateManager->getActive(), active);
}

TEST_F(TankTemplatesTest, AVehicleForItsAssemblyKeepsOnlyTheMembersTheEditorMayTakeApart) {
    mEditor.notDeletable = {"turret"};
    ASSERT_TRUE(adm().saveTemporaryVehicleTemplate(&templateNamed<IObjectTemplate>("tank")));
    // The file lies in a folder named after the template. On the server the save still answers
    // true, but the text is empty. wheels is left out in the game as well, being saved apart.
    const std::string saved = file("Objects/Assembly/tank/Temporary.txt");
    if (kServerBuild) {
        EXPECT_EQ(saved, "");
        return;
    }
    // Block headers; no levels; the turret (and so its gun and motor) left out.
    EXPECT_EQ(marked(saved), (Names{"tank", "hull", "exhaust", "smoke", "tankLod", "spring"}));
    EXPECT_EQ(saved.find("rem\nrem *** tank ***\nrem\nObjectTemplate.create Bundle tank\n"), 0u);
    EXPECT_FALSE(adm().saveTemporaryVehicleTemplate(&templateNamed<IObjectTemplate>("turret")));
    EXPECT_FALSE(adm().saveTemporaryVehicleTemplate(nullptr));
}

TEST_F(TankTemplatesTest, TheTreeShowsMembersAndLevelsIndentedAndABundleInsideItselfOnce) {
    // Adding tank to turret closes a loop, so the walk has to notice a bundle that it is already
    // inside. The inner tank is written as a line and not entered again, which ends the recursion.
    // hull, repeated without a loop, is printed both times, and wheels is listed despite its
    // separate file.
    runLines({"ObjectTemplate.active turret", "ObjectTemplate.addTemplate tank"});  // tank holds turret holds tank
    EXPECT_EQ(adm().saveTemplateTreeStructure("tank", path("trees/tank.txt")), 1);
    EXPECT_EQ(file("trees/tank.txt"),
        "Bundle : tank\n"
        "    SimpleObject : hull\n"
        "    Bundle : turret\n"
        "        FireArms : gun\n"
        "        Engine : motor\n"
        "        Bundle : tank\n"
        "    Emitter : exhaust\n"  // an emitter's template is no member
        "    LodObject : tankLod\n"
        "        SimpleObject : hullHigh\n"
        "        SimpleObject : hullLow\n"
        "    Spring : spring\n"
        "    SimpleObject : wheels\n"
        "    SimpleObject : hull\n");
    // The empty name means the active template.
    EXPECT_EQ(adm().saveTemplateTreeStructure("", path("trees/active.txt")), 1);
    EXPECT_EQ(file("trees/active.txt").substr(0, 15), "Bundle : turret");
    EXPECT_EQ(adm().saveTemplateTreeStructure("nothing", path("trees/none.txt")), 0);
    EXPECT_FALSE(has("trees/none.txt"));
    if (kServerBuild)
        return;
    // The Editor command prints the result.
    EXPECT_EQ(run("Editor.saveTemplateTreeStructure tank trees/again.txt"), "1");
    EXPECT_EQ(file("trees/again.txt"), file("trees/tank.txt"));
    EXPECT_EQ(run("Editor.saveTemplateTreeStructure nothing trees/none.txt"), "0");
    // The console rejects the path while reading the arguments, so no save starts.
    EXPECT_EQ(run("Editor.saveTemplateTreeStructure tank ../tank.txt"),
        "Wrong argument 2: \"../tank.txt\" does not read as GamePath!");
}

TEST_F(TemplateScriptsTest, SaveWritesIntoTheScriptATemplateCameFromOrByItsKind) {
    mEngine.disk().add("objects/boats/boat.con",
        "ObjectTemplate.create SimpleObject boat\nObjectTemplate.saveInSeparateFile 1\nObjectTemplate.mass 7\n");
    // Running the file by its path ties boat to it, so the save goes back there and not to
    // Objects/boat.con. flash below comes from typed lines and has no such script.
    EXPECT_TRUE(mEngine.console().run("objects/boats/boat.con", "", "", "", "", "", "", "", "",
        quor::tal2::io::Console::ignoredString_));
    runLines({"ObjectTemplate.active boat", "ObjectTemplate.mass 8", "ObjectTemplate.create EffectBundle flash",
        "ObjectTemplate.saveInSeparateFile 1"});
    const bool game = !kServerBuild;
    EXPECT_EQ(run("ObjectTemplate.save boat"), game ? "1" : "0");
    // The old text is replaced, not added to: the header is new and mass reads 8, the value set
    // after loading. On the server the file stays as it was.
    EXPECT_EQ(file("objects/boats/boat.con"),
        game ? "\n\nrem *** boat ***\nObjectTemplate.create SimpleObject boat\nObjectTemplate.saveInSeparateFile 1\n"
               "ObjectTemplate.mass 8\n"
             : "ObjectTemplate.create SimpleObject boat\nObjectTemplate.saveInSeparateFile 1\nObjectTemplate.mass 7\n");
    // Every effect bundle named by a folder of Objects/Effects.
    mEngine.disk().add("Objects/Effects/flash/notes.txt", "");
    // The empty notes file only brings the folder into being. The folder name is taken as a
    // template name; fog matches none and gets no file.
    mEngine.disk().add("Objects/Effects/fog/notes.txt", "");  // no such template
    adm().saveAllEffects();
    EXPECT_EQ(marked(file("Objects/Effects/flash/Effects.con")), game ? Names{"flash"} : Names{});
    EXPECT_FALSE(has("Objects/Effects/fog/Effects.con"));
}

TEST_F(TemplateScriptsTest, LoadingDestroysTheObjectsOfTheTemplatesFirstAndAMissingScriptNothing) {
    // One template has collision physics and the other does not set it, so the load must destroy
    // the objects of both.
    runLines({"ObjectTemplate.create SimpleObject crate", "ObjectTemplate.hasCollisionPhysics 1",
        "ObjectTemplate.create SimpleObject decal"});
    // The camera holds id 1, so the first object made here is id2. objectNames gives the newest
    // first.
    EXPECT_EQ(run("Object.create crate 1/0/1"), "id2");
    EXPECT_EQ(run("Object.create decal 2/0/2"), "id3");
    EXPECT_EQ(objectNames(), "id3 id2 ");

    DebugCapture debug;
    // A script that cannot be found must be noticed before anything is deleted. Deleting first
    // would leave neither objects nor templates after a failed load.
    EXPECT_EQ(run("ObjectTemplate.loadAll"), "0");
    EXPECT_EQ(debug.errors(), Names{"No script object/ObjectTemplates.con to load"});
    EXPECT_EQ(objectNames(), "id3 id2 ");
    EXPECT_EQ(run("ObjectTemplate.list"), "ObjectManagerCamera\ncrate\ndecal\n");

    mEngine.disk().add("object/ObjectTemplates.con", "ObjectTemplate.create SimpleObject barrel\n");
    // Now the old templates go too, the camera's among them, so barrel alone is listed. The camera
    // object outlives its template.
    EXPECT_EQ(run("ObjectTemplate.loadAll"), "1");
    EXPECT_EQ(objectNames(), "");
    EXPECT_EQ(quor::tal2::world::objectManager->getCamera()->mId, 1u);  // the camera stays
    EXPECT_EQ(run("ObjectTemplate.list"), "barrel\n");
    EXPECT_EQ(run("ObjectTemplate.active"), "NoObjectTemplate");

    // Templates and objects in one: the templates first, so the objects find theirs.
    mEngine.disk().add("object/ObjectTemplates.con", "ObjectTemplate.create SimpleObject drum\n");
    mEngine.disk().add("level/Objects.con", "Object.create drum\nObject.name drum1\n");
    // The file name and its folder are passed apart and lead to level/Objects.con. If the objects
    // were read first, Object.create drum would find no template and drum1 would not exist.
    EXPECT_TRUE(adm().loadAllTemplatesAndObjects(path("Objects.con"), "level/", path("ObjectTemplates.con"), "object/"));
    EXPECT_EQ(objectNames(), "drum1 ");
    EXPECT_EQ(adm().saveAllTemplatesAndObjects(path("saved/objects.con"), path("saved/templates.con")), !kServerBuild);
    EXPECT_EQ(marked(file("saved/objects.con")), kServerBuild ? Names{} : Names{"drum1"});
}

}  // namespace
}  // namespace tarvos::test
