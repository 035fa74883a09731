#pragma once
// A test suite on one co-operative game hosted in this process (the engine starts once in a process), whose
// bots all run at full detail, as near a player.
#include "tests/milestone/CoopGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {

// The game's bots: the demo's own number when 0.
template <int kMaxBots>
class CoopFullDetailSuiteOf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        CoopGame::Options options;
        options.maxBots = kMaxBots;
        game = std::make_unique<CoopGame>(options);
    }
    static void TearDownTestSuite() { game.reset(); }
    void SetUp() override {
        ASSERT_TRUE(game->hosted()) << game->status();
        ASSERT_EQ(game->command("aiSettings.lodEnable 0"), "0");
    }

    static inline std::unique_ptr<CoopGame> game;
};
using CoopFullDetailSuite = CoopFullDetailSuiteOf<0>;

}  // namespace tarvos::test
