/*
 * Checks the console commands of the file manager from script text down to the calls that reach a
 * fake disk. run() looks up a binding, executes it with text arguments and returns the result or
 * the refusal. Arguments are converted to confined paths before a command runs, so a path outside
 * the game folders must leave the disk's call list empty.
 */
#include "core/ConsoleBinding.h"
#include "io/file/FileManagerCommands.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

// The FileManager commands over a file manager whose base system is a fake disk.
struct FileManagerBindings : ::testing::Test {
    FileManagerBindings() {
        registry.registerConsoleObjects(fileManagerCommands().objects());
        manager->setBaseSystem(disk);
    }
    // Puts the global pointer back while the manager it refers to is still alive, since members
    // are destroyed only after this body.
    ~FileManagerBindings() override { fileSlot.restore(); }
    // The result, or the refusal of an argument that did not read.
    std::string run(const char* object, const char* member, std::vector<std::string> args) {
        ConsoleObject* binding = registry.getConsoleObject(object, member);
        if (!binding)
            return "(none)";
        std::string result = binding->execute(args.data(), static_cast<int>(args.size()));
        // A refused argument leaves an error text on the binding, which takes the place of the
        // result so that a test can compare either with one string.
        return binding->getExecuteError().empty() ? result : binding->getExecuteError();
    }

    ConsoleObjects registry;
    SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    SmartPtr<FileManager> manager{new FileManager()};
    tarvos::test::ScopedSlot<IFileManager*> fileSlot{fileManager, manager};
};

TEST_F(FileManagerBindings, CommandsReachTheActiveFileManager) {
    disk->add("a.con", "");
    EXPECT_EQ(run("fileManager", "fileExists", {"a.con"}), "1");
    // Object and command names are matched without regard to case.
    EXPECT_EQ(run("FILEMANAGER", "FILEEXISTS", {"b.con"}), "0");
    // The result is not looked at; the call list below proves it, as it holds no third "exists"
    // entry.
    run("fileManager", "fileExists", {});  // not exactly one argument: runs nothing
    // The script gives two paths, yet the disk records a third value, the 1 in "copy a.con b.con
    // 1", which the command supplies itself.
    EXPECT_EQ(run("fileManager", "copyFile", {"a.con", "b.con"}), "0");
    EXPECT_EQ(run("fileManager", "moveFile", {"a.con", "b.con"}), "0");
    EXPECT_EQ(run("fileManager", "deleteFile", {"a.con"}), "1");
    EXPECT_EQ(disk->mCalls, (std::vector<std::string>{"exists a.con", "exists b.con", "copy a.con b.con 1",
                                                      "move a.con b.con", "delete a.con"}));
    EXPECT_EQ(run("fileManager", "addPathOverload", {"levels", "mods/x/levels"}), "1");
    // Written differently from the line above but reduced to the same two paths, so the overload
    // is found and removed.
    EXPECT_EQ(run("fileManager", "removePathOverload", {"levels/", "mods\\x\\levels"}), "1");
    EXPECT_EQ(run("fileManager", "removeMergeDirectory", {"levels"}), "0");
    EXPECT_EQ(run("fileManager", "addMergeDirectory", {"mods/bf/archives", "levels/"}), "1");

    ConsoleObject* binding = registry.getConsoleObject("FileManager", "deleteFile");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->getAccess(), 2u);
    // Bindings are resolved through the active file manager, so without one even a registered
    // command is not found.
    fileSlot.set(nullptr);
    EXPECT_EQ(run("fileManager", "deleteFile", {"a.con"}), "(none)");
    EXPECT_EQ(run("fileManager", "fileExists", {"a.con"}), "(none)");
}

TEST_F(FileManagerBindings, ScriptsCannotTouchFilesOutsideTheGameFolders) {
    tarvos::test::DebugCapture capture;
    EXPECT_EQ(run("fileManager", "deleteFile", {"/etc/passwd"}),
              "Wrong argument 1: \"/etc/passwd\" does not read as GamePath!");
    EXPECT_EQ(run("fileManager", "deleteFile", {"../../home/user/.profile"}),
              "Wrong argument 1: \"../../home/user/.profile\" does not read as GamePath!");
    // The arguments are numbered from 1, and one bad path refuses the whole command although
    // "a.con" is acceptable.
    EXPECT_EQ(run("fileManager", "moveFile", {"a.con", "/tmp/x"}),
              "Wrong argument 2: \"/tmp/x\" does not read as GamePath!");
    EXPECT_EQ(run("fileManager", "copyFile", {"/etc/shadow", "loot.txt"}),
              "Wrong argument 1: \"/etc/shadow\" does not read as GamePath!");
    // Every path argument of every command.
    const std::vector<std::pair<const char*, std::vector<std::string>>> outside = {
        {"fileExists", {"/etc/passwd"}},
        {"addMergeDirectory", {"mods", "../../x"}},
        {"removeMergeDirectory", {"/levels"}},
        {"addPathOverload", {"levels", "/home/user"}},
        {"removePathOverload", {"../levels", "mods"}},
    };
    // The table puts the bad path in the first or the second place, so both positions are covered
    // for the commands that take two.
    for (const auto& [member, args] : outside)
        EXPECT_NE(run("fileManager", member, args).find("does not read as GamePath!"), std::string::npos) << member;
    EXPECT_TRUE(disk->mCalls.empty());
    // One logged error for each refusal: four above and five from the table.
    EXPECT_EQ(capture.errors().size(), 4u + outside.size());

    disk->add("Settings/old.con", "");
    // A leading slash alone does not refuse a path: this one is accepted and reaches the disk
    // without the slash.
    EXPECT_EQ(run("fileManager", "deleteFile", {"/Settings/old.con"}), "1");
    EXPECT_EQ(disk->mCalls, std::vector<std::string>{"delete Settings/old.con"});
}

}  // namespace
}  // namespace quor::tal2::io
