#pragma once
// The headless client's measure of how old its ghosts' states get and how full the server's packets come (for
// bench/ded-clients). For each update of another player's soldier: the server's ticks since that ghost's
// previous update (the block's tick against the last one's), near (under 100 m from the own soldier) and far
// apart; a player who moves every tick changes the server's state every tick, so that span is the age of the
// oldest change the update brings (to within a tick, the loopback's delivery left out). An update with a full
// state (back in scope after a removal) starts the ghost anew. A packet is full when its payload comes within 16
// bytes of its class's server packet size: no further ghost entry would have fitted. Where the packets' bytes go:
// the updates and their state bits of soldiers, of other objects, and of ghosts new to the client
// (their first update or the first after a removal, a full state); and the same by the template of the object
// each update replicates.
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace quor::gw {
class GameClient;
}

namespace tarvos::test {

class GhostAges {
public:
    // Reads and empties the client's ghost log (keeping it from then on).
    void collect(quor::gw::GameClient& client);
    // "ages near C0 ... C64", "ages far ...", "datagrams N full F", "update bits SOLDIERS BITS OTHERS BITS NEW
    // BITS" (counts and state bits), "update kinds TEMPLATE UPDATES BITS ...": what was collected since the last
    // write.
    void write(std::ostream& out);

private:
    // Bins of 0 to 63 ticks; the last holds 64 and more.
    static constexpr int kBins = 65;
    static constexpr unsigned int kNone = ~0u;
    std::vector<unsigned int> mLastTick = std::vector<unsigned int>(65536, kNone);
    std::array<unsigned int, kBins> mNear{};
    std::array<unsigned int, kBins> mFar{};
    enum ShareKind { Soldiers, Others, Fresh, ShareKinds };
    struct Share {
        unsigned int updates = 0;
        unsigned long long bits = 0;
    };
    std::array<Share, ShareKinds> mShares{};
    std::map<std::string, Share> mKinds;
    unsigned int mPackets = 0;
    unsigned int mFull = 0;
};

}  // namespace tarvos::test
