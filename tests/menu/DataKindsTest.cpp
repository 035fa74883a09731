#include <cmath>
#include <limits>

#include "menu/ListData.h"
#include "menu/OperatorData.h"
#include "menu/StateData.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// A float data that counts its reads.
class CountedData : public FloatData {
public:
    explicit CountedData(float v) : FloatData(v) {}
    using FloatData::value;
    float value(System& system) override {
        ++reads;
        return FloatData::value(system);
    }
    int reads = 0;
};

class DataKinds : public Framework {
protected:
    // The list keeps pointers to data the test owns: empty it without releasing them.
    void forget(ObjectList& list) {
        while (list.firstHandle())
            list.remove(system, list.firstHandle());
    }
};

using ValueDatas = DataKinds;

TEST_F(ValueDatas, EachKindStoresByTheSharedRules) {
    BoolData flag;
    flag.set(system, 1.0f);
    EXPECT_EQ(flag.value(system), 1.0f);
    EXPECT_EQ(text(flag), "true");
    flag.set(system, 2.0f);
    EXPECT_EQ(flag.value(system), 0.0f);
    EXPECT_EQ(text(flag), "false");

    IntData count;
    count.set(system, "-3.5");
    EXPECT_EQ(count.held(), -4);
    EXPECT_EQ(count.value(system), -4.0f);
    EXPECT_EQ(text(count), "-4");

    FloatData quarter(0.25f);
    EXPECT_EQ(text(quarter), "0.250000000");
    EXPECT_EQ(quarter.stringLength(system), 11);

    StringData number;
    number.set(system, 2.5f);
    EXPECT_STREQ(number.text(), "2.5000000");
    EXPECT_EQ(number.value(system), 2.5f);

    WstringData wide;
    wide.set(system, "\xe9t\xe9");
    EXPECT_EQ(wide.character(system, 0), 233);
    EXPECT_EQ(wide.stringLength(system), 3);
    WstringData empty(L"");
    EXPECT_EQ(empty.text(), nullptr);
    EXPECT_EQ(empty.value(system), 0.0f);
    EXPECT_EQ(empty.stringLength(system), 0);
    wide.set(system, L"-12.5");
    EXPECT_EQ(wide.value(system), -12.5f);
    wide.set(system, 0.5f);
    EXPECT_EQ(text(wide), "0.5000000");
}

TEST_F(ValueDatas, CharactersPastTheEndAreZero) {
    BoolData b(true);
    IntData i(-17);
    FloatData f(1.5f);
    StringData s("abc");
    WstringData w(L"\x263a");
    StringData none;
    Data* all[] = {&b, &i, &f, &s, &w, &none};
    for (Data* d : all) {
        const int length = d->stringLength(system);
        EXPECT_EQ(d->character(system, length), 0) << d->actualClass()->name();
        EXPECT_EQ(d->character(system, length + 50), 0) << d->actualClass()->name();
        EXPECT_EQ(d->character(system, -1), 0) << d->actualClass()->name();
    }
    EXPECT_EQ(w.character(system, 0), 0x263a);
}

TEST_F(ValueDatas, AnIntsTextFollowsItsValue) {
    IntData count(5);
    EXPECT_EQ(text(count), "5");
    count.set(system, 12.0f);
    EXPECT_EQ(text(count), "12");
    count.set(system, -2147483648.0f);
    EXPECT_EQ(text(count), "-2147483648");
}

using ListDatas = DataKinds;

TEST_F(ListDatas, ADataListStandsForItsFirstElementAndIndexedForEach) {
    FloatData a(10), b(20), c(30);
    DataListData list;
    EXPECT_FALSE(list.set(system, "5"));
    EXPECT_FALSE(list.set(system, 1, 5.0f));
    EXPECT_EQ(list.value(system), 0.0f);
    EXPECT_EQ(list.character(system, 0), 0);
    EXPECT_EQ(list.dataAt(0), nullptr);
    for (Data* d : {&a, &b, &c})
        ASSERT_TRUE(list.list().appendObject(system, d));
    EXPECT_EQ(list.indexCount(system), 3);
    EXPECT_EQ(list.value(system, 1), 20.0f);
    EXPECT_EQ(list.value(system, 3), 0.0f);
    EXPECT_EQ(list.value(system), 10.0f);
    EXPECT_EQ(list.dataAt(2), &c);
    EXPECT_TRUE(list.set(system, 2, 33.0f));
    EXPECT_EQ(c.value(system), 33.0f);
    EXPECT_EQ(list.character(system, 1, 0), '2');
    forget(list.list());
}

TEST_F(ListDatas, AnIndexDataPicksTheElementItsIndexNamesCutTowardsZero) {
    FloatData a(10), b(20);
    DataListData list;
    list.list().appendObject(system, &a);
    list.list().appendObject(system, &b);
    FloatData index(1.7f);
    IndexDataData picked;
    picked.mData = &list;
    EXPECT_EQ(picked.value(system), 0.0f);
    EXPECT_EQ(text(picked), "");
    EXPECT_TRUE(picked.set(system, 5.0f));
    picked.mIndex = &index;
    EXPECT_EQ(picked.value(system), 20.0f);
    index.set(system, -0.5f);
    EXPECT_EQ(picked.value(system), 10.0f);
    EXPECT_TRUE(picked.set(system, "15"));
    EXPECT_EQ(a.value(system), 15.0f);
    forget(list.list());
}

TEST_F(ListDatas, AnIndexCountReadsTheElementCount) {
    DataListData list;
    std::vector<FloatData> twelve(12);
    for (FloatData& d : twelve)
        list.list().appendObject(system, &d);
    IndexCountData count;
    EXPECT_EQ(count.value(system), 0.0f);
    EXPECT_EQ(count.character(system, 0), 0);
    count.mData = &list;
    EXPECT_EQ(count.value(system), 12.0f);
    EXPECT_EQ(text(count), "12");
    EXPECT_EQ(count.character(system, -1), 0);
    FloatData plain;
    count.mData = &plain;
    EXPECT_EQ(count.value(system), 1.0f);
    forget(list.list());
}

TEST_F(ListDatas, AConcatenationJoinsTheTexts) {
    StringData ab("ab"), empty(""), cde("cde");
    ConcatenateListData joined;
    for (Data* d : {&ab, &empty, &cde})
        joined.list().appendObject(system, d);
    EXPECT_EQ(text(joined), "abcde");
    EXPECT_EQ(joined.character(system, 2), 'c');
    EXPECT_EQ(joined.character(system, 5), 0);
    EXPECT_EQ(joined.value(system), 0.0f);
    forget(joined.list());
}

using OperatorDatas = DataKinds;

TEST_F(OperatorDatas, LogicalKindsCompareAndCombine) {
    FloatData two(2), three(3), zero(0), minusOne(-1), seven(7), nan(std::nanf(""));
    const struct {
        RuntimeClass* kind;
        Data* a;
        Data* b;
        float expected;
    } cases[] = {
        {LessData::absoluteClass(), &two, &three, 1},
        {LessData::absoluteClass(), &three, &three, 0},
        {LessEqualData::absoluteClass(), &three, &three, 1},
        {EqualData::absoluteClass(), &three, &three, 1},
        {NotEqualData::absoluteClass(), &nan, &nan, 1},
        {EqualData::absoluteClass(), &nan, &nan, 0},
        {ExclusiveOrData::absoluteClass(), &two, &minusOne, 0},
        {ExclusiveOrData::absoluteClass(), &zero, &seven, 1},
        {OrData::absoluteClass(), &nan, &zero, 1},
        {AndData::absoluteClass(), &two, &minusOne, 1},
        {EqualData::absoluteClass(), &three, nullptr, 0},
        {OrData::absoluteClass(), &seven, nullptr, 0},
    };
    for (const auto& c : cases) {
        LogicalData* d = nullptr;
        ASSERT_TRUE(Object::create(system, d, c.kind));
        d->mData1 = c.a;
        d->mData2 = c.b;
        EXPECT_EQ(d->value(system), c.expected) << c.kind->name();
        EXPECT_EQ(text(*d), c.expected != 0 ? "true" : "false") << c.kind->name();
        d->mData1 = d->mData2 = nullptr;
        Object* held = d;
        Object::clear(system, held);
    }
    NotData no;
    EXPECT_EQ(no.value(system), 0.0f);
    no.mData1 = &zero;
    EXPECT_EQ(no.value(system), 1.0f);
}

TEST_F(OperatorDatas, AndAndOrReadTheSecondOnlyWhenTheFirstDoesNotDecide) {
    CountedData zero(0), half(0.5f), second(1);
    AndData both;
    both.mData1 = &zero;
    both.mData2 = &second;
    EXPECT_EQ(both.value(system), 0.0f);
    OrData either;
    either.mData1 = &half;
    either.mData2 = &second;
    EXPECT_EQ(either.value(system), 1.0f);
    EXPECT_EQ(second.reads, 0);
    // The comparisons read the second operand first.
    LessData less;
    less.mData1 = &zero;
    less.mData2 = &second;
    less.value(system);
    EXPECT_EQ(second.reads, 1);
}

TEST_F(OperatorDatas, ArithmeticKindsShowTheirResultAsAFloatText) {
    FloatData ten(10), four(4), one(1), zeroA(0), zeroB(0), minusOne(-1);
    SubData sub;
    sub.mData1 = &ten;
    sub.mData2 = &four;
    EXPECT_EQ(sub.value(system), 6.0f);
    EXPECT_EQ(text(sub), "6.000000000");
    DivData div;
    EXPECT_EQ(div.value(system), 0.0f);  // no operands
    div.mData1 = &one;
    EXPECT_EQ(div.value(system), 0.0f);  // one missing
    div.mData2 = &zeroA;
    EXPECT_TRUE(std::isinf(div.value(system)));
    EXPECT_EQ(text(div), "2147483647.000000000");
    const struct {
        RuntimeClass* kind;
        float expected;
    } cases[] = {{AddData::absoluteClass(), 14}, {MulData::absoluteClass(), 40}, {OperatorData::absoluteClass(), 0}};
    for (const auto& c : cases) {
        OperatorData* d = nullptr;
        ASSERT_TRUE(Object::create(system, d, c.kind));
        d->mData1 = &ten;
        d->mData2 = &four;
        EXPECT_EQ(d->value(system), c.expected) << c.kind->name();
        d->mData1 = d->mData2 = nullptr;
        Object* held = d;
        Object::clear(system, held);
    }
}

TEST_F(OperatorDatas, NonFiniteResultsConvertToIntegersSafely) {
    FloatData one(1), zero(0), minusOne(-1), a(10), b(20);
    DataListData list;
    list.list().appendObject(system, &a);
    list.list().appendObject(system, &b);
    DivData div;
    div.mData2 = &zero;
    IndexDataData picked;
    picked.mData = &list;
    picked.mIndex = &div;
    div.mData1 = &one;  // +inf: no such element
    EXPECT_EQ(picked.value(system), 0.0f);
    div.mData1 = &zero;  // NaN: element 0
    EXPECT_EQ(picked.value(system), 10.0f);
    div.mData1 = &minusOne;
    IntData held;
    held.set(system, div.value(system));
    EXPECT_EQ(held.held(), std::numeric_limits<int>::min());
    forget(list.list());
}

using StateDatas = DataKinds;

TEST_F(StateDatas, PointerDataReadAndMoveThePointer) {
    system.pointerMove(412, 300);
    PointerXData x;
    PointerYData y;
    EXPECT_EQ(x.value(system), 412.0f);
    EXPECT_EQ(text(x), "412.000000000");
    EXPECT_EQ(y.value(system), 300.0f);
    EXPECT_TRUE(x.set(system, "10"));
    EXPECT_EQ(system.pointerPosition().x, 10.0f);
    EXPECT_EQ(system.pointerPosition().y, 300.0f);
    EXPECT_EQ(text(x), "10.000000000");
}

TEST_F(StateDatas, FocusLockedCountsNestedLocks) {
    FocusLockedData locked;
    EXPECT_EQ(locked.value(system), 0.0f);
    EXPECT_EQ(text(locked), "false");
    system.increaseLockCount();
    system.increaseLockCount();
    EXPECT_EQ(locked.value(system), 2.0f);
    EXPECT_EQ(text(locked), "true");
    system.decreaseLockCount();
    system.decreaseLockCount();
}

TEST_F(StateDatas, AToggleChoosesTheFirstDataOnlyAtExactlyZero) {
    StringData one("1"), two("2");
    FloatData toggle;
    ToggleData choice;
    choice.mData1 = &one;
    choice.mData2 = &two;
    EXPECT_EQ(text(choice), "2");  // no toggle
    choice.mToggle = &toggle;
    const struct {
        float toggle;
        const char* shown;
    } cases[] = {{0.0f, "1"}, {1.0f, "2"}, {-3.0f, "2"}};
    for (const auto& c : cases) {
        toggle.set(system, c.toggle);
        EXPECT_EQ(text(choice), c.shown) << c.toggle;
    }
    choice.mData2 = nullptr;
    toggle.set(system, 1.0f);
    EXPECT_FALSE(choice.set(system, "5"));
    EXPECT_FALSE(choice.set(system, 5.0f));
    EXPECT_EQ(choice.value(system), 0.0f);
    EXPECT_EQ(choice.character(system, 0), 0);
}

}  // namespace
}  // namespace quor::vyne::test
