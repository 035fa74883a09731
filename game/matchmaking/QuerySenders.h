#pragma once
// Which query senders have shown that they receive what is sent to them. A stranger's datagram draws only a
// challenge, and only when the datagram is at least as long as the challenge, so no forged sender address can
// draw more bytes than were sent; a sender that echoes its challenge (by address and port) is known for five
// minutes after its last query and then answered in full. Challenges need no memory: each is a keyed hash of the
// address, the port and the minute, and the one of the minute before is taken too. The query service's own
// master (the address heartbeats go to) is known from the start.
#include <cstdint>

namespace quor::matchmaking {

// A browser's first query carries this placeholder: as long as the challenge it draws.
inline constexpr char kQrChallengeKey[] = "challenge";
inline constexpr char kQrChallengePlaceholder[] = "\\challenge\\00000000";
inline constexpr int kQrChallengeLength = sizeof kQrChallengePlaceholder - 1;
inline constexpr int kQrKnownSenders = 256;
inline constexpr std::uint32_t kQrKnownFor = 300000;
inline constexpr std::uint32_t kQrChallengeMinute = 60000;

class QuerySenders {
public:
    // Forgets every known sender; the key of the challenges.
    void reset(std::uint64_t key);
    // "\challenge\" and eight hex digits for the sender (address and port in network byte order), terminated.
    void challenge(std::uint32_t address, std::uint16_t port, std::uint32_t now, char* text) const;
    // Whether the value is the sender's challenge of this minute or the one before.
    bool echoes(const char* value, std::uint32_t address, std::uint16_t port, std::uint32_t now) const;
    // Whether the sender is known; a known one's time is renewed.
    bool known(std::uint32_t address, std::uint16_t port, std::uint32_t now);
    // Known from now on; the one heard from longest ago makes room when all places are taken.
    void remember(std::uint32_t address, std::uint16_t port, std::uint32_t now);

private:
    std::uint32_t token(std::uint32_t address, std::uint16_t port, std::uint32_t minute) const;

    std::uint64_t mKey = 0;
    int mUsed = 0;
    std::uint32_t mAddress[kQrKnownSenders] = {};
    std::uint16_t mPort[kQrKnownSenders] = {};
    std::uint32_t mTime[kQrKnownSenders] = {};
};

}  // namespace quor::matchmaking
