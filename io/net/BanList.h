#pragma once
// The network server's address ban list: bans by dotted IPv4 address, each permanent, for the current
// round, or until a time in seconds since the epoch. Addresses are parsed when a ban is added, so the
// admission compares numbers and never asks a name resolver. The list keeps the dotted address texts
// without a port given with them (a ban is by machine), in their order, and sweeps expired bans a few at a
// time.
#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace quor::tal2::io {

struct BanInfo {
    enum Kind : std::int32_t { kTimed = 0, kPermanent = 1, kRound = 2 };
    std::int32_t time = 0;  // a timed ban's expiry, seconds since the epoch
    Kind kind = kTimed;
    std::uint32_t address = 0;  // the parsed IPv4 address, host order
};

class BanList {
public:
    // Entries one expiry sweep looks at.
    static constexpr int kSweepLength = 10;

    BanList() = default;
    BanList(const BanList&) = delete;
    BanList& operator=(const BanList&) = delete;

    // Adds or replaces the ban of the address text, stored without a port ("10.0.0.5:14567" bans and lists
    // as "10.0.0.5"): false, and nothing changed, when the address is no dotted IPv4 address or the time
    // text none of "" / "perm", "round", digits (seconds from now) and ":" with digits (the expiry); letters
    // in any case. now is seconds since the epoch.
    bool add(const std::string& address, const std::string& time, std::int64_t now);
    // The ban whose address text is exactly this, a port given with it left out; false when there is none.
    bool remove(const std::string& address);
    void clear();
    bool isBanned(std::uint32_t address) const;
    // Removes the expired timed bans among the next kSweepLength entries, round the list.
    void sweep(std::int64_t now);
    // The bans in the order of their address texts, in the display form or the save form (which leaves the
    // round bans out and reads back through add).
    void getLines(std::list<std::string>& lines, bool display, std::int64_t now) const;
    std::size_t size() const { return mBans.size(); }

    static bool parseTime(const std::string& text, std::int64_t now, BanInfo& info);

private:
    std::map<std::string, BanInfo> mBans;
    std::map<std::string, BanInfo>::iterator mCursor = mBans.end();
};

}  // namespace quor::tal2::io
