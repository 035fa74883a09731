/*
 * Turns elapsed clock time into fixed-rate input samples and stores each in the game ring and in
 * each registered player's ring under the same slot. Two running counters tie the rings together:
 * update writes at mWritten, readers copy from mRead, and slotOf wraps both by the ring size. A
 * reader asks getNumNewEntrys, which also samples what is due, then copies with getNewSample and
 * moves on with advanceNextUnread. Slots are reused, so a reader has to stay within mRingSize
 * samples of the writer.
 */
#include "game/app/ThreadedInput.h"

#include "core/Debug.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/System.h"
#include "io/input/InputSampling.h"

#include <new>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// A program more than this many samples behind starts afresh rather than running the backlog at once.
constexpr int kMaxBacklog = 10;

io::IControlMap* findControlMap(const std::string& name) {
    return io::controlMapManager ? io::controlMapManager->getControlMap(name) : nullptr;
}

// The devices move by span, then the control maps read them over one sample period.
void updateDevices(double span, double period) {
    if (io::inputDeviceManager)
        io::inputDeviceManager->update(static_cast<float>(span));
    if (io::controlMapManager)
        io::controlMapManager->update(static_cast<float>(period));
}

}  // namespace

ThreadedInput::ThreadedInput(float rate, int ringSize) : mRate(rate), mRingSize(ringSize) {
    try {
        // Tested before the resize: a negative size would become a huge unsigned one and throw
        // std::length_error, which the handler below does not catch.
        if (ringSize < 1 || rate <= 0.0f)
            throw std::bad_alloc();
        mGameRing.resize(ringSize);
    } catch (const std::bad_alloc&) {
        // Keeps slotOf from dividing by zero; the ring stays empty, and update returns before it
        // divides by the rate.
        mRingSize = 1;
        debugError() << "Unable to allocate memory to Input";
    }
}

ThreadedInput::~ThreadedInput() { shutdown(); }

int ThreadedInput::update() {
    if (!mDefaultLookedUp) {
        mDefaultLookedUp = true;
        mDefaultGameControlMap = findControlMap("defaultGameControlMap");
    }
    if (mGameRing.empty())
        return 0;
    const double period = 1.0 / mRate;
    const double now = io::exactTime();
    const double elapsed = now - mLastSampleTime;
    if (elapsed < period)
        return 0;
    // At 30 samples per second and 0.11 s elapsed, due is 3; the clock advances by 0.1 s, and the
    // remaining 0.01 s counts towards the next call.
    int due = static_cast<int>(elapsed / period);
    if (due < 1)
        due = 1;
    // Read before the clock moves: the previous batch's next time is this batch's first sample.
    mSampleTime = mNextSampleTime;
    mLastSampleTime += due * period;
    mNextSampleTime = mLastSampleTime + period;
    if (due > kMaxBacklog) {
        mLastSampleTime = mNextSampleTime = mSampleTime = now;
        due = 1;
    }
    // The first sample carries all device movement of the span.
    updateDevices(due * period, period);
    int result = 0;
    for (int sample = 0; sample < due; ++sample) {
        if (sample > 0)
            updateDevices(0.0, period);
        const int slot = slotOf(mWritten);
        for (auto& [index, player] : mPlayers)
            io::getPlayerInput(player.samples[slot], player.map);
        result = io::getGameInput(mGameRing[slot], mGameControlMap ? mGameControlMap : mDefaultGameControlMap);
        ++mWritten;
    }
    return result;
}

int ThreadedInput::getNumNewEntrys(float&) {
    update();
    return mWritten - mRead;
}

bool ThreadedInput::getNewSample(io::GameInput& sample) {
    if (mGameRing.empty())
        return false;
    // Copies without checking for unread samples or moving mRead, so repeated calls give the same
    // slot until advanceNextUnread.
    sample = mGameRing[slotOf(mRead)];
    return true;
}

bool ThreadedInput::getNewSample(io::PlayerInput& sample, int playerIndex) {
    auto it = mPlayers.find(playerIndex);
    if (it == mPlayers.end())
        return false;
    sample = it->second.samples[slotOf(mRead)];
    return true;
}

bool ThreadedInput::advanceNextUnread() {
    if (mRead >= mWritten)
        return false;
    ++mRead;
    return true;
}

bool ThreadedInput::setGameControlMap(const std::string& name) {
    mGameControlMap = findControlMap(name);
    return mGameControlMap != nullptr;
}

bool ThreadedInput::setPlayerControlMap(const std::string& name, int playerIndex) {
    io::IControlMap* map = findControlMap(name);
    if (!map) {
        debugError() << "PlayerControlMap dont exist!";
        return false;
    }
    if (auto it = mPlayers.find(playerIndex); it != mPlayers.end()) {
        // A known index keeps its ring and samples; just the map changes.
        it->second.map = map;
        return true;
    }
    PlayerRing ring;
    try {
        if (mGameRing.empty())
            throw std::bad_alloc();
        ring.samples.resize(mRingSize);
    } catch (const std::bad_alloc&) {
        // Failing for one player frees the rings of all, after which update samples nothing.
        shutdown();
        debugError() << "Unable to allocate memory!";
        return false;
    }
    ring.map = map;
    mPlayers.emplace(playerIndex, std::move(ring));
    return true;
}

void ThreadedInput::shutdown() {
    mPlayers.clear();
    mGameRing.clear();
    mGameRing.shrink_to_fit();
    mShutDown = true;
}

}  // namespace quor::gw
