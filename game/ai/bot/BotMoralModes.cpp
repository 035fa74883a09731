/*
 * Turns a bot's moral into a mode and the mode into weights and an order flag. moralUpdate finds
 * the mode in the thresholds and, only if it differs from the bot's, has the BotMoral of that mode
 * draw a sub-mode and copies the outcome to the bot. The hook functions at the end offer these
 * classes to the settings through plain function pointers.
 */
#include "game/ai/bot/BotMoralModes.h"

#include "core/Debug.h"
#include "core/Random.h"
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/bot/BotMain.h"

#include <new>

namespace quor::gw::ai {

BotMoralMode::BotMoralMode(unsigned short count, float* probabilities, float** subModeMods, bool* takesOrders)
    : subModeMods(subModeMods), subModeTakesOrders(takesOrders), subModeProbabilities(probabilities), count(count) {}

void BotMoralMode::setMode() {
    // Drawn before the check, so the shared generator moves on by one even for a mode without
    // sub-modes.
    const float draw = quor::tal2::Rand.getUniform();
    if (count == 0 || !subModeProbabilities)
        return;
    float total = 0.0f;
    current = static_cast<unsigned short>(count - 1);
    // With chances 0.5, 0.3 and 0.2 a draw of 0.6 passes the total 0.5 and stops at 0.8, which
    // gives sub-mode 1.
    for (unsigned short i = 0; i < count; ++i) {
        total += subModeProbabilities[i];
        if (draw < total) {
            current = i;
            return;
        }
    }
}

float* BotMoralMode::getMode() const { return count > 0 && subModeMods ? subModeMods[current] : nullptr; }

bool BotMoralMode::isTakingOrders() const { return count > 0 && subModeTakesOrders && subModeTakesOrders[current]; }

BotMoralModes::BotMoralModes(unsigned short count, BotMoral** morals, float* thresholds)
    : count(count), morals(morals), thresholds(thresholds) {}

void BotMoralModes::moralUpdate(BotMain* bot) {
    if (!bot || count == 0 || !morals || !thresholds)
        return;
    const float moral = bot->getPresentMoral();
    unsigned short mode = 0;
    if (moral >= thresholds[0]) {
        // With thresholds 0, 1, 2, 3 and count 3, a moral of 1.5 stops at mode 1; a moral of 4
        // runs to 3, is set back to 3 and lands in mode 2.
        while (mode < count && !(moral < thresholds[mode + 1]))
            ++mode;
        if (mode == count) {
            bot->setMoral(thresholds[count]);
            mode = static_cast<unsigned short>(count - 1);
        }
    }
    // Staying in a mode keeps its sub-mode; nothing is drawn again.
    if (mode == bot->getMode())
        return;
    BotMoral* entered = morals[mode];
    if (!entered) {
        quor::tal2::debugError() << "No moral for mode " << mode;
        return;
    }
    entered->setMode();
    bot->setCurrentMoralMods(entered->getMode());
    bot->setTakingOrders(entered->isTakingOrders());
    bot->calculateMods();
    // Stored last, so a mode without a BotMoral is not recorded and is tried again at the next
    // update.
    bot->setMode(static_cast<unsigned char>(mode));
}

namespace {

BotMoral* makeMode(unsigned short count, float* probabilities, float** mods, bool* flags) {
    return new (std::nothrow) BotMoralMode(count, probabilities, mods, flags);
}

BotMoralAdmin* makeModes(unsigned short count, BotMoral** morals, float* thresholds) {
    return new (std::nothrow) BotMoralModes(count, morals, thresholds);
}

}  // namespace

void fillBotHooks() {
    if (!makeBotMoral)
        makeBotMoral = &makeMode;
    if (!makeBotMoralAdmin)
        makeBotMoralAdmin = &makeModes;
    if (!setBotNBehaviours)
        setBotNBehaviours = &BotMain::setNBehaviours;
    if (!setBotBasicWeights)
        setBotBasicWeights = &BotMain::setBasicWeights;
}

void releaseBotHooks() {
    // A hook that someone else has set since is left alone.
    if (makeBotMoral == &makeMode)
        makeBotMoral = nullptr;
    if (makeBotMoralAdmin == &makeModes)
        makeBotMoralAdmin = nullptr;
    if (setBotNBehaviours == &BotMain::setNBehaviours)
        setBotNBehaviours = nullptr;
    if (setBotBasicWeights == &BotMain::setBasicWeights)
        setBotBasicWeights = nullptr;
}

}  // namespace quor::gw::ai
