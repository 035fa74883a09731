#pragma once
// A bot's moral states and the administrator over them that every new bot is given and shares. The bots'
// part makes them through the makers below; whoever made one deletes it, and keeps the tables it was made
// with (and, for an administrator, its morals) alive until then. While a maker is null none can be made.
namespace quor::gw::ai {

class BotMain;

class BotMoral {
public:
    virtual ~BotMoral() = default;
    // Draws the sub-mode of a newly entered mode; its weight set (one per behaviour) and its order flag.
    virtual void setMode() {}
    virtual float* getMode() const { return nullptr; }
    virtual bool isTakingOrders() const { return false; }
};

class BotMoralAdmin {
public:
    virtual ~BotMoralAdmin() = default;
    // Sets the bot's mode from its moral.
    virtual void moralUpdate(BotMain*) {}
};

// count states with their weights, one modifier table per state (a weight per behaviour) and a flag per state.
extern BotMoral* (*makeBotMoral)(unsigned short count, float* weights, float** modifiers, bool* flags);
// count morals and the admin's weights.
extern BotMoralAdmin* (*makeBotMoralAdmin)(unsigned short count, BotMoral** morals, float* weights);

}  // namespace quor::gw::ai
