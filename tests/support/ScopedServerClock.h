#pragma once
// The game server's program-wide frame clock (the countdown to the next timer synchronisation and the time of
// the last send pass) set for a test and put back as it was at the end.
#include "game/net/server/GameServer.h"

namespace tarvos::test {

class ScopedServerClock {
public:
    explicit ScopedServerClock(float timerSyncCountdown, double previousSendTime = 0.0)
        : mTimerSync(quor::gw::ServerPackets::timerSyncCountdown()),
          mPreviousSend(quor::gw::ServerPackets::previousSendTime()) {
        quor::gw::ServerPackets::setFrameClock(timerSyncCountdown, previousSendTime);
    }
    ~ScopedServerClock() { quor::gw::ServerPackets::setFrameClock(mTimerSync, mPreviousSend); }
    ScopedServerClock(const ScopedServerClock&) = delete;
    ScopedServerClock& operator=(const ScopedServerClock&) = delete;

private:
    float mTimerSync;
    double mPreviousSend;
};

}  // namespace tarvos::test
