// The server's correction of the local player's object: which actions leave the buffer, which replay and how
// (the replay's triggers, its steps per action, the soldier's replay flag), and the world clock set back to the
// server's tick and advanced per replayed action.
#include "tests/game/net/client/PredictionFixture.h"

namespace tarvos::test::client_correction {
namespace {

constexpr unsigned short kSoldierId = 513;

class Correction : public PredictionFixture {
protected:
    // Corrections name their object by id, so only 513 leads to the soldier; the table's 999 stays
    // unknown.
    Correction() { network.objectsById[kSoldierId] = soldier; }
    // Actions 0 .. count - 1, each firing, reloading and alternate-firing, action k choosing item k + 1.
    void sent(int count) {
        // Restarts the numbering at 0, so the indexes in the tables hold however often a test
        // fills the buffer.
        buffer().clear(0);
        for (int k = 0; k < count; ++k) {
            io::PlayerInput input;
            // Each action carries its own item choice, which marks it in the messages: action k
            // sends message 10 + k, so action 3 is seen as message 13.
            for (int id : {int(io::PIFire), int(io::PIReload), int(io::PIAltFire), io::PIMenuSelect1 + k}) {
                input.setInputIsMapped(id, true);
                input.setInput(id, 1.0f);
            }
            buffer().add(quor::gw::PlayerAction(input));
        }
    }
    // The indexes still waiting in the buffer, in its own order, so a comparison also catches
    // actions that changed places.
    std::vector<int> kept() {
        std::vector<int> indexes;
        for (const quor::gw::PlayerAction& action : buffer().actions())
            indexes.push_back(action.actionIndex);
        return indexes;
    }
};

TEST_F(Correction, TheAppliedActionsGoAndTheRestReplayInOrder) {
    struct Case {
        const char* name;
        int index;
        bool prediction;
        unsigned short object;
        std::vector<int> kept;
        std::vector<std::string> messages;
    } cases[] = {
        {"the newest action", 4, true, kSoldierId, {}, {}},
        {"a middle action", 2, true, kSoldierId, {3, 4}, {"message 7", "message 13", "message 7", "message 14"}},
        {"prediction off", 2, false, kSoldierId, {2, 3, 4}, {}},
        {"an unknown object", 2, true, 999, {2, 3, 4}, {}},
        {"an action never sent", 9, true, kSoldierId, {}, {}},
        // Older than every kept action (a repeated or late correction): its state lies before all of them.
        {"nothing applied yet", -1, true, kSoldierId, {0, 1}, {"message 7", "message 10", "message 7", "message 11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent(c.index == -1 ? 2 : 5);
        client->setClientsidePrediction(c.prediction);
        soldier->inputs.clear();
        log.clear();
        EXPECT_TRUE(client->handleCorrection(nullptr, c.object, c.index, 90, kTick));
        // The index is noted in every case, also when the object is unknown or prediction is off.
        EXPECT_EQ(client->prediction().lastCorrectedAction(), c.index);
        EXPECT_EQ(kept(), c.kept);
        EXPECT_EQ(linesStarting("message"), c.messages) << "fire and reload are not replayed";
        // Each replayed action leaves two messages but passes one input to the soldier, hence half
        // the count.
        EXPECT_EQ(soldier->inputs.size(), c.messages.size() / 2);
    }
}

TEST_F(Correction, EachReplayedActionRunsOneTickFromTheServersClock) {
    withPhysics(soldier);
    sent(4);
    // Ahead of the server's tick 100, so the result of 102 can only come from setting the clock
    // back and then running it for the two replayed actions, 2 and 3.
    WorldPref::mTickCount = 140;
    log.clear();
    client->handleCorrection(nullptr, kSoldierId, 1, 100, kTick);
    // What one replayed action must log, in this order. The replay flag goes on once before the
    // first tick and off once after the last, not around each.
    const std::vector<std::string> tick = {"input", "update 4", "nodes.update", "objects.updateObjectsInGrid", "reset",
        "update"};
    std::vector<std::string> expected = {"replaying on"};
    for (int k = 0; k < 2; ++k)
        for (const std::string& line : tick)
            expected.push_back(line);
    expected.push_back("replaying off");
    // The triggers are checked in the test above; removed here, they leave the order of the steps
    // alone.
    std::erase_if(log, [](const std::string& line) { return line.starts_with("message"); });
    EXPECT_EQ(log, expected);
    EXPECT_EQ(WorldPref::mTickCount, 102u);
    EXPECT_DOUBLE_EQ(WorldPref::mWorldTime, 102.0 / 30.0);
    EXPECT_EQ(client->mCurrentInputIndex, 3) << "each replay runs under its action's index";
    EXPECT_EQ(buffer().getLastTakenIndex(), 1) << "the applied action is the last acknowledged one";

    // Outside play the clock is set back but does not run.
    client->setGameStatus(quor::gw::GSPreGame);
    // The first correction emptied the buffer, so it is filled again; otherwise a clock staying at
    // 100 would prove nothing.
    sent(4);
    client->handleCorrection(nullptr, kSoldierId, 1, 100, kTick);
    EXPECT_EQ(WorldPref::mTickCount, 100u);
}

TEST_F(Correction, AReplaySendsOnlyTheAlternateFireAndItemChoiceOnFoot) {
    PredictedObject* jeep = make(CID_PlayerControlObjectTemplate, {0, 0, 0});
    io::PlayerInput input;
    for (int id : {io::PIFire, io::PIReload, io::PIAltFire, io::PIMenuSelect3}) {
        input.setInputIsMapped(id, true);
        input.setInput(id, 1.0f);
    }
    struct Case {
        unsigned int flags;
        bool onFoot;
        std::vector<std::string> messages;
    } cases[] = {
        {0, true, {"message 6", "message 9", "message 7", "message 12"}},
        {0, false, {"message 6", "message 9", "message 7"}},
        {4, true, {"message 7", "message 12"}},
        {4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << (c.onFoot ? " on foot" : " in a vehicle"));
        // The cast gives both branches of the conditional one common type.
        local()->setVehicle(c.onFoot ? static_cast<IObject*>(soldier) : jeep, -1);
        log.clear();
        client->predictPlayerTriggers(local(), input, c.flags);
        EXPECT_EQ(linesStarting("message"), c.messages);
    }
}

}  // namespace
}  // namespace tarvos::test::client_correction
