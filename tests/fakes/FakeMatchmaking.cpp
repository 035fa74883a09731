#include "tests/fakes/FakeMatchmaking.h"

namespace tarvos::test {

FakeMatchmakingClock::~FakeMatchmakingClock() { quor::matchmaking::setMatchmakingClock(mPrevious); }

FakeHostResolver::~FakeHostResolver() { quor::matchmaking::setHostResolver(mPrevious); }

}  // namespace tarvos::test
