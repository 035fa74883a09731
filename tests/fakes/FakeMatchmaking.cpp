/*
 * Defines the matchmaking fakes' destructors out of line; two also put back a global service.
 */
#include "tests/fakes/FakeMatchmaking.h"

namespace tarvos::test {

// Nested clocks must die in reverse order, or a destroyed one gets reinstalled.
FakeMatchmakingClock::~FakeMatchmakingClock() { quor::matchmaking::setMatchmakingClock(mPrevious); }

FakeHostResolver::~FakeHostResolver() { quor::matchmaking::setHostResolver(mPrevious); }

FakeServerData::~FakeServerData() = default;
FakeJoinMatchmaking::~FakeJoinMatchmaking() = default;
FakeHostMatchmaking::~FakeHostMatchmaking() = default;
FakeMatchmakingFactory::~FakeMatchmakingFactory() = default;

}  // namespace tarvos::test
