#pragma once
// The game client's prediction: each tick the local players are predicted from their input as the server
// will decode it, and their actions kept and sent; the replicated objects are predicted, distant ones put to
// sleep. A correction of the server drops the actions it applied and replays the rest on the corrected object.
// While the action buffer runs long the local player is not predicted.
#include "game/net/client/ClientPlayers.h"
#include "io/api/Input.h"

namespace quor::gw {

class ClientConnection;
class GWPlayer;
class IPlayerActionManager;
class PlayerAction;

class ClientPrediction {
public:
    using InputQueues = ClientPlayers::InputQueues;
    // Flags bit 4 of predictTriggers: a replay, which sends only the alternate fire and the item choice on foot.
    static constexpr unsigned int kReplay = 4;
    // Action-buffer lengths: from the first the local player is not predicted, above the second the client
    // gives up.
    static constexpr std::size_t kSuspendPredictionAt = 46;
    static constexpr std::size_t kDisconnectAbove = 450;

    void setClientsidePrediction(bool on) { mClientsidePrediction = on; }
    bool clientsidePrediction() const { return mClientsidePrediction; }
    void setSleepingPhysics(bool on) { mClientsideSleepingPhysics = on; }
    bool sleepingPhysics() const { return mClientsideSleepingPhysics; }
    void setSleepingPhysicsDist(float distance) { mClientsideSleepingPhysicsDist = distance; }
    bool sleepsByDistance() const { return mClientsideSleepingPhysicsDist != 0.0f; }
    void setSuspended(bool on) { mPredictionSuspended = on; }
    bool suspended() const { return mPredictionSuspended; }
    bool specialPredict() const { return mSpecialPredict; }
    // The server's rules for the views the local player may switch to.
    void setViewRules(bool externalViews, bool noseCamera);

    int lastSentAction() const { return mLastSentAction; }
    int lastCorrectedAction() const { return mLastCorrectedAction; }
    // No correction seen yet; and, with the simulation's start, the actions counted anew.
    void forgetCorrection() { mLastCorrectedAction = -1; }
    void restartActions();
    void forgetActions();

    // The frame's look at the local player's action buffer: prediction suspended while it runs long, and the
    // notices shown; true when it is too long to go on.
    bool checkBacklog(GWPlayer* local, ClientConnection* connection, bool reconnecting);

    // Steps of the tick: the local players' input predicted and their actions kept and sent, their physics and
    // their collisions; the replicated objects predicted.
    void updatePlayers(InputQueues& queues, const ClientPlayers& players, IPlayerActionManager* actions,
        int& currentInputIndex, float tickLength);
    void updatePlayersPhysics(const InputQueues& queues, const ClientPlayers& players, float tickLength) const;
    void updatePlayersCollisions(const InputQueues& queues, const ClientPlayers& players, float tickLength) const;
    void predict(GWPlayer* local) const;
    void predictTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input, unsigned int flags) const;
    // The correction of the local player's control object of the network id; playing: the world clock runs.
    void correct(GWPlayer* local, unsigned short networkId, int actionIndex, unsigned int tickCount, float tickLength,
        int& currentInputIndex, bool playing);

private:
    // Whether the local physics leaves the player's soldier to the network manager's prediction.
    static bool specialPredictFor(GWPlayer* player);
    bool predictsLocally() const { return !mPredictionSuspended && mClientsidePrediction && !mSpecialPredict; }

    bool mClientsidePrediction = true;
    bool mClientsideSleepingPhysics = false;
    float mClientsideSleepingPhysicsDist = 50.0f;
    bool mPredictionSuspended = false;
    bool mSpecialPredict = false;
    bool mExternalViews = false;
    bool mAllowNoseCam = false;
    int mLastCorrectedAction = -1;
    int mLastSentAction = -1;
};

}  // namespace quor::gw
