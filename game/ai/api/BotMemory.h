#pragma once
// What a bot remembers of its decisions: the behaviour whose plan runs (-1 none) and the game time of the
// decision that last set it, and the factor the behaviours multiply into their urgencies (1 after
// construction and after reset). The bot owns its memory; the bots' part implements the urge timing.
namespace quor::gw::ai {

class BotBehaviour;

class BotMemory {
public:
    virtual ~BotMemory() = default;
    virtual float getOrderFactor() { return urgencyFactor; }
    void reset() {
        activeBehaviour = 0;
        urgencyFactor = 1.0f;
    }
    // 1 unless the behaviour is the active one; else its urge curve at the time since it was chosen.
    float modifyBehaviourUrgency(BotBehaviour* behaviour, double time);

    int activeBehaviour = 0;
    float urgencyFactor = 1.0f;
    double activeSince = 0.0;
};

}  // namespace quor::gw::ai
