#pragma once
// The remote console's trail in the program log: each login (accepted or not) and each console line run
// remotely, with the client's address, user name and session. Failed logins from one address repeat as one line
// (the log's repeat filter), so a guesser cannot flood the log; every line run is written, the same line again too. Texts from the network are shown with their control bytes
// as '?', and a line that names a password shows its command only.
#include <string>

namespace quor::tal2::io {

// The text as a log line shows it: control bytes as '?', at most 200 characters.
std::string auditText(const std::string& text);
// An accepted login's session number (counted from 1 in this process, so that each login's lines are told apart
// and none is taken for a repeat of another's); 0 for a refused one.
unsigned int noteRemoteLogin(const std::string& address, const std::string& user, bool accepted);
void noteRemoteLine(const std::string& address, const std::string& user, unsigned int session, const std::string& line);

}  // namespace quor::tal2::io
