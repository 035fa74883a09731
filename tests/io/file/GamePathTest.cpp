// Paths from scripts and console lines: what confines, to which normalised form, and what is refused,
// both made directly and read as a console argument.
#include "core/ConsoleBinding.h"
#include "io/api/GamePath.h"
#include "io/file/FileManagerCommands.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

struct PathCase {
    const char* in;
    const char* out;  // null: refused
};

const PathCase kPaths[] = {
    {"Settings/Profile.con", "Settings/Profile.con"},
    {"mods\\bf\\a.con", "mods/bf/a.con"},
    {"a/../b.con", "b.con"},
    {"a//b/./c.con", "a/b/./c.con"},
    {"C:\\data\\x.con", "C:/data/x.con"},
    {"temp:\\log.txt", "temp:/log.txt"},
    {"PERS:/x/./y", "PERS:/x/./y"},
    {"user:/a/../b", "user:/b"},
    {"/Settings/Profile.con", "Settings/Profile.con"},
    {"\\mods\\bf\\save/game.con", "mods/bf/save/game.con"},
    {"", nullptr},
    {"/etc/passwd", nullptr},
    {"..\\x", nullptr},
    {"a/../../x", nullptr},
    {"a/./../../x", nullptr},
    {"temp:\\..\\x", nullptr},
    {"/Settings/../../etc/passwd", nullptr},
    {"C:\\\\etc\\passwd", nullptr},
    {"abcd:\\etc\\passwd", nullptr},
    {"x/c:/etc", nullptr},
};

TEST(GamePath, ScriptPathsStayInsideTheGameFolders) {
    tarvos::test::DebugCapture capture;
    std::vector<std::string> expectedErrors;
    for (const PathCase& c : kPaths) {
        std::optional<GamePath> path = GamePath::confine(c.in);
        ASSERT_EQ(path.has_value(), c.out != nullptr) << c.in;
        if (path)
            EXPECT_EQ(path->str(), c.out) << c.in;
        else
            expectedErrors.push_back(std::string("Path outside the game's folders refused: ") + c.in);
    }
    EXPECT_EQ(capture.errors(), expectedErrors);
    EXPECT_TRUE(GamePath().empty());
}

// Engine text around a confined path stays confined; a path with a root cannot go below a folder, and no
// path gives nothing, silently.
TEST(GamePath, EngineTextAroundAPathIsConfinedAgain) {
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(GamePath::confine("tanks\\hull")->within("StandardMesh/", ".sm")->str(), "StandardMesh/tanks/hull.sm");
    EXPECT_EQ(GamePath::confine("maps/a")->within("", "_d.raw")->str(), "maps/a_d.raw");
    EXPECT_FALSE(GamePath().within("StandardMesh/", ".sm"));
    EXPECT_TRUE(capture.errors().empty());
    EXPECT_FALSE(GamePath::confine("temp:/x")->within("StandardMesh/", ".sm"));
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"Path outside the game's folders refused: StandardMesh/temp:/x.sm"});
}

// A console command whose argument is a GamePath: accepted paths reach the file system in their
// normalised form, refused ones stop the command before anything is touched, and an empty argument is no
// path, which the command gets and every file operation refuses.
TEST(GamePath, AConsoleArgumentThatDoesNotConfineRefusesTheCommand) {
    ConsoleObjects registry;
    registry.registerConsoleObjects(fileManagerCommands().objects());
    SmartPtr<tarvos::test::FakeArchive> disk(new tarvos::test::FakeArchive());
    SmartPtr<FileManager> manager(new FileManager());
    manager->setBaseSystem(disk);
    tarvos::test::ScopedSlot<IFileManager*> fileSlot(fileManager, manager);
    ConsoleObject* deleteFile = registry.getConsoleObject("fileManager", "deleteFile");
    ASSERT_NE(deleteFile, nullptr);
    EXPECT_STREQ(deleteFile->getArgType(0), "GamePath");

    tarvos::test::DebugCapture capture;
    for (const PathCase& c : kPaths) {
        disk->mCalls.clear();
        const std::string argument = c.in;
        std::string result = deleteFile->execute(&argument, 1);
        if (argument.empty()) {
            EXPECT_EQ(deleteFile->getExecuteError(), "");
            EXPECT_EQ(result, "0");
            EXPECT_TRUE(disk->mCalls.empty());
        } else if (c.out) {
            EXPECT_EQ(deleteFile->getExecuteError(), "") << c.in;
            EXPECT_EQ(result, "0") << c.in;
            EXPECT_EQ(disk->mCalls, std::vector<std::string>{std::string("delete ") + c.out}) << c.in;
        } else {
            EXPECT_EQ(deleteFile->getExecuteError(),
                      "Wrong argument 1: \"" + argument + "\" does not read as GamePath!");
            EXPECT_EQ(result, "") << c.in;
            EXPECT_TRUE(disk->mCalls.empty()) << c.in;
        }
    }
}

}  // namespace
}  // namespace quor::tal2::io
