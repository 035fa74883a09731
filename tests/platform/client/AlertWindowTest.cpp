#include "platform/mac/PSL.h"
#include "platform/mac/client/Window.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorDieDeathTest, WithAMainWindowShowsTheAlertThenFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int port = 0;
    EXPECT_EXIT(
        {
            HWND_Mac window(&port, true, false, nullptr, nullptr, false);
            if (HWND_Mac::GetMainHWND() == &window)
                PSL::ErrorDie("kErrFileNotFound", "Data/init.con");
        },
        testing::ExitedWithCode(EXIT_FAILURE), "The file \"Data/init.con\" could not be found.");
}

}  // namespace
