#pragma once
// A stand-in for the matchmaking master server's list side: TCP on 127.0.0.1 at a port the system picks. It
// takes one connection at a time, reads and checks a list request, answers with a crypt header under the
// service's masks, keys the list cipher from the request's challenge as the master does and sends plain or
// enciphered bytes as a test scripts them; it can also stall a connect (its accept queue full) or close hard.
// The wire helpers below write the master's parts (records, messages) for tests, seeds and benchmarks.
#include "game/matchmaking/client/ListCipher.h"

#include <cstdint>
#include <string>

namespace tarvos::test {

struct MasterRequest {
    std::string bytes;
    int kind = -1;
    int fixed1 = -1;
    int fixed3 = -1;
    std::uint32_t version = 0;
    std::string gameName, clientGameName, challenge, filter, fields;
    std::uint32_t options = 0;
    std::string extra;  // what follows the options
};

class StandInMaster {
public:
    explicit StandInMaster(std::string secretKey = "tarvos");
    ~StandInMaster();
    StandInMaster(const StandInMaster&) = delete;
    StandInMaster& operator=(const StandInMaster&) = delete;

    bool open() const { return mListener >= 0; }
    int port() const { return mPort; }
    std::string hostAndPort() const { return "127.0.0.1:" + std::to_string(mPort); }

    // The next connection (the current one is closed first); false when none came in time.
    bool accept(int milliseconds = 2000);
    bool connected() const { return mConnection >= 0; }
    // Exactly length bytes of the connection; false when they did not come in time.
    bool receive(std::string& bytes, std::size_t length, int milliseconds = 2000);
    // One list request (length first) read whole and split into its fields; false when it did not come or its
    // fields do not fit its length.
    bool readRequest(MasterRequest& request, int milliseconds = 2000);
    // True when the challenge's characters are 33-126 and carry the check bits.
    static bool challengeChecks(const std::string& challenge);

    // The crypt header for skip bytes and key material; keys the cipher from the last request's challenge.
    std::string cryptHeader(const std::string& skipped, const std::string& material);
    // Plain bytes enciphered with the keyed cipher, in order of sending.
    std::string encipher(const std::string& plain);
    bool send(const std::string& bytes);
    // A send that never waits: the bytes the connection took now.
    std::size_t trySend(const std::string& bytes);
    // Closes the connection; hard (a reset) when asked.
    void close(bool reset = false);
    // Fills the accept queue with a connection of its own, so that the next connect never completes.
    bool stallConnects();

private:
    std::string mKey;
    int mListener = -1;
    int mConnection = -1;
    int mFiller = -1;
    int mPort = 0;
    std::string mChallenge;
    quor::matchmaking::GOACryptState mCipher{};
};

// The master's wire parts: big-endian integers, 0-terminated texts, an address from its four numbers (network
// order bytes), records and messages.
std::string be16(unsigned value);
std::string be32(std::uint32_t value);
std::string text(const std::string& value);
std::string addressBytes(int a, int b, int c, int d);
// The fixed header: this client's address and the default query port (2 bytes as given, network order).
std::string fixedHeader(const std::string& ownAddress, const std::string& portBytes);
std::string endMarker();
// A master message: its total length, its type and the body.
std::string masterMessage(int type, const std::string& body);
// A plain (unenciphered) list ahead of its records: fixed header, key list of (type, name) and shared values.
std::string listHead(const std::string& ownAddress, const std::string& portBytes,
    const std::initializer_list<std::pair<int, const char*>>& keys, const std::initializer_list<const char*>& shared);

}  // namespace tarvos::test
