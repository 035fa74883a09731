#pragma once
// Slows password guessing at the server's door down without refusing anyone (NAT and localhost put many
// players behind one address): after a denial for a wrong password the address's next answer waits, the
// wait doubling per failure up to a cap below the client's retry interval. A request inside the wait is held,
// the newest per address in a bounded table, and answered when the wait ends.
#include "io/api/ISocket.h"
#include "io/console/LoginThrottle.h"
#include "io/net/TransportDatagram.h"

#include <map>

namespace quor::tal2::io {

struct HeldRequest {
    ConnectRequestPacket request;
    network::ISocket::Address sender;
    std::uint32_t arrival = 0;  // the local address it was sent to
};

class GuessDelay {
public:
    static constexpr std::size_t kMaxHeld = 256;
    static constexpr unsigned int kNothingHeld = 0xFFFFFFFFu;
    // Seconds after the first failure, and the cap.
    static constexpr double kFirstDelay = 0.5, kMaxDelay = 3.0;

    GuessDelay();

    // True when the sender's request may be answered at now (milliseconds). Otherwise it is held in place
    // of one held before; with the table full it is dropped, and the client's next try comes later.
    bool answerNow(const HeldRequest& request, unsigned int now);
    void noteFailure(std::uint32_t address, unsigned int now);
    // Hands every held request whose wait has ended to answer, and forgets it.
    template <class Answer>
    void answerDue(unsigned int now, Answer&& answer) {
        const double seconds = advance(now);
        for (auto held = mHeld.begin(); held != mHeld.end();) {
            if (!mThrottle.mayCompare(held->first, seconds)) {
                ++held;
                continue;
            }
            const HeldRequest request = held->second;
            held = mHeld.erase(held);
            answer(request);
        }
    }
    // Milliseconds until the first held request is due, 0 when one is; kNothingHeld when none is held.
    unsigned int untilNextDue(unsigned int now);
    std::size_t getHeldCount() const { return mHeld.size(); }

private:
    // The seconds since the first call, which go on counting past the wrap of the millisecond clock.
    double advance(unsigned int now);

    LoginThrottle mThrottle;
    std::map<std::uint32_t, HeldRequest> mHeld;
    bool mStarted = false;
    unsigned int mLastNow = 0;
    std::uint64_t mMilliseconds = 0;  // whole, so that waits of whole milliseconds end on time
};

}  // namespace quor::tal2::io
