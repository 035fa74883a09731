#pragma once
// The query layer's flood control: a load that each answered query raises by 10 and that falls by 0.15 a
// millisecond, for each sender address (limit 250), so that one sender can draw no more than 15 answers a
// second; the load of all senders is kept too, as the weight the validation answer reports. The last 1,024
// addresses are remembered; a new one takes the place of the one heard from longest ago. The bytes all senders
// draw are held to a rate by a byte budget.
#include <cstdint>

namespace quor::matchmaking {

inline constexpr std::uint32_t kQrSenderLoadLimit = 250;
inline constexpr int kQrSenderSlots = 1024;

class QueryLoad {
public:
    // True when the query from this address (network byte order) is to be answered; then both loads rise.
    // A refused sender adds nothing to either.
    bool admit(std::uint32_t sender, std::uint32_t now);
    std::uint32_t global() const { return mGlobal; }
    // The load last recorded for the address; 0 when it is not remembered.
    std::uint32_t sender(std::uint32_t address) const;
    void reset();

private:
    static std::uint32_t decayed(std::uint32_t load, std::uint32_t last, std::uint32_t now);
    int slotOf(std::uint32_t sender, std::uint32_t now);

    std::uint32_t mGlobal = 0;
    std::uint32_t mGlobalTime = 0;
    int mUsed = 0;
    std::uint32_t mAddress[kQrSenderSlots] = {};
    std::uint32_t mLoad[kQrSenderSlots] = {};
    std::uint32_t mTime[kQrSenderSlots] = {};
};

// Bytes a second (a multiple of 1,000), and as many at once: what is sent is spent, and nothing more is sent
// while the budget is spent.
class ByteBudget {
public:
    explicit ByteBudget(std::uint32_t perSecond) : mRate(perSecond), mLevel(perSecond) {}
    bool afford(std::uint32_t now);
    void spend(int bytes) { mLevel -= bytes; }
    void reset() { *this = ByteBudget(mRate); }

private:
    std::int64_t mRate;
    std::int64_t mLevel;
    std::uint32_t mTime = 0;
    bool mStarted = false;
};

}  // namespace quor::matchmaking
