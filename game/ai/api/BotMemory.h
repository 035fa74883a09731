#pragma once
// What a bot remembers of its decisions, as the behaviours read it: the factor its orders give the ordered
// behaviour (1 after construction and after reset). The bot owns its memory; the bots' part implements it.
namespace quor::gw::ai {

class BotMemory {
public:
    virtual ~BotMemory() = default;
    virtual float getOrderFactor() { return 1.0f; }
};

}  // namespace quor::gw::ai
