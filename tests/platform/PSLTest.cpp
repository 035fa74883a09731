/*
 * These tests check that a fatal error prints its formatted text and ends the program with a
 * failure status, and that string lookups copy, cut and answer unknown keys with an empty text.
 * ErrorDie would end the test program too, so each call runs in a child process.
 */
#include "platform/host/System.h"
#include "platform/mac/PSL.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class PSLErrorDie : public testing::Test {
protected:
    // The "threadsafe" style starts the test binary afresh for the child instead of carrying on
    // from a bare fork, which matters once other threads exist.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(PSLErrorDie, PrintsTheFormattedMessageAndFails) {
    EXPECT_EXIT(PSL::ErrorDie("kErrFileNotFound", "mods/tarvos/init.con"), testing::ExitedWithCode(EXIT_FAILURE),
                "Tarvos: The file \"mods/tarvos/init.con\" could not be found.\n"
                ".*Please install Tarvos again.");
}

TEST_F(PSLErrorDie, FillsInEveryGameNameAndNumbers) {
    EXPECT_EXIT(PSL::ErrorDie("kErrFatalErrorNotCaught"), testing::ExitedWithCode(EXIT_FAILURE),
                "Tarvos has to quit. Please start Tarvos again.");
    EXPECT_EXIT(PSL::ErrorDie("kErrInsufficientHDSpace", 1.0), testing::ExitedWithCode(EXIT_FAILURE),
                "at least 1.0 MB of free");
}

TEST_F(PSLErrorDie, UnknownKeyStillEndsTheProgram) {
    EXPECT_EXIT(PSL::ErrorDie("kErrNoSuchKey"), testing::ExitedWithCode(EXIT_FAILURE), "Tarvos: \n");
}

TEST(PSLResStrings, LookUpCopiesAndCuts) {
    // The locale is pinned so that the language of the machine cannot change the answer.
    tarvos::test::ScopedEnv locale("LC_ALL", "C");
    EXPECT_EQ(PSL::GetResString("LANGUAGE"), "English");
    EXPECT_EQ(PSL::GetResString("kErrNoSuchKey"), "");

    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(PSL::GetResStringAsCString("kErrNoSuchKey", buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "");
    // Size 4 holds three characters and the terminator, so the text is cut to "The".
    PSL::GetResStringAsCString("kErrHostGameFailed_err", buffer, 4);
    EXPECT_STREQ(buffer, "The");
}

TEST(PSLConfig, CpuSpeedComesFromTheHost) {
    EXPECT_EQ(PSL::mGestaltCPUSpeed, tarvos::host::cpuSpeedMHz());
}

}  // namespace
