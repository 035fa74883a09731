#pragma once
// Building a plan tree from pooled nodes: every node is made through make, which reports a node that could
// not be allocated and marks the build failed; a failed build deletes what reached the root and answers null.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCombiner.h"

#include <initializer_list>
#include <utility>

namespace quor::gw::ai {

class PlanBuild {
public:
    template <class T, class... A>
    T* make(A&&... arguments) {
        T* node = new T(std::forward<A>(arguments)...);
        if (!node) {
            reportAllocationFailure();
            mFailed = true;
        }
        return node;
    }
    // The combiner with the children that exist, in order.
    template <class Combiner>
    Combiner* combine(Combiner* parent, std::initializer_list<BAPStatement*> children) {
        for (BAPStatement* child : children)
            if (child && parent)
                parent->addStatement(child);
        return parent;
    }
    // The operator with the conditions that exist, in order.
    template <class Operator>
    Operator* join(Operator* op, std::initializer_list<BAPCondition*> conditions) {
        for (BAPCondition* condition : conditions)
            if (condition && op)
                op->addCondition(condition);
        return op;
    }
    bool failed() const { return mFailed; }
    void fail() { mFailed = true; }
    // The root of a whole build; after a failure the root goes and null is answered.
    template <class T>
    T* finish(T* root) {
        if (!mFailed && root)
            return root;
        delete root;
        return nullptr;
    }

private:
    bool mFailed = false;
};

}  // namespace quor::gw::ai
