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
namespace {

struct Row {
    std::string line;
    // The row comes with the internet page's branch; until then the list has no such row.
    bool comesLater = false;
};

Row method(const std::string& name, const std::vector<std::string>& args, bool comesLater = false) {
    std::string types;
    for (const std::string& arg : args)
        types += (types.empty() ? "" : " ") + arg;
    const std::string count = std::to_string(args.size());
    return {"game." + name + " method access 2 args " + count + "-" + count + " (" + types + ") -> void dynamic",
        comesLater};
}

Row property(const std::string& name) {
    return {"game." + name + " property access 2 args 0-1 (float) -> float dynamic"};
}

std::vector<Row> expectedRows() {
    const std::string b = "bool", i = "int", f = "float", s = "std::string";
    std::vector<Row> rows{property("crossHairRadius"), property("crossHairSize"), method("setLocalized", {b})};
    for (const char* name : {"setAlliedCampaign", "setAlliedHints", "setAlliedObjectives", "setAlliedSkirmish",
             "setAxisCampaign", "setAxisHints", "setAxisObjectives", "setAxisSkirmish",
             "setAlliedDebriefingMajorVictory", "setAlliedDebriefingMinorVictory", "setAlliedDebriefingMajorDefeat",
             "setAlliedDebriefingMinorDefeat", "setAxisDebriefingMajorVictory", "setAxisDebriefingMinorVictory",
             "setAxisDebriefingMajorDefeat", "setAxisDebriefingMinorDefeat", "setMultiplayerBriefingObjectives",
             "setMultiplayerBriefingMapType", "setObjectiveBriefing", "setObjectiveAlliedVictory",
             "setObjectiveAlliedDefeat", "setObjectiveAxisVictory", "setObjectiveAxisDefeat", "setLoadPicture",
             "setServerInfoIcon", "setMapId", "setBackgroundMusic"})
        rows.push_back(method(name, {s}));
    const std::vector<Row> rest{
        method("setToolTip", {b}), method("setRadioToolTip", {b}), method("setCrossHairColor", {f, f, f}),
        method("setStaticMinimap", {b}), method("setMinimapTransparency", {i}),
        method("setRadioToolTipColor", {f, f, f}), method("setPlayerName", {s}), method("setConnection", {i}),
        method("setSkirmishPercentageOfBots", {i}), method("setSkirmishPercentageOfCpu", {i}),
        method("setCampaignPercentageOfBots", {i}), method("setCampaignPercentageOfCpu", {i}),
        method("setDefaultIp", {s, i}, true),
        method("setDisableSound", {b}), method("setChannels", {i}), method("setLocalizedDialog", {b}),
        method("setMasterVolume", {i}), method("setMenuMusicVolume", {i}), method("setMusicOnOff", {i}),
        method("setSoundDetail", {i}), method("setQuality", {i}), method("setHardware", {b}),
        method("setShadows", {b}), method("setEnvironmentMapping", {b}), method("setDetailTexture", {i}),
        method("setGraphicsQuality", {i}), method("setMenuViewdistance", {i}), method("setLightmaps", {b}),
        method("setEffectsQuality", {i}), method("setPerformance", {i}), method("setRenderWhenSpawnMenu", {b}),
        method("setGameDisplayMode", {i, i, i, i}),
        method("setCommonMouseSensitivity", {f}), method("setInfMouseSensitivity", {f}),
        method("setInfMouseInvert", {b}), method("setLandSeaMouseSensitivity", {f}),
        method("setLandSeaMouseInvert", {b}), method("setLandSeaKeyboardSensitivity", {f}),
        method("setAirMouseSensitivity", {f}), method("setAirKeyboardSensitivity", {f}),
        method("setAirMouseInvert", {b}),
        method("setProfile", {s}),
        method("setSkirmishAiSkill", {i}), method("setSkirmishBotRatio", {i}), method("setSkirmishNrOfLives", {i}),
        method("setSavedSkirmishMap", {s}), method("setSkirmishTeam", {i}), method("setSkirmishDifficulty", {i}),
        method("setCampaignAiSkill", {i}), method("setCampaignBotRatio", {i}), method("setCampaignNrOfLives", {i}),
        method("setCampaignDifficulty", {i}),
        method("setServerFilter", {s}), method("setPlayersFilter", {s}), method("setPingFilter", {s}),
        method("setGameTypeFilter", {s}), method("setMapFilter", {s}), method("setNonPasswordOnlyFilter", {b}),
        method("setDedicatedOnlyFilter", {b}), method("setCustomGameFilter", {s}),
        method("setNonEmptyOnlyFilter", {b}), method("setFavoritesOnlyFilter", {b}),
        method("setPureOnlyFilter", {b}), method("setOfficialStatsOnlyFilter", {b}),
        property("fontRatio"),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

TEST(MenuModuleCommands, TheWholeListInRegistrationOrderWithKindsAccessAndArguments) {
    const std::vector<Row> rows = expectedRows();
    ASSERT_EQ(rows.size(), 95u);
    std::vector<std::string> made;
    for (const quor::tal2::ConsoleObject* object : quor::gw::menu::menuModuleCommands())
        made.push_back(bindingLine(*object));
    std::vector<std::string> expected;
    for (const Row& row : rows)
        if (!row.comesLater || std::find(made.begin(), made.end(), row.line) != made.end())
            expected.push_back(row.line);
    EXPECT_EQ(made, expected);
    // 95 once the internet page's setDefaultIp row is in.
    EXPECT_GE(made.size(), 94u);
}

}  // namespace
}  // namespace tarvos::test
