// Console arguments that name something read their whole text, blanks and all: a quoted name with a blank
// selects what it names, for every type of name the console reads. A word after the value is refused.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "core/SmartPtr.h"
#include "tests/support/BuildVariant.h"
#include "world/api/IPlayer.h"

namespace tarvos::test {
namespace {

class NameArgumentsTest : public AdministrationScriptsTest {
protected:
    // The players the Player commands made belong to nobody else: the test lets them go.
    ~NameArgumentsTest() override {
        using namespace quor::tal2::world;
        while (playerManager && !playerManager->getPlayers().empty()) {
            quor::tal2::SmartPtr<IPlayer> player(playerManager->getPlayers().front());
            playerManager->removePlayer(player);
        }
    }
};

TEST_F(NameArgumentsTest, ANameWithABlankSelectsWhatItNames) {
    struct Case {
        const char* type;
        std::vector<std::string> make;  // the one named with a blank first, then another that is left active
        const char* select;
        const char* read;
    };
    const Case cases[] = {
        {"object template",
            {"ObjectTemplate.create SimpleObject \"my tank\"", "ObjectTemplate.create SimpleObject tank"},
            "ObjectTemplate.active \"my tank\"", "ObjectTemplate.active"},
        {"geometry template", {"GeometryTemplate.create FakeMesh \"my ball\"", "GeometryTemplate.create FakeMesh ball"},
            "GeometryTemplate.active \"my ball\"", "GeometryTemplate.active"},
        {"object",
            {"ObjectTemplate.create SimpleObject crate", "Object.create crate 1/0/1", "Object.name \"my box\"",
                "Object.create crate 2/0/2", "Object.name box"},
            "Object.active \"my box\"", "Object.active"},
        {"player", {"Player.create Player \"my player\"", "Player.create Player player", "Player.active player"},
            "Player.active \"my player\"", "Player.active"},
        {"selector",
            {"LodSelectorTemplate.create DistanceSelector \"my selector\"",
                "LodSelectorTemplate.create DistanceSelector selector"},
            "LodSelectorTemplate.active \"my selector\"", "LodSelectorTemplate.active"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        runLines(c.make);
        const std::string other = run(c.read);
        EXPECT_EQ(other.find("my "), std::string::npos) << other;
        EXPECT_EQ(run(c.select), "");
        const std::string select = c.select;
        const std::size_t quote = select.find('"');
        EXPECT_EQ(run(c.read), select.substr(quote + 1, select.size() - quote - 2));
    }
}

TEST_F(NameArgumentsTest, AWordFollowedByMoreIsRefused) {
    if (kServerBuild)
        GTEST_SKIP() << "the server has no Editor commands";
    EXPECT_EQ(run("Editor.setState MOVE"), "");
    EXPECT_EQ(run("Editor.getState"), "MOVE");
    EXPECT_EQ(run("Editor.setState \"ROTATE now\""),
        "Wrong argument 1: \"ROTATE now\" does not read as ObjectEditorState!");
    EXPECT_EQ(run("Editor.getState"), "MOVE");
    EXPECT_EQ(run("Editor.setState anything"), "");  // an unknown word is SELECT
    EXPECT_EQ(run("Editor.getState"), "SELECT");
}

}  // namespace
}  // namespace tarvos::test
