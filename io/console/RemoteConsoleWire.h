#pragma once
// The remote console's bytes as a client sends and reads them. The server opens with a challenge of
// kChallengeBytes; the client answers with the user name and the password, each XORed with the challenge
// (repeated) and sent as a field: a 32-bit big-endian length, then the bytes. The server answers one byte, 1 for a
// login it accepts (it closes the connection after any other). A request is a count of fields, the header
// "<service> <no reply flag>" first and its strings after it; the reply of a request that wants one is a count
// and as many fields, each string with its terminating zero.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::io::remote_wire {

constexpr std::size_t kChallengeBytes = 10;
constexpr unsigned char kLoginAccepted = 1;

std::string number(std::uint32_t value);
// The big-endian number of the first four bytes (the caller has four).
std::uint32_t numberAt(const char* bytes);
std::string field(const std::string& text);
// The text XORed with the challenge, as a login field goes (a challenge of no bytes leaves it as it is).
std::string encoded(std::string text, const std::string& challenge);
// The login's two fields.
std::string loginBytes(const std::string& user, const std::string& password, const std::string& challenge);
// A request to the service with its strings, whose reply the client waits for (or not).
std::string requestBytes(const std::string& service, const std::vector<std::string>& strings, bool replyWanted = true);
// A reply string without its terminating zero.
std::string replyText(std::string text);

}  // namespace quor::tal2::io::remote_wire
