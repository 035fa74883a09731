#pragma once
// The input of the remote console's fuzz target: a program of steps for its clients and its clock, one
// opcode byte (its value modulo kSteps) and its arguments each. The seeds are written with these writers.
//   0 connect   host            a new client from 127.0.0.<1 + host % 3>
//   1 raw       client n bytes  n bytes as they are
//   2 login     client          the right user name and password, encoded with the client's challenge
//   3 guess     client n bytes  the right user name and a password of n % 33 bytes
//   4 close     client
//   5 clock     tenths          the server's clock moves on by tenths / 10 seconds
//   6 request   client flags n (length bytes)...  a request to the echo service (flags bit 0: no reply)
//   7 polls     n               1 + n % 8 more polls of the server
// A client byte picks among the clients connected so far (modulo their number); a step for a client that is
// missing, or a login before the client's challenge has come, does nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::fuzz::console {

// The wire format's pieces: a 32-bit number, most significant byte first; a string as its length and bytes;
// a message as its count of strings and the strings.
inline std::string wireNumber(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}
inline std::string wireString(const std::string& text) { return wireNumber(std::uint32_t(text.size())) + text; }
inline std::string wireMessage(const std::vector<std::string>& strings) {
    std::string bytes = wireNumber(std::uint32_t(strings.size()));
    for (const std::string& text : strings)
        bytes += wireString(text);
    return bytes;
}

enum Step : std::uint8_t { kConnect, kRaw, kLogin, kGuess, kClose, kClock, kRequest, kPolls, kSteps };

class Program {
public:
    Program& connect(std::uint8_t host = 0) { return put({kConnect, host}); }
    Program& raw(std::uint8_t client, const std::string& bytes) {
        put({kRaw, client, std::uint8_t(bytes.size())});
        mBytes += bytes;
        return *this;
    }
    Program& login(std::uint8_t client) { return put({kLogin, client}); }
    Program& guess(std::uint8_t client, const std::string& password) {
        put({kGuess, client, std::uint8_t(password.size())});
        mBytes += password;
        return *this;
    }
    Program& close(std::uint8_t client) { return put({kClose, client}); }
    Program& clock(std::uint8_t tenths) { return put({kClock, tenths}); }
    Program& request(std::uint8_t client, bool noReply, const std::vector<std::string>& strings) {
        put({kRequest, client, std::uint8_t(noReply ? 1 : 0), std::uint8_t(strings.size())});
        for (const std::string& text : strings) {
            put({std::uint8_t(text.size())});
            mBytes += text;
        }
        return *this;
    }
    Program& polls(std::uint8_t count) { return put({kPolls, count}); }
    const std::string& bytes() const { return mBytes; }

private:
    Program& put(std::initializer_list<std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes)
            mBytes.push_back(char(byte));
        return *this;
    }
    std::string mBytes;
};

}  // namespace tarvos::fuzz::console
