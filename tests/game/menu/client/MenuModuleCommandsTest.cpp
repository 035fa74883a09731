// The game's menu module: its whole command list in registration order with each row's kind, access, argument
// counts and types (the crosshair's two properties, the level-information commands, the general, sound, video,
// controls and profile groups, skirmish, campaign, the filters with the four flags the filter file also names,
// and the font ratio last).
#include "game/menu/MenuModuleCommands.h"
#include "game/menu/client/OptionsCommands.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeHud.h"
#include "tests/support/BindingDump.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace menu_module_rows {

// Builds the line that bindingLine must give for a method, character for character. For
// setDefaultIp with a string and an int that is "game.setDefaultIp method access 2 args 2-2
// (std::string int) -> void dynamic".
std::string methodRow(const std::string& name, const std::vector<std::string>& args) {
    std::string types;
    // A blank goes before each type but the first, so a single type stands alone between the
    // brackets.
    for (const std::string& arg : args)
        types += (types.empty() ? "" : " ") + arg;
    // Least and greatest count are the same number, as these methods have no optional arguments.
    const std::string count = std::to_string(args.size());
    return "game." + name + " method access 2 args " + count + "-" + count + " (" + types + ") -> void dynamic";
}

// A property takes no argument when it is read and one when it is set, hence 0-1, and it returns
// its float either way.
std::string propertyRow(const std::string& name) {
    return "game." + name + " property access 2 args 0-1 (float) -> float dynamic";
}

// Puts the expected rows together in registration order. The comparison goes by position, so a new
// command belongs here at the place where it is registered and not at the end.
std::vector<std::string> expectedRows() {
    const std::string b = "bool", i = "int", f = "float", s = "std::string";
    // setLocalized stands apart from the loop below because it takes a bool, while the other level
    // commands each take one string.
    std::vector<std::string> rows{propertyRow("crossHairRadius"), propertyRow("crossHairSize"), methodRow("setLocalized", {b})};
    for (const char* name : {"setAlliedCampaign", "setAlliedHints", "setAlliedObjectives", "setAlliedSkirmish",
             "setAxisCampaign", "setAxisHints", "setAxisObjectives", "setAxisSkirmish",
             "setAlliedDebriefingMajorVictory", "setAlliedDebriefingMinorVictory", "setAlliedDebriefingMajorDefeat",
             "setAlliedDebriefingMinorDefeat", "setAxisDebriefingMajorVictory", "setAxisDebriefingMinorVictory",
             "setAxisDebriefingMajorDefeat", "setAxisDebriefingMinorDefeat", "setMultiplayerBriefingObjectives",
             "setMultiplayerBriefingMapType", "setObjectiveBriefing", "setObjectiveAlliedVictory",
             "setObjectiveAlliedDefeat", "setObjectiveAxisVictory", "setObjectiveAxisDefeat", "setLoadPicture",
             "setServerInfoIcon", "setMapId", "setBackgroundMusic"})
        rows.push_back(methodRow(name, {s}));
    // The types are part of the comparison and do not always follow from the name: setMusicOnOff
    // takes an int, and the players and ping filters take strings.
    const std::vector<std::string> rest{
        methodRow("setToolTip", {b}), methodRow("setRadioToolTip", {b}), methodRow("setCrossHairColor", {f, f, f}),
        methodRow("setStaticMinimap", {b}), methodRow("setMinimapTransparency", {i}),
        methodRow("setRadioToolTipColor", {f, f, f}), methodRow("setPlayerName", {s}), methodRow("setConnection", {i}),
        methodRow("setSkirmishPercentageOfBots", {i}), methodRow("setSkirmishPercentageOfCpu", {i}),
        methodRow("setCampaignPercentageOfBots", {i}), methodRow("setCampaignPercentageOfCpu", {i}),
        methodRow("setDefaultIp", {s, i}),
        methodRow("setDisableSound", {b}), methodRow("setChannels", {i}), methodRow("setLocalizedDialog", {b}),
        methodRow("setMasterVolume", {i}), methodRow("setMenuMusicVolume", {i}), methodRow("setMusicOnOff", {i}),
        methodRow("setSoundDetail", {i}), methodRow("setQuality", {i}), methodRow("setHardware", {b}),
        methodRow("setShadows", {b}), methodRow("setEnvironmentMapping", {b}), methodRow("setDetailTexture", {i}),
        methodRow("setGraphicsQuality", {i}), methodRow("setMenuViewdistance", {i}), methodRow("setLightmaps", {b}),
        methodRow("setEffectsQuality", {i}), methodRow("setPerformance", {i}), methodRow("setRenderWhenSpawnMenu", {b}),
        methodRow("setGameDisplayMode", {i, i, i, i}),
        methodRow("setCommonMouseSensitivity", {f}), methodRow("setInfMouseSensitivity", {f}),
        methodRow("setInfMouseInvert", {b}), methodRow("setLandSeaMouseSensitivity", {f}),
        methodRow("setLandSeaMouseInvert", {b}), methodRow("setLandSeaKeyboardSensitivity", {f}),
        methodRow("setAirMouseSensitivity", {f}), methodRow("setAirKeyboardSensitivity", {f}),
        methodRow("setAirMouseInvert", {b}),
        methodRow("setProfile", {s}),
        methodRow("setSkirmishAiSkill", {i}), methodRow("setSkirmishBotRatio", {i}), methodRow("setSkirmishNrOfLives", {i}),
        methodRow("setSavedSkirmishMap", {s}), methodRow("setSkirmishTeam", {i}), methodRow("setSkirmishDifficulty", {i}),
        methodRow("setCampaignAiSkill", {i}), methodRow("setCampaignBotRatio", {i}), methodRow("setCampaignNrOfLives", {i}),
        methodRow("setCampaignDifficulty", {i}),
        methodRow("setServerFilter", {s}), methodRow("setPlayersFilter", {s}), methodRow("setPingFilter", {s}),
        methodRow("setGameTypeFilter", {s}), methodRow("setMapFilter", {s}), methodRow("setNonPasswordOnlyFilter", {b}),
        methodRow("setDedicatedOnlyFilter", {b}), methodRow("setCustomGameFilter", {s}),
        methodRow("setNonEmptyOnlyFilter", {b}), methodRow("setFavoritesOnlyFilter", {b}),
        methodRow("setPureOnlyFilter", {b}), methodRow("setOfficialStatsOnlyFilter", {b}),
        propertyRow("fontRatio"),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

TEST(MenuModuleCommands, TheWholeListInRegistrationOrderWithKindsAccessAndArguments) {
    const std::vector<std::string> rows = expectedRows();
    // Checks the table itself before the module: 3 rows at the start, 27 level commands with a
    // string and 65 others make 95. A row added or lost here stops the test before the long
    // comparison.
    ASSERT_EQ(rows.size(), 95u);
    std::vector<std::string> made;
    // Each registered object is turned into the same one-line form as the expected rows, so a
    // difference in kind, access, counts or types shows as a difference in text.
    for (const quor::tal2::ConsoleObject* object : quor::gw::menu::menuModuleCommands())
        made.push_back(bindingLine(*object));
    // Comparing whole vectors covers the order and the length as well as the single rows.
    EXPECT_EQ(made, rows);
}

TEST(MenuModuleCommands, TheDefaultServerNeedsAnAddressAndAPortAndTheInternetPage) {
    // The fake pages write their calls into this log, so it is declared before them and outlives
    // them.
    CallLog log;
    FakeMenuPages pages{log};
    // The command reaches the menu pages through this global pointer; the fake has to be in place
    // before a line is run.
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    quor::tal2::io::OldConsole console{false};
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    // Binds just the general group, which holds setDefaultIp, instead of the whole module. Being
    // declared last, the bindings go first at the end, while console and pages still exist.
    ScopedBindings commands{quor::gw::menu::generalCommands().objects()};
    std::string result;
    // As the general options' settings script runs them.
    for (const char* line : {"game.setDefaultIp \"10.0.0.5\"\n", "game.setDefaultIp \"10.0.0.5\" port\n",
             "game.setDefaultIp \"my host\" 23000\n"})
        console.executeLine(line, result, false, false, false, true, true);
    // One call from three lines. The first lacks the port, the second has a word where an int
    // belongs, and neither reaches the pages. In the third the quotes keep "my host" together as
    // one argument, so 23000 is read as the port.
    EXPECT_EQ(log, CallLog{"pages.setDefaultIp my host 23000"});
    // From here on the fake reports no internet page. The next line has a proper address and port,
    // so the missing page is the one thing that can hold it back.
    pages.internetPage = false;
    console.executeLine("game.setDefaultIp \"10.0.0.5\" 14567\n", result, false, false, false, true, true);
    // The log still holds the single call from before, so the complete line added none.
    EXPECT_EQ(log.size(), 1u) << "no internet page, no default server";
}

}  // namespace menu_module_rows
}  // namespace tarvos::test
