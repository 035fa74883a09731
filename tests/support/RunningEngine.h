#pragma once
// The engine started through the application's module table (the server's rows in the server's build) in a
// class registry of the test's own, with a console of the test's own as the main console (which keeps every
// text it prints) and an in-memory disk under the file manager; shut down again when it goes, after the world's objects (as when a level is
// unloaded: the object pools close before the object manager lets its objects go). Header only: a test
// program that uses it links the game library.
#include "core/ClassManager.h"
#include "game/app/ModuleTable.h"
#include "io/api/IFileManager.h"
#include "io/console/OldConsole.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/IObjectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {

// The render singletons' slots, which the game's render module fills at the start and empties at the end (the
// registry too, as it goes): a test's fakes put there before the start stay in place and its own, the
// module's objects go back for the end, and the fakes return once the registry is gone.
class RenderSlotsKept {
public:
    RenderSlotsKept() = default;
    ~RenderSlotsKept() { swap(); }
    RenderSlotsKept(const RenderSlotsKept&) = delete;
    RenderSlotsKept& operator=(const RenderSlotsKept&) = delete;

    // Before the start, after it, before the end.
    void beforeStart() { swap(); }
    void afterStart() { swap(); }
    void beforeEnd() { swap(); }

private:
    void swap() {
        std::swap(quor::tal2::rend::renderer, mRenderer);
        std::swap(quor::tal2::rend::renderView, mRenderView);
        std::swap(quor::tal2::rend::textureManager, mTextureManager);
        std::swap(quor::tal2::rend::shaderManager, mShaderManager);
    }

    quor::tal2::rend::IRenderer* mRenderer = nullptr;
    quor::tal2::rend::IRenderView* mRenderView = nullptr;
    quor::tal2::rend::ITextureManager* mTextureManager = nullptr;
    quor::tal2::rend::IShaderManager* mShaderManager = nullptr;
};

class RunningEngine {
public:
    // first: classes registered before the modules, so that a fake of a class a module brings is the one
    // made (the registry refuses a class id twice).
    explicit RunningEngine(IClassServer* first = nullptr) {
        mRenderSlots.beforeStart();
        if (first)
            mRegistry->registerServer(first);
        mStarted = mTable.initModules();
        mRenderSlots.afterStart();
        if (io::fileManager)
            io::fileManager->setBaseSystem(mDisk);
    }
    ~RunningEngine() {
        if (world::IObjectManagerForImpl* objects = world::getObjectManagerForImpl())
            objects->deleteAllRegisteredObjects();
        mRenderSlots.beforeEnd();
        mTable.closeModules();
    }
    RunningEngine(const RunningEngine&) = delete;
    RunningEngine& operator=(const RunningEngine&) = delete;

    bool started() const { return mStarted; }
    // Runs one line the way a script line runs (full access): its result text, or the console's message
    // when it refuses the line.
    std::string run(const std::string& line) {
        std::string result;
        mConsole.handleCommand(line, result, io::TotalAccess);
        return result;
    }
    // A console line and what it prints.
    struct Step {
        const char* line;
        const char* printed;
    };
    // Runs the lines in order, expecting what each prints.
    void expectSteps(const std::vector<Step>& steps) {
        for (const Step& step : steps)
            EXPECT_EQ(run(step.line), step.printed) << step.line;
    }
    io::OldConsole& console() { return mConsole; }
    FakeArchive& disk() { return *mDisk; }
    // Every text the console printed, in order (a script's errors among them).
    std::vector<std::string>& printed() { return mConsole.printed; }

private:
    class PrintingConsole : public io::OldConsole {
    public:
        PrintingConsole() : OldConsole(false) {}
        void output(const std::string& text) override {
            printed.push_back(text);
            OldConsole::output(text);
        }
        std::vector<std::string> printed;
    };

    RenderSlotsKept mRenderSlots;
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
    PrintingConsole mConsole;
    ScopedSlot<io::Console*> mConsoleSlot{io::mainConsole, &mConsole};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
    quor::gw::ModuleTable mTable{kServerBuild};
    bool mStarted = false;
};

}  // namespace tarvos::test
