#pragma once
// How the bot manager builds its bots: a bot with the parts it uses but does not own (its behaviour slots,
// its urgency merger over them, the weights of its first order). The bot record's maker is the game's;
// tests give their own.
#include <memory>

namespace quor::gw::ai {

class AIPlayer;
class Bot;
class BotMoralAdmin;
class UrgencyGenerator;
class UrgencyMerger;
struct BotOrder;

struct BuiltBot {
    BuiltBot();
    ~BuiltBot();
    BuiltBot(const BuiltBot&) = delete;
    BuiltBot& operator=(const BuiltBot&) = delete;

    std::unique_ptr<UrgencyGenerator*[]> slots;
    std::unique_ptr<UrgencyMerger> merger;
    std::unique_ptr<float[]> orderWeights;
    // Goes first: it points at the parts above.
    std::unique_ptr<Bot> bot;
};

class BotMaker {
public:
    virtual ~BotMaker() = default;
    // Fills parts.bot: a bot over the player (taken) with the id, weights, order (taken), moral administrator
    // and side. False when it could not be made.
    virtual bool build(BuiltBot& parts, AIPlayer* player, unsigned int id, float* weights, BotOrder* order,
        BotMoralAdmin* admin, int side) = 0;
};

// Builds the bot record over slots, merger and memory of its own.
BotMaker& botMainMaker();

}  // namespace quor::gw::ai
