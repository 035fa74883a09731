#pragma once
// The game client with its tick recorded instead of done ("simulateFrame"), its vehicle
// changes recorded too unless the test wants them done ("setVehicle 3 700 default" ...), and load recording
// the level it would load.
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/CallLog.h"

#include <string>

namespace tarvos::test {

class TestGameClient : public quor::gw::GameClient {
public:
    using GameClient::mInputQueues;

    bool simulateFrame(float) override {
        note("simulateFrame");
        return true;
    }
    bool setVehicle(unsigned char playerId, unsigned short id, bool isDefault) override {
        if (realVehicles)
            return GameClient::setVehicle(playerId, id, isDefault);
        note("setVehicle " + std::to_string(playerId) + " " + std::to_string(id) + (isDefault ? " default" : ""));
        return true;
    }
    bool exitVehicle(quor::gw::GWPlayer* player, bool removal, bool fake) override {
        if (realVehicles)
            return GameClient::exitVehicle(player, removal, fake);
        note("exitVehicle " + std::to_string(player->getId()));
        return true;
    }
    void setTempCamera(unsigned short id) override {
        if (realVehicles)
            return GameClient::setTempCamera(id);
        note("setTempCamera " + std::to_string(id));
    }
    bool load() override {
        if (getGameLevelPath().empty())
            return false;
        note("load " + getGameLevelPath());
        return true;
    }

    CallLog* log = nullptr;
    // The client's own vehicle changes in place of the recorded ones.
    bool realVehicles = false;

private:
    void note(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

}  // namespace tarvos::test
