// The load screen over a game folder and a documents folder of the test's own: the level's load counter,
// read once per load and written once per level, and the callback's pace, pause and drawing.
#include "core/LoadStat.h"
#include "game/view/LoadScreen.h"
#include "game/view/RenderSetup.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/app/ContentFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using quor::tal2::loadStat;

const char kLevelCounter[] = "tarvos/levels/jungleIsle/loadcounter.dat";

std::string counterBytes(unsigned int bytes) {
    return {char(bytes & 0xFF), char(bytes >> 8 & 0xFF), char(bytes >> 16 & 0xFF), char(bytes >> 24)};
}

class LoadScreenTest : public ContentFixture {
protected:
    LoadScreenTest() {
        quor::gw::LoadScreen::resetTiming();
        quor::tal2::LoadStat::setSleepFunction([](unsigned int) {});
        loadStat->resetLoadStats();
    }
    ~LoadScreenTest() override {
        mRender.reset();
        quor::tal2::LoadStat::setSleepFunction(nullptr);
        loadStat->resetLoadStats();
    }
    // The application object over the game folder (documents: the documents folder, empty for none) with a
    // render setup of its own and its fonts.
    quor::gw::RenderSetup& startLoading(const std::optional<std::string>& documents) {
        mRender.reset();
        // The render module fills (and at the end empties) the renderer's slot: the fake joins after the start.
        mRendererSlot.restore();
        // The fake font is registered before the modules, so its class id is taken before the render font's.
        quor::gw::Setup& app = start(documents, "", [this] {
            mFonts.reset(new FakeClasses({{quor::tal2::fx::CID_NewRendFont, "quor.tal2.fx.Font.NewRend",
                &quor::tal2::standardFactory<FakeFont>}}));
        });
        mModuleRenderer = quor::tal2::SmartPtr<quor::tal2::rend::IRenderer>(quor::tal2::rend::renderer);
        mRendererSlot.set(renderer.get());
        mRender = std::make_unique<quor::gw::RenderSetup>(app);
        EXPECT_TRUE(mRender->loadFonts());
        return *mRender;
    }
    FakeFont& font() { return *static_cast<FakeFont*>(mRender->getMainFont()); }
    // One level load that reads that many bytes.
    void load(quor::gw::RenderSetup& render, unsigned int bytes) {
        render.enableLoadScreen(true);
        loadStat->addBytesRead(bytes);
        render.enableLoadScreen(false);
    }
    fs::path perUserCounter() const { return mDocuments.path() / "Tarvos" / kLevelCounter; }

    std::unique_ptr<quor::gw::RenderSetup> mRender;
    quor::tal2::SmartPtr<FakeClasses> mFonts;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    // The module's own renderer, which the fake replaces in the slot: released here instead.
    quor::tal2::SmartPtr<quor::tal2::rend::IRenderer> mModuleRenderer;
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::LoadStat::LoadCallback> mCallbackSlot{loadStat->mLoadCallback, nullptr};
};

TEST_F(LoadScreenTest, TheCounterIsReadOnceWhenTheScreenGoesOnAndOffTwiceDoesNothing) {
    mFolder.write(kLevelCounter, counterBytes(1000));
    quor::gw::RenderSetup& render = startLoading(mDocuments.path().string());
    loadStat->mBytesRead = 7;
    render.enableLoadScreen(false);  // not on: nothing
    EXPECT_EQ(loadStat->mBytesRead, 7u);
    EXPECT_EQ(loadStat->mLoadCallback, nullptr);
    render.enableLoadScreen(true);
    EXPECT_TRUE(render.showLoading());
    EXPECT_EQ(loadStat->mExpectedBytes, 1000u);
    EXPECT_EQ(loadStat->mBytesRead, 0u);
    EXPECT_EQ(loadStat->mLoadCallback, &quor::gw::loadScreenCallBack);
    mFolder.write(kLevelCounter, counterBytes(2000));
    loadStat->mExpectedBytes = 5;
    render.enableLoadScreen(true);
    EXPECT_EQ(loadStat->mExpectedBytes, 5u);
    render.enableLoadScreen(false);
    EXPECT_FALSE(render.showLoading());
    EXPECT_EQ(loadStat->mLoadCallback, nullptr);
    // The level folder's counter is never rewritten, and none is made for the user.
    EXPECT_EQ(mFolder.read(kLevelCounter), counterBytes(2000));
    EXPECT_FALSE(fs::exists(perUserCounter()));
}

TEST_F(LoadScreenTest, ALevelsFirstLoadLeavesItsBytesInThePerUserCounterForGood) {
    quor::gw::RenderSetup& render = startLoading(mDocuments.path().string());
    load(render, 5000);
    ASSERT_TRUE(fs::exists(perUserCounter()));
    EXPECT_EQ(mDocuments.read(std::string("Tarvos/") + kLevelCounter), counterBytes(5000));
    render.enableLoadScreen(true);
    EXPECT_EQ(loadStat->mExpectedBytes, 5000u);
    loadStat->addBytesRead(9000);
    render.enableLoadScreen(false);
    EXPECT_EQ(mDocuments.read(std::string("Tarvos/") + kLevelCounter), counterBytes(5000));
    EXPECT_FALSE(fs::exists(mFolder.path() / kLevelCounter));
}

TEST_F(LoadScreenTest, WithoutADocumentsFolderTheCounterStaysInTheLevelFolder) {
    quor::gw::RenderSetup& render = startLoading(std::string());
    load(render, 4096);
    EXPECT_EQ(mFolder.read(kLevelCounter), counterBytes(4096));
    EXPECT_TRUE(fs::is_empty(mDocuments.path()));
    render.enableLoadScreen(true);
    EXPECT_EQ(loadStat->mExpectedBytes, 4096u);
    render.enableLoadScreen(false);
}

TEST_F(LoadScreenTest, ADamagedCounterCountsAsNoneAndIsLeftAsItIs) {
    mFolder.write(kLevelCounter, "\x10\x27");
    quor::gw::RenderSetup& render = startLoading(std::string());
    render.enableLoadScreen(true);
    EXPECT_EQ(loadStat->mExpectedBytes, 0u);
    render.enableLoadScreen(false);
    EXPECT_EQ(mFolder.read(kLevelCounter), "\x10\x27");
}

TEST_F(LoadScreenTest, TheCallbackRunsAtMostThirtyTimesASecondAndWhilePausedOnlyBeginsTheFrame) {
    quor::gw::RenderSetup& render = startLoading(std::string());
    setup().mode().setUseMenu(false);
    FakeClock clock;
    clock.now = 10.0;
    render.enableLoadScreen(true);
    loadStat->mBytesRead = 2048;
    loadStat->mExpectedBytes = 4096;
    loadStat->mCurrentFile = "objects/tank.con";

    clock.now = 12.5;
    quor::gw::loadScreenCallBack();
    EXPECT_EQ(loop.messagePumps, 1);
    EXPECT_EQ(renderer->calls, (std::vector<std::string>{"clearSurface 3 0", "beginFrame", "endFrame", "update"}));
    EXPECT_EQ(font().lines, (std::vector<std::string>{"4,4 Loaded:50 percent 2KB(4KB)",
                                "4,20 CurrentFile:objects/tank.con", "4,36 Time:2 seconds"}));
    for (const quor::tal2::rend::Color32& colour : font().lineColours)
        EXPECT_EQ(colour, quor::tal2::rend::Color32(255, 255, 255, 255));
    EXPECT_EQ(font().colour, quor::tal2::rend::Color32(10, 20, 30, 40));

    // Within a thirtieth of a second nothing happens at all.
    renderer->calls.clear();
    clock.now = 12.52;
    quor::gw::loadScreenCallBack();
    EXPECT_EQ(loop.messagePumps, 1);
    EXPECT_TRUE(renderer->calls.empty());

    // Paused: the frame is cleared and begun but neither drawn nor ended; the next one is due as usual.
    render.setPauseRendering(true);
    font().lines.clear();
    for (const double time : {12.6, 12.62, 12.64}) {
        clock.now = time;
        quor::gw::loadScreenCallBack();
    }
    EXPECT_EQ(loop.messagePumps, 3);
    EXPECT_EQ(renderer->calls,
        (std::vector<std::string>{"clearSurface 3 0", "beginFrame", "clearSurface 3 0", "beginFrame"}));
    EXPECT_TRUE(font().lines.empty());
}

TEST_F(LoadScreenTest, WithTheMenuTheLoadMenusBarIsPaintedInstead) {
    quor::gw::RenderSetup& render = startLoading(std::string());
    FakeRootMenu menu{log};
    FakeMenuManager menus;
    ScopedSlot<quor::gw::GwMenu*> menuSlot(quor::gw::gwMenu, &menu);
    ScopedSlot<quor::tal2::menu::IMenuManager*> menusSlot(quor::tal2::menu::menuManager, &menus);
    FakeClock clock;
    clock.now = 1.0;
    render.enableLoadScreen(true);
    loadStat->mBytesRead = 1024;
    loadStat->mExpectedBytes = 4096;
    quor::gw::loadScreenCallBack();
    EXPECT_EQ(menus.loadBars, std::vector<float>{25});
    EXPECT_EQ(logOf({"menu.paint"}), CallLog{"menu.paint"});
    EXPECT_TRUE(font().lines.empty());
    EXPECT_EQ(renderer->calls.back(), "update");
    // A paused device does not stop the menu's frame.
    render.setPauseRendering(true);
    clock.now = 2.0;
    quor::gw::loadScreenCallBack();
    EXPECT_EQ(renderer->calls.back(), "update");
}

TEST_F(LoadScreenTest, WithoutRenderingTheCallbackOnlyPumpsTheMessages) {
    quor::gw::RenderSetup& render = startLoading(std::string());
    setup().mode().setDedicatedServer(true);
    FakeClock clock;
    render.enableLoadScreen(true);
    clock.now = 5.0;
    quor::gw::loadScreenCallBack();
    quor::gw::loadScreenCallBack();
    EXPECT_EQ(loop.messagePumps, 2);
    EXPECT_TRUE(renderer->calls.empty());
}

}  // namespace
}  // namespace tarvos::test
