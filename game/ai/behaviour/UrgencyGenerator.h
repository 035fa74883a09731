#pragma once
// What produces urgencies for a bot's decision: one behaviour, or the bot's merger over all its behaviours.
namespace quor::gw::ai {

class Bot;

class UrgencyGenerator {
public:
    virtual ~UrgencyGenerator() = default;
    virtual float getUrgency(Bot* bot) = 0;
    virtual float getActiveUrgency(Bot* bot) = 0;
    virtual float updateActiveUrgency(Bot* bot) = 0;
    virtual bool hasChangedTarget(Bot* bot) = 0;
    virtual bool quotientChanged(Bot* bot, float low, float high) = 0;
    virtual bool hasChanged(Bot* bot, float low, float high) = 0;
    virtual UrgencyGenerator* getChosenGenerator() = 0;
    virtual void reset(Bot* bot) = 0;
};

}  // namespace quor::gw::ai
