#pragma once
// What every bot shares: the number of behaviours and the basic behaviour weights, both set by the AI
// settings before any bot is made (the weights' pointer is kept, not the weights), and the arrays of one
// value per behaviour that a bot's parts make.
#include "game/ai/path/MemoryPool.h"

#include <cstddef>
#include <memory>
#include <new>

namespace quor::gw::ai {

class BotShared {
public:
    static void setBehaviourCount(unsigned char count) { sBehaviours = count; }
    static unsigned char behaviourCount() { return sBehaviours; }
    static void setBasicWeights(float* weights) { sBasicWeights = weights; }
    static const float* basicWeights() { return sBasicWeights; }

    // A fresh array of count values, null (reported) when it cannot be had.
    template <class T>
    static std::unique_ptr<T[]> freshArray(std::size_t count, T value) {
        std::unique_ptr<T[]> made(checkPointer(new (std::nothrow) T[count > 0 ? count : 1]));
        if (made)
            for (std::size_t i = 0; i < count; ++i)
                made[i] = value;
        return made;
    }

private:
    static inline unsigned char sBehaviours = 0;
    static inline float* sBasicWeights = nullptr;
};

}  // namespace quor::gw::ai
