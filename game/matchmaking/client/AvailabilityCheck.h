#pragma once
// The check that the matchmaking service is up, which must have answered Up before a server browser, a query
// engine or a server list is made. One check at a time: its state is the module's.
namespace quor::matchmaking {

enum AvailabilityResult { AvailabilityPending = 0, AvailabilityUp = 1, AvailabilityDown = 2, AvailabilityDownTemporarily = 3 };

inline constexpr int kAvailabilityPort = 27900;

// A host (may end in ":port") used instead of the settings' availability host when its first character is
// not 0.
extern char GSIACHostname[64];
// The game name of the running check, and the last result (0 until a check completes).
extern char GSIACGamename[64];
extern int GSIACResult;

// Sends the first query; a host that does not resolve or a socket that cannot be made leave no socket, and
// the next think answers Up.
void GSIStartAvailableCheckA(const char* gameName);
// 0 while waiting, else the result (also in GSIACResult): a reply's status bit 0 Down, else bit 1 Down
// temporarily, else Up; silence after a resend Up.
AvailabilityResult GSIAvailableCheckThink();

// A reply's bytes: at least 7, beginning FE FD 09, then the 32-bit big-endian status; false for anything else.
bool readAvailabilityReply(const unsigned char* reply, int length, unsigned int& status);
// Status bit 0 Down, else bit 1 Down temporarily, else Up.
AvailabilityResult availabilityOfStatus(unsigned int status);

}  // namespace quor::matchmaking
