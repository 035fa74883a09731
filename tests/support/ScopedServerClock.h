#pragma once
// The game server's program-wide frame clock (the countdown to the next timer synchronisation and the time of
// the last send pass) set for a test and put back as it was at the end.
#include "game/net/server/GameServer.h"

namespace tarvos::test {

class ScopedServerClock {
public:
    explicit ScopedServerClock(float timerSyncCountdown, double previousSendTime = 0.0)
        : mTimerSync(quor::gw::GameServer::timerSyncCountdown()),
          mPreviousSend(quor::gw::GameServer::previousSendTime()) {
        quor::gw::GameServer::setFrameClock(timerSyncCountdown, previousSendTime);
    }
    ~ScopedServerClock() { quor::gw::GameServer::setFrameClock(mTimerSync, mPreviousSend); }
    ScopedServerClock(const ScopedServerClock&) = delete;
    ScopedServerClock& operator=(const ScopedServerClock&) = delete;

private:
    float mTimerSync;
    double mPreviousSend;
};

}  // namespace tarvos::test
