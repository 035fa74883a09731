/*
 * Keeps the bans in a map from address text to kind, expiry and parsed number. A new ban has its
 * address and time text parsed into a local record before the map is touched, so bad input changes
 * nothing. isBanned looks at neither the kind nor the clock: a timed ban holds until sweep has
 * erased it, so expiry depends on sweep being called regularly. The sweep resumes at mCursor,
 * which every change of the map has to leave valid.
 */
#include "io/net/BanList.h"

#include "core/StringHelpers.h"
#include "io/net/SocketBase.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace quor::tal2::io {

namespace {

constexpr std::int64_t kLatest = std::numeric_limits<std::int32_t>::max();

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole text of decimal digits no larger than what 32 bits hold.
bool parseSeconds(const std::string& digits, std::int64_t& value) {
    // Ten digits at most keep the value below 10^10, so the 64-bit sum cannot overflow. 3000000000
    // passes this test and is refused by the last comparison.
    if (digits.empty() || digits.size() > 10 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return false;
    value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value <= kLatest;
}

// A ban is by machine: a port given with the address is not kept.
std::string withoutPort(const std::string& address) { return address.substr(0, address.find(':')); }

}  // namespace

bool BanList::parseTime(const std::string& text, std::int64_t now, BanInfo& info) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.empty() || lower == "perm") {
        info.kind = BanInfo::kPermanent;
        info.time = 0;
        return true;
    }
    if (lower == "round") {
        info.kind = BanInfo::kRound;
        info.time = 0;
        return true;
    }
    const bool absolute = lower[0] == ':';
    std::int64_t seconds = 0;
    if (!parseSeconds(absolute ? lower.substr(1) : lower, seconds))
        return false;
    // With now at 1000, "60" expires at 1060 and ":60" at 60. info is not written before the range
    // check, so a refused text leaves it as it was.
    const std::int64_t expiry = absolute ? seconds : now + seconds;
    if (expiry < 0 || expiry > kLatest)
        return false;
    info.kind = BanInfo::kTimed;
    info.time = std::int32_t(expiry);
    return true;
}

bool BanList::add(const std::string& address, const std::string& time, std::int64_t now) {
    BanInfo info;
    if (!network::parseDottedIPv4(address, info.address) || !parseTime(time, now, info))
        return false;
    mBans[withoutPort(address)] = info;
    mCursor = mBans.begin();
    return true;
}

bool BanList::remove(const std::string& address) {
    const auto found = mBans.find(withoutPort(address));
    if (found == mBans.end())
        return false;
    mBans.erase(found);
    // The cursor may have stood on the erased entry, whose iterators are no longer valid, so it
    // restarts at the front.
    mCursor = mBans.begin();
    return true;
}

void BanList::clear() {
    mBans.clear();
    mCursor = mBans.end();
}

bool BanList::isBanned(std::uint32_t address) const {
    return std::any_of(mBans.begin(), mBans.end(), [&](const auto& ban) { return ban.second.address == address; });
}

void BanList::sweep(std::int64_t now) {
    // Bounded by the size at the start, so a short list is not gone round twice in one call.
    const std::size_t looks = std::min<std::size_t>(kSweepLength, mBans.size());
    for (std::size_t i = 0; i < looks && !mBans.empty(); ++i) {
        if (mCursor == mBans.end())
            mCursor = mBans.begin();
        const BanInfo& ban = mCursor->second;
        if (ban.kind == BanInfo::kTimed && ban.time != 0 && ban.time <= now)
            mCursor = mBans.erase(mCursor);
        else
            ++mCursor;
    }
}

void BanList::getLines(std::list<std::string>& lines, bool display, std::int64_t now) const {
    lines.clear();
    const std::string prefix = display ? "IP: " : "";
    for (const auto& [address, ban] : mBans) {
        switch (ban.kind) {
        case BanInfo::kPermanent:
            lines.push_back(prefix + address + " Perm");
            break;
        case BanInfo::kRound:
            if (display)
                lines.push_back(prefix + address + " Round");
            break;
        case BanInfo::kTimed:
            lines.push_back(display ? formatString("IP: %s Time Left: %d", address.c_str(), int(ban.time - now))
                                    : formatString("%s :%d", address.c_str(), int(ban.time)));
            break;
        }
    }
}

}  // namespace quor::tal2::io
