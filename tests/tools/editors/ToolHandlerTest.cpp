// The tool handler over test tool classes registered under the three tools' names: registration order and
// failures, which tool is driven and drawn, what the tools are told and which view they get.
#include "tools/editors/ToolHandler.h"

#include "core/ClassManager.h"
#include "core/RefCounted.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeEngineHosts.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/support/ScopedSlot.h"
#include "tools/api/ITool.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quor::tal2::tool {
namespace {

using tarvos::test::CallLog;

// The class factories build the tools without arguments, so the tools reach the running fixture's
// log through this pointer. It is null outside a fixture's lifetime, and note() then writes
// nothing.
CallLog* toolLog = nullptr;

// A tool that logs what it is told, under its tool name: "Benchmark.setActive 1", "ObjectEditor.draw view".
template <unsigned int ClassId>
class LoggingTool final : public RefCounted<ITool> {
public:
    unsigned int getClassID() override { return ClassId; }
    void setOperator(world::IPlayer* player) override { note("setOperator " + player->getName()); }
    void setActive(bool active) override { note(std::string("setActive ") + (active ? "1" : "0")); }
    void updateInput(float frameTime, io::GameInput&, io::PlayerInput&, rend::IRenderView* view) override {
        // std::to_string gives six decimals, so 0.25 becomes "0.250000" and its first four
        // characters, "0.25", go into the log. The null or set state of the view is logged too,
        // because the tests tell the cases apart by it.
        note("updateInput " + std::to_string(frameTime).substr(0, 4) + (view ? " view" : " null"));
    }
    void update(float) override { note("update"); }
    void draw(fx::IFont*, rend::IRenderView* view) override { note(std::string("draw") + (view ? " view" : " null")); }

private:
    void note(const std::string& what) {
        if (toolLog)
            toolLog->push_back(name() + "." + what);
    }
    // The name follows from the class ID alone, and an ID other than the first two gives
    // "ObjectAssembler". A fourth tool class would need a branch of its own here or its lines
    // would pass for the assembler's.
    static std::string name() {
        return ClassId == 241001 ? "ObjectEditor" : ClassId == 850008 ? "Benchmark" : "ObjectAssembler";
    }
};

using EditorTool = LoggingTool<241001>;
using BenchmarkTool = LoggingTool<850008>;
using AssemblerTool = LoggingTool<341801>;

// The three tool classes, the benchmark's only when asked.
class ToolClasses final : public RefCounted<IClassServer> {
public:
    // Without the benchmark its name has no class behind it, which is how the tests make
    // registerTool fail in the middle of the start-up order.
    explicit ToolClasses(bool withBenchmark) : mWithBenchmark(withBenchmark) {}
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(241001, "quor.tal2.tool.ObjectEditor", standardFactory<EditorTool>);
        if (mWithBenchmark)
            classes.emplace_back(850008, "quor.tal2.tool.Benchmark", standardFactory<BenchmarkTool>);
        classes.emplace_back(341801, "quor.tal2.tool.ObjectAssembler", standardFactory<AssemblerTool>);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}

private:
    bool mWithBenchmark;
};

// Sets up a class manager that knows the test tools, empty console instances and a fake host
// around one handler. The handler starts without tools, so a test calls initTools() first unless
// it checks the state before the start.
class ToolHandlerTest : public ::testing::Test {
protected:
    explicit ToolHandlerTest(bool withBenchmark = true) {
        mClasses->registerServer(SmartPtr<ToolClasses>(new ToolClasses(withBenchmark)));
        toolLog = &mLog;
    }
    ~ToolHandlerTest() override {
        // The log pointer is cleared first, so nothing a tool does while it is released can write
        // to the log. The releases happen in the destructor's body, while the handler and the
        // class manager are still there.
        toolLog = nullptr;
        for (ITool* tool : mHandler.tools())
            tool->release();
    }
    // What the application's start-up does with the handler.
    bool initTools() {
        // The order matters: the tests expect the handler's list in it, and the first name that
        // fails ends the loop. With no benchmark class, "ObjectAssembler" is not even tried.
        for (const char* name : {"ObjectEditor", "Benchmark", "ObjectAssembler"})
            if (!mHandler.registerTool(name))
                return false;
        return true;
    }
    // Finds the handler's own instance by class ID, so a test can compare it with the console's
    // pointers. A tool that was not registered gives null, while a name missing from mIds makes
    // at() throw.
    ITool* tool(const std::string& name) {
        for (ITool* tool : mHandler.tools())
            if (tool->getClassID() == mIds.at(name))
                return tool;
        return nullptr;
    }
    // One frame in the order input, then drawing, with a fixed frame time of 0.25 that shows up in
    // the log. A null player or font is passed on as it is, since the handler's answer to it is
    // what the tests check.
    void frame(world::IPlayer* player, int useView, fx::IFont* font) {
        io::GameInput gameInput;
        io::PlayerInput playerInput;
        mHandler.updateActiveToolsInput(0.25f, gameInput, playerInput, player);
        mHandler.drawActiveTools(player, useView, font);
    }

    // Members are built from top to bottom and destroyed in reverse. The class manager must
    // therefore stand before the slot that takes its pointer, and mLog before the hosts that are
    // built on it; mHandler comes after them all, so it is gone before they are.
    SmartPtr<ClassManager> mClasses{new ClassManager()};
    tarvos::test::ScopedSlot<IClassManager*> mClassSlot{classManager, mClasses.get()};
    // Both console instances start as null, so a test can see which of them a switch has filled.
    tarvos::test::ScopedSlot<ITool*> mEditorSlot{objectEditor2, nullptr};
    tarvos::test::ScopedSlot<ITool*> mAssemblerSlot{objectAssembler, nullptr};
    CallLog mLog;
    tarvos::test::FakeEngineHosts mHosts{mLog};
    ToolHandler mHandler;
    const std::map<std::string, unsigned int> mIds{{"ObjectEditor", 241001}, {"Benchmark", 850008},
        {"ObjectAssembler", 341801}};
};

// TEST_F builds its fixture without arguments, so the variant without a benchmark needs a class of
// its own to pass false.
class ToolHandlerWithoutBenchmarkTest : public ToolHandlerTest {
protected:
    ToolHandlerWithoutBenchmarkTest() : ToolHandlerTest(false) {}
};

TEST_F(ToolHandlerTest, RegistersTheToolsInOrderAllInactive) {
    EXPECT_FALSE(mHandler.isToolActive("ObjectEditor"));  // before the start nothing answers
    ASSERT_TRUE(initTools());
    ASSERT_EQ(mHandler.tools().size(), 3u);
    EXPECT_EQ(mHandler.tools()[0]->getClassID(), 241001u);
    EXPECT_EQ(mHandler.tools()[1]->getClassID(), 850008u);
    EXPECT_EQ(mHandler.tools()[2]->getClassID(), 341801u);
    EXPECT_FALSE(mHandler.isAnyToolActive());
    EXPECT_TRUE(mLog.empty());  // registering tells the tools nothing
    // No class is registered under this name: the call fails and the list keeps its three tools.
    EXPECT_FALSE(mHandler.registerTool("Lightmapper"));
    EXPECT_EQ(mHandler.tools().size(), 3u);
}

TEST_F(ToolHandlerWithoutBenchmarkTest, AFailingNameStopsTheStartBeforeTheLaterNames) {
    EXPECT_FALSE(initTools());
    // The editor was registered before the failure and stays; a failed start does not undo the
    // earlier names.
    ASSERT_EQ(mHandler.tools().size(), 1u);
    EXPECT_EQ(mHandler.tools()[0]->getClassID(), 241001u);
    // The assembler's class is known to the class manager, but its name never reached the handler,
    // so it cannot be switched on.
    EXPECT_FALSE(mHandler.setToolActive("ObjectAssembler", true));
}

TEST_F(ToolHandlerTest, SwitchingKeepsAtMostOneToolActiveAndTellsOnlyTheOneSwitched) {
    ASSERT_TRUE(initTools());
    ASSERT_TRUE(mHandler.setToolActive("ObjectEditor", true));
    EXPECT_EQ(objectEditor2, tool("ObjectEditor"));
    // Switching a tool on fills only that tool's console instance.
    EXPECT_EQ(objectAssembler, nullptr);

    // An unknown name changes nothing.
    EXPECT_FALSE(mHandler.setToolActive("Lightmapper", true));
    EXPECT_TRUE(mHandler.isToolActive("ObjectEditor"));

    // The assembler takes over; the editor loses its bit without being told.
    ASSERT_TRUE(mHandler.setToolActive("ObjectAssembler", true));
    EXPECT_FALSE(mHandler.isToolActive("ObjectEditor"));
    EXPECT_TRUE(mHandler.isToolActive("ObjectAssembler"));
    EXPECT_EQ(objectAssembler, tool("ObjectAssembler"));
    // The whole log is compared, so the two lines also prove that registering, asking for the
    // state and the unknown name told no tool anything.
    EXPECT_EQ(mLog, (CallLog{"ObjectEditor.setActive 1", "ObjectAssembler.setActive 1"}));

    // Switching the editor off tells it, clears every bit and keeps the console's instance.
    mLog.clear();
    // The editor is already inactive here and the assembler holds the bit. The call still
    // succeeds, and the assembler loses its bit without a line in the log.
    ASSERT_TRUE(mHandler.setToolActive("ObjectEditor", false));
    EXPECT_EQ(mLog, (CallLog{"ObjectEditor.setActive 0"}));
    EXPECT_FALSE(mHandler.isAnyToolActive());
    EXPECT_EQ(objectEditor2, tool("ObjectEditor"));

    ASSERT_TRUE(mHandler.setToolActive("Benchmark", true));
    mHandler.unactivateAllTools();
    EXPECT_FALSE(mHandler.isAnyToolActive());
}

TEST_F(ToolHandlerTest, OnlyTheActiveToolIsDrivenAndDrawnWithThePlayersView) {
    ASSERT_TRUE(initTools());
    tarvos::test::FakePlayer player("Pat");
    SmartPtr<tarvos::test::FakeRenderView> view(new tarvos::test::FakeRenderView());
    // The fake host finds the view by the player's address, so the same player object must be
    // passed to frame().
    mHosts.playerViews[&player] = view.get();
    SmartPtr<tarvos::test::FakeFont> font(new tarvos::test::FakeFont());
    ASSERT_TRUE(mHandler.setToolActive("Benchmark", true));
    // Drops the "setActive 1" line, so that the comparisons below see one frame only.
    mLog.clear();

    frame(&player, 1, font.get());
    EXPECT_EQ(mLog, (CallLog{"Benchmark.setOperator Pat", "Benchmark.updateInput 0.25 view", "Benchmark.draw view"}));

    // One variation of a frame: whether a player and a font are passed, the useView value, whether
    // the host still has views, and the exact log expected.
    struct Case {
        const char* what;
        bool player;
        int useView;
        bool font;
        bool game;
        CallLog expected;
    };
    // The input part depends on the player and the drawing part on the font, each without the
    // other: no player still draws, and no font still passes the operator and the input. useView
    // affects only the view given to draw.
    const Case cases[] = {
        {"no player: no input, a null view", false, 1, true, true, {"Benchmark.draw null"}},
        {"no font: nothing drawn", true, 1, false, true,
            {"Benchmark.setOperator Pat", "Benchmark.updateInput 0.25 view"}},
        {"useView 0: a null view to draw", true, 0, true, true,
            {"Benchmark.setOperator Pat", "Benchmark.updateInput 0.25 view", "Benchmark.draw null"}},
        {"no game: null views", true, 1, true, false,
            {"Benchmark.setOperator Pat", "Benchmark.updateInput 0.25 null", "Benchmark.draw null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mLog.clear();
        // The views are not put back afterwards, so the case without a game has to stay the last
        // one in the table.
        if (!c.game)
            mHosts.playerViews.clear();  // the game's host answers no view without a game
        frame(c.player ? &player : nullptr, c.useView, c.font ? font.get() : nullptr);
        EXPECT_EQ(mLog, c.expected);
    }

    mHandler.unactivateAllTools();
    mLog.clear();
    // A player and a font are both given, so the empty log comes from there being no active tool.
    frame(&player, 1, font.get());
    EXPECT_TRUE(mLog.empty());
}

}  // namespace
}  // namespace quor::tal2::tool
