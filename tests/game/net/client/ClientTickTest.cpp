// The game client's tick: the local player's input packed as the server unpacks it, predicted and kept, the
// switches that stop local prediction, the order of the tick's steps, the camera-mode cycle, and the
// prediction of replicated objects with distant ones asleep.
#include "tests/game/net/client/PredictionFixture.h"
#include "tests/support/DebugCapture.h"

#include "world/template/FreeCamera.h"

#include <algorithm>
#include <set>

namespace tarvos::test::client_tick {
namespace {

using ClientTick = PredictionFixture;

TEST_F(ClientTick, AxesReachThePredictionAsTheServerDecodesThem) {
    const float sent[6] = {0.123456f, -0.123456f, 1.0f, 0.0f, 20.0f, -16.0f};
    const float seen[6] = {0.12f, -0.11f, 0.99f, 0.0f, 16.0f, -15.99f};
    input({}, {{0, sent[0]}, {1, sent[1]}, {2, sent[2]}, {3, sent[3]}, {4, sent[4]}, {5, sent[5]}});
    client->simulateFrame(kTick);
    ASSERT_EQ(soldier->inputs.size(), 1u);
    for (int axis = 0; axis < 6; ++axis)
        EXPECT_FLOAT_EQ(soldier->inputs[0].getInput(axis), seen[axis]) << "axis " << axis << " sent " << sent[axis];
    EXPECT_TRUE(client->mInputQueues[kLocalId].empty()) << "the input is used up";
    ASSERT_EQ(buffer().size(), 1u);
    EXPECT_EQ(buffer().front().actionIndex, 0);
    EXPECT_EQ(client->prediction().lastSentAction(), 0);
}

// Input 40 does not fit the first 32-bit word: 40 - 32 = 8, so it sets bit 8 of the second. The
// error is logged all the same, and its text is compared letter for letter.
TEST_F(ClientTick, CommunicationLogsFortyAndSetsOnlyTheSecondWord) {
    DebugCapture capture;
    input({io::PICommunication});
    client->simulateFrame(kTick);
    ASSERT_EQ(buffer().size(), 1u);
    EXPECT_EQ(buffer().front().buttons, 0u);
    EXPECT_EQ(buffer().front().extendedButtons, 1u << 8);
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"playeraction, input out of range, only supports 32:buttons at the momemnt. bit:40"});
    EXPECT_EQ(soldier->inputs.back().getInput(io::PICommunication), 1.0f) << "the prediction sees it pressed";
}

TEST_F(ClientTick, AMissingInputZeroesTheTickForEveryoneAndConsumesNothing) {
    input({io::PIFire}, {{io::PIYaw, 3.0f}});
    // operator[] creates the queue without filling it. One empty queue is enough to hold back the
    // whole tick's input, the local player's included.
    client->mInputQueues[kLocalId + 1];  // a second local queue, empty this frame
    client->simulateFrame(kTick);
    EXPECT_EQ(client->mInputQueues[kLocalId].size(), 1u);
    ASSERT_EQ(soldier->inputs.size(), 1u);
    for (int id = 0; id < io::PINumInput; ++id)
        EXPECT_EQ(soldier->inputs[0].getInput(id), 0.0f) << id;
    EXPECT_TRUE(linesStarting("message").empty());
    EXPECT_EQ(buffer().size(), 1u) << "the zero action is kept and sent all the same";
}

TEST_F(ClientTick, PredictionSwitchesDecideWhatRunsOnTheClient) {
    FakePhysicsNode* node = withPhysics(soldier);
    struct Case {
        const char* name;
        bool prediction, suspended, special;
        bool handled, stepped;
    } cases[] = {
        {"predicting", true, false, false, true, true},
        {"prediction off", false, false, false, false, false},
        {"suspended", true, true, false, false, false},
        {"the network manager predicts the soldier", true, false, true, true, false},
    };
    // Prediction off or suspended stops both the input handling and the physics step; prediction
    // by the network manager stops the step alone. In all four cases the action is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->setClientsidePrediction(c.prediction);
        client->prediction().setSuspended(c.suspended);
        network.specialPredict = c.special;
        const std::size_t kept = buffer().size();
        // Read before the tick, because the buffer grows from case to case and the tick uses up
        // this index.
        const int next = buffer().getNextIndex();
        soldier->inputs.clear();
        nodes.calls.clear();
        responses.calls.clear();
        input({io::PIFire});
        client->simulateFrame(kTick);
        EXPECT_EQ(soldier->inputs.size(), c.handled ? 1u : 0u);
        const auto own = [&](const auto& call) { return call.second == node; };
        EXPECT_EQ(std::count_if(nodes.calls.begin(), nodes.calls.end(), own), c.stepped ? 1 : 0);
        const auto collided = [&](const auto& call) { return call.second == soldier; };
        EXPECT_EQ(std::count_if(responses.calls.begin(), responses.calls.end(), collided), c.stepped ? 1 : 0);
        EXPECT_EQ(client->prediction().specialPredict(), c.special);
        EXPECT_EQ(buffer().size(), kept + 1);
        EXPECT_EQ(client->mCurrentInputIndex, next) << "the weapons' spread index is the new action's";
    }
}

TEST_F(ClientTick, StepsRunInOrderAndTheClockMovesOnlyWhilePlaying) {
    withPhysics(soldier);
    quor::gw::GWPlayer* other = players.makePlayer("Bert", 3);
    PredictedObject* tank = make(CID_PlayerControlObjectTemplate, {5, 0, 0});
    replicate(tank, 600, "tank");
    // Bert drives the tank with both triggers held, which gives the two messages at the head of
    // the expected log.
    other->setVehicle(tank, -1);
    other->setFiring(true);
    other->setAltFiring(true);
    client->players().addRemote(3, other);
    input({});
    log.clear();
    client->simulateFrame(kTick);
    // The clock moves before the objects are predicted: the tank is predicted for 33, the
    // milliseconds of one tick, not for 0. The collision reset and grid update come twice, and the
    // exact comparison keeps both.
    const std::vector<std::string> expected = {"message 6", "message 7", "input", "update 0",
        "objects.updateTweakingObjects", "objects.updateObjects", "nodes.update", "nodes.update", "predict tank 33",
        "resetCachedCollisionObjects", "objects.updateObjectsInGrid", "reset", "update", "resetCachedCollisionObjects",
        "objects.updateObjectsInGrid", "reset", "update"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(WorldPref::mTickCount, 1u);
    EXPECT_EQ(client->getSimulatedFrames(), 1);

    // A remote vehicle out of scope does not fire; outside play the clock stands.
    parts.back()->mGhostActive = false;
    client->setGameStatus(quor::gw::GSPreGame);
    input({});
    log.clear();
    client->simulateFrame(kTick);
    EXPECT_TRUE(linesStarting("message").empty());
    EXPECT_EQ(WorldPref::mTickCount, 1u);
    // Simulated frames go on counting outside play, unlike the tick count, which stays at 1.
    EXPECT_EQ(client->getSimulatedFrames(), 2);
}

// A camera that takes only the modes the test lists and notes each one offered.
struct PickyCamera : FakeCameraObject {
    // Notes the mode before deciding, so refused offers show up in tries as well. A refusal leaves
    // mode unchanged, which the toggle test relies on.
    bool setViewMode(CameraViewMode value, IObject*, bool outside) override {
        tries.push_back(value);
        if (!accepted.count(value))
            return false;
        mode = value;
        outsideUsed = outside;
        return true;
    }
    std::set<int> accepted;
    std::vector<int> tries;
    bool outsideUsed = false;
};

TEST_F(ClientTick, TheCameraModeToggleOffersEachModeOnceAfterTheCurrentOne) {
    PickyCamera picky;
    local()->setCamera(&picky);
    client->prediction().setViewRules(true, false);
    io::PlayerInput toggle;
    toggle.setInputIsMapped(io::PIToggleCameraMode, true);
    toggle.setInput(io::PIToggleCameraMode, 1.0f);

    picky.mode = static_cast<CameraViewMode>(18);
    // Mode 1 is accepted too, so a single try proves that the search stops at the first mode
    // taken.
    picky.accepted = {0, 1};
    client->predictPlayerTriggers(local(), toggle, 0);
    EXPECT_EQ(picky.tries, std::vector<int>{0}) << "after 18 comes 0";
    EXPECT_EQ(picky.mode, 0);

    picky.mode = static_cast<CameraViewMode>(5);
    picky.accepted.clear();
    picky.tries.clear();
    client->predictPlayerTriggers(local(), toggle, 0);
    std::vector<int> all;
    // From 5 the offers run 6 to 18, wrap to 0 at k = 14 and end with 5 itself at k = 19.
    for (int k = 1; k <= 19; ++k)
        all.push_back((5 + k) % 19);
    EXPECT_EQ(picky.tries, all) << "19 tries, the last one the current mode";
    EXPECT_EQ(picky.mode, 5) << "no mode accepted keeps the view";

    // Without external views, and in a replay, the camera is left alone.
    picky.tries.clear();
    // External views are still allowed here, so the 4 alone must keep the camera as it is; the
    // last call passes 0 and is stopped by the view rules instead.
    client->predictPlayerTriggers(local(), toggle, 4);
    client->prediction().setViewRules(false, false);
    client->predictPlayerTriggers(local(), toggle, 0);
    EXPECT_TRUE(picky.tries.empty());
}

TEST_F(ClientTick, DistantGhostsSleepOnlyWhileSleepingPhysicsIsOn) {
    soldier->setAbsolutePosition({100, 0, 0});
    // Distance counts from the soldier at x = 100, not from the origin: this one is 30 away,
    // inside the limit of 50, and the next is 51 away along z.
    PredictionPart& near = replicate(make(CID_PlayerControlObjectTemplate, {130, 0, 0}), 600, "near");
    PredictionPart& far = replicate(make(CID_PlayerControlObjectTemplate, {100, 0, 51}), 601, "far");
    // Neither this one, out of scope, nor the own soldier is predicted as a ghost here, so both
    // are missing from the log.
    replicate(make(CID_PlayerControlObjectTemplate, {0, 0, 0}), 602, "unscoped", false);
    replicate(soldier, 603, "own");
    client->setClientsideSleepingPhysicsDist(50.0f);
    // Passed on to the objects in milliseconds: 2.5 gives 2500.
    WorldPref::mWorldTime = 2.5;
    // On before off, so the second pass also proves that the far object is woken again. Sleeping
    // marks it as distant but does not skip its prediction.
    for (bool sleeping : {true, false}) {
        SCOPED_TRACE(sleeping);
        client->setClientsideSleepingPhysics(sleeping);
        log.clear();
        client->predict(kTick);
        EXPECT_EQ(log, (std::vector<std::string>{"predict near 2500", "predict far 2500"}));
        EXPECT_FALSE(near.mNetworkableObject->mDistant);
        EXPECT_EQ(far.mNetworkableObject->mDistant, sleeping);
    }
}

TEST_F(ClientTick, ADeadPlayersCameraAndASoldierLeftToTheNetworkManagerArePredicted) {
    PredictedObject* deathCamera = make(CID_PlayerControlObjectTemplate, {0, 0, 0});
    replicate(deathCamera, 610, "camera");
    replicate(soldier, 611, "soldier");
    // The camera is both a replicated ghost and the dead player's view, so it is predicted two
    // times; with the player alive again the second reason is gone.
    local()->setDefaultCamera(deathCamera);
    local()->setIsAlive(false);
    log.clear();
    client->predict(kTick);
    EXPECT_EQ(linesStarting("predict"), (std::vector<std::string>{"predict camera 0", "predict camera 0"}))
        << "once as a ghost, once as the dead player's view";

    local()->setIsAlive(true);
    // The own soldier is skipped among the ghosts until the network manager takes over its
    // prediction, so it appears now and not in the first pass.
    network.specialPredict = true;
    log.clear();
    client->predict(kTick);
    EXPECT_EQ(linesStarting("predict"), (std::vector<std::string>{"predict camera 0", "predict soldier 0"}));
}

}  // namespace
}  // namespace tarvos::test::client_tick
