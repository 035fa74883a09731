// The running mod that start-up reads from the map list's words.
#include "game/app/MapListMod.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MapListCase {
    std::string text;
    std::string level, mode, mod;
    int line;
};

TEST(MapListMod, TheCurrentLevelLineGivesTheLevelTheModeAndTheModWithItsLine) {
    const MapListCase cases[] = {
        {"game.setCurrentLevel Dunes GPM_CQ TARVOS\n", "Dunes", "GPM_CQ", "TARVOS", 1},
        {"rem a\n\n  GAME.SETCURRENTLEVEL  Hills GPM_COOP mymod", "Hills", "GPM_COOP", "mymod", 3},
        {"game.setCurrentLevel Dunes GPM_CQ", "Dunes", "GPM_CQ", "", 1},
        // The file's last word: it once read before the start of the text.
        {"rem x\ngame.setCurrentLevel", "", "", "", 2},
        {"rem x\ngame.setCurrentLevel   \n", "", "", "", 2},
        {"", "", "", "", 0},
        {"mapList.append Dunes GPM_CQ", "", "", "", 0},
    };
    for (const MapListCase& c : cases) {
        const quor::gw::MapListMod mod = quor::gw::readMapListMod(c.text);
        EXPECT_EQ(mod.level, c.level) << c.text;
        EXPECT_EQ(mod.gamePlayMode, c.mode) << c.text;
        EXPECT_EQ(mod.modId, c.mod) << c.text;
        EXPECT_EQ(mod.line, c.line) << c.text;
        EXPECT_EQ(mod.found(), !c.mode.empty() && !c.mod.empty()) << c.text;
    }
}

}  // namespace
