// The game's menu module registers the crosshair's two properties, the level-information commands, then the
// general, sound and video options, controls, skirmish, campaign and filter groups in their order, the four flags
// the filter file also names after the custom-game row, and the font ratio last.
#include "game/menu/FilterCommands.h"
#include "game/menu/LevelCommands.h"
#include "game/menu/MenuModuleCommands.h"
#include "game/menu/client/OptionsCommands.h"
#include "game/menu/client/SinglePlayerCommands.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeHud.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

std::vector<std::string> names(const quor::tal2::ConsoleObjectList& list) {
    std::vector<std::string> made;
    for (const quor::tal2::ConsoleObject* object : list)
        made.push_back(std::string(object->getObjectName()) + "." + object->getFunctionName());
    return made;
}

TEST(MenuModuleCommands, TheGroupsFollowTheLevelCommandsInTheirOrder) {
    const std::vector<std::string> all = names(quor::gw::menu::menuModuleCommands());
    std::vector<std::string> expected{"game.crossHairRadius", "game.crossHairSize"};
    for (const auto* table : {&quor::gw::menu::levelInformationCommands(), &quor::gw::menu::generalCommands(),
             &quor::gw::menu::soundCommands(), &quor::gw::menu::videoCommands()})
        for (const std::string& name : names(table->objects()))
            expected.push_back(name);
    for (const char* name : {"setCommonMouseSensitivity", "setInfMouseSensitivity", "setInfMouseInvert",
             "setLandSeaMouseSensitivity", "setLandSeaMouseInvert", "setLandSeaKeyboardSensitivity",
             "setAirMouseSensitivity", "setAirKeyboardSensitivity", "setAirMouseInvert"})
        expected.push_back(std::string("game.") + name);
    for (const auto* table : {&quor::gw::menu::skirmishCommands(), &quor::gw::menu::campaignCommands()})
        for (const std::string& name : names(table->objects()))
            expected.push_back(name);
    for (const char* name : {"setServerFilter", "setPlayersFilter", "setPingFilter", "setGameTypeFilter",
             "setMapFilter", "setNonPasswordOnlyFilter", "setDedicatedOnlyFilter", "setCustomGameFilter",
             "setNonEmptyOnlyFilter", "setFavoritesOnlyFilter", "setPureOnlyFilter", "setOfficialStatsOnlyFilter"})
        expected.push_back(std::string("game.") + name);
    expected.push_back("game.fontRatio");
    EXPECT_EQ(all, expected);
}

TEST(MenuModuleCommands, TheGeneralGroupHasItsRowsInOrder) {
    EXPECT_EQ(names(quor::gw::menu::generalCommands().objects()),
        (std::vector<std::string>{"game.setToolTip", "game.setRadioToolTip", "game.setCrossHairColor",
            "game.setStaticMinimap", "game.setMinimapTransparency", "game.setRadioToolTipColor", "game.setPlayerName",
            "game.setConnection", "game.setSkirmishPercentageOfBots", "game.setSkirmishPercentageOfCpu",
            "game.setCampaignPercentageOfBots", "game.setCampaignPercentageOfCpu", "game.setDefaultIp"}));
}

TEST(MenuModuleCommands, TheDefaultServerNeedsAnAddressAndAPortAndTheInternetPage) {
    CallLog log;
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    quor::tal2::io::OldConsole console{false};
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    ScopedBindings commands{quor::gw::menu::generalCommands().objects()};
    std::string result;
    // As the general options' settings script runs them.
    for (const char* line : {"game.setDefaultIp \"10.0.0.5\"\n", "game.setDefaultIp \"10.0.0.5\" port\n",
             "game.setDefaultIp \"my host\" 23000\n"})
        console.executeLine(line, result, false, false, false, true, true);
    EXPECT_EQ(log, CallLog{"pages.setDefaultIp my host 23000"});
    pages.internetPage = false;
    console.executeLine("game.setDefaultIp \"10.0.0.5\" 14567\n", result, false, false, false, true, true);
    EXPECT_EQ(log.size(), 1u) << "no internet page, no default server";
}

}  // namespace
}  // namespace tarvos::test
