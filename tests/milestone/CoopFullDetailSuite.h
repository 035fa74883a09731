#pragma once
// A test suite on one co-operative game hosted in this process (the engine starts once in a process), whose
// bots all run at full detail, as near a player.
#include "tests/milestone/CoopGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {

class CoopFullDetailSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game = std::make_unique<CoopGame>(); }
    static void TearDownTestSuite() { game.reset(); }
    void SetUp() override {
        ASSERT_TRUE(game->hosted()) << game->status();
        ASSERT_EQ(game->command("aiSettings.lodEnable 0"), "0");
    }

    static inline std::unique_ptr<CoopGame> game;
};

}  // namespace tarvos::test
