#pragma once
// The query layer's flood control: a load that each answered query raises by 10 and that falls by 0.15 a
// millisecond, once for all senders (limit 2500) and once for each sender address (limit 250), so that one
// sender, forged or not, can neither draw many answers nor use up everyone's share. The last 1,024 addresses
// are remembered; a new one takes the place of the one heard from longest ago.
#include <cstdint>

namespace quor::matchmaking {

inline constexpr std::uint32_t kQrGlobalLoadLimit = 2500;
inline constexpr std::uint32_t kQrSenderLoadLimit = 250;
inline constexpr int kQrSenderSlots = 1024;

class QueryLoad {
public:
    // True when the query from this address (network byte order) is to be answered; then both loads rise.
    // A refused sender adds nothing to the global load.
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

}  // namespace quor::matchmaking
