#pragma once
// The moral of the bots: a mode is one range of moral values with its sub-modes, alternative weight sets of
// which one is drawn when a bot enters the mode; the administrator maps a bot's moral onto its modes. The
// tables stay their maker's (the console's), which keeps them alive as long as the mode or administrator.
#include "game/ai/api/BotMorals.h"

namespace quor::gw::ai {

class BotMoralMode final : public BotMoral {
public:
    // count sub-modes with their chances (adding up to 1), weight sets and order flags.
    BotMoralMode(unsigned short count, float* probabilities, float** subModeMods, bool* takesOrders);

    // Draws the sub-mode from the shared generator: the first whose running total of chances lies above the
    // draw; the last one when none does (a draw of 1.0, or chances that add up to less).
    void setMode() override;
    float* getMode() const override;
    bool isTakingOrders() const override;
    unsigned short getCurrent() const { return current; }

private:
    float** subModeMods;
    bool* subModeTakesOrders;
    float* subModeProbabilities;
    unsigned short count;
    unsigned short current = 0;
};

class BotMoralModes final : public BotMoralAdmin {
public:
    // count modes; thresholds has count + 1 increasing values, mode k covering [t[k], t[k + 1]).
    BotMoralModes(unsigned short count, BotMoral** morals, float* thresholds);

    // A moral below t[0] is in mode 0, one at or above t[count] is set to t[count] and in the top mode. A
    // new mode draws its sub-mode and the bot takes its weights and order flag.
    void moralUpdate(BotMain* bot) override;

private:
    unsigned short count;
    BotMoral** morals;
    float* thresholds;
};

// Fills the moral makers and the behaviour hooks of the settings with the bots' own; release empties those
// that are still the bots'.
void fillBotHooks();
void releaseBotHooks();

}  // namespace quor::gw::ai
