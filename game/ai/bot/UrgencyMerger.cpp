/*
 * Merges several urgency generators into one by asking them all and remembering a single winner.
 * updateActiveUrgency makes the choice and both getters then only forward to it, so they answer 0
 * until that call has found an urgency above 0. The change queries and reset go over the
 * generators themselves and leave the choice alone.
 */
#include "game/ai/bot/UrgencyMerger.h"

namespace quor::gw::ai {

float UrgencyMerger::getUrgency(Bot* bot) { return chosenGenerator ? chosenGenerator->getUrgency(bot) : 0.0f; }

float UrgencyMerger::getActiveUrgency(Bot* bot) {
    return chosenGenerator ? chosenGenerator->getActiveUrgency(bot) : 0.0f;
}

float UrgencyMerger::updateActiveUrgency(Bot* bot) {
    chosenGenerator = nullptr;
    float best = 0.0f;
    for (int i = 0; generators && i < size; ++i) {
        UrgencyGenerator* generator = generators[i];
        const float active = generator ? generator->updateActiveUrgency(bot) : 0.0f;
        // The test is strict, so the earlier one wins a tie: 0.4, 0.7, 0.7 chooses the second.
        // Asking the winner for its own chosen generator lets a nested merger hand up its pick.
        if (active > best) {
            chosenGenerator = generator->getChosenGenerator();
            best = active;
        }
    }
    return best;
}

template <class Test>
bool UrgencyMerger::all(Test test) {
    for (int i = 0; generators && i < size; ++i)
        if (generators[i] && !test(generators[i]))
            return false;
    return true;
}

bool UrgencyMerger::hasChangedTarget(Bot* bot) {
    return all([bot](UrgencyGenerator* generator) { return generator->hasChangedTarget(bot); });
}

bool UrgencyMerger::quotientChanged(Bot* bot, float low, float high) {
    return all([&](UrgencyGenerator* generator) { return generator->quotientChanged(bot, low, high); });
}

bool UrgencyMerger::hasChanged(Bot* bot, float low, float high) {
    for (int i = 0; generators && i < size; ++i)
        if (UrgencyGenerator* generator = generators[i])
            if (generator->quotientChanged(bot, low, high) || generator->hasChangedTarget(bot))
                return true;
    return false;
}

void UrgencyMerger::reset(Bot* bot) {
    for (int i = 0; generators && i < size; ++i)
        if (generators[i])
            generators[i]->reset(bot);
}

}  // namespace quor::gw::ai
