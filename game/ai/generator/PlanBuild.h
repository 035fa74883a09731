#pragma once
// One plan under construction from pooled nodes. A node the pool cannot give is reported once and spoils
// the build; whatever was made is then deleted and the plan is null, so that no half plan ever runs.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"

#include <initializer_list>
#include <utility>

namespace quor::gw::ai {

class PlanBuild {
public:
    // A node that owns nothing given.
    template <class T, class... A>
    T* make(A&&... arguments) {
        T* made = new T(std::forward<A>(arguments)...);
        if (!made)
            spoil();
        return made;
    }
    // A node that takes the conditions or statements: when it cannot be made, they go.
    template <class T, class... A>
    T* owning(std::initializer_list<BotScript*> taken, A&&... arguments) {
        T* made = make<T>(std::forward<A>(arguments)...);
        if (!made)
            for (BotScript* node : taken)
                delete node;
        return made;
    }
    template <class T, class... A>
    T* owningConditions(std::initializer_list<BAPCondition*> taken, A&&... arguments) {
        T* made = make<T>(std::forward<A>(arguments)...);
        if (!made)
            for (BAPCondition* node : taken)
                delete node;
        return made;
    }
    // The child joins the combiner; without a combiner it goes.
    void add(BAPCombiner* parent, BAPStatement* child) {
        if (!parent)
            delete child;
        else if (child)
            parent->addStatement(child);
    }
    void join(BAPBoleanOp* parent, BAPCondition* child) {
        if (!parent)
            delete child;
        else if (child)
            parent->addCondition(child);
    }
    // The combiner with the children that exist, in order.
    template <class Combiner>
    Combiner* combine(Combiner* parent, std::initializer_list<BAPStatement*> children) {
        for (BAPStatement* child : children)
            add(parent, child);
        return parent;
    }
    // The operator with the conditions that exist, in order.
    template <class Operator>
    Operator* join(Operator* parent, std::initializer_list<BAPCondition*> children) {
        for (BAPCondition* child : children)
            join(static_cast<BAPBoleanOp*>(parent), child);
        return parent;
    }
    bool failed() const { return !mWhole; }
    // The build cannot be whole for a reason of the caller's (already reported).
    void fail() { mWhole = false; }
    // The root of a whole build; null (the root deleted) otherwise.
    template <class T>
    T* finish(T* root) {
        if (mWhole)
            return root;
        delete root;
        return nullptr;
    }

private:
    void spoil() {
        if (mWhole)
            reportAllocationFailure();
        mWhole = false;
    }

    bool mWhole = true;
};

}  // namespace quor::gw::ai
