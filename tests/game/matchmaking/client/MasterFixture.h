#pragma once
// A server list (or browser) talking to a stand-in master on 127.0.0.1, on the services' fake clock and
// resolver, under the loopback guard.
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/ServerList.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/StandInMaster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace quor::matchmaking {

struct ListEvent {
    SBListReason reason;
    SBServer server;
};

class MasterFixture : public ::testing::Test {
protected:
    MasterFixture() {
        GSIACResult = AvailabilityUp;
        std::snprintf(SBOverrideMasterServer, sizeof SBOverrideMasterServer, "%s", master.hostAndPort().c_str());
    }
    ~MasterFixture() override {
        SBOverrideMasterServer[0] = '\0';
        GSIACResult = savedResult;
    }
    // Runs step (a think) until done holds or two seconds of real time have passed; true when it held.
    static bool until(const std::function<void()>& step, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // The stand-in takes the connection and reads the request, while think runs the client.
    bool takeRequest(const std::function<void()>& think, tarvos::test::MasterRequest& request) {
        if (!master.accept())
            return false;
        return until(think, [&] { return master.readRequest(request, 5); });
    }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock{200000};
    tarvos::test::FakeHostResolver resolver;
    tarvos::test::StandInMaster master{"tarvos"};
    int savedResult = GSIACResult;
};

}  // namespace quor::matchmaking
