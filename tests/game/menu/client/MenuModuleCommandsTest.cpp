// The game's menu module: its whole command list in registration order with each row's kind, access, argument
// counts and types (the crosshair's two properties, the level-information commands, the general, sound, video,
// controls and profile groups, skirmish, campaign, the filters with the four flags the filter file also names,
// and the font ratio last).
#include "game/menu/MenuModuleCommands.h"
#include "tests/support/BindingDump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace menu_module_rows {

struct ExpectedRow {
    std::string line;
    // The row comes with the internet page's branch; until then the list has no such row.
    bool comesLater = false;
};

ExpectedRow methodRow(const std::string& name, const std::vector<std::string>& args, bool comesLater = false) {
    std::string types;
    for (const std::string& arg : args)
        types += (types.empty() ? "" : " ") + arg;
    const std::string count = std::to_string(args.size());
    return {"game." + name + " method access 2 args " + count + "-" + count + " (" + types + ") -> void dynamic",
        comesLater};
}

ExpectedRow propertyRow(const std::string& name) {
    return {"game." + name + " property access 2 args 0-1 (float) -> float dynamic"};
}

std::vector<ExpectedRow> expectedRows() {
    const std::string b = "bool", i = "int", f = "float", s = "std::string";
    std::vector<ExpectedRow> rows{propertyRow("crossHairRadius"), propertyRow("crossHairSize"), methodRow("setLocalized", {b})};
    for (const char* name : {"setAlliedCampaign", "setAlliedHints", "setAlliedObjectives", "setAlliedSkirmish",
             "setAxisCampaign", "setAxisHints", "setAxisObjectives", "setAxisSkirmish",
             "setAlliedDebriefingMajorVictory", "setAlliedDebriefingMinorVictory", "setAlliedDebriefingMajorDefeat",
             "setAlliedDebriefingMinorDefeat", "setAxisDebriefingMajorVictory", "setAxisDebriefingMinorVictory",
             "setAxisDebriefingMajorDefeat", "setAxisDebriefingMinorDefeat", "setMultiplayerBriefingObjectives",
             "setMultiplayerBriefingMapType", "setObjectiveBriefing", "setObjectiveAlliedVictory",
             "setObjectiveAlliedDefeat", "setObjectiveAxisVictory", "setObjectiveAxisDefeat", "setLoadPicture",
             "setServerInfoIcon", "setMapId", "setBackgroundMusic"})
        rows.push_back(methodRow(name, {s}));
    const std::vector<ExpectedRow> rest{
        methodRow("setToolTip", {b}), methodRow("setRadioToolTip", {b}), methodRow("setCrossHairColor", {f, f, f}),
        methodRow("setStaticMinimap", {b}), methodRow("setMinimapTransparency", {i}),
        methodRow("setRadioToolTipColor", {f, f, f}), methodRow("setPlayerName", {s}), methodRow("setConnection", {i}),
        methodRow("setSkirmishPercentageOfBots", {i}), methodRow("setSkirmishPercentageOfCpu", {i}),
        methodRow("setCampaignPercentageOfBots", {i}), methodRow("setCampaignPercentageOfCpu", {i}),
        methodRow("setDefaultIp", {s, i}, true),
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
    const std::vector<ExpectedRow> rows = expectedRows();
    ASSERT_EQ(rows.size(), 95u);
    std::vector<std::string> made;
    for (const quor::tal2::ConsoleObject* object : quor::gw::menu::menuModuleCommands())
        made.push_back(bindingLine(*object));
    std::vector<std::string> expected;
    for (const ExpectedRow& row : rows)
        if (!row.comesLater || std::find(made.begin(), made.end(), row.line) != made.end())
            expected.push_back(row.line);
    EXPECT_EQ(made, expected);
    // 95 once the internet page's setDefaultIp row is in.
    EXPECT_GE(made.size(), 94u);
}

}  // namespace menu_module_rows
}  // namespace tarvos::test
