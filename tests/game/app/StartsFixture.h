#pragma once
// The application object with its own map list and game starts among the fakes of SetupFixture: game server
// and client classes that hand out the test's games (FakeStartedGame), render views, the player and object
// managers, the HUD, the front-end pages, the main render view, the bots' main object and settings and the
// texture manager. Every game start, setting and page value goes to the one call log.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/api/IGame.h"
#include "game/api/IHudManager.h"
#include "game/api/IMenuPages.h"
#include "game/app/SetupMapList.h"
#include "io/api/IFileManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "io/file/LocalFileSystem.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeGameServer.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/support/DebugCapture.h"
#include "world/template/ObjectTemplateManager.h"
#include "world/template/SimpleObjectTemplate.h"

#include <string>

namespace tarvos::test {

// The recording console that also keeps what it is given to print.
class PrintingConsole : public RecordingConsole {
public:
    using RecordingConsole::RecordingConsole;
    void output(const std::string& text) override {
        printed += text;
        RecordingConsole::output(text);
    }
    std::string printed;
};

// The simple object template's class, for tests that name templates.
class SimpleTemplateClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::tal2::world::CID_SimpleObjectTemplate,
            "quor.tal2.world.ObjectTemplate.SimpleObject", &quor::tal2::world::SimpleObjectTemplate::create);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

class StartsFixture : public SetupFixture {
protected:
    StartsFixture() {
        mConsoleSlot.set(&printing);
        StartedGameClasses::server = serverGame.get();
        StartedGameClasses::client = clientGame.get();
        StartedGameClasses::viewsMade = true;
        StartedGameClasses::views.clear();
        clientGame->isServer = false;
        clientGame->isClient = true;
        mainView->aspect = 0.6f;
        mainView->nearPlane = 0.5f;
        mainView->fieldOfView = 1.2f;
    }
    ~StartsFixture() override {
        quor::tal2::safeRelease(quor::gw::game);
        mTemplates->deleteAll();
        StartedGameClasses::server = nullptr;
        StartedGameClasses::client = nullptr;
        StartedGameClasses::views.clear();
    }

    // The application object with its own map list part (made on first use).
    quor::gw::Setup& app() {
        if (!mApp) {
            quor::gw::SetupParts with = parts();
            with.mapList = nullptr;
            mApp = &setup(with);
            mRegistry->registerServer(mClasses.get());
        }
        return *mApp;
    }
    quor::gw::SetupMapList& part() { return app().getMapListPart(); }
    // A file manager over the test's game folder, with the file layer's classes in the registry.
    void useFiles() {
        app();
        mRegistry->registerServer(mFileClasses.get());
        mFilesSlot.set(mFiles.get());
        quor::tal2::io::installLocalFileSystem();
    }
    // A template manager with simple object templates of the names; their ids in order.
    std::vector<unsigned int> useTemplates(const std::vector<std::string>& names) {
        app();
        mRegistry->registerServer(mTemplateClass.get());
        mTemplatesSlot.set(mTemplates.get());
        std::vector<unsigned int> ids;
        for (const std::string& name : names)
            ids.push_back(mTemplates->createTemplate(quor::tal2::world::CID_SimpleObjectTemplate, name)->getId());
        return ids;
    }
    quor::gw::GameStarts& starts() { return part().starts(); }
    // The logged lines of the server and client games, in order.
    CallLog gameLog() const { return logOf({"server.", "client.", "game."}); }

    PrintingConsole printing{log};
    quor::tal2::SmartPtr<FakeStartedGame> serverGame{new FakeStartedGame(log)};
    quor::tal2::SmartPtr<FakeStartedGame> clientGame{new FakeStartedGame(log)};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> mHudSlot{quor::gw::hudManager, &hud};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> mPagesSlot{quor::gw::menuPages, &pages};
    quor::tal2::SmartPtr<FakePlayerManager> players{new FakePlayerManager()};
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, players.get()};
    quor::tal2::SmartPtr<FakeObjectManager> objects{new FakeObjectManager(log)};
    ScopedSlot<quor::tal2::world::IObjectManager*> mObjectsSlot{quor::tal2::world::objectManager, objects.get()};
    quor::tal2::SmartPtr<FakeRenderView> mainView{new FakeRenderView()};
    ScopedSlot<quor::tal2::rend::IRenderView*> mViewSlot{quor::tal2::rend::renderView, mainView.get()};
    quor::tal2::SmartPtr<FakeAIMain> bots{new FakeAIMain()};
    ScopedSlot<quor::gw::ai::IAIMain*> mBotsSlot{quor::gw::ai::aiMain, bots.get()};
    FakeAISettings botSettings;
    ScopedSlot<quor::gw::ai::IAISettingsModifier*> mBotSettingsSlot{quor::gw::ai::aiSettingsModifier, &botSettings};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{quor::tal2::rend::textureManager, textures.get()};
    DebugCapture records;

private:
    quor::tal2::SmartPtr<StartedGameClasses> mClasses{new StartedGameClasses()};
    quor::tal2::SmartPtr<SimpleTemplateClass> mTemplateClass{new SimpleTemplateClass()};
    quor::tal2::SmartPtr<quor::tal2::world::ObjectTemplateManager> mTemplates{
        new quor::tal2::world::ObjectTemplateManager()};
    ScopedSlot<quor::tal2::world::IObjectTemplateManager*> mTemplatesSlot{
        quor::tal2::world::objectTemplateManager, nullptr};
    quor::tal2::SmartPtr<quor::tal2::IModule> mFileClasses{quor::tal2::io::newFileModule()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFilesSlot{quor::tal2::io::fileManager, nullptr};
    quor::gw::Setup* mApp = nullptr;
};

}  // namespace tarvos::test
