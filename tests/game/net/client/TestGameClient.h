#pragma once
// The game client with the steps of its later parts recorded instead of done ("simulateFrame",
// "setVehicle 3 700 default" ...), and load recording the level it would load.
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/CallLog.h"

#include <string>

namespace tarvos::test {

class TestGameClient : public quor::gw::GameClient {
public:
    using GameClient::mInputQueues;
    using GameClient::mServerAddress;

    bool simulateFrame(float) override {
        note("simulateFrame");
        return true;
    }
    bool setVehicle(unsigned char playerId, unsigned short id, bool isDefault) override {
        note("setVehicle " + std::to_string(playerId) + " " + std::to_string(id) + (isDefault ? " default" : ""));
        return true;
    }
    bool exitVehicle(quor::gw::GWPlayer* player, bool, bool) override {
        note("exitVehicle " + std::to_string(player->getId()));
        return true;
    }
    void setTempCamera(unsigned short id) override { note("setTempCamera " + std::to_string(id)); }
    bool load() override {
        if (getGameLevelPath().empty())
            return false;
        note("load " + getGameLevelPath());
        return true;
    }

    CallLog* log = nullptr;

private:
    void note(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

}  // namespace tarvos::test
