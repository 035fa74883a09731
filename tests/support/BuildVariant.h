#pragma once
// Which build the tests run in. The dedicated server's build (TARVOS_DEDICATED) carries no sound, drawing or
// client side: a test of such a part skips itself there, and a test of a part that behaves differently on the
// server expects the server's behaviour.
#include <string>

namespace tarvos::test {

#ifdef TARVOS_DEDICATED
inline constexpr bool kServerBuild = true;
#else
inline constexpr bool kServerBuild = false;
#endif

// The script text a template of this build writes for text written by the game's build: the server's
// templates keep no sound scripts, so they write no sound script lines.
std::string asWrittenByThisBuild(const std::string& script);

}  // namespace tarvos::test

// Ends the test as skipped in the server's build, which lacks what it tests.
#ifdef TARVOS_DEDICATED
#define TARVOS_SKIP_IN_SERVER_BUILD(what) GTEST_SKIP() << "the server build has no " << what
#else
#define TARVOS_SKIP_IN_SERVER_BUILD(what) static_cast<void>(0)
#endif
