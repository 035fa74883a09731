#pragma once
// A join's outcome, and where a join goes when it names no server or port.

namespace quor::gw {

// What a refused join shows on the load page.
enum JoinResult : int {
    JoinFailed = 0,
    JoinConnected = 1,
    JoinWrongPassword = 2,
    JoinWrongReservedPassword = 3,
    JoinVersionOlder = 4,
    JoinVersionNewer = 5,
    JoinServerFull = 6,
};

inline constexpr int kDefaultGamePort = 14567;
// The join's host when none is given.
inline constexpr const char* kDefaultServerHost = "localhost";

}  // namespace quor::gw
