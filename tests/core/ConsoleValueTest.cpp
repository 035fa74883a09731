// Reading argument texts: each thread reuses one stream, so nothing of one read may leak into the next.
#include "core/ConsoleValue.h"

#include <gtest/gtest.h>

#include <istream>
#include <string>

namespace quor::tal2 {

// A value whose reader changes the stream's format and reads another value inside its own read.
struct Tagged {
    int number = 0;
    int inner = 0;
};
std::istream& operator>>(std::istream& in, Tagged& t) {
    std::string word;
    in >> std::hex >> t.number >> word;
    if (!console::Text<int>::read(word, t.inner))
        in.setstate(std::ios_base::failbit);
    return in;
}

namespace {

using console::Text;

TEST(ConsoleValueReading, EachReadStartsFromAFreshStream) {
    int number = -1;
    EXPECT_FALSE(Text<int>::read("abc", number));
    EXPECT_FALSE(Text<int>::read("12abc", number));
    EXPECT_TRUE(Text<int>::read("  7 ", number));  // blanks around a number are allowed
    EXPECT_EQ(number, 7);
    unsigned int count = 0;
    EXPECT_FALSE(Text<unsigned int>::read("-1", count));
    EXPECT_TRUE(Text<unsigned int>::read("3", count));
    EXPECT_EQ(count, 3u);

    Tagged tagged;
    ASSERT_TRUE(Text<Tagged>::read("1f 10", tagged));
    EXPECT_EQ(tagged.number, 31);
    EXPECT_EQ(tagged.inner, 10);  // the inner read is decimal: its stream is its own
    EXPECT_FALSE(Text<Tagged>::read("1f x", tagged));
    EXPECT_FALSE(Text<Tagged>::read("1f 10 x", tagged));  // text left over

    EXPECT_TRUE(Text<int>::read("10", number));
    EXPECT_EQ(number, 10);  // decimal again after the hexadecimal read
    float value = 0;
    EXPECT_TRUE(Text<float>::read("0.1234567", value));
    EXPECT_FLOAT_EQ(value, 0.1234567f);
    std::string text;
    EXPECT_TRUE(Text<std::string>::read(" two words", text));
    EXPECT_EQ(text, "two");
}

}  // namespace
}  // namespace quor::tal2
