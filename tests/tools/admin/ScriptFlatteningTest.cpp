// Scripts flattened into one: a script with its includes copied in their place (cycles left out), and the
// scripts that the templates, geometry templates, networkable settings and bot templates in use came from.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "geom/api/IGeometry.h"
#include "io/file/MemStream.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tools/admin/ScriptFlattening.h"

namespace tarvos::test {
namespace {

using quor::tal2::tool::addFile;

class ScriptFlatteningTest : public AdministrationScriptsTest {
protected:
    // Gives what addFile wrote as text. A stream of size 0 becomes an empty string without its
    // pointer being read, so a script that adds nothing compares equal to "".
    std::string flattened(const std::string& path) {
        quor::tal2::io::MemStream out;
        addFile(path, static_cast<quor::tal2::io::IMemStream*>(&out));
        return out.getSize() ? std::string(reinterpret_cast<const char*>(out.getPtr()), out.getSize()) : "";
    }
    // Runs a script by its path, not line by line, so that the templates it creates are tied to
    // that file. saveAllUsedTemplates finds the scripts to flatten through that tie.
    void runScript(const std::string& path) {
        EXPECT_TRUE(mEngine.console().run(path, "", "", "", "", "", "", "", "", quor::tal2::io::Console::ignoredString_));
    }
};

TEST_F(ScriptFlatteningTest, IncludesAreCopiedInTheirPlaceEachUnderItsOwnFolderAndACycleIsLeftOut) {
    mEngine.disk().add("objects/tank/tank.con",
        "rem the tank\r\n"
        "ObjectTemplate.create Bundle tank\r\n"
        "\r\n"
        "include parts.inc\r\n"
        "ObjectTemplate.addTemplate hull\r\n"
        "\n\n\n\n\n\n"                         // empty lines end nothing
        "ObjectTemplate.addTemplate turret");  // nor does a last line without a line end
    mEngine.disk().add("objects/tank/parts.inc",
        "REM parts\n"
        "ObjectTemplate.create SimpleObject hull\n"
        "include \"Sub Folder/turret.inc\"\n"
        "include tank.con\n"  // back to the first
        "remoteConsole.port 4711\n");
    // By now parts.inc is open as objects/tank/parts.inc, while this include reaches it as
    // objects/tank/Sub Folder/../parts.inc. The two spellings must count as one file, or the
    // includes would never end.
    mEngine.disk().add("objects/tank/Sub Folder/turret.inc",
        "ObjectTemplate.create SimpleObject turret\r\n"
        "include ../parts.inc\r\n");  // back to the second
    DebugCapture debug;
    // Each script opens with a console.workingPath line for its own folder, and after an include,
    // copied or left out, the includer's line is written again. The three such lines in a row
    // after turret come from the dropped ../parts.inc, the end of turret.inc and the dropped
    // tank.con. Comments and empty lines vanish, rem in either case, and line ends become CR LF.
    EXPECT_EQ(flattened("objects/tank/tank.con"),
        "console.workingPath objects/tank/\r\n"
        "ObjectTemplate.create Bundle tank\r\n"
        "console.workingPath objects/tank/\r\n"
        "ObjectTemplate.create SimpleObject hull\r\n"
        "console.workingPath \"objects/tank/Sub Folder/\"\r\n"
        "ObjectTemplate.create SimpleObject turret\r\n"
        "console.workingPath \"objects/tank/Sub Folder/\"\r\n"
        "console.workingPath objects/tank/\r\n"
        "console.workingPath objects/tank/\r\n"
        "remoteConsole.port 4711\r\n"
        "console.workingPath objects/tank/\r\n"
        "ObjectTemplate.addTemplate hull\r\n"
        "ObjectTemplate.addTemplate turret\r\n");
    std::vector<std::string> warnings;
    for (const DebugCapture::Record& record : debug.records())
        warnings.push_back(record.text);
    // The deeper include is met first, so its warning comes first. The path shown is the
    // includer's folder joined with the include's text, with the .. left unresolved.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Flattening scripts: objects/tank/Sub Folder/../parts.inc includes itself; the include "
                            "is left out",
                            "Flattening scripts: objects/tank/tank.con includes itself; the include is left out",
                        }));
    // Nothing of a script that is not there, nor of one outside the game's folders.
    EXPECT_EQ(flattened("objects/none.con"), "");
    EXPECT_EQ(flattened("../outside.con"), "");
    EXPECT_EQ(flattened(""), "");
}

TEST_F(ScriptFlatteningTest, TheScriptsOfEverythingInUseAreFlattenedOnceEach) {
    mEngine.disk().add("objects/a/a.con", "ObjectTemplate.create SimpleObject a\n");
    mEngine.disk().add("objects/b/b.con", "ObjectTemplate.create SimpleObject unused\n");
    mEngine.disk().add("levels/harbour/own.con", "ObjectTemplate.create SimpleObject local\n");
    mEngine.disk().add("objects/meshes.con", "GeometryTemplate.create FakeMesh m1\n");
    mEngine.disk().add("objects/net/net.con", "rem the settings\n");
    mEngine.disk().add("ai/tank.ai", "aiTemplate.create tank\n");
    for (const char* script : {"objects/a/a.con", "objects/b/b.con", "levels/harbour/own.con", "objects/meshes.con"})
        runScript(script);
    // The template of b.con is left without the flag, so that script must not appear below. The
    // template local has it, yet its script under levels/ is absent from the expected text too.
    for (const char* name : {"a", "local"})
        templateNamed<quor::tal2::world::IObjectTemplate>(name).updateFlags(quor::tal2::world::TFTemplateHasBeenUsed, 0);
    runLines({"GeometryTemplate.active m1"});  // looked up, so in use

    FakeNetworkableInfo info(0.5f, "tankInfo");
    quor::tal2::SmartPtr<FakeNetworkableInfoManager> networkables(new FakeNetworkableInfoManager());
    networkables->used = {&info};
    networkables->files["tankInfo"] = "objects/net/net.con";
    // Puts the fake manager in the global slot for this test, so that tankInfo leads to
    // objects/net/net.con.
    ScopedSlot<quor::tal2::io::INetworkableInfoManager*> networkableSlot(
        quor::tal2::io::networkableInfoManager, networkables.get());
    CallLog hostLog;
    FakeEngineHosts hosts(hostLog);
    hosts.botTemplateFiles = {"ai/tank.ai", "", "OBJECTS/A/A.CON"};  // the last named already, in other letters

    ASSERT_TRUE(adm().saveAllUsedTemplates(path("used/all.con")));
    // The order is object templates, geometry templates, networkable settings, then bot templates.
    // net.con holds only a rem line, so just its console.workingPath line is left. The text ends
    // with an empty working path.
    EXPECT_EQ(file("used/all.con"),
        "console.workingPath objects/a/\r\n"
        "ObjectTemplate.create SimpleObject a\r\n"
        "console.workingPath objects/\r\n"
        "GeometryTemplate.create FakeMesh m1\r\n"
        "console.workingPath objects/net/\r\n"
        "console.workingPath ai/\r\n"
        "aiTemplate.create tank\r\n"
        "console.workingPath \"\"\r\n");
}

}  // namespace
}  // namespace tarvos::test
