#pragma once
// What a server may send a peer that has not yet shown it receives what is sent to it: no more bytes than the
// peer has sent, so that datagrams with a forged sender cannot make the server flood the address they name.
// Without a limit until one is set (the client's end never sets one), and again once the peer has shown
// that it receives.
#include <cstdint>

namespace quor::tal2::io {

class SendBudget {
public:
    void limit() { mLimited = true; }
    // The peer answered what only a receiver knows.
    void lift() { mLimited = false; }
    bool isLimited() const { return mLimited; }
    void earn(std::uint64_t bytes) { mReceived += bytes; }
    bool allows(std::uint64_t bytes) const { return !mLimited || mSent + bytes <= mReceived; }
    void spend(std::uint64_t bytes) { mSent += bytes; }

private:
    bool mLimited = false;
    std::uint64_t mReceived = 0, mSent = 0;
};

}  // namespace quor::tal2::io
