// The text form of curves: what a key list fills in, that the written text reads back to the same samples,
// and the texts a console argument refuses.
#include "world/template/OverTimeDistributionText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace quor::tal2 {
namespace {

// Checks the text form of curves, a list of position/value keys joined by "|", in both directions.
// A text is read with readCurveArgument, which fills 101 samples per channel, and is written back
// through the stream operator or through console::Text, which the two helpers wrap. Only keys are
// written, so a round trip must rebuild the samples between them.
template <class Curve>
std::string written(const Curve& curve) {
    std::ostringstream out;
    out << curve;
    return out.str();
}

template <class Curve>
std::string result(const Curve& curve) {
    std::ostringstream out;
    console::Text<Curve>::write(out, curve);
    return out.str();
}

TEST(OverTimeDistributionText, KeysFillTheSamplesAndAreWrittenBackAlone) {
    // The odd starting value 7 would show up in any sample or base value that reading failed to
    // replace.
    OverTimeDistribution falling(7.0f);
    ASSERT_TRUE(readCurveArgument("0/1|100/0", falling));
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(falling.mSamples[i], 1.0f - 0.01f * static_cast<float>(i), 1e-6f) << i;
    EXPECT_EQ(written(falling), "0/1|100/0");
    EXPECT_EQ(falling.mBaseValue, 1.0f);

    OverTimeDistribution rising;
    ASSERT_TRUE(readCurveArgument("50/3", rising));
    // Position 0 is no key here, so it keeps the default 1 and the samples climb from it: 1 + (3 -
    // 1) * 25 / 50 = 2. After the last key the value holds.
    EXPECT_EQ(rising.mSamples[0], 1.0f);
    EXPECT_NEAR(rising.mSamples[25], 2.0f, 1e-6f);
    for (int i = 50; i <= 100; ++i)
        EXPECT_EQ(rising.mSamples[i], 3.0f) << i;
    EXPECT_FALSE(rising.isKey(0));
    EXPECT_EQ(written(rising), "50/3");

    EXPECT_EQ(written(OverTimeDistribution()), "");
    EXPECT_FALSE(hasKeys(OverTimeDistribution()));
    EXPECT_TRUE(hasKeys(rising));
}

TEST(OverTimeDistributionText, ScriptsKeepEveryBitAndResultsSixDigits) {
    OverTimeDistribution curve;
    curve.setValue(0, 1.0f / 3.0f);
    curve.setValue(100, 1234.5678f);
    EXPECT_EQ(written(curve), "0/0.33333334|100/1234.5677");
    EXPECT_EQ(result(curve), "0/0.333333|100/1234.57");
    OverTimeDistribution back;
    ASSERT_TRUE(readCurveArgument(written(curve), back));
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(back.mSamples[i], curve.mSamples[i]) << i;
}

TEST(OverTimeDistributionText, AFourChannelCurveRoundTrips) {
    OverTimeVec4Distribution colour;
    const std::string text = "0/1/0.5/0.25/1|40/0/1/1/0.75|100/0.1/0.2/0.3/0";
    ASSERT_TRUE(readCurveArgument(text, colour));
    EXPECT_EQ(written(colour), text);
    // Channel 1 goes from 0.5 at 0 to 1 at 40, so halfway it is 0.75.
    EXPECT_NEAR(colour.mChannels[1].mSamples[20], 0.75f, 1e-6f);
    OverTimeVec4Distribution back(Vec4(9, 9, 9, 9));
    ASSERT_TRUE(readCurveArgument(written(colour), back));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 100; ++i)
            EXPECT_EQ(back.mChannels[c].mSamples[i], colour.mChannels[c].mSamples[i]);
    EXPECT_EQ(written(OverTimeVec4Distribution()), "");
}

TEST(OverTimeDistributionText, AnArgumentThatDoesNotReadWholeIsRefused) {
    // Among these are positions outside 0 to 100, a value that is no number, a dangling "|", text
    // left over and a wrong separator.
    for (const char* text : {"101/1", "-1/1", "5/x", "0/1|", "0/1 9", "", "0", "0/1;50/2"}) {
        OverTimeDistribution curve;
        EXPECT_FALSE(readCurveArgument(text, curve)) << text;
    }
    for (const char* text : {"0/1/1/1", "0/1/1/1/1|", "101/1/1/1/1", "0/1/1/1/1 x"}) {
        OverTimeVec4Distribution curve;
        EXPECT_FALSE(readCurveArgument(text, curve)) << text;
    }
    OverTimeDistribution spaced;
    // Blanks around the whole text are allowed.
    EXPECT_TRUE(readCurveArgument(" 0/1|100/2 ", spaced));
    EXPECT_EQ(spaced.mSamples[100], 2.0f);
}

}  // namespace
}  // namespace quor::tal2
