#pragma once
// A plan's conditions: owned by the statement or condition that holds them, never reporting errors (a
// missing object gives a fixed answer per class). The two constants are here.
#include "game/ai/path/MemoryPool.h"

namespace quor::gw::ai {

class Bot;

class BAPCondition {
public:
    virtual bool evaluate(Bot* bot) = 0;
    virtual int getConditionType() const = 0;
    virtual ~BAPCondition() = default;

    void* getParent() const { return parent; }
    void setParent(void* owner) { parent = owner; }

private:
    void* parent = nullptr;
};

class BAPConTrue : public BAPCondition {
public:
    bool evaluate(Bot*) override { return true; }
    int getConditionType() const override { return 35; }
    TARVOS_AI_POOLED;
};

class BAPConFalse : public BAPCondition {
public:
    bool evaluate(Bot*) override { return false; }
    int getConditionType() const override { return 6; }
    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
