/*
 * Gives a bot test its world: a fixed number of behaviours, a merger over them and at most one bot
 * at a time.
 */
#include "tests/game/ai/bot/BotWorld.h"

namespace tarvos::test {

using namespace quor::gw::ai;

float BotTestBehaviour::calculateUrgency(Bot* bot, bool full, float factor) {
    mLog.push_back((full ? "full " : "light ") + std::to_string(getBehaviourId()) + " " + std::to_string(factor));
    setTargetChanged(bot, targetChanged);
    return settle(bot, urgency * factor);
}

// The behaviour count is shared by all BotMain objects, so the old one is saved here and put back
// by the destructor.
BotWorld::BotWorld() : mSavedBehaviours(BotMain::getNBehaviours()) {
    settings.maxNBots = 4;
    BotMain::setNBehaviours(kBehaviours);
    mGenerators.resize(kBehaviours);
    merger = std::make_unique<UrgencyMerger>(kBehaviours, nullptr, generators);
    gamePlayer.setVehicle(seat.get());
}

BotWorld::~BotWorld() {
    dropBot();
    BotMain::setNBehaviours(mSavedBehaviours);
}

void BotWorld::dropBot() {
    if (!bot)
        return;
    // The plan is deleted and unset before the bot goes, so the bot never ends holding a deleted
    // plan.
    delete bot->getPlan();
    bot->setPlan(nullptr);
    bot.reset();
}

BotTestBehaviour& BotWorld::behaviour(unsigned char id, unsigned char level, float urgency) {
    mGenerators.at(id) = std::make_unique<BotTestGenerator>();
    mBehaviours.push_back(std::make_unique<BotTestBehaviour>(id, level, log, mGenerators[id].get()));
    BotTestBehaviour& made = *mBehaviours.back();
    made.urgency = urgency;
    // Without a bot the behaviour is made but not attached, so makeBot has to come first.
    if (bot)
        bot->addBehaviour(&made, id);
    return made;
}

unsigned int BotWorld::equipment(unsigned int types, float altitude) {
    return place(quor::tal2::Pos3(0.0f, altitude, 0.0f), -1.0f, 1, types);
}

}  // namespace tarvos::test
