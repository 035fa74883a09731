// The visual effects modules and their console objects: the rows in table order with their signatures, the
// rule by which Sky and Cloud find their targets, result texts and argument counts.
#include "tests/fx/sky/client/SkyFixture.h"

#include "core/ConsoleObject.h"
#include "fx/api/FxModules.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using VisualCommandsTest = SkyFixture;

// object.command kind returns (argument types)
std::string signature(const ConsoleObject* row) {
    // A row becomes one line, so that a single string comparison covers its name, kind, return
    // type and argument types. Two floats, for instance, give "cloud.setSpeed 0 void
    // (float,float)".
    std::string text = std::string(row->getObjectName()) + "." + row->getFunctionName() + " " +
                       std::to_string(row->getType()) + " " + row->getReturnType() + " (";
    // The comma goes before an argument, and not before the first, so a row without arguments ends
    // in "()".
    for (int i = 0; i < row->getMaxNoArgs(); ++i)
        text += std::string(i ? "," : "") + row->getArgType(i);
    return text + ")";
}

TEST_F(VisualCommandsTest, TheSkyCloudAndWeatherRowsAreDynamicFullAccessRowsInTableOrder) {
    // These 28 strings are the 19 sky rows followed by the 9 cloud rows. Their order is compared
    // too, so a row added or moved in the table needs the same change here. sunLightDirectionVec
    // is the one row of kind 1: it has a Vec3 argument as well as a Vec3 result, and can be read
    // with no argument.
    const std::vector<std::string> expected = {"sky.initSky 0 void ()", "sky.addCloud 0 void ()",
        "sky.getNClouds 0 int ()", "sky.removeCloud 0 void ()", "sky.removeAll 0 void ()", "sky.closeSky 0 void ()",
        "sky.setCloudFog 0 void (int)", "sky.changeOfsSkyHeight 0 void (float)",
        "sky.changeOfsCloudDist 0 void (float)", "sky.changeOfsCloudHeight 0 void (float)",
        "sky.changeOfsRndTexPos 0 void (float)", "sky.setRotAngle 0 void (float)",
        "sky.getCloudbyName 0 void (std::string)", "sky.setTexture 0 void (std::string)",
        "sky.saveAll 0 bool (std::string)", "sky.setSun 0 void (std::string)", "sky.setSunLightDirection 0 void ()",
        "sky.sunLightDirectionVec 1 Vec3 (Vec3)",
        "sky.setSkyTextures 0 void (std::string,std::string,std::string,std::string,std::string,std::string)",
        "cloud.setName 0 void (std::string)", "cloud.setSrcBlend 0 void (rend::BlendMode)",
        "cloud.setDstBlend 0 void (rend::BlendMode)", "cloud.setTexScale 0 void (float)",
        "cloud.setSpeed 0 void (float,float)", "cloud.setTexPos 0 void (float,float)",
        "cloud.setTexture 0 void (std::string)", "cloud.setHeight 0 void (float)", "cloud.getTexScale 0 float ()"};
    std::vector<std::string> rows;
    for (const ConsoleObject* row : fx::visualCommands().objects()) {
        rows.push_back(signature(row));
        EXPECT_TRUE(row->isDynamic()) << rows.back();
        EXPECT_EQ(row->getAccess(), 2u) << rows.back();
    }
    // The 53 rows: Sky and Cloud, then the weather's 25 (Weather, then WPart).
    ASSERT_EQ(rows.size(), 53u);
    // The size assertion above has to stay in front: with fewer than 28 rows this range would run
    // past the end of the vector.
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 28), expected);
    EXPECT_EQ(rows[28], "weather.initWeather 0 void ()");
    // The prefixes include the dot, so an object whose name merely begins with "weather" would not
    // pass.
    for (std::size_t i = 28; i < rows.size(); ++i)
        EXPECT_TRUE(rows[i].rfind("weather.", 0) == 0 || rows[i].rfind("wPart.", 0) == 0) << rows[i];
    EXPECT_EQ(rows.back().rfind("wPart.", 0), 0u);
}

TEST_F(VisualCommandsTest, CloudCommandsWaitForALayerAndSkyCommandsForTheSky) {
    EXPECT_TRUE(refused("Cloud.setTexScale 2"));
    run("Sky.addCloud");
    // This check also runs the command: the scale of 2 read on the next line was set by it.
    EXPECT_FALSE(refused("Cloud.setTexScale 2"));
    EXPECT_EQ(sky->currentCloud()->getTexScale(), 2.0f);
    // The fixture's sky still has its cloud layer, yet the Cloud command below is refused as well,
    // because its target is looked up through this slot.
    ScopedSlot<fx::ISky*> noSky(fx::mySky, nullptr);
    EXPECT_TRUE(refused("Sky.getNClouds"));
    EXPECT_TRUE(refused("Cloud.getTexScale"));
    // Another kind of sky (the render setup's stand-ins) is no target either.
    fx::ISky other;
    // The slot is not null here, so a null test alone would let the command through; the kind of
    // the sky has to be checked too.
    ScopedSlot<fx::ISky*> otherSky(fx::mySky, &other);
    EXPECT_TRUE(refused("Sky.initSky"));
}

TEST_F(VisualCommandsTest, ResultsAreDecimalAndBoolsOneOrZero) {
    EXPECT_EQ(run("Sky.getNClouds"), "0");
    // Nothing has been initialised or added yet, so the save reports false, printed as "0". The
    // same line gives "1" after initSky and two clouds.
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "0");
    run("Sky.initSky");
    run("Sky.addCloud");
    run("Sky.addCloud");
    EXPECT_EQ(run("Sky.getNClouds"), "2");
    EXPECT_EQ(run("Sky.saveAll sky/sky.con"), "1");
    EXPECT_EQ(run("Cloud.getTexScale"), "1");
    // A vector prints as its three components joined by slashes.
    EXPECT_EQ(run("Sky.sunLightDirectionVec"), "0/0.707/0.707");
}

TEST_F(VisualCommandsTest, ArgumentCountsAreExact) {
    EXPECT_TRUE(refused("Sky.setSkyTextures a b c d e"));
    // Five names are one too few, and the command is refused before it stores the first of them.
    EXPECT_TRUE(sky->faceTextureNames().empty());
    EXPECT_FALSE(refused("Sky.setSkyTextures a b c d e f"));
    // The sixth argument is the right face, so the position of a name decides which face it goes
    // to.
    EXPECT_EQ(sky->faceTextureNames().at("right"), "f");
    EXPECT_TRUE(refused("Sky.initSky now"));
    EXPECT_TRUE(refused("Cloud.setSpeed 1"));
}

TEST(VisualModules, BothAnswerTheModuleInterfacesAndNothingElse) {
    for (IModule* (*make)() : {fx::newFxModule, fx::newVisualModule}) {
        SmartPtr<IModule> module(make());
        // A result of 0 shows that the maker hands over exactly one reference and that the
        // SmartPtr took it without adding its own.
        EXPECT_EQ(module->release(), 0) << "made with one reference";
        // The object is already gone, so the pointer must let go of it without a second release. A
        // new module is then made for the remaining checks.
        module.detach();
        module = SmartPtr<IModule>(make());
        // Both ids must lead to the same IBase address, hence the cast before comparing.
        EXPECT_EQ(module->queryInterface(IID_IClassServer), static_cast<IBase*>(module.get()));
        EXPECT_EQ(module->queryInterface(IID_IModule), static_cast<IBase*>(module.get()));
        EXPECT_EQ(module->queryInterface(80001), nullptr);
        std::vector<SingletonRegInfo> singletons;
        module->getSingletonList(singletons);
        EXPECT_TRUE(singletons.empty());
        EXPECT_TRUE(module->init());
        EXPECT_TRUE(module->close());
    }
}

TEST(VisualModules, TheVisualModuleMakesTheObjectsKnownAtInit) {
    SmartPtr<IModule> module(fx::newVisualModule());
    ASSERT_TRUE(module->init());
    const ConsoleObjectList& registered = mainConsoleObjects.getConsoleObjects();
    // The search is for the row's address, not its name: the registered objects must be the very
    // ones visualCommands() lists.
    for (ConsoleObject* row : fx::visualCommands().objects())
        EXPECT_NE(std::find(registered.begin(), registered.end(), row), registered.end()) << row->getFunctionName();
    // The game's one sky exists from the start, so the Sky commands are active at once.
    EXPECT_NE(mainConsoleObjects.getConsoleObject("sky", "initSky"), nullptr);
    EXPECT_TRUE(module->close());
}

}  // namespace
}  // namespace tarvos::test
