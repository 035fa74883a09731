// Every setting the demo's options pages offer, set as its slider sets it and saved by the page's SAVE, is the
// same after a restart: a new game (the files the first one left, the shell's preferences kept as on disk) loads
// it back through the page's load.
#include "game/api/IShell.h"
#include "menu/Data.h"
#include "menu/Function.h"
#include "menu/System.h"
#include "tools/demo/DemoControlsPages.h"
#include "tools/demo/DemoOptionsSession.h"
#include "tools/demo/DemoSettingsPages.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeShell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {
namespace demo_options_pages_test {

using quor::tal2::tool::DemoOptionsSession;
using quor::tal2::tool::optionsMenus::Setting;
using namespace quor::vyne;

// A page's settings and the functions its SAVE and its opening call.
struct Page {
    const char* name;
    std::vector<Setting> settings;
    const char* save;
    const char* load;
};

std::vector<Page> pages() {
    std::vector<Page> all{{"sound", quor::tal2::tool::demoSoundSettings(), "Options/Sound/SaveSoundOptions",
                              "Options/Sound/LoadSoundOptions"},
        {"video", quor::tal2::tool::demoVideoSettings(), "Options/Video/SaveVideoOptions",
            "Options/Video/LoadVideoOptions"}};
    for (int group = 1; group <= 4; ++group)
        all.push_back({"controls", quor::tal2::tool::demoControlsSettings(group), "Options/Controls/SaveAllControls",
            "Options/Controls/LoadAllControls"});
    return all;
}

// The page's function of the path, called; false when it is not there or answers false.
bool call(System& system, const char* path) {
    auto* function = classCast<Function>(system.findNamedObject(path));
    return function && function->call(system);
}

// A load answers false when there is nothing to load yet: only the function's presence counts.
bool loadFrom(System& system, const char* path) {
    auto* function = classCast<Function>(system.findNamedObject(path));
    return function && (function->call(system), true);
}

// A value the slider can set other than the one there: the far end of a stepped range, or a fraction of the way
// along a smooth one.
float otherValue(const Setting& setting, float now) {
    if (setting.interval > 0)
        return now == setting.maximum ? setting.minimum : setting.maximum;
    const float range = setting.maximum - setting.minimum;
    const float picked = setting.minimum + (range > 1 ? float(int(range * 0.37f)) : 0.25f);
    return picked == now ? picked + (range > 1 ? 1.0f : 0.125f) : picked;
}

// The program's shell for the test's length: its preferences outlive both games, as the preference file does.
struct ShellForBoth {
    ShellForBoth() { quor::gw::shell = &shell; }
    ~ShellForBoth() { quor::gw::shell = nullptr; }
    CallLog log;
    FakeShell shell{log};
};

TEST(DemoOptionsPages, EverySettingSetAndSavedIsKeptAcrossARestart) {
    ShellForBoth preferences;
    std::map<std::string, float> expected;
    std::map<std::string, std::string> files;
    {
        DemoOptionsSession game("Custom");
        ASSERT_TRUE(game.started());
        System& system = game.menuSystem();
        for (const Page& page : pages()) {
            ASSERT_TRUE(loadFrom(system, page.load)) << page.load;
            for (const Setting& setting : page.settings) {
                auto* data = classCast<Data>(system.findNamedObject(setting.variable));
                ASSERT_NE(data, nullptr) << setting.variable << ": the page's slider reaches no data";
                data->set(system, otherValue(setting, data->value(system)));
                expected[setting.variable] = data->value(system);
            }
            ASSERT_TRUE(call(system, page.save)) << page.save;
        }
        for (const std::string& name : game.files())
            files[name] = game.read(name);
        EXPECT_EQ(game.errors(), std::vector<std::string>());
    }
    // Full screen was on (no preference yet): the window is what the next start reads.
    EXPECT_EQ(preferences.shell.getPreference("GameDisplayMode", 1), 2);
    DemoOptionsSession restarted("Custom");
    ASSERT_TRUE(restarted.started());
    for (const auto& [name, text] : files)
        ASSERT_TRUE(restarted.write(name, text)) << name;
    System& system = restarted.menuSystem();
    for (const Page& page : pages())
        ASSERT_TRUE(loadFrom(system, page.load)) << page.load;
    for (const auto& [variable, value] : expected) {
        auto* data = classCast<Data>(system.findNamedObject(variable.c_str()));
        ASSERT_NE(data, nullptr) << variable;
        EXPECT_FLOAT_EQ(data->value(system), value) << variable;
    }
    EXPECT_EQ(restarted.errors(), std::vector<std::string>());
}

}  // namespace demo_options_pages_test
}  // namespace tarvos::test
