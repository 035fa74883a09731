// The weather stack through its console object: which layer WPart edits, the cross-fade record, and the saved
// weather script, read back by running it.
#include "tests/fx/weather/WeatherFixture.h"

namespace tarvos::test {
namespace {

// The saved script opens with these remarks. The saves are compared as whole texts, so a change to
// the wording or the line ends shows up in the tests that use it.
const std::string kHeader = "rem\nrem *** Weather Data Base  ***\nrem\n";

TEST_F(WeatherTest, WPartEditsTheLayerPushedLast) {
    // What an inactive command answers is left open; it just must not look like the value of a
    // layer.
    EXPECT_NE(run("WPart.type"), "0");  // no layer: inactive
    runAll({"Weather.initWeather", "WPart.type 1"});
    EXPECT_EQ(run("WPart.type"), "1");
    // A second push puts a layer with default values on top. Removing it uncovers the first one
    // with its type 1 unchanged.
    run("Weather.initWeather");
    EXPECT_EQ(run("WPart.type"), "0");
    run("Weather.removeLastWeather");
    EXPECT_EQ(run("WPart.type"), "1");
    run("Weather.removeLastWeather");
    EXPECT_EQ(stack.getSystemCount(), 0);
    EXPECT_NE(run("WPart.type"), "1");
    run("Weather.removeLastWeather");  // an empty stack: nothing
    EXPECT_EQ(stack.getSystemCount(), 0);
}

TEST_F(WeatherTest, CrossFadeIsRecordedOnceWithATime) {
    struct Case {
        std::vector<const char*> lines;
        int from, to;
        float time, left;
    };
    // In the first case the fade of 5 seconds stays, and the one asked for after it is dropped. In
    // the second, a time of 0 records nothing, so the next fade is taken. In the third, 7 and 9
    // are accepted although no such layers exist: the indices are not checked when the fade is
    // recorded.
    const Case cases[] = {
        {{"Weather.crossFade 0 1 5", "Weather.crossFade 1 0 2"}, 0, 1, 5.0f, 5.0f},
        {{"Weather.crossFade 0 1 0", "Weather.crossFade 2 3 4"}, 2, 3, 4.0f, 4.0f},
        {{"Weather.crossFade 7 9 1"}, 7, 9, 1.0f, 1.0f},  // on an empty stack
    };
    for (const Case& c : cases) {
        // A recorded fade blocks the next one, so the cases cannot share a stack. It is declared
        // before its slot, so that the slot lets go of it before it is destroyed.
        WeatherDB fresh;
        ScopedSlot<WeatherDB*> freshSlot{quor::tal2::fx::gWeatherDB, &fresh};
        for (const char* line : c.lines)
            EXPECT_EQ(run(line), "") << line;
        EXPECT_EQ(fresh.getFadeFrom(), c.from) << c.lines.back();
        EXPECT_EQ(fresh.getFadeTo(), c.to) << c.lines.back();
        EXPECT_EQ(fresh.getFadeTime(), c.time) << c.lines.back();
        // Nothing advances time here, so the time left still equals the full time.
        EXPECT_EQ(fresh.getFadeTimeLeft(), c.left) << c.lines.back();
        EXPECT_EQ(fresh.getSystemCount(), 0);
    }
}

TEST_F(WeatherTest, SaveAllWritesNothingBeforeTheFirstLayer) {
    EXPECT_EQ(run("Weather.saveAll weather/w.con"), "0");
    EXPECT_FALSE(mWritable->has("weather/w.con"));
    // The stack is empty again after this, but it has been started once, and that is what lets the
    // save go through.
    runAll({"Weather.initWeather", "Weather.removeAllWeather"});
    EXPECT_EQ(run("Weather.saveAll weather/w.con"), "1");
    EXPECT_EQ(mWritable->content("weather/w.con"), kHeader + "Weather.initWeather\n");
}

TEST_F(WeatherTest, SaveAllRefusesAPathOutsideTheGame) {
    // The layer has to be there first: without it the save would answer 0 for lack of weather, and
    // the path would not be tested.
    run("Weather.initWeather");
    DebugCapture capture;
    for (const char* line : {"Weather.saveAll ../outside.con", "Weather.saveAll /etc/weather.con"}) {
        EXPECT_EQ(run(line), "0") << line;
        EXPECT_FALSE(capture.errors().empty()) << line;
        capture.clear();
    }
    EXPECT_FALSE(mWritable->has("../outside.con"));
    EXPECT_FALSE(mWritable->has("/etc/weather.con"));
}

TEST_F(WeatherTest, SaveAllReportsADiskThatRefuses) {
    SmartPtr<FakeArchive> readOnly{new FakeArchive()};
    // The save fails at the disk, after the path and the stack have been accepted, so the file
    // name is in the one error reported.
    mFiles->setBaseSystem(readOnly);
    run("Weather.initWeather");
    DebugCapture capture;
    EXPECT_EQ(run("Weather.saveAll weather/w.con"), "0");
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Weather.saveAll: cannot write \"weather/w.con\""});
}

TEST_F(WeatherTest, EveryLayerIsSavedOldestFirstAfterAPushOfItsOwn) {
    // The first layer changes its type and the second its amplitude, so the saved text shows which
    // block belongs to which layer.
    runAll(
        {"Weather.crossFade 0 1 2.5", "Weather.initWeather", "WPart.type 1", "Weather.initWeather", "WPart.random 0"});
    EXPECT_EQ(run("Weather.saveAll weather/w.con"), "1");
    const std::string layer = "WPart.radius 0\nWPart.partSize 0/0\nWPart.speed 0/-5/0\n";
    // The order of the lines matters when the script is run. Type, radius, random and scale come
    // before numParticles, because the particles are made from them. The active line comes last,
    // because making particles turns a layer on, and a saved 0 must win over that. Settings left
    // at their starting values, such as the textures and fadeZ, have no line here.
    EXPECT_EQ(mWritable->content("weather/w.con"),
        kHeader + "Weather.crossFade 0 1 2.5\n" +                                 //
            "Weather.initWeather\nWPart.type 1\n" + layer + "WPart.random 1\n" +  //
            "WPart.scale 1/1/1\nWPart.numParticles 0\nWPart.displacement 0/0/0\nWPart.active 0\n" +
            "Weather.initWeather\nWPart.type 0\n" + layer + "WPart.random 0\n" +  //
            "WPart.scale 1/1/1\nWPart.numParticles 0\nWPart.displacement 0/0/0\nWPart.active 0\n");
}

TEST_F(WeatherTest, ASavedScriptRunTwicePushesItsLayerTwice) {
    runAll({"Weather.initWeather", "WPart.numParticles 3"});
    ASSERT_EQ(run("Weather.saveAll weather/w.con"), "1");
    const std::string saved = mWritable->content("weather/w.con");
    // The original layer goes away, so the two counted below can have come from nothing but the
    // two runs. A saved script adds to the stack and does not replace what is on it.
    run("Weather.removeAllWeather");
    EXPECT_EQ(weatherScripts.runScript("weather/a.con", saved), "");
    EXPECT_EQ(weatherScripts.runScript("weather/b.con", saved), "");
    ASSERT_EQ(stack.getSystemCount(), 2);
    for (const auto& layer : stack.systems())
        EXPECT_EQ(layer->particles().size(), 3u);
}

// Two layers with an awkward value in every setting: saved, run on an empty stack, saved again.
TEST_F(WeatherTest, TheWeatherScriptReadsBackToTheSameWeather) {
    runAll({"Weather.initWeather", "WPart.type 1", "WPart.random 0", "WPart.radius 1234.5678",
        "WPart.partSize 0.1/3e-07", "WPart.speed -0.3/7/1e+09", "WPart.scale 2/0.5/0.333333343", "WPart.numParticles 7",
        "WPart.setTexture 0 \"rain drop\"", "WPart.setTexture 7 Streak", "WPart.displacement 1/2/3.14159274",
        "WPart.fadeZ -12.75", "WPart.color 0.2/0.4/0.6/0.8", "WPart.acceleration 0.1", "WPart.fadeInValue 3",
        "WPart.pointSpriteMinSize 1.5", "WPart.pointSpriteMaxSize 33.3", "WPart.centerAroundObject \"my camera\"",
        "Weather.initWeather", "WPart.setTexture 3 snow", "WPart.active 0", "WPart.centerAroundObject \"\"",
        "WPart.random 0.7"});
    ASSERT_EQ(run("Weather.saveAll weather/w.con"), "1");
    const std::string saved = mWritable->content("weather/w.con");
    // 1234.5678 has no exact float; the nearest is about 1234.56775, written with just enough
    // digits to read back as the same float.
    EXPECT_NE(saved.find("WPart.radius 1234.5677\n"), std::string::npos) << saved;
    // The quotes keep a name with a space together as one argument when the script is run.
    EXPECT_NE(saved.find("WPart.setTexture 0 \"rain drop\"\n"), std::string::npos) << saved;

    // The slot points at this second stack from here on, so both the script and the second save
    // work on it and not on the fixture's.
    WeatherDB loaded;
    ScopedSlot<WeatherDB*> loadedSlot{quor::tal2::fx::gWeatherDB, &loaded};
    EXPECT_EQ(weatherScripts.runScript("weather/load.con", saved), "");
    ASSERT_EQ(loaded.getSystemCount(), 2);
    EXPECT_EQ(loaded.systems()[0]->getNumParticles(), 7);
    for (const auto& particle : loaded.systems()[0]->particles())  // made after its random 0 was read
        EXPECT_EQ(particle->speed, quor::tal2::Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(loaded.systems()[0]->getTexture(0), "rain drop");
    EXPECT_FALSE(loaded.systems()[1]->getActive());
    EXPECT_EQ(loaded.systems()[1]->getCenterAroundObject(), "");
    ASSERT_EQ(run("Weather.saveAll weather/again.con"), "1");
    // Comparing the two texts covers whatever the save writes, also settings that have no check of
    // their own above.
    EXPECT_EQ(mWritable->content("weather/again.con"), saved);
}

}  // namespace
}  // namespace tarvos::test
