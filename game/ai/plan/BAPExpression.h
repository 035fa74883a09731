#pragma once
// Expressions over plan variables and the two plan nodes that use them: the evaluate statement (one
// expression, done in the update it runs) and the less-than condition. Neither owns the variables.
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

class BAPExpression {
public:
    virtual ~BAPExpression() = default;
    // Computes the result and stores it in the result variable.
    virtual void evaluate() = 0;
    virtual BotScriptVariable* getResultVariable() const = 0;
};

template <class T>
class BAPOpAdd;

// result = first + second, wrapping at 32 bits; the result may be an operand.
template <>
class BAPOpAdd<int> : public BAPExpression {
public:
    BAPOpAdd(BAPVariable<int>* result, BAPVariable<int>* first, BAPVariable<int>* second)
        : mResult(result), mFirst(first), mSecond(second) {}

    void evaluate() override;
    BAPVariable<int>* getResultVariable() const override { return mResult; }

    TARVOS_AI_POOLED;

private:
    BAPVariable<int>* mResult;
    BAPVariable<int>* mFirst;
    BAPVariable<int>* mSecond;
};

// first < second after both expressions (when set) are evaluated; false while a variable is missing, and
// for a NaN. The builder sets the fields; the expressions are owned.
template <class T>
class BAPConOpLessThan : public BAPCondition {
public:
    BAPConOpLessThan() = default;
    ~BAPConOpLessThan() override {
        delete firstExpression;
        delete secondExpression;
    }
    BAPConOpLessThan(const BAPConOpLessThan&) = delete;
    BAPConOpLessThan& operator=(const BAPConOpLessThan&) = delete;

    bool evaluate(Bot*) override {
        if (firstExpression)
            firstExpression->evaluate();
        if (secondExpression)
            secondExpression->evaluate();
        return firstVariable && secondVariable && firstVariable->value < secondVariable->value;
    }
    int getConditionType() const override { return 40; }

    BAPExpression* firstExpression = nullptr;
    BAPVariable<T>* firstVariable = nullptr;
    BAPExpression* secondExpression = nullptr;
    BAPVariable<T>* secondVariable = nullptr;

    TARVOS_AI_POOLED;
};

template <class T>
constinit MemoryPool BAPConOpLessThan<T>::s_pool(sizeof(BAPConOpLessThan<T>), 64);

// Evaluates its expression (owned) and finishes in the same update. On the ordinary heap.
class BAPAEvaluate : public BAPStatement {
public:
    explicit BAPAEvaluate(BAPExpression* expression) : mExpression(expression) {}
    ~BAPAEvaluate() override { delete mExpression; }

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTEvaluate; }
    bool hasDefault() override { return true; }

private:
    BAPExpression* mExpression;
};

}  // namespace quor::gw::ai
