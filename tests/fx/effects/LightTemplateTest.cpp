// Light templates in both programs: the ambient colour's command only on a light template, its line written
// also at the default and reloaded, and a light that is a simple object of its template.
#include "fx/effects/LightTemplate.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/DebugCapture.h"
#include "world/object/ObjectPools.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

// Drives light templates through console commands, then checks the template object, its saved
// script and the lights it creates. Commands act on the active template, the one created last, so
// the order of the create lines decides which template a later command reaches.
class LightTemplateTest : public EffectTemplateTest {
protected:
    // Drops the closing newline, then keeps what follows the last one left, so the two lines "a"
    // and "b" give "b". With a single line rfind finds nothing and npos + 1 wraps to 0, which
    // returns the whole line. The text must not be empty.
    static std::string lastLine(std::string text) {
        text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }
};

TEST_F(LightTemplateTest, TheAmbientColourEndsTheSavedLinesAndReloads) {
    run("ObjectTemplate.create Light lamp");
    auto* lamp = static_cast<LightTemplate*>(templates().getTemplate("lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->queryImplementation(CID_LightTemplate), lamp);
    EXPECT_EQ(lamp->queryImplementation(CID_SimpleObjectTemplate), lamp);
    EXPECT_EQ(lamp->queryImplementation(CID_ObjectTemplate), lamp);
    EXPECT_EQ(lamp->queryImplementation(CID_LensFlareTemplate), nullptr);
    EXPECT_EQ(lastLine(scriptOf(lamp)), "ObjectTemplate.setAmbient 0.25/0.25/0.25");
    EXPECT_EQ(run("ObjectTemplate.setAmbient 1/0.5/0"), "");
    EXPECT_EQ(lastLine(scriptOf(lamp)), "ObjectTemplate.setAmbient 1/0.5/0");
    expectScriptReadsBack("lamp",
        "ObjectTemplate.create Light lamp\nObjectTemplate.geometry bulb\nObjectTemplate.setAmbient 0.1/0.7/1234.5677\n");
}

TEST_F(LightTemplateTest, TheAmbientCommandReachesOnlyLightTemplates) {
    run("ObjectTemplate.create Light lamp");
    run("ObjectTemplate.create LensFlare glare");
    // Creating glare made it the active template, so the command is refused with a message and
    // lamp keeps its 0.25.
    EXPECT_NE(run("ObjectTemplate.setAmbient 1/1/1"), "");
    auto* lamp = static_cast<LightTemplate*>(templates().getTemplate("lamp"));
    EXPECT_EQ(lamp->getAmbient().x, 0.25f);
}

TEST_F(LightTemplateTest, ALightIsASimpleObjectOfItsTemplateAndNeedsThePool) {
    run("ObjectTemplate.create Light lamp");
    run("ObjectTemplate.mass 3");
    IObjectTemplate* lamp = templates().getTemplate("lamp");
    IObject* light = lamp->createObject();
    ASSERT_NE(dynamic_cast<Light*>(light), nullptr);
    EXPECT_EQ(static_cast<Light*>(light)->getSimpleTemplate()->settings().mass, 3.0f);
    light->release();
    DebugCapture capture;
    releaseObjectPools();
    EXPECT_EQ(lamp->createObject(), nullptr);
    // The pools come back before the captured errors are checked, because a failing ASSERT_FALSE
    // returns at once and would leave later tests without them.
    createObjectPools();
    ASSERT_FALSE(capture.errors().empty());
    EXPECT_EQ(capture.errors()[0].rfind("mem err", 0), 0u);
}

}  // namespace
}  // namespace tarvos::test
