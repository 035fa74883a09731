#pragma once
// Tells the bot of an event and finishes at once. Kind 0 adds an amount to the shot counter of the bot's
// record of a spotted object. The variables belong to the bot's script context.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

template <class T>
class BAPVariable;

class BAPANotifyBot : public BAPAction {
public:
    enum Type : int { AddToSpottedObject = 0 };

    BAPANotifyBot(Type kind, BAPVariable<int>* amount, BAPVariable<unsigned int>* handle)
        : mKind(kind), mAmount(amount), mHandle(handle) {}

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTNotifyBot; }
    bool hasDefault() override { return true; }

    TARVOS_AI_POOLED;

private:
    Type mKind;
    BAPVariable<int>* mAmount;
    BAPVariable<unsigned int>* mHandle;
};

}  // namespace quor::gw::ai
