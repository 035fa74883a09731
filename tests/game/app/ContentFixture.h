#pragma once
// The application object with its own content (settings folders, profiles, mods, world loading) among the
// fakes of SetupFixture: a documents folder of the test's own (TARVOS_DOCUMENTS_DIR), a running file
// system over the test's game folder, and the game module's console commands that mods' scripts use.
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/support/GameRootWriter.h"
#include "tests/support/ScopedEnv.h"

#include <functional>
#include <optional>
#include <string>

namespace tarvos::test {

class ContentFixture : public SetupFixture {
protected:
    ContentFixture() = default;
    ~ContentFixture() override {
        if (mStarted)
            setup().engine().closeEngine(true);
    }

    // The parts of SetupFixture with the application object's own content.
    quor::gw::SetupParts contentParts() {
        quor::gw::SetupParts with = parts();
        with.content = nullptr;
        return with;
    }
    // The application object, its modules and its file system over the game folder; documents: the
    // documents folder's path (empty: none). A command line is taken first (it should end the start at once,
    // with "+makeArchive x"). beforeModules runs in the new class registry before the modules register theirs, so
    // the classes it registers win over the modules' own.
    quor::gw::Setup& start(const std::optional<std::string>& documents, const std::string& commandLine = "",
        const std::function<void()>& beforeModules = {}) {
        if (mStarted)
            setup().engine().closeEngine(true);
        mDocumentsEnv.set(documents);
        quor::gw::Setup& started = setup(contentParts());
        if (!commandLine.empty())
            started.start(commandLine);
        if (beforeModules)
            beforeModules();
        started.engine().initModules();
        started.engine().initFileSystem();
        mStarted = true;
        return started;
    }
    quor::gw::Setup& startWithDocuments() { return start(mDocuments.path().string()); }
    quor::gw::SetupContent& content() { return setup().getContent(); }

    TempDir mDocuments;
    ScopedEnv mDocumentsEnv{"TARVOS_DOCUMENTS_DIR", std::string()};
    bool mStarted = false;
    GameModuleCommands mGameModuleCommands;
};

}  // namespace tarvos::test
