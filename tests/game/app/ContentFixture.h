#pragma once
// The application object with its own content (settings folders, profiles, mods, world loading) among the
// fakes of SetupFixture: a documents folder of the test's own (TARVOS_DOCUMENTS_DIR), a running file
// system over the test's game folder, and the few console commands that mods' scripts use, bound to the
// application object while the fixture lives.
#include "core/ConsoleBinding.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/support/GameRootWriter.h"
#include "tests/support/ScopedEnv.h"

#include <optional>
#include <string>

namespace tarvos::test {

// The application object the script commands reach; null outside a content test.
inline quor::gw::Setup* scriptSetup = nullptr;

inline bool hasScriptSetup() { return scriptSetup != nullptr; }

// game.customGameName, customGameVersion, customGameUrl, customGameInfo, addModPath and settingsPath.
inline void registerModScriptCommands() {
    using namespace quor::tal2::console;
    static const ConsoleTable table{
        quor::tal2::SetConsoleClassDefaults("game", 3),
        method("customGameName",
            [](const std::string& text) { scriptSetup->getContent().mods().current().name = text; })
            .activeWhen(hasScriptSetup),
        method("customGameVersion",
            [](const std::string& text) { scriptSetup->getContent().mods().current().version = text; })
            .activeWhen(hasScriptSetup),
        method("customGameUrl", [](const std::string& text) { scriptSetup->getContent().mods().current().url = text; })
            .activeWhen(hasScriptSetup),
        method("customGameInfo",
            [](const std::string& text) { scriptSetup->getContent().mods().current().info = text; })
            .activeWhen(hasScriptSetup),
        method("addModPath", [](const std::string& path) { scriptSetup->getContent().mods().addModPath(path); })
            .activeWhen(hasScriptSetup),
        method("settingsPath", [](const std::string& path) { scriptSetup->getContent().setSettingsPath(path); })
            .activeWhen(hasScriptSetup),
    };
    static const bool registered = quor::tal2::mainConsoleObjects.registerConsoleObjects(table.objects());
    (void)registered;
}

class ContentFixture : public SetupFixture {
protected:
    ContentFixture() { registerModScriptCommands(); }
    ~ContentFixture() override {
        if (mStarted)
            setup().closeEngine(true);
        scriptSetup = nullptr;
    }

    // The parts of SetupFixture with the application object's own content.
    quor::gw::SetupParts contentParts() {
        quor::gw::SetupParts with = parts();
        with.content = nullptr;
        return with;
    }
    // The application object, its modules and its file system over the game folder; documents: the
    // documents folder's path (empty: none). A command line is taken first (it should end the start at once,
    // with "+makeArchive x").
    quor::gw::Setup& start(const std::optional<std::string>& documents, const std::string& commandLine = "") {
        if (mStarted)
            setup().closeEngine(true);
        mDocumentsEnv.set(documents);
        quor::gw::Setup& started = setup(contentParts());
        scriptSetup = &started;
        if (!commandLine.empty())
            started.start(commandLine);
        started.initModules();
        started.initFileSystem();
        mStarted = true;
        return started;
    }
    quor::gw::Setup& startWithDocuments() { return start(mDocuments.path().string()); }
    quor::gw::SetupContent& content() { return setup().getContent(); }

    TempDir mDocuments;
    ScopedEnv mDocumentsEnv{"TARVOS_DOCUMENTS_DIR", std::string()};
    bool mStarted = false;
};

}  // namespace tarvos::test
