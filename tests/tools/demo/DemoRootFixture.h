#pragma once
// The build's demo game root (Data/ of this build folder), copied into a temporary folder that becomes the
// working folder, in the running engine with the machine's file system and the packed-archive handler under
// the file manager and the game's archive ids accepted. mountMod mounts a mod path's archives in the
// application's layout;
// run runs a script through the main console (with its first argument) and gives back the lines it refused.
#include "core/Locale.h"
#include "game/app/ArchiveMounts.h"
#include "io/api/ArchiveIds.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"
#include "tools/demo/HeadlessLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace tarvos::test {

// One line a script refused: the script, the line as written and the console's reason.
struct RefusedLine {
    std::string script;
    std::string line;
    std::string reason;
};

class DemoRootFixture : public ::testing::Test {
protected:
    DemoRootFixture() {
        std::filesystem::copy(TARVOS_DEMO_DATA, mRoot.path(), std::filesystem::copy_options::recursive);
        std::filesystem::current_path(mRoot.path());
        quor::tal2::io::fileManager->setBaseSystem(mFiles);
        quor::tal2::io::fileManager->addArchiveHandler(mArchives);
        quor::tal2::locale.setLocale(quor::tal2::LocaleEnglish);
    }
    ~DemoRootFixture() override {
        quor::tal2::locale.removeAllLexicon();
        std::filesystem::current_path(mPrevious);
    }

    // The mod path's archives, as the application mounts those of its running mod; false when one of the
    // table's archives was mounted none.
    static bool mountMod(const std::string& modPath) { return quor::tal2::tool::mountModArchives(modPath); }

    // Runs the script with the main console; the lines it refused, in order (a script that cannot be read is
    // one refusal without a line).
    std::vector<RefusedLine> run(const std::string& script, const std::string& firstArgument = std::string()) {
        engine.printed().clear();
        std::string result;
        const std::string none;
        const bool ran =
            quor::tal2::io::mainConsole->run(script, firstArgument, none, none, none, none, none, none, none, result);
        std::vector<RefusedLine> refused = refusedLines();
        if (!ran)
            refused.insert(refused.begin(), {script, std::string(), "not run: " + result});
        return refused;
    }
    // The refusals among what the console printed: "Error <script> (<n>): <line>", then "Error <script>: <reason>".
    std::vector<RefusedLine> refusedLines() {
        std::vector<RefusedLine> refused;
        for (const std::string& text : engine.printed()) {
            if (text.rfind("Error ", 0) != 0)
                continue;
            const std::size_t number = text.find(" (");
            const std::size_t line = text.find("): ");
            if (number != std::string::npos && line != std::string::npos && line > number)
                refused.push_back({text.substr(6, number - 6), text.substr(line + 3), std::string()});
            else if (!refused.empty() && refused.back().reason.empty())
                refused.back().reason = text.substr(text.find(": ") + 2);
        }
        return refused;
    }

    std::filesystem::path mPrevious = std::filesystem::current_path();
    TempDir mRoot;
    quor::tal2::tool::GameArchiveIdList mIds;
    ScopedSlot<quor::tal2::io::IArchiveIdList*> mIdsSlot{quor::tal2::io::archiveIdList, &mIds};
    RunningEngine engine;
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> mFiles{new quor::tal2::io::Win32FileSystem()};
    quor::tal2::SmartPtr<quor::tal2::io::FlatArchiveHandler> mArchives{new quor::tal2::io::FlatArchiveHandler()};
};

}  // namespace tarvos::test
