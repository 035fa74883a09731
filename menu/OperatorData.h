#pragma once
// Data computed from one or two others at every read: logical data read 1.0 or 0.0 and show "true" or
// "false", arithmetic data read one operation's result and show it as a float text. Setting does nothing.
#include "menu/Data.h"
#include "menu/NumberText.h"

namespace quor::vyne {

// Both families' two operands, streamed as "Data 1" and "Data 2"; not owned.
class BinaryData : public Data {
public:
    using Data::character;
    bool onStream(System& system, Stream& stream) override;

    Data* mData1 = nullptr;
    Data* mData2 = nullptr;

protected:
    using Data::Data;
    bool both() const { return mData1 && mData2; }
};

class LogicalData : public BinaryData {
    VYNE_CLASS(LogicalData)

public:
    explicit LogicalData(const char* name = nullptr) : BinaryData(name) {}
    int character(System& system, int position) override;
};

#define VYNE_LOGICAL_DATA(T)                  \
    class T : public LogicalData {            \
        VYNE_CLASS(T)                         \
                                              \
    public:                                   \
        using LogicalData::LogicalData;       \
        using Data::value;                    \
        float value(System& system) override; \
    };
// Both operands, the second read first.
VYNE_LOGICAL_DATA(EqualData)
VYNE_LOGICAL_DATA(NotEqualData)
VYNE_LOGICAL_DATA(LessEqualData)
VYNE_LOGICAL_DATA(LessData)
VYNE_LOGICAL_DATA(ExclusiveOrData)
// Both operands, the second read only when the first does not decide.
VYNE_LOGICAL_DATA(OrData)
VYNE_LOGICAL_DATA(AndData)
#undef VYNE_LOGICAL_DATA

// Its one operand is streamed as "Data"; without it the result is 0.0.
class NotData : public LogicalData {
    VYNE_CLASS(NotData)

public:
    using LogicalData::LogicalData;
    using Data::value;
    float value(System& system) override;
    bool onStream(System& system, Stream& stream) override;
};

class OperatorData : public BinaryData {
    VYNE_CLASS(OperatorData)

public:
    explicit OperatorData(const char* name = nullptr) : BinaryData(name) {}
    int character(System& system, int position) override;

protected:
    // Both operands, the second read first; false when one is missing.
    bool operands(System& system, float& a, float& b);

private:
    NumberText<float> mText;
};

#define VYNE_OPERATOR_DATA(T)                 \
    class T : public OperatorData {           \
        VYNE_CLASS(T)                         \
                                              \
    public:                                   \
        using OperatorData::OperatorData;     \
        using Data::value;                    \
        float value(System& system) override; \
    };
VYNE_OPERATOR_DATA(AddData)
VYNE_OPERATOR_DATA(SubData)
VYNE_OPERATOR_DATA(MulData)
// No test for zero: a zero divisor gives an infinite or not-a-number value.
VYNE_OPERATOR_DATA(DivData)
#undef VYNE_OPERATOR_DATA

void registerOperatorDataClasses();

}  // namespace quor::vyne
