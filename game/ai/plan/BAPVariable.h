#pragma once
// A plan's typed variables: the statements and conditions of one plan hand values to each other through
// them (an aim vector, a chosen weapon, a loop counter). They live in the bot's script context, never in
// the statements that hold them; the plan generators clear the context before they build the next plan.
#include "core/Vector.h"
#include "game/ai/path/MemoryPool.h"

#include <string>
#include <vector>

namespace quor::gw::ai {

class BAPContext;
class Weapon;

class BotScriptVariable {
public:
    virtual ~BotScriptVariable() = default;
};

// For T: int, unsigned int, float, bool, Vec3 and Weapon*. Its holders read and write value directly.
template <class T>
class BAPVariable : public BotScriptVariable {
public:
    // The name may be null.
    BAPVariable(BAPContext* context, const T& initial, const char* name)
        : value(initial), mContext(context), mName(name ? name : "") {}

    BAPContext* getContext() const { return mContext; }
    const std::string& getName() const { return mName; }

    T value;

    TARVOS_AI_POOLED;

private:
    BAPContext* mContext;
    std::string mName;
};

template <class T>
constinit MemoryPool BAPVariable<T>::s_pool(sizeof(BAPVariable<T>), 64);

// The variables of the plan built last, in creation order; it owns them.
class BAPContext {
public:
    BAPContext() = default;
    ~BAPContext() { clear(); }
    BAPContext(const BAPContext&) = delete;
    BAPContext& operator=(const BAPContext&) = delete;

    // A new variable from its type's pool, appended even when the pool had nothing (reported, then null).
    template <class T>
    BAPVariable<T>* createVariable(const T& initial, const char* name = nullptr) {
        auto* variable = checkPointer(new BAPVariable<T>(this, initial, name));
        mVariables.push_back(variable);
        return variable;
    }

    // Deletes every variable in creation order.
    void clear();

    const std::vector<BotScriptVariable*>& getVariables() const { return mVariables; }

private:
    std::vector<BotScriptVariable*> mVariables;
};

}  // namespace quor::gw::ai
