/*
 * Checks which debug records get through the filter of their channel and what fields they carry. A
 * channel is either all on with a list of excluded directories, or all off with a list of included
 * ones; the calls that turn everything on or off choose the mode and empty the list. Tests emit
 * records through temporary Debug objects and read them back from a capture. The filters are
 * global, so the fixture turns every channel fully on after each test.
 */
#include "core/Debug.h"

#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::tal2 {
namespace {

class DebugChannels : public ::testing::Test {
protected:
    void TearDown() override {
        // Turning a channel fully on also forgets its named directories, so this one call per
        // channel undoes whatever a test did to the filters.
        for (int t = 0; t < kDebugTypeCount; ++t)
            turnOnAllDebug(DebugType(t));
    }
    // Emits one record and says whether it got through.
    bool passes(DebugType type, const std::string& path) {
        // Earlier records are dropped first, so that anything found afterwards can only come from
        // this call.
        mCapture.clear();
        // The temporary ends with this statement, so the record is complete before the next line
        // looks for it.
        Debug(type, path).stream() << "x";
        return !mCapture.records().empty();
    }
    const std::vector<tarvos::test::DebugCapture::Record>& delivered() const { return mCapture.records(); }

    tarvos::test::DebugCapture mCapture;
};

TEST_F(DebugChannels, DeliversFieldsAndSplitsThePath) {
    Debug(DebugType::Assert, "src\\a\\b\\c.cpp", 42, "p != 0").stream() << "value " << 17;
    ASSERT_EQ(delivered().size(), 1u);
    const auto& d = delivered()[0];
    EXPECT_EQ(d.type, DebugType::Assert);
    // Only the last directory of the path is kept: "src" and "a" are dropped here, though the full
    // path is still delivered.
    EXPECT_EQ(d.directory, "b");
    EXPECT_EQ(d.fileName, "c.cpp");
    EXPECT_EQ(d.line, 42);
    EXPECT_EQ(d.extra, "p != 0");
    EXPECT_EQ(d.text, "value 17");
    EXPECT_EQ(d.path, "src\\a\\b\\c.cpp");

    // Without a directory name the file name fills both fields, as "c.cpp" and "\\c.cpp" show. An
    // empty path leaves both empty.
    const struct {
        std::string path, directory, fileName;
    } cases[] = {
        {"a\\b\\c.cpp", "b", "c.cpp"},
        {"b\\c.cpp", "b", "c.cpp"},
        {"c.cpp", "c.cpp", "c.cpp"},
        {"", "", ""},
        {"\\c.cpp", "c.cpp", "c.cpp"},
        {"a/b/c.cpp", "a/b/c.cpp", "a/b/c.cpp"},  // only backslashes separate
    };
    for (const auto& c : cases) {
        mCapture.clear();
        Debug(DebugType::Info, c.path).stream() << "t";
        ASSERT_EQ(delivered().size(), 1u) << c.path;
        EXPECT_EQ(delivered()[0].directory, c.directory) << c.path;
        EXPECT_EQ(delivered()[0].fileName, c.fileName) << c.path;
    }
}

TEST_F(DebugChannels, ShortErrorFormAndMissingCallback) {
    debugError() << "Cannot open " << "x.con";
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(delivered()[0].type, DebugType::Error);
    EXPECT_EQ(delivered()[0].text, "Cannot open x.con");
    EXPECT_STREQ(debugTypeName(DebugType::Warning), "Warning");
    // A number outside the channels gives an empty text and not a null pointer, which this
    // comparison would tell apart.
    EXPECT_STREQ(debugTypeName(DebugType(9)), "");

    setDebugCallback(DebugType::Log, nullptr);
    EXPECT_FALSE(passes(DebugType::Log, ""));
    EXPECT_FALSE(passes(DebugType(6), ""));  // no such channel: dropped, nothing touched
    // Numbers below and above the range have to be ignored by the setters too, since they could
    // otherwise index past the channel tables.
    setDebugCallback(DebugType(-1), nullptr);
    turnOffAllDebug(DebugType(17));
}

TEST_F(DebugChannels, ExclusionListWhileAllOn) {
    // While the channel is all on, turning a directory off puts it on the exclusion list, and
    // turning it on again takes it off.
    turnOffDebug(DebugType::Error, "world");
    EXPECT_FALSE(passes(DebugType::Error, "src\\world\\Object.cpp"));
    EXPECT_TRUE(passes(DebugType::Error, "src\\World\\Object.cpp"));  // case counts
    EXPECT_TRUE(passes(DebugType::Error, "world\\sub\\Object.cpp"));   // only the holding directory
    EXPECT_TRUE(passes(DebugType::Warning, "src\\world\\Object.cpp")); // other channels unaffected
    turnOnDebug(DebugType::Error, "world");
    EXPECT_TRUE(passes(DebugType::Error, "src\\world\\Object.cpp"));
}

TEST_F(DebugChannels, InclusionListWhileAllOff) {
    turnOffAllDebug(DebugType::Warning);
    EXPECT_FALSE(passes(DebugType::Warning, ""));
    EXPECT_FALSE(passes(DebugType::Warning, "io\\File.cpp"));
    // The empty name stands for records without a path, whose directory is empty too.
    turnOnDebug(DebugType::Warning, "");
    EXPECT_TRUE(passes(DebugType::Warning, ""));
    turnOnDebug(DebugType::Warning, "io");
    turnOnDebug(DebugType::Warning, "io");  // twice keeps one entry
    // One removal must be enough although the name was added twice; a second entry would keep "io"
    // passing.
    turnOffDebug(DebugType::Warning, "io");
    EXPECT_FALSE(passes(DebugType::Warning, "io\\File.cpp"));
    turnOffDebug(DebugType::Warning, "absent");  // removing an absent name changes nothing
    EXPECT_TRUE(passes(DebugType::Warning, ""));
}

TEST_F(DebugChannels, AllOnAndAllOffForgetNamedDirectories) {
    turnOffDebug(DebugType::Error, "a");
    // Changing the mode empties the list. If "a" stayed, an excluded directory would turn into the
    // only included one.
    turnOffAllDebug(DebugType::Error);
    EXPECT_FALSE(passes(DebugType::Error, "a\\x.cpp"));  // "a" is not carried into the inclusion list
    turnOnDebug(DebugType::Error, "a");
    turnOnAllDebug(DebugType::Error);
    EXPECT_TRUE(passes(DebugType::Error, "a\\x.cpp"));
    EXPECT_TRUE(passes(DebugType::Error, "b\\x.cpp"));
}

}  // namespace
}  // namespace quor::tal2
