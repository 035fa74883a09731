// The shell's "open" of a web address goes to the host's opener, found on the PATH (here a script that notes
// its argument); any other operation or file is refused as Win32 refuses a file it cannot find.
#include "platform/mac/client/ShellExecute.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarvos::test {
namespace {

std::uintptr_t answer(const char* operation, const char* file) {
    return reinterpret_cast<std::uintptr_t>(ShellExecuteA(nullptr, operation, file, nullptr, nullptr, 1));
}

TEST(ShellExecute, AWebAddressGoesToTheHostsOpenerAndNothingElseIsOpened) {
    TempDir folder;
    const std::filesystem::path noted = folder.path() / "opened.txt";
    const std::filesystem::path opener = folder.path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << noted.string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ScopedEnv path("PATH", folder.path().string() + ":/usr/bin:/bin");

    for (const auto& [operation, file] : {std::pair{"open", "file:///etc/passwd"}, std::pair{"open", "rent.html"},
             std::pair{"print", "https://example.org/"}, std::pair<const char*, const char*>{"open", nullptr}})
        EXPECT_EQ(answer(operation, file), 2u) << operation << " " << (file ? file : "(none)");
    EXPECT_FALSE(std::filesystem::exists(noted));

    EXPECT_GT(answer("open", "https://example.org/rent?a=1&b=2"), 32u);
    for (int wait = 0; wait < 100 && !std::filesystem::exists(noted); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(noted);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "https://example.org/rent?a=1&b=2") << "the address reaches the opener whole";
}

}  // namespace
}  // namespace tarvos::test
