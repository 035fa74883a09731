// The engine started again in the same process, as the server's relaunch at the end of a game starts it: every
// start registers what the first one did, and every shut-down takes it out again, so the tenth start costs
// what the first did and finds nothing the last level left.
#include "core/ConsoleObjects.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(EngineRestart, EveryStartRegistersWhatTheFirstDidAndEveryShutDownTakesItOut) {
    const std::size_t before = quor::tal2::mainConsoleObjects.getConsoleObjects().size();
    std::size_t running = 0;
    for (int start = 0; start < 10; ++start) {
        SCOPED_TRACE(start);
        {
            RunningEngine engine;
            ASSERT_TRUE(engine.started());
            const std::size_t registered = quor::tal2::mainConsoleObjects.getConsoleObjects().size();
            EXPECT_GT(registered, before);
            if (start == 0)
                running = registered;
            EXPECT_EQ(registered, running);
            // What a level's bot script leaves in the strategy manager, which lives for the whole process.
            EXPECT_EQ(engine.run("aiStrategy.listStrategies"), "");
            engine.run("aiStrategy.createStrategy takeCentre");
            EXPECT_EQ(engine.run("aiStrategy.listStrategies"), "takeCentre\n");
        }
        EXPECT_EQ(quor::tal2::mainConsoleObjects.getConsoleObjects().size(), before);
        EXPECT_EQ(quor::tal2::mainConsoleObjects.getConsoleObject("aiStrategy", "listStrategies"), nullptr);
    }
}

}  // namespace
}  // namespace tarvos::test
