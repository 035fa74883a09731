/*
 * Computes each result on demand: a read pulls the operands' current values, which may themselves
 * be computed the same way, and nothing is kept between reads. Comparisons and exclusive or share
 * one template helper and the arithmetic shares operands(), while or, and and not test their
 * operands directly. In all of them a missing operand gives 0.0. The character methods turn a
 * fresh value() into text, so number and text come from the same calculation.
 */
#include "menu/OperatorData.h"

#include "menu/Stream.h"

namespace quor::vyne {

// BinaryData has no runtime class of its own, so LogicalData and OperatorData name Data as their
// parent here although both derive from BinaryData in C++.
VYNE_DEFINE_CLASS(LogicalData, Data, "quor::vyne::LogicalData")
VYNE_DEFINE_CLASS(EqualData, LogicalData, "quor::vyne::EqualData")
VYNE_DEFINE_CLASS(NotEqualData, LogicalData, "quor::vyne::NotEqualData")
VYNE_DEFINE_CLASS(LessEqualData, LogicalData, "quor::vyne::LessEqualData")
VYNE_DEFINE_CLASS(LessData, LogicalData, "quor::vyne::LessData")
VYNE_DEFINE_CLASS(OrData, LogicalData, "quor::vyne::OrData")
VYNE_DEFINE_CLASS(AndData, LogicalData, "quor::vyne::AndData")
VYNE_DEFINE_CLASS(ExclusiveOrData, LogicalData, "quor::vyne::ExclusiveOrData")
VYNE_DEFINE_CLASS(NotData, LogicalData, "quor::vyne::NotData")
VYNE_DEFINE_CLASS(OperatorData, Data, "quor::vyne::OperatorData")
VYNE_DEFINE_CLASS(AddData, OperatorData, "quor::vyne::AddData")
VYNE_DEFINE_CLASS(SubData, OperatorData, "quor::vyne::SubData")
VYNE_DEFINE_CLASS(MulData, OperatorData, "quor::vyne::MulData")
VYNE_DEFINE_CLASS(DivData, OperatorData, "quor::vyne::DivData")

namespace {

float truth(bool value) { return value ? 1.0f : 0.0f; }

// Both operands, the second read first, compared.
template <class Compare>
float compared(System& system, Data* a, Data* b, Compare compare) {
    // A missing operand gives 0.0 whatever the comparison, so EqualData and NotEqualData both read
    // false then and are not opposites.
    if (!a || !b)
        return 0.0f;
    // Separate statements fix the reading order; as two arguments of one call the order would be
    // unspecified in C++.
    const float second = b->value(system);
    const float first = a->value(system);
    return truth(compare(first, second));
}

}  // namespace

int LogicalData::character(System& system, int position) {
    // The value is computed again for each position asked for, so the text can change between two
    // characters if an operand changes.
    return textCharacter(value(system) == 0.0f ? "false" : "true", position);
}

bool BinaryData::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamData(system, mData1, "Data 1", nullptr) &&
           stream.streamData(system, mData2, "Data 2", nullptr);
}

float EqualData::value(System& system) {
    // Exact float comparison with no tolerance; a not-a-number operand is unequal even to itself.
    return compared(system, mData1, mData2, [](float a, float b) { return a == b; });
}

float NotEqualData::value(System& system) {
    return compared(system, mData1, mData2, [](float a, float b) { return a != b; });
}

float LessEqualData::value(System& system) {
    return compared(system, mData1, mData2, [](float a, float b) { return a <= b; });
}

float LessData::value(System& system) {
    return compared(system, mData1, mData2, [](float a, float b) { return a < b; });
}

float ExclusiveOrData::value(System& system) {
    // Operands are reduced to zero or non-zero first: 2 and 3 give 0.0, 2 and 0 give 1.0.
    return compared(system, mData1, mData2, [](float a, float b) { return (a != 0.0f) != (b != 0.0f); });
}

float OrData::value(System& system) {
    if (!both())
        return 0.0f;
    // The first operand is read first here, and a non-zero one leaves the second unread, so the
    // second's value() must not be relied on to run.
    return truth(mData1->value(system) != 0.0f || mData2->value(system) != 0.0f);
}

float AndData::value(System& system) {
    if (!both())
        return 0.0f;
    return truth(mData1->value(system) != 0.0f && mData2->value(system) != 0.0f);
}

// A missing operand reads 0.0, not the negation of zero; an operand of 0.0 gives 1.0.
float NotData::value(System& system) { return mData1 ? truth(mData1->value(system) == 0.0f) : 0.0f; }

bool NotData::onStream(System& system, Stream& stream) {
    // Calls Object::onStream rather than BinaryData's version, which would also stream a second
    // operand and use the label "Data 1".
    return Object::onStream(system, stream) && stream.streamData(system, mData1, "Data", nullptr);
}

int OperatorData::character(System& system, int position) { return mText.character(value(system), position); }

// On false, a and b are left untouched, and the callers return 0.0 without using them.
bool OperatorData::operands(System& system, float& a, float& b) {
    if (!both())
        return false;
    b = mData2->value(system);
    a = mData1->value(system);
    return true;
}

float AddData::value(System& system) {
    float a = 0, b = 0;
    return operands(system, a, b) ? a + b : 0.0f;
}

float SubData::value(System& system) {
    float a = 0, b = 0;
    return operands(system, a, b) ? a - b : 0.0f;
}

float MulData::value(System& system) {
    float a = 0, b = 0;
    return operands(system, a, b) ? a * b : 0.0f;
}

float DivData::value(System& system) {
    float a = 0, b = 0;
    // A missing divisor gives 0.0 because the division is then never reached, unlike a divisor
    // that is present and zero.
    return operands(system, a, b) ? a / b : 0.0f;
}

// Base classes are named before the classes derived from them; BinaryData has no class to name.
void registerOperatorDataClasses() {
    LogicalData::absoluteClass();
    EqualData::absoluteClass();
    NotEqualData::absoluteClass();
    LessEqualData::absoluteClass();
    LessData::absoluteClass();
    OrData::absoluteClass();
    AndData::absoluteClass();
    ExclusiveOrData::absoluteClass();
    NotData::absoluteClass();
    OperatorData::absoluteClass();
    AddData::absoluteClass();
    SubData::absoluteClass();
    MulData::absoluteClass();
    DivData::absoluteClass();
}

}  // namespace quor::vyne
