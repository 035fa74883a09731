// The display, HUD and music commands: blend-function names, chat colours, the map node's blink times, the
// root menu's times and offsets, the stored music names, the camera before the first spawn and the view
// distance that only archived content sets.
#include "game/app/SetupProperties.h"
#include "game/app/WorldLoading.h"
#include "tests/game/commands/GameCommandsFixture.h"

namespace tarvos::test {
namespace {

class DisplayCommands : public GameCommands {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the tests on this fixture may use
        // client commands freely. The rows both programs have are tested on SharedDisplayCommands
        // below.
        if (kServerBuild)
            GTEST_SKIP() << "the server program has only the view distance and the camera position";
    }
};

TEST_F(DisplayCommands, BlendNamesReadInAnyCaseAndFactorNineHasOneName) {
    // A name is stored as its factor and read back in one spelling: DSTALPHA and DST_ALPHA both
    // give 9, which reads DST_ALPHA. The zero written between them clears the 9, so the second
    // spelling has to set it again by itself.
    expectAnswers({
        {"game.chatSrcBlendFunc", "SRC_ALPHA"},
        {"game.chatDstBlendFunc", "ONE_MINUS_SRC_ALPHA"},
        {"game.chatSrcBlendFunc one_minus_src_alpha", ""},
        {"game.chatSrcBlendFunc", "ONE_MINUS_SRC_ALPHA"},
        {"game.chatDstBlendFunc DSTALPHA", ""},
        {"game.chatDstBlendFunc", "DST_ALPHA"},
        {"game.chatDstBlendFunc zero", ""},
        {"game.chatDstBlendFunc DST_ALPHA", ""},
        {"game.chatDstBlendFunc", "DST_ALPHA"},
        // An unknown name is no refusal: the factor becomes 0, which reads empty.
        {"game.chatSrcBlendFunc Foo", ""},
        {"game.chatSrcBlendFunc", ""},
        {"game.chatOutline", "0"},
        {"game.chatOutline 1", ""},
        {"game.chatOutline", "1"},
    });
    EXPECT_EQ(menu.chatList.source, 0);
    EXPECT_EQ(menu.chatList.dest, 9);
    // The menu is still there, but without its chat list the outline row is unknown.
    menu.withChatList = false;
    EXPECT_EQ(run("game.chatOutline"), "Unknown object or method!");
}

TEST_F(DisplayCommands, ColoursReadBackAsTheyWereWrittenOrBuilt) {
    // A colour needs all three parts. The one with two is refused before anything is stored, so
    // the normal colour still reads its starting value.
    expectAnswers({
        {"game.alliedChatColor", "0/0.292969/0.59375"},
        {"game.axisChatColor 1/0/0", ""},
        {"game.axisChatColor", "1/0/0"},
        {"game.normalChatColor 0.5/0.5", "Wrong argument 1: \"0.5/0.5\" does not read as Vec3!"},
        {"game.normalChatColor", "0.332031/0.402344/0"},
    });
}

TEST_F(DisplayCommands, TheMapsTimesAndOffsetsReachTheRootMenu) {
    expectAnswers({
        {"game.setCameraBlink 0.5", "Too few arguments, the min no of arguments is 2!"},
        {"game.setCameraBlink 0.5 1.5", ""},
        {"game.setPlayerBlink 2 3", ""},
        {"game.setKoreanYTextOffset 3", ""},
        {"game.setRadioFlashTime 1.25", ""},
        {"game.playCTFSoundDebug 4", ""},
    });
    // The refused line with a single argument left no trace; the pair holds the two arguments in
    // the order they were written.
    EXPECT_EQ(menu.node.cameraBlink, (std::pair<float, float>{0.5f, 1.5f}));
    EXPECT_EQ(menu.node.playerBlink, (std::pair<float, float>{2.0f, 3.0f}));
    // The whole map is compared, so a command that stored a value under another name as well would
    // fail here.
    EXPECT_EQ(menu.values, (std::map<std::string, float>{{"koreanYTextOffset", 3.0f}, {"radioFlashTime", 1.25f}}));
    EXPECT_EQ(logOf({"menu.playCTF"}), CallLog{"menu.playCTFSoundDebug 4"});
    // Without a map node the blink times go nowhere, and the command is still accepted.
    menu.withMapNode = false;
    EXPECT_EQ(run("game.setCameraBlink 9 9"), "");
}

TEST_F(DisplayCommands, MusicNamesSetDuringAGameOnlyChangeTheStoredName) {
    // The quotes make the name with a blank in it one argument.
    EXPECT_EQ(run("game.setMenuMusicFilename \"menu theme.ogg\""), "");
    EXPECT_EQ(run("game.setDebriefingMusicFilename end.ogg"), "");
    using quor::gw::WorldLoading;
    WorldLoading& loading = setup().getContent().world();
    EXPECT_EQ(loading.getMusicFilename(WorldLoading::MenuMusic), "menu theme.ogg");
    EXPECT_EQ(loading.getMusicFilename(WorldLoading::DebriefingMusic), "end.ogg");
    // The menu's log stays empty: the names went to the world loading's store and the menu was
    // told nothing.
    EXPECT_TRUE(logOf({"menu.menuMusic", "menu.debriefingMusic"}).empty());
}

// The two rows of the server program too.
class SharedDisplayCommands : public GameCommands {};

TEST_F(SharedDisplayCommands, CameraSlotsAndTheViewDistanceOnlyFromArchivedContent) {
    // This is a reference to the live properties, so the reads further down see what later lines
    // wrote.
    const quor::gw::SetupProperties& properties = setup().properties();
    // A slot number outside the range is not refused but lands in the nearest slot: 0 is read back
    // from slot 1, and the 5 below from slot 2.
    EXPECT_EQ(run("game.setBeforeSpawnCameraPosition 0 1/2/3"), "");
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(1), quor::tal2::Pos3(1.0f, 2.0f, 3.0f));
    // Archived content alone may set the view distance, so a line run directly is turned away. The
    // last line shows that a number must be read whole: 7x starts with a digit and is still
    // refused, while the server program does not have the object at all.
    expectAnswers({
        {"game.setBeforeSpawnCameraPosition 1 4/5/6", ""},
        {"game.setBeforeSpawnCameraPosition 5 7/8/9", ""},
        {"game.viewDistance 300", "Unauthorised method!"},
        {"playerStats.setDeaths 7x", kServerBuild ? "Unknown object or method!"
                                                  : "Wrong argument 1: \"7x\" does not read as int!"},
    });
    // Slot 1 was first filled through number 0 with 1/2/3; the line naming slot 1 itself has
    // replaced that with 4/5/6.
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(1), quor::tal2::Pos3(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(properties.getBeforeSpawnCameraPosition(2), quor::tal2::Pos3(7.0f, 8.0f, 9.0f));
}

}  // namespace
}  // namespace tarvos::test
