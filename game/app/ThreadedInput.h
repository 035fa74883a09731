#pragma once
// ThreadedInput: samples the input devices through the control maps at a fixed rate (30 per second),
// independent of the frame rate, into rings of game-input samples and of each local player's samples. Each
// new sample is one game tick. Despite its name it has no thread of its own: the main loop's input step
// samples what is due at the start of each frame. The rings are made once and reused.
#include "io/api/IControlMap.h"
#include "io/api/Input.h"

#include <map>
#include <string>
#include <vector>

namespace quor::gw {

class ThreadedInput {
public:
    // An Error record when the game-input ring cannot be made (ringSize 1 or more).
    ThreadedInput(float rate, int ringSize);
    ~ThreadedInput();
    ThreadedInput(const ThreadedInput&) = delete;
    ThreadedInput& operator=(const ThreadedInput&) = delete;

    // The game-input ring was made (and not freed by shutdown).
    bool hasRing() const { return !mGameRing.empty(); }
    // Samples what is due; the last control-map read's result (0 when nothing was due).
    int update();
    // update, then the number of samples not yet read.
    int getNumNewEntrys(float& unused);
    // Copies the next unread sample; false without its ring (a player index never registered).
    bool getNewSample(quor::tal2::io::GameInput& sample);
    bool getNewSample(quor::tal2::io::PlayerInput& sample, int playerIndex);
    // False when nothing is unread.
    bool advanceNextUnread();
    // Drops the unread samples.
    void catchUp() { mRead = mWritten; }

    // The time of the first sample of the latest batch, and the clock of the sampling.
    float getTime() const { return static_cast<float>(mSampleTime); }
    double getLastSampleTime() const { return mLastSampleTime; }
    double getNextSampleTime() const { return mNextSampleTime; }
    float getRate() const { return mRate; }
    int getWritten() const { return mWritten; }

    // False when the control map is unknown.
    bool setGameControlMap(const std::string& name);
    // Registers the player index with its map (replacing it for a known index) and gives it a ring; false
    // when the map is unknown or the ring cannot be made.
    bool setPlayerControlMap(const std::string& name, int playerIndex);
    // Frees every ring.
    void shutdown();
    bool isShutDown() const { return mShutDown; }

private:
    struct PlayerRing {
        quor::tal2::io::IControlMap* map = nullptr;
        std::vector<quor::tal2::io::PlayerInput> samples;
    };

    int slotOf(int sample) const { return sample % mRingSize; }

    float mRate;
    int mRingSize;
    int mWritten = 0;
    int mRead = 0;
    std::vector<quor::tal2::io::GameInput> mGameRing;
    quor::tal2::io::IControlMap* mGameControlMap = nullptr;
    quor::tal2::io::IControlMap* mDefaultGameControlMap = nullptr;
    bool mDefaultLookedUp = false;
    std::map<int, PlayerRing> mPlayers;
    bool mShutDown = false;
    double mLastSampleTime = 0.0;
    double mNextSampleTime = 0.0;
    double mSampleTime = 0.0;
};

}  // namespace quor::gw
