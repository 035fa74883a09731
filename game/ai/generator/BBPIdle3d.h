#pragma once
// The idle generator of aircraft: an idle-wrapped plan that resets all but the movement controls and, while
// the aircraft moves or flies, keeps it flying towards where it was when the plan was made. Only a plan of
// its own behaviour that is wrapped as idle is kept.
#include "game/ai/generator/BBPIdle.h"

namespace quor::gw::ai {

class BBPIdle3d final : public BBPIdle {
public:
    // Every bot's idle value 100.
    explicit BBPIdle3d(int behaviourId) : BBPIdle(behaviourId) {}
    // The generator maker of the class; null when it cannot be allocated.
    static PlanGenerator* make(int behaviourId);

    int getType() override { return 2; }
    using BBPIdle::init;
    // The value is the flight's height margin in the bot's next plans.
    void init(float value, Bot* bot) override;
    BotScript* createPlan(Bot* bot) override;

    float getIdleValue(Bot* bot) const { return idleValues.get(bot); }

private:
    PerBotArray<float> idleValues{100.0f};
};

}  // namespace quor::gw::ai
