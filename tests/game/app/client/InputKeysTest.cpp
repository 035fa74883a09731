// The game application's keys, one sample per tick: chat boxes, the radio, the debriefing at the end of a
// game, the samples cleared after a chat line, mouse look, the mouse guard, samples that cannot be read, and
// the sample the menus take (the controls page waiting for a key).
#include "tests/fakes/FakeInputDevices.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/app/LoopFixture.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

using quor::tal2::io::GameInput;
using quor::tal2::io::PlayerInput;
namespace io = quor::tal2::io;

// A sample with every input mapped and the given ones held.
template <class Sample>
Sample held(std::initializer_list<int> ids) {
    // The sample starts out default-made, and both loops change only this local copy, so two calls
    // share nothing. The first loop marks the ids 0 to kCount - 1 as mapped, whether or not they
    // are held.
    Sample sample;
    for (int id = 0; id < Sample::kCount; ++id)
        sample.setInputIsMapped(id, true);
    // A held input gets the full value 1.0, for keys and axes alike; the axis tests rely on that
    // when they compare with 1.0 and 0.0.
    for (int id : ids)
        sample.setInput(id, 1.0f);
    return sample;
}

// The fixture has one local player, id 3, in a game whose fakes write into the shared log. Tests
// send samples straight to the input object, and no devices or clock are involved unless a test
// sets them up.
class InputKeys : public LoopFixture {
protected:
    InputKeys() {
        // The HUD fake fills both the HUD and the weapon slot, so calls through either one land in
        // the same object.
        hudSlot.set(&hud);
        weaponSlot.set(&hud);
        menuSlot.set(&menu);
        pagesSlot.set(&pages);
        menu.localPlayer = &player;
        // The menu opens the chat through the application, as the root menu does.
        menu.onChatOpened = [this] { setup().setChatOpen(true); };
        game->players[kId] = &player;
        useGame(true, 1);
        setup().localPlayers().set({kId});
        // The mouse guard drops the very first player sample.
        PlayerInput first = held<PlayerInput>({});
        // This sends an empty sample in the tests' place; otherwise the first playerKeys call of
        // each test would be lost.
        input().processPlayerInput(first, kId);
        // The set-up calls are removed from the log, so a test counts only what its own samples
        // cause.
        log.clear();
    }
    // The processed sample is thrown away here. Tests that look at what processing did to a game
    // sample build it themselves and call processGameInput directly.
    void gameKeys(std::initializer_list<int> ids) {
        GameInput sample = held<GameInput>(ids);
        input().processGameInput(sample);
    }
    // Processing may clear inputs in the sample it is given, so the changed sample is returned for
    // the caller to examine.
    PlayerInput playerKeys(std::initializer_list<int> ids) {
        PlayerInput sample = held<PlayerInput>(ids);
        input().processPlayerInput(sample, kId);
        return sample;
    }
    // This counts whole lines that are equal, while logOf picks lines by their beginning:
    // logOf({"hud.radio"}) finds "hud.radio 3", but count("hud.radio") would give 0.
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    static constexpr int kId = 3;
    TeamPlayer player{"soldier", kId, 1};
};

TEST_F(InputKeys, SayAllOpensTheChatForTheDeadInGameKeysAndForAnyoneInPlayerKeys) {
    // A dead player in multiplayer opens the chat with either kind of key, a living one only with
    // the player key, and in single player neither key opens it.
    struct Case {
        bool multiplayer, alive;
        int gameOpens, playerOpens;
    } cases[] = {{true, false, 1, 1}, {true, true, 0, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiplayer << c.alive);
        menu.multiplayer = c.multiplayer;
        player.alive = c.alive;
        log.clear();
        gameKeys({io::GISayAll});
        EXPECT_EQ(count("menu.enableSayAllChatBox"), c.gameOpens);
        // The menu's callback has just opened the chat through the application. It is closed again
        // so that the player key below, and the next case, start from a closed chat.
        input().setChatOpen(false);
        log.clear();
        playerKeys({io::PISayAll});
        EXPECT_EQ(count("menu.enableSayAllChatBox"), c.playerOpens);
        input().setChatOpen(false);
    }
}

TEST_F(InputKeys, AHeldRadioKeySendsItsChoiceOncePerPress) {
    // Four samples in a row with the key held stand for one long press and give one radio line.
    for (int sample = 0; sample < 4; ++sample)
        playerKeys({io::PIRadio3});
    EXPECT_EQ(logOf({"hud.radio"}), CallLog{"hud.radio 3"});
    // The empty sample is the release. Without it the next PIRadio3 would continue the same press
    // and the second "hud.radio 3" would not appear.
    playerKeys({});
    playerKeys({io::PIRadio3});
    // No release is needed before a different key: this sample holds the communication key and no
    // longer holds PIRadio3, and it sends choice 8.
    playerKeys({io::PICommunication});
    EXPECT_EQ(logOf({"hud.radio"}), (CallLog{"hud.radio 3", "hud.radio 3", "hud.radio 8"}));
}

TEST_F(InputKeys, TheScoreBoardKeyTogglesTheDebriefingOncePerPressAtTheEndOfAGame) {
    game->status = 2;
    // The empty player sample in each tick must not count as a release of the game key: three
    // ticks with the key held still give one toggle.
    for (int tick = 0; tick < 3; ++tick) {
        gameKeys({io::GIShowScoreBoard});
        playerKeys({});
    }
    EXPECT_EQ(count("hud.toggleDebriefing"), 1);
    // One tick without the key ends the press, so the next game sample toggles a second time and
    // the count goes from 1 to 2.
    gameKeys({});
    playerKeys({});
    gameKeys({io::GIShowScoreBoard});
    EXPECT_EQ(count("hud.toggleDebriefing"), 2);
}

TEST_F(InputKeys, AFinishedChatLineClearsTheNextFiveSamples) {
    input().setChatOpen(true);
    // The next game sample finds the chat line finished and sets the suppress count to 5.
    menu.chatFinished = true;
    gameKeys({io::GIMenu});
    EXPECT_EQ(input().getSuppressCount(), 5);
    // Closing the chat leaves the count standing, which is why the loop below still sees its
    // samples cleared.
    input().setChatOpen(false);
    log.clear();
    // One local player: the game and player samples of two ticks, then the game sample of the third.
    std::vector<bool> cleared;
    // Traced: tick 0 uses up counts 5 and 4, tick 1 uses 3 and 2, and the game sample of tick 2
    // uses the last. The player sample of tick 2 is the sixth and keeps PIFire.
    for (int tick = 0; tick < 3; ++tick) {
        // GIQuit is held in all three game samples, so the check on getQuit at the end shows that
        // a cleared sample does not act on its keys either.
        GameInput gameSample = held<GameInput>({io::GIQuit});
        input().processGameInput(gameSample);
        cleared.push_back(!gameSample.testInput(io::GIQuit));
        cleared.push_back(!playerKeys({io::PIFire}).testInput(io::PIFire));
    }
    EXPECT_EQ(cleared, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(logOf({"game.addPlayerInput"}), CallLog{"game.addPlayerInput 3"}) << "only the last reaches the game";
    EXPECT_FALSE(setup().getQuit());
}

TEST_F(InputKeys, MouseLookHeldLeavesOnlyTheMouseLookAxes) {
    FakeCameraObject camera;
    player.camera = &camera;
    const std::initializer_list<int> axes = {io::PIYaw, io::PIPitch, io::PIRoll, io::PIMouseLookX, io::PIMouseLookY};
    // The two samples hold the same five axes at 1.0 and differ only in PIMouseLook, so any
    // difference in what the game receives comes from that input.
    PlayerInput looking = held<PlayerInput>(axes);
    looking.setInput(io::PIMouseLook, 1.0f);
    input().processPlayerInput(looking, kId);
    PlayerInput steering = held<PlayerInput>(axes);
    input().processPlayerInput(steering, kId);
    // The lines below index entries 0 and 1, so the test has to stop here if either sample did not
    // reach the game.
    ASSERT_EQ(game->playerInputs.size(), 2u);
    const PlayerInput& looked = game->playerInputs[0];
    const PlayerInput& steered = game->playerInputs[1];
    for (int id : {io::PIYaw, io::PIPitch, io::PIRoll}) {
        EXPECT_EQ(looked.getInput(id), 0.0f) << id;
        EXPECT_EQ(steered.getInput(id), 1.0f) << id;
    }
    for (int id : {io::PIMouseLookX, io::PIMouseLookY}) {
        EXPECT_EQ(looked.getInput(id), 1.0f) << id;
        EXPECT_EQ(steered.getInput(id), 0.0f) << id;
    }
}

// This fixture uses LoopFixture directly, because the constructor of InputKeys already sends the
// first player sample, the very one the guard is tested on.
class MouseGuard : public LoopFixture {};

TEST_F(MouseGuard, TheFirstSampleAndThoseOfAHeldButtonAreDropped) {
    FakeInputDeviceManager devices;
    FakeAxisDevice mouse;
    devices.devices[io::IDFMouse] = &mouse;
    ScopedSlot<io::IInputDeviceManager*> deviceSlot{io::inputDeviceManager, &devices};
    useGame(true, 1);
    std::vector<bool> reached;
    // Held for the first three samples; then the guard counts down as many as it counted up.
    for (int sample = 0; sample < 8; ++sample) {
        mouse.buttons = sample < 3 ? 1u : 0u;
        // Whether a sample got through is read from the game's list: it grows by one if the sample
        // arrived and stays the same if it was dropped.
        const std::size_t before = game->playerInputs.size();
        PlayerInput input = held<PlayerInput>({});
        // The local sample named input hides the fixture's method of that name, hence the this->.
        this->input().processPlayerInput(input, 1);
        reached.push_back(game->playerInputs.size() > before);
    }
    // Samples 0 to 2 count up to 3, samples 3 and 4 bring the count to 2 and 1 and are still
    // dropped, and sample 5 brings it to 0 and is the first to pass.
    EXPECT_EQ(reached, (std::vector<bool>{false, false, false, false, false, true, true, true}));
}

TEST_F(InputKeys, ASampleThatCannotBeReadIsReportedAndProcessingGoesOn) {
    setup().getLoop().createThreadedInput(30.0f, 1024);
    DebugCapture capture;
    // At 30 ticks a second, 1.5 / 30 seconds is one and a half ticks, so one whole tick is due and
    // the margin of half a tick keeps rounding from changing the number.
    clock.now = 1.5 / 30.0;
    input().updateInputs();
    EXPECT_EQ(input().getTicksDue(), 1);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to get playerInput"}) << "no ring for player 0";
    // The failed read does not end the tick: local player 3 still gets his sample.
    EXPECT_EQ(logOf({"game.addPlayerInput"}), CallLog{"game.addPlayerInput 3"});
}

TEST_F(InputKeys, TheSampleTheMenusTakeLeavesItsFrameWithoutInput) {
    input().setMenuActive(true);
    // With the menu active each game sample is offered to it. The fake does not take this one, so
    // the held key keeps its value.
    GameInput idle = held<GameInput>({io::GIDown});
    input().processGameInput(idle);
    EXPECT_EQ(idle.getInput(io::GIDown), 1.0f) << "not taken: the frame's keys stay";
    EXPECT_EQ(count("menu.setGameInput"), 1);

    menu.keysTaken = true;
    log.clear();
    // GIQuit is held along with GIDown to show that a taken sample is emptied before its quit key
    // can act.
    GameInput taken = held<GameInput>({io::GIDown, io::GIQuit});
    input().processGameInput(taken);
    // Every id is checked, not only the two held ones, because the whole sample has to be without
    // input.
    for (int id = 0; id < GameInput::kCount; ++id)
        EXPECT_EQ(taken.getInput(id), 0.0f) << id;
    EXPECT_FALSE(setup().mode().getQuit());
    EXPECT_EQ(count("menu.menuInput taken"), 1);
}

}  // namespace
}  // namespace tarvos::test
