#pragma once
// The four AI object kinds: a primary or a secondary object over the Real or the Shared base. A primary
// registers the secondaries met in its tree at init and spreads side changes to them; a secondary follows
// its primary's side and never enters a grid. Whichever of the two goes first leaves the other.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectReal.h"

#include <vector>

namespace quor::gw::ai {

template <class Base>
class AIObjectPrimary final : public Base {
public:
    AIObjectPrimary(AITemplate* aiTemplate, int side, IObject* object) : Base(aiTemplate, side, object) {}
    ~AIObjectPrimary() override;

    bool isPrimary() override { return true; }
    bool hasSecondaryPosition() const override { return !mSecondaries.empty(); }
    void registrateSecondaryPosition(AIObject* secondary) override;
    void forgetSecondary(AIObject* secondary) override;
    AIObject* getFirstSecondaryObject(int& it) override;
    AIObject* getSecondaryObject(int& it) override;
    int getFirstSecondaryObjectIterator() const override { return 0; }
    void setSide(int side) override;
    void removeFromGrid() override;
    void reInsertInGrid() override;

    TARVOS_AI_POOLED;

private:
    std::vector<AIObject*> mSecondaries;
};

template <class Base>
class AIObjectSecondary final : public Base {
public:
    AIObjectSecondary(AITemplate* aiTemplate, int side, IObject* object) : Base(aiTemplate, side, object) {}
    ~AIObjectSecondary() override;

    bool isPrimary() override { return false; }
    AIObject* getPrimaryObject() override { return mPrimary; }
    void setPrimaryObject(AIObject* primary) override { mPrimary = primary; }
    void forgetPrimary() override {
        mPrimary = nullptr;
        this->dropLinkedViewsOfRecords();
    }
    void setSide(int side) override;

    TARVOS_AI_POOLED;

private:
    AIObject* mPrimary = nullptr;
};

using AIObjectPrimaryReal = AIObjectPrimary<AIObjectReal>;
using AIObjectSecondaryReal = AIObjectSecondary<AIObjectReal>;
using AIObjectPrimaryShared = AIObjectPrimary<AIObjectShared>;
using AIObjectSecondaryShared = AIObjectSecondary<AIObjectShared>;

}  // namespace quor::gw::ai
