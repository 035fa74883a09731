#pragma once
// A bot's chooser among its behaviours: it asks every behaviour for its urgency and keeps the most urgent
// as its chosen generator. Each bot has its own merger; it owns none of the generators it points to.
#include "game/ai/behaviour/UrgencyGenerator.h"

namespace quor::gw::ai {

class UrgencyMerger final : public UrgencyGenerator {
public:
    // size generators (entries may be null); the weights are kept for whoever reads them.
    UrgencyMerger(int size, float* weights, UrgencyGenerator** generators)
        : size(size), weights(weights), generators(generators) {}

    // The chosen generator's; 0 without one.
    float getUrgency(Bot* bot) override;
    float getActiveUrgency(Bot* bot) override;
    // Every generator's active urgency is brought up to date; the first strictly highest above 0 is chosen.
    float updateActiveUrgency(Bot* bot) override;
    // Whether every generator's target changed (true with none).
    bool hasChangedTarget(Bot* bot) override;
    // Whether every generator's quotient moved out of [low, high] (true with none).
    bool quotientChanged(Bot* bot, float low, float high) override;
    // Whether any generator's quotient moved out of [low, high] or its target changed.
    bool hasChanged(Bot* bot, float low, float high) override;
    UrgencyGenerator* getChosenGenerator() override { return chosenGenerator; }
    void reset(Bot* bot) override;
    int getSize() const { return size; }
    float* getWeights() const { return weights; }

private:
    template <class Test>
    bool all(Test test);

    int size;
    float* weights;
    UrgencyGenerator** generators;
    UrgencyGenerator* chosenGenerator = nullptr;
};

}  // namespace quor::gw::ai
