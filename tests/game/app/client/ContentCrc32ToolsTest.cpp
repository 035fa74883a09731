// The game application's content checksum tool modes: the entry appended to the map's file, and the command
// list that hosts every level of the running mod in each of its game play modes.
#include "tests/game/app/StartsFixture.h"

#include <filesystem>
#include <sstream>

namespace tarvos::test {
namespace {

class ContentCrc32Tools : public StartsFixture {
protected:
    ContentCrc32Tools() { useFiles(); }
};

TEST_F(ContentCrc32Tools, TheEntryIsAppendedAndTheProgramQuits) {
    mFolder.write("mods/map/contentCrc32.con", "game.addContentCrc32 map Harbour GPM_CQ 5\n");
    part().setCurrentLevel(quor::gw::MapListEntry{"Bocage", quor::gw::GPM_CQ, "TARVOS"});
    app().start("+gamePlayMode tdm +makeArchive x");
    app().writeToContentCrc32File(4000000000u);
    EXPECT_TRUE(app().getQuit());
    EXPECT_EQ(mFolder.read("mods/map/contentCrc32.con"),
        "game.addContentCrc32 map Harbour GPM_CQ 5\ngame.addContentCrc32 map Bocage GPM_TDM 4000000000\n");

    // A map whose file cannot be opened: nothing written, and the program goes on.
    app().setQuit(false);
    content.mapId = "../../elsewhere";
    app().writeToContentCrc32File(1);
    EXPECT_FALSE(app().getQuit());
}

TEST_F(ContentCrc32Tools, TheCommandListHostsEachLevelOfTheRunningModInEachMode) {
    frontEnd.levels = {{"Bocage", "TARVOS", {"GPM_CQ", "GPM_CTF"}}, {"Harbour", "RIrez1", {"GPM_CQ"}},
        {"It's;here", "tarvos", {"GPM_TDM"}}};
    mFolder.write("getcrc-TARVOS.sh", std::string(4000, '#'));
    ASSERT_TRUE(part().generateMapListForCrcContent());
    EXPECT_TRUE(app().getQuit());
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    ASSERT_TRUE(program.find_first_of(" '\"$") == std::string::npos) << "the test's own path needs no quotes";
    const std::string options = " +getContentCRC 1 +hostServer 1 +restart 1 +level ";
    EXPECT_EQ(mFolder.read("getcrc-TARVOS.sh"),
        program + options + "Bocage +gamePlayMode GPM_CQ +game TARVOS\n" + program + options +
            "Bocage +gamePlayMode GPM_CTF +game TARVOS\n" + program + options +
            "'It'\\''s;here' +gamePlayMode GPM_TDM +game tarvos\n")
        << "created anew; a word the shell would split or run is quoted";
}

TEST_F(ContentCrc32Tools, ACommandListThatCannotBeMadeLeavesTheProgramRunning) {
    // A folder of the file's name.
    mFolder.write("getcrc-TARVOS.sh/blocker", "");
    EXPECT_FALSE(part().generateMapListForCrcContent());
    EXPECT_FALSE(app().getQuit());
}

}  // namespace
}  // namespace tarvos::test
