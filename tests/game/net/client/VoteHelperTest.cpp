// The host's vote display is refreshed once the time since the last refresh passes 0.2 s; the rest of the
// frame is dropped, and the count restarts also while no vote is shown.
#include "game/net/VoteHelper.h"
#include "tests/fakes/FakeHud.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(VoteHelper, RefreshesOnlyAfterMoreThanTheInterval) {
    struct Case {
        const char* what;
        std::vector<float> frames;
        std::vector<int> refreshedAt;
    };
    const std::vector<Case> cases = {
        {"eighth seconds", {0.125f, 0.125f, 0.125f, 0.125f}, {1, 3}},
        {"exactly the interval", {0.2f, 0.05f}, {1}},
        {"one long frame", {1.0f, 0.1f}, {0}},
    };
    for (const Case& c : cases) {
        CallLog log;
        FakeHud hud(log);
        ScopedSlot<quor::gw::IHudManager*> hudSlot(quor::gw::hudManager, &hud);
        quor::gw::VoteHelper helper;
        EXPECT_EQ(quor::gw::voteHelper, &helper);
        std::vector<int> refreshed;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            log.clear();
            helper.updateTime(c.frames[i]);
            if (!log.empty())
                refreshed.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(refreshed, c.refreshedAt) << c.what;
    }
    EXPECT_EQ(quor::gw::voteHelper, nullptr);
}

TEST(VoteHelper, WithoutAVoteShownTheCountStillRestarts) {
    ScopedSlot<quor::gw::IHudManager*> hudSlot(quor::gw::hudManager, nullptr);
    quor::gw::VoteHelper helper;
    helper.updateTime(0.15f);
    helper.updateTime(0.1f);
    EXPECT_EQ(helper.elapsed(), 0.0f);
    helper.updateTime(0.15f);
    EXPECT_FLOAT_EQ(helper.elapsed(), 0.15f);
}

}  // namespace
}  // namespace tarvos::test
