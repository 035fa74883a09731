// A client's remote command: a line of up to 63 characters is queued with the remote-admin password; a longer
// one (the event holds 63 and its end) is refused and nothing is queued.
#include "tests/support/EventPool.h"

#include "core/SmartPtr.h"
#include "game/net/streams/GameEventManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(RemoteCommandRequest, ALineBeyond63CharactersIsRefusedAndNothingQueued) {
    EventPool pool;
    quor::tal2::SmartPtr<quor::gw::GameEventManager> events{new quor::gw::GameEventManager()};
    EXPECT_TRUE(events->execRemoteCommand("secret", std::string(63, 'x')));
    EXPECT_EQ(events->getSendQueueCount(), 1);
    EXPECT_FALSE(events->execRemoteCommand("secret", std::string(64, 'x')));
    EXPECT_EQ(events->getSendQueueCount(), 1);
}

}  // namespace
}  // namespace tarvos::test
