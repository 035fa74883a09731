// What the game's lobby and join pages ask of the mods: whether a listed server can be joined, and the
// expansions' rules.
#include "game/rules/XpackUtils.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/app/ContentFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::CustomGame;
using quor::gw::XpackUtils;

// A custom game known by its mod id alone.
CustomGame modOf(const char* modId) {
    CustomGame game;
    game.modId = modId;
    return game;
}

// The two mod folders are written in the constructor, so they are on disk before a test calls
// start. Each test then chooses through the start arguments whether an expansion runs.
class ModLobby : public ContentFixture {
protected:
    ModLobby() {
        writeModFolder(mFolder, "MyMod", {});
        writeModFolder(mFolder, "RIrez1", {});
    }
};

TEST_F(ModLobby, AServerIsJoinableUnlessItRunsAnotherModThatIsNotInstalled) {
    start(std::string());
    content().mods().initCustomGames();
    // The one refused pair has neither the base game nor an installed mod, an empty name or
    // "(NONE)" on either side. A single match is enough, and "tarvos" matches in lower case.
    const std::tuple<const char*, const char*, bool> cases[] = {{"TARVOS", "Unknown", true},
        {"Unknown", "TARVOS", true}, {"Unknown", "Other", false}, {"MyMod", "Other", true}, {"", "Unknown", true},
        {"Unknown", "(NONE)", true}, {"tarvos", "Unknown", true}};
    for (const auto& [first, second, joinable] : cases)
        EXPECT_EQ(content().mods().isCompatibleServer(first, second), joinable) << first << " " << second;
}

TEST_F(ModLobby, ARunningExpansionTakesTheBaseGamesContent) {
    start(std::string(), "+game RIrez1 +makeArchive x");
    EXPECT_TRUE(XpackUtils::checkXpackModId(modOf("TARVOS")));
    EXPECT_TRUE(XpackUtils::checkXpackModId(nullptr, modOf("tarvos")));
    EXPECT_FALSE(XpackUtils::checkXpackModId(modOf("MyMod")));
    // Never with a game object.
    quor::tal2::SmartPtr<FakeGame> running(new FakeGame(log));
    // The same mod id was accepted above with a null game, so the game object alone turns the
    // answer to false.
    EXPECT_FALSE(XpackUtils::checkXpackModId(running.get(), modOf("TARVOS")));
    // The base game's id gives way to the expansion's id, whatever its letter case, while another
    // mod keeps its own id.
    EXPECT_EQ(XpackUtils::getClosestModId("Tarvos", "RIrez1"), "RIrez1");
    EXPECT_EQ(XpackUtils::getClosestModId("MyMod", "RIrez2"), "MyMod");
    EXPECT_EQ(XpackUtils::getClosestModId("TARVOS", "TARVOS"), "TARVOS");
    // The name is changed in place. Here the id must match in exact case: "rirez2" leaves the name
    // alone, while "RIrez2" puts "x2" before "mac".
    std::string engine = "tarvosmac";
    XpackUtils::getXpackEngineName("rirez2", engine);
    EXPECT_EQ(engine, "tarvosmac");
    XpackUtils::getXpackEngineName("RIrez2", engine);
    EXPECT_EQ(engine, "tarvosx2mac");

    // Starting again without an expansion shows that the base game's content is accepted only
    // while one runs.
    start(std::string());
    EXPECT_FALSE(XpackUtils::checkXpackModId(modOf("TARVOS")));
}

}  // namespace
}  // namespace tarvos::test
