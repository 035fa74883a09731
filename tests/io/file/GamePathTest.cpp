#include "io/file/GamePath.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

TEST(GamePath, ScriptPathsStayInsideTheGameFolders) {
    tarvos::test::DebugCapture capture;
    struct Case {
        const char* in;
        const char* out;  // null: refused
    } cases[] = {
        {"Settings/Profile.con", "Settings/Profile.con"},
        {"mods\\bf\\a.con", "mods\\bf\\a.con"},
        {"a/../b.con", "a/../b.con"},
        {"C:\\data\\x.con", "C:\\data\\x.con"},
        {"temp:\\log.txt", "temp:\\log.txt"},
        {"PERS:/x/./y", "PERS:/x/./y"},
        {"/Settings/Profile.con", "Settings/Profile.con"},
        {"\\mods\\bf\\save/game.con", "mods\\bf\\save/game.con"},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"..\\x", nullptr},
        {"a/../../x", nullptr},
        {"temp:\\..\\x", nullptr},
        {"/Settings/../../etc/passwd", nullptr},
        {"C:\\\\etc\\passwd", nullptr},
        {"abcd:\\etc\\passwd", nullptr},
        {"x/c:/etc", nullptr},
    };
    int refused = 0;
    for (const Case& c : cases) {
        std::string confined = "unchanged";
        bool ok = confineGamePath(c.in, confined);
        EXPECT_EQ(ok, c.out != nullptr) << c.in;
        EXPECT_EQ(confined, c.out ? c.out : "unchanged") << c.in;
        refused += !ok;
    }
    EXPECT_EQ(capture.errors().size(), static_cast<size_t>(refused));
}

}  // namespace
}  // namespace quor::tal2::io
