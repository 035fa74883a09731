// The texel formats' table: bits, channels and text of every value, the one error record of a value without a
// size, and none for the depth formats.
#include "rend/api/TextureFormat.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;

struct FormatCase {
    unsigned int value;
    unsigned int bits;
    unsigned int channels;
    const char* text;
};

// Values 17 to 19 have a size but no channels or text, so a size alone decides whether an error is
// expected. 0, 11, 20 and 0xFFFFFFFF have none; the last stands for values far beyond the table.
const FormatCase kFormats[] = {
    {0, 0, 0, "Unknown format"},
    {1, 24, 3, "RGB 888"},
    {2, 32, 4, "ARGB 8888"},
    {3, 32, 4, "XRGB 8888"},
    {4, 16, 4, "ARGB 4444"},
    {5, 16, 4, "ARGB 1555"},
    {6, 16, 3, "RGB 565"},
    {7, 16, 3, "RGB 555"},
    {8, 8, 1, "Alpha 8"},
    {9, 8, 1, "Lum 8"},
    {10, 8, 1, "Pal 8"},
    {11, 0, 0, "Unknown format"},
    {12, 4, 4, "DXT1"},
    {13, 8, 4, "DXT2"},
    {14, 8, 4, "DXT3"},
    {15, 8, 4, "DXT4"},
    {16, 8, 4, "DXT5"},
    {17, 32, 0, "Unknown format"},
    {18, 16, 0, "Unknown format"},
    {19, 32, 0, "Unknown format"},
    {20, 0, 0, "Unknown format"},
    {0xFFFFFFFFu, 0, 0, "Unknown format"},
};

TEST(TextureFormatTest, EachValueHasItsBitsChannelsAndTextAndOnlySizelessOnesReportAnError) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.value);
        const auto format = TextureFormat(c.value);
        // Made anew for each value, so one format's records can't be counted against the next.
        DebugCapture capture;
        EXPECT_EQ(getBitSize(format), c.bits);
        EXPECT_EQ(getNumChannels(format), c.channels);
        std::ostringstream text;
        text << format;
        EXPECT_EQ(text.str(), c.text);
        // The bit size, the channel count and the text are all asked for under one capture, yet a
        // sizeless format may leave just one record, so no more than one of the three calls may
        // report.
        const std::vector<std::string> expected =
            c.bits ? std::vector<std::string>{} : std::vector<std::string>{"Unknown format: Unknown format"};
        EXPECT_EQ(capture.errors(), expected) << "one record for a format without a size, none otherwise";
    }
}

}  // namespace
}  // namespace tarvos::test
