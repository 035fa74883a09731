// The sound part of simple-object templates: scripts loaded against the console's working path and
// parsed by the sound engine, written back relative to the template's folder, released and reloaded,
// and the class-wide switches of the Sound object.
#include "tests/world/template/BaseTemplateTest.h"

#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {
namespace {

class SimpleSoundTemplateTest : public BaseTemplateTest {};

TEST_F(SimpleSoundTemplateTest, ScriptsAreLoadedFromTheScriptsFolderAndWrittenBackAsTheyWereGiven) {
    TARVOS_SKIP_IN_SERVER_BUILD("sound scripts");
    // The sound engine is given each path in its confined form.
    sound.scripts = {"objects/tank/engine.ssc", "sounds/shared/horn.ssc"};
    DebugCapture capture;
    const std::string out = runScript("objects/tank/tank.con",
        "ObjectTemplate.create SimpleObject tank\n"
        "ObjectTemplate.attachToListener 1\n"
        "ObjectTemplate.loadSoundScript engine.ssc\n"
        "ObjectTemplate.loadSoundScript missing.ssc\n"
        "ObjectTemplate.loadSoundScript ../../sounds/shared/horn.ssc\n"
        "ObjectTemplate.loadSoundScript ../../../../etc/passwd\n");  // outside the game's folders: refused
    EXPECT_EQ(out, "");
    // The script that is not there is named once, so the modder learns why the tank stays silent; a refused path
    // names the script and line that gave it.
    std::vector<std::string> errors;
    for (const auto& record : capture.records())
        if (record.type == quor::tal2::DebugType::Error)
            errors.push_back(record.text);
    EXPECT_EQ(errors,
        (std::vector<std::string>{"loadSoundScript: no sound script objects/tank/missing.ssc in the archives",
            "objects/tank/tank.con line 6: Path outside the game's folders refused: "
            "objects/tank/../../../../etc/passwd"}));
    auto* tank = static_cast<SimpleObjectTemplate*>(templates().getTemplate("tank"));
    ASSERT_NE(tank, nullptr);
    const SimpleSoundTemplate& sounds = tank->getSoundTemplate();
    EXPECT_EQ(sounds.getSoundScriptPaths(), (std::vector<std::string>{"objects/tank/engine.ssc",
                                                "objects/tank/missing.ssc", "objects/tank/../../sounds/shared/horn.ssc"}));
    ASSERT_EQ(sounds.getSoundScript().size(), 3u);
    EXPECT_NE(sounds.getSoundScript()[0], nullptr);
    EXPECT_EQ(sounds.getSoundScript()[1], nullptr);  // did not parse: its place stays
    EXPECT_NE(sounds.getSoundScript()[2], nullptr);
    EXPECT_EQ(FakePerformanceTemplate::alive, 2);  // the failed one was deleted again
    EXPECT_EQ(scriptOf(tank),
        "ObjectTemplate.create SimpleObject tank\n"
        "ObjectTemplate.setAttachToListener 1\n"
        "ObjectTemplate.loadSoundScript engine.ssc\n"
        "ObjectTemplate.loadSoundScript missing.ssc\n"
        "ObjectTemplate.loadSoundScript ../../sounds/shared/horn.ssc\n");

    // Only the parsed scripts go; the paths stay and are parsed again on a reload.
    tank->getSoundTemplate().releaseSoundScript();
    EXPECT_TRUE(sounds.getSoundScript().empty());
    EXPECT_EQ(FakePerformanceTemplate::alive, 0);
    EXPECT_EQ(scriptOf(tank).substr(scriptOf(tank).find("ObjectTemplate.set")),
        "ObjectTemplate.setAttachToListener 1\n"
        "ObjectTemplate.loadSoundScript engine.ssc\n"
        "ObjectTemplate.loadSoundScript missing.ssc\n"
        "ObjectTemplate.loadSoundScript ../../sounds/shared/horn.ssc\n");
    sound.scripts.insert("objects/tank/missing.ssc");
    tank->getSoundTemplate().reloadSoundScript();
    ASSERT_EQ(sounds.getSoundScript().size(), 3u);
    EXPECT_EQ(FakePerformanceTemplate::alive, 3);
    templates().deleteAll();
    EXPECT_EQ(FakePerformanceTemplate::alive, 0);
}

TEST_F(SimpleSoundTemplateTest, APathOutsideTheTemplatesFolderIsWrittenWhole) {
    TARVOS_SKIP_IN_SERVER_BUILD("sound scripts");
    // Made on the command line: the working path is empty, the template's folder is another one.
    runScript("objects/jeep/jeep.con", "ObjectTemplate.create SimpleObject jeep\n");
    run("ObjectTemplate.loadSoundScript sounds/jeep.ssc");
    run("ObjectTemplate.loadSoundScript objects/jeep/idle.ssc");
    EXPECT_EQ(scriptOf(templates().getTemplate("jeep")),
        "ObjectTemplate.create SimpleObject jeep\n"
        "ObjectTemplate.loadSoundScript sounds/jeep.ssc\n"
        "ObjectTemplate.loadSoundScript idle.ssc\n");
}

TEST_F(SimpleSoundTemplateTest, WithoutScriptsOnlyTheAttachSwitchIsWrittenAndDisabledScriptsAreIgnored) {
    SimpleObjectTemplate* quiet = makeSimpleTemplate("quiet");
    EXPECT_EQ(run("ObjectTemplate.attachToListener 1"), "");
    EXPECT_EQ(run("ObjectTemplate.attachToListener"), "1");
    // The switch is a setting of its own: it is written even before a script names a sound.
    EXPECT_EQ(scriptOf(quiet), "ObjectTemplate.create SimpleObject quiet\nObjectTemplate.setAttachToListener 1\n");
    EXPECT_EQ(run("ObjectTemplate.attachToListener 0"), "");

    EXPECT_EQ(run("Sound.disableSoundScript"), "0");
    EXPECT_EQ(run("Sound.disableSoundScript 1"), "");
    EXPECT_TRUE(SimpleObject::getDisableSoundScript());
    run("ObjectTemplate.loadSoundScript engine.ssc");
    EXPECT_TRUE(quiet->getSoundTemplate().getSoundScriptPaths().empty());
    EXPECT_TRUE(sound.parsed.empty());
    EXPECT_EQ(scriptOf(quiet), "ObjectTemplate.create SimpleObject quiet\n");

    EXPECT_EQ(run("Sound.reloadSoundScript 1"), "");
    EXPECT_EQ(run("Sound.reloadSoundScript"), "1");
    EXPECT_TRUE(SimpleObject::getReloadSoundScript());
}

TEST_F(SimpleSoundTemplateTest, TheServerKeepsNoSoundScriptsButStoresTheSwitches) {
    if (!tarvos::test::kServerBuild)
        GTEST_SKIP() << "the game keeps its sound scripts";
    sound.scripts = {"objects/tank/engine.ssc"};
    EXPECT_EQ(runScript("objects/tank/tank.con",
                  "ObjectTemplate.create SimpleObject tank\n"
                  "ObjectTemplate.attachToListener 1\n"
                  "ObjectTemplate.loadSoundScript engine.ssc\n"),
        "");
    auto* tank = static_cast<SimpleObjectTemplate*>(templates().getTemplate("tank"));
    ASSERT_NE(tank, nullptr);
    SimpleSoundTemplate& sounds = tank->getSoundTemplate();
    EXPECT_TRUE(sounds.getSoundScriptPaths().empty());
    EXPECT_TRUE(sounds.getSoundScript().empty());
    EXPECT_TRUE(sound.parsed.empty());
    EXPECT_TRUE(sounds.getAttachToListener());
    // The stored switch is written; the script, never recorded, is not.
    EXPECT_EQ(scriptOf(tank), "ObjectTemplate.create SimpleObject tank\nObjectTemplate.setAttachToListener 1\n");
    sounds.reloadSoundScript();
    EXPECT_TRUE(sound.parsed.empty());

    EXPECT_EQ(run("Sound.reloadSoundScript 1"), "");
    EXPECT_EQ(run("Sound.reloadSoundScript"), "1");
    EXPECT_EQ(makeSimpleObject(tank)->getSoundObject(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(SimpleSoundTemplateTest, WithoutASoundEngineScriptsAreRecordedButNothingIsParsed) {
    TARVOS_SKIP_IN_SERVER_BUILD("sound scripts");
    ScopedSlot<quor::gw::ISoundEngine*> noEngine(quor::gw::soundEngine, nullptr);
    SimpleObjectTemplate* silent = makeSimpleTemplate("silent");
    run("ObjectTemplate.loadSoundScript a.ssc");
    EXPECT_EQ(silent->getSoundTemplate().getSoundScript(), (std::vector<quor::gw::IPerformanceTemplate*>{nullptr}));
    EXPECT_EQ(scriptOf(silent), "ObjectTemplate.create SimpleObject silent\nObjectTemplate.loadSoundScript a.ssc\n");
}

}  // namespace
}  // namespace tarvos::test
