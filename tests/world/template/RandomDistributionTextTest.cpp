// The text form of random distributions: what the stream operators write and read back, what a text that
// stops early or does not read leaves, and the stricter rules of a console argument.
#include "world/template/RandomDistributionText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quor::tal2 {
namespace {

RandomDistribution distribution(ContRandDist kind, float a, float b, bool sign) {
    RandomDistribution d;
    d.mType = kind;
    d.mParam1 = a;
    d.mParam2 = b;
    d.mRandomSign = sign;
    return d;
}

std::string fields(const RandomDistribution& d) {
    std::ostringstream out;
    out << static_cast<int>(d.mType) << " " << d.mParam1 << " " << d.mParam2 << " " << d.mRandomSign;
    return out.str();
}

std::string written(const RandomDistribution& d) {
    std::ostringstream out;
    out << d;
    return out.str();
}

TEST(RandomDistributionText, IsWrittenAsOneTokenWithNumbersThatReadBackExactly) {
    EXPECT_EQ(written(distribution(CRD_UNIFORM, 0.5f, 2, true)), "CRD_UNIFORM/0.5/2/1");
    EXPECT_EQ(written(distribution(CRD_NONE, 300, 0, false)), "CRD_NONE/300/0/0");
    EXPECT_EQ(written(distribution(static_cast<ContRandDist>(7), 1, 0, false)), "CRD_NONE/1/0/0");
    // Six digits would say 0.333333, which reads back as another float.
    const RandomDistribution third = distribution(CRD_NORMAL, 1.0f / 3.0f, -1e-7f, false);
    EXPECT_EQ(written(third), "CRD_NORMAL/0.33333334/-1e-07/0");
    for (const RandomDistribution& d : {third, distribution(CRD_EXPONENTIAL, 1234.5678f, 3e9f, true)}) {
        RandomDistribution back = distribution(CRD_NONE, 9, 9, false);
        std::istringstream in(written(d));
        in >> back;
        EXPECT_EQ(fields(back), fields(d)) << written(d);
    }
}

struct ReadCase {
    RandomDistribution before;
    std::string text;
    RandomDistribution expected;
    bool good;  // the stream after reading
};

const RandomDistribution kHeld = distribution(CRD_NORMAL, 7, 8, true);

const ReadCase kReadCases[] = {
    {kHeld, "CRD_UNIFORM/0.5/2/0", distribution(CRD_UNIFORM, 0.5f, 2, false), true},
    {kHeld, "crd_uniform/1/2/0", distribution(CRD_NONE, 1, 2, false), true},
    {kHeld, "CRD_NORMAL/10/2/0", distribution(CRD_NORMAL, 10, 2, false), true},
    // A text that stops early keeps the fields it does not give.
    {kHeld, "CRD_NORMAL/10/2", distribution(CRD_NORMAL, 10, 2, true), false},
    {kHeld, "CRD_EXPONENTIAL", distribution(CRD_EXPONENTIAL, 7, 8, true), false},
    {kHeld, "CRD_UNIFORM/0.25;4;1", distribution(CRD_UNIFORM, 0.25f, 4, true), true},
    {kHeld, "   CRD_NONE/3/0/0", distribution(CRD_NONE, 3, 0, false), true},
    // The first field that does not read stops the reading.
    {kHeld, "CRD_UNIFORM/x/2/0", distribution(CRD_UNIFORM, 7, 8, true), false},
    {kHeld, "CRD_UNIFORM/1/2/5", distribution(CRD_UNIFORM, 1, 2, true), false},
    {kHeld, std::string(64, 'K') + "/1/2/0", distribution(CRD_NONE, 7, 8, true), false},
};

TEST(RandomDistributionText, ReadingStoresEachFieldThatReadsAndStopsAtTheFirstThatDoesNot) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.text);
        RandomDistribution d = c.before;
        std::istringstream in(c.text);
        in >> d;
        EXPECT_EQ(fields(d), fields(c.expected));
        EXPECT_EQ(!in.fail(), c.good);
    }
}

struct ArgumentCase {
    std::string text;
    const char* expected;  // the distribution as written, or null for a refusal
};

const ArgumentCase kArgumentCases[] = {
    {"CRD_UNIFORM/3/0/0", "CRD_UNIFORM/3/0/0"},
    // Fields the text does not give keep a new distribution's values.
    {"CRD_NONE/5", "CRD_NONE/5/0/0"},
    {"CRD_EXPONENTIAL", "CRD_EXPONENTIAL/1/0/0"},
    {"CRD_UNIFORM/2/4", "CRD_UNIFORM/2/4/0"},
    {"Gaussian/2/4/1", "CRD_NONE/2/4/1"},
    // The kind is the first word before the "/", as a stream reads a word.
    {"CRD_NORMAL \t/2/4/1", "CRD_NORMAL/2/4/1"},
    {"CRD_NORMAL x/2/4/1", "CRD_NORMAL/2/4/1"},
    {"CRD_NORMALX/2/4/1", "CRD_NONE/2/4/1"},
    {std::string(63, 'K') + "/2", "CRD_NONE/2/0/0"},
    {"CRD_UNIFORM/x/2/0", nullptr},
    {"CRD_UNIFORM/1/2/5", nullptr},
    {"CRD_UNIFORM/1/2/1x", nullptr},
    {"CRD_UNIFORM/1/2/1/0", nullptr},
    {"CRD_UNIFORM/1e/2/1", nullptr},
    {std::string(64, 'K') + "/2", nullptr},
    {"", nullptr},
};

TEST(RandomDistributionText, AConsoleArgumentReadsIntoANewDistributionAndMustReadWhole) {
    for (const ArgumentCase& c : kArgumentCases) {
        SCOPED_TRACE(c.text);
        RandomDistribution d = kHeld;
        const bool read = console::Text<RandomDistribution>::read(c.text, d);
        EXPECT_EQ(read, c.expected != nullptr);
        if (read)
            EXPECT_EQ(written(d), c.expected);
    }
}

}  // namespace
}  // namespace quor::tal2
