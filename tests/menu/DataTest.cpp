#include <cmath>
#include <limits>

#include "menu/RefData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

using Datas = Framework;

TEST_F(Datas, ABoolReadsAsOneAndTrueAndTakesOnlyTrueOrOne) {
    bool host = true;
    BoolRefData data(&host, "Flag");
    EXPECT_EQ(data.value(system), 1.0f);
    EXPECT_EQ(text(data), "true");
    EXPECT_EQ(data.character(system, 4), 0);
    EXPECT_EQ(data.character(system, -1), 0);
    EXPECT_EQ(data.character(system, 40), 0);
    const struct {
        const char* text;
        bool stored;
    } texts[] = {{"TRUE", true}, {"1", true}, {"yes", false}, {"0", false}, {"true ", false}, {"", false}};
    for (const auto& c : texts) {
        host = !c.stored;
        data.set(system, c.text);
        EXPECT_EQ(host, c.stored) << c.text;
    }
    host = true;
    data.set(system, 0.999f);
    EXPECT_FALSE(host);
    data.set(system, 1.0f);
    EXPECT_TRUE(host);
    EXPECT_EQ(text(data), "true");
}

TEST_F(Datas, AnIntRoundsHalfAwayFromZeroAndHoldsNonFiniteValuesInRange) {
    int host = 0;
    IntRefData data(&host, "Count");
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        int stored;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {2.4f, 2}, {std::nanf(""), 0}, {inf, 2147483647},
        {1e10f, 2147483647}, {-inf, -2147483647 - 1}};
    for (const auto& c : cases) {
        data.set(system, c.value);
        EXPECT_EQ(host, c.stored) << c.value;
    }
    data.set(system, "7.6");
    EXPECT_EQ(host, 8);
    data.set(system, "not a number");
    EXPECT_EQ(host, 0);
    data.set(system, static_cast<const char*>(nullptr));
    EXPECT_EQ(host, 0);
}

TEST_F(Datas, NumberTextsFollowTheValueTheyShow) {
    int host = 5;
    IntRefData bound(&host, "Bound");
    EXPECT_EQ(text(bound), "5");
    host = 12;
    EXPECT_EQ(text(bound), "12");
    host = -2147483647 - 1;
    EXPECT_EQ(text(bound), "-2147483648");
    IntRefData own(nullptr, "Own");
    EXPECT_EQ(text(own), "0");
    own.set(system, 41.0f);
    EXPECT_EQ(text(own), "41");
    EXPECT_EQ(own.value(system), 41.0f);
    float f = 1234567.0f;
    FloatRefData real(&f, "Real");
    EXPECT_EQ(text(real), "1234567.000000000");
    f = -12345678.0f;
    EXPECT_EQ(text(real), "-12345678.000000000");
    f = -2147483647.0f * 8;
    EXPECT_EQ(real.stringLength(system), 21) << "the widest text the buffer must hold";
    real.set(system, "0.1");
    EXPECT_EQ(text(real), "0.100000001");
}

TEST_F(Datas, StringCopyCutsToTheBufferAndSaysSo) {
    char* host = Memory::stringDuplicate("hello");
    StringRefData data(&host, "Text");
    char small[3];
    EXPECT_EQ(data.stringCopy(system, small, 3), 3);
    EXPECT_STREQ(small, "he");
    char exact[6];
    EXPECT_EQ(data.stringCopy(system, exact, 6), 5);
    EXPECT_STREQ(exact, "hello");
    wchar_t wide[4];
    EXPECT_EQ(data.stringCopy(system, wide, 4), 4);
    EXPECT_EQ(std::wstring(wide), L"hel");
    EXPECT_EQ(data.stringLength(system), 5);
    data.set(system, 2.5f);
    EXPECT_STREQ(host, "2.5000000");
    EXPECT_EQ(data.value(system), 2.5f);
    data.set(system, static_cast<const char*>(nullptr));
    EXPECT_EQ(host, nullptr);
    EXPECT_EQ(data.value(system), 0.0f);
    EXPECT_EQ(data.stringLength(system), 0);
}

// Keeps the narrow text it was last set to.
class Keep : public Data {
public:
    using Data::set;
    bool set(System&, const char* text) override {
        kept = text;
        ++sets;
        return true;
    }
    bool set(System&, float value) override {
        number = value;
        return true;
    }
    std::string kept;
    float number = 0;
    int sets = 0;
};

TEST_F(Datas, APlainDataIsAListOfOneAndIndexedCallsReachItself) {
    Keep data;
    EXPECT_EQ(data.indexCount(system), 1);
    EXPECT_EQ(data.dataAt(0), &data);
    EXPECT_EQ(data.dataAt(1), nullptr);
    EXPECT_TRUE(data.set(system, 3, "three"));
    EXPECT_EQ(data.kept, "three");
    EXPECT_TRUE(data.set(system, 3, 4.5f));
    EXPECT_EQ(data.number, 4.5f);
    EXPECT_TRUE(data.set(system, 2, L"wide"));
    EXPECT_EQ(data.kept, "wide");
    Data plain("Plain");
    EXPECT_STREQ(plain.name(), "Plain");
    EXPECT_EQ(plain.value(system, 9), 0.0f);
    EXPECT_EQ(plain.character(system, 9, 0), 0);
}

TEST_F(Datas, ALongWideTextWarnsOnceAndKeepsFiveHundredElevenLowBytes) {
    for (int length : {511, 600}) {
        SCOPED_TRACE(length);
        system.forget();
        Keep data;
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        for (int i = 0; i < length; ++i)
            wide[static_cast<std::size_t>(i)] = static_cast<wchar_t>(0x4100 + 'a' + i % 26);
        EXPECT_TRUE(data.set(system, wide.c_str()));
        ASSERT_EQ(data.kept.size(), 511u);
        EXPECT_EQ(data.kept[0], 'a');
        EXPECT_EQ(data.kept[510], 'a' + 510 % 26);
        const std::vector<std::string> warned =
            length > 511 ? std::vector<std::string>{"Vyne: Warning: Data::set, string is longer than buffer"}
                         : std::vector<std::string>{};
        EXPECT_EQ(system.lines(), warned);
    }
    char* host = nullptr;
    StringRefData text(&host, "Long");
    text.set(system, std::wstring(600, L'z').c_str());
    EXPECT_EQ(std::string(host), std::string(511, 'z'));
    Memory::stringDelete(host);
}

TEST_F(Datas, RefDataMadeByClassNameKeepTheirOwnValue) {
    for (const char* name : {"quor::vyne::FloatRefData", "quor::vyne::StringRefData", "quor::vyne::Data"}) {
        Object* made = nullptr;
        ASSERT_TRUE(Object::create(system, made, RuntimeClass::findClass(name))) << name;
        auto* data = classCast<Data>(made);
        ASSERT_NE(data, nullptr) << name;
        data->set(system, "12.5");
        if (made->actualClass() != Data::absoluteClass()) {
            EXPECT_EQ(data->value(system), 12.5f) << name;
        }
        Object::clear(system, made);
    }
    bool flag = false;
    BoolRefData b(&flag, "b");
    int count = 0;
    IntRefData i(&count, "i");
    EXPECT_EQ(b.actualClass(), Data::absoluteClass());
    EXPECT_EQ(i.actualClass(), Data::absoluteClass());
}

}  // namespace
}  // namespace quor::vyne::test
