#pragma once
// Caps the replies a server sends to requests anyone can send from any address (the server-info request):
// a few per address and a bounded number in all per window, so that forged senders cannot make the server
// send a flood to someone else. Nothing is allocated per request.
#include <array>
#include <cstdint>

namespace quor::tal2::io {

class ReplyLimit {
public:
    static constexpr unsigned int kMaxTotal = 256;

    // Replies per address and in all per window of the milliseconds; total is cut to kMaxTotal.
    ReplyLimit(unsigned int perAddress, unsigned int total, unsigned int windowMs);

    // True, and counted, when a reply to the address may go out at now (milliseconds).
    bool allow(std::uint32_t address, unsigned int now);

private:
    struct Count {
        std::uint32_t address;
        unsigned int replies;
    };

    unsigned int mPerAddress;
    unsigned int mTotal;
    unsigned int mWindowMs;
    bool mStarted = false;
    unsigned int mWindowStart = 0;
    unsigned int mUsed = 0;     // replies in the window
    unsigned int mEntries = 0;  // addresses in the window, the first entries of mCounts
    std::array<Count, kMaxTotal> mCounts{};
};

}  // namespace quor::tal2::io
