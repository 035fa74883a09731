// The game's menu module registers the crosshair's two properties, the level-information commands, then the
// controls, skirmish, campaign and filter groups in their order, the four flags the filter file also names after the
// custom-game row.
#include "game/menu/FilterCommands.h"
#include "game/menu/LevelCommands.h"
#include "game/menu/MenuModuleCommands.h"
#include "game/menu/client/SinglePlayerCommands.h"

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
    for (const std::string& name : names(quor::gw::menu::levelInformationCommands().objects()))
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
    EXPECT_EQ(all, expected);
}

}  // namespace
}  // namespace tarvos::test
