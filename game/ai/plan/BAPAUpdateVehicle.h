#pragma once
// Makes the bot read its current equipment again at its next decision, and finishes at once.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPAUpdateVehicle : public BAPAction {
public:
    explicit BAPAUpdateVehicle(int behaviourId) : BAPAction(behaviourId) {}

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override { return 0; }
    BAPStatementType getId() override { return BAPSTUpdateVehicle; }
    bool hasDefault() override { return true; }

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
