#pragma once
// What the aircraft statements and entries meet of a bot: its current equipment, the input record its
// entries write (every input mapped unless the test unmaps one), and the airborne flag, which the bot sets
// when told that it has taken off.
#include "game/ai/api/IBotManager.h"

namespace tarvos::test {

struct FakeFlyingBot : quor::gw::ai::Bot {
    FakeFlyingBot();
    ~FakeFlyingBot() override;
    int getBotId() override { return 1; }
    int getPlayerId() override { return 1; }
    int getSide() override { return side; }
    bool isDeactivated() override { return false; }
    quor::gw::ai::AIPlayer* getPlayer() override { return nullptr; }
    unsigned int getCurrentEquipment() override { return equipment; }
    quor::tal2::io::PlayerInput* getPlayerInput() override { return withInput ? &input : nullptr; }
    bool isAirBorn() override { return airborne; }
    void event_airborn() override {
        ++takeOffs;
        airborne = true;
    }

    int side = 1;
    unsigned int equipment = 0;
    bool airborne = true;
    bool withInput = true;
    int takeOffs = 0;
    quor::tal2::io::PlayerInput input;
};

}  // namespace tarvos::test
