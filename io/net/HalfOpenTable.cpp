/*
 * Keeps the entries in one vector ordered by their newest request, so the first match of a search
 * is also the oldest. Adding and renewing append at the end, which preserves that order. Pointers
 * and references handed out lead into the vector and hold only until it next changes. Ids of
 * removed entries go back to the caller, who must free them.
 */
#include "io/net/HalfOpenTable.h"

#include <algorithm>

namespace quor::tal2::io {

HalfOpenTable::Entry* HalfOpenTable::find(const network::ISocket::Address& peer) {
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.peer == peer; });
    return found == mEntries.end() ? nullptr : &*found;
}

HalfOpenTable::Entry* HalfOpenTable::find(int id, const network::ISocket::Address& peer) {
    Entry* entry = find(peer);
    return entry && entry->id == id ? entry : nullptr;
}

void HalfOpenTable::makeRoomFor(std::uint32_t ip, std::vector<int>& freed) {
    const auto ofAddress = [ip](const Entry& e) { return e.peer.ip == ip; };
    // The address's own limit comes first: in a full table of 64 its oldest entry leaves 63
    // behind, and no other address loses one.
    if (std::size_t(std::count_if(mEntries.begin(), mEntries.end(), ofAddress)) >= kPerAddress) {
        const auto oldest = std::find_if(mEntries.begin(), mEntries.end(), ofAddress);
        freed.push_back(oldest->id);
        mEntries.erase(oldest);
    }
    if (mEntries.size() >= kMaxEntries)
        freed.push_back(dropOldest());
}

int HalfOpenTable::dropOldest() {
    if (mEntries.empty())
        return -1;
    const int id = mEntries.front().id;
    mEntries.erase(mEntries.begin());
    return id;
}

HalfOpenTable::Entry& HalfOpenTable::add(const Entry& entry) { return mEntries.emplace_back(entry); }

HalfOpenTable::Entry& HalfOpenTable::renew(Entry& entry, unsigned int now) {
    // Copied before the erase, which moves the later entries down over the place the reference
    // names. The entry must be an element of this table, as its index is found from its address.
    Entry renewed = entry;
    renewed.since = now;
    mEntries.erase(mEntries.begin() + (&entry - mEntries.data()));
    return mEntries.emplace_back(renewed);
}

HalfOpenTable::Entry HalfOpenTable::take(int id) {
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [id](const Entry& e) { return e.id == id; });
    // An unknown id gives a default entry, recognisable by its id of -1.
    if (found == mEntries.end())
        return Entry();
    Entry taken = *found;
    mEntries.erase(found);
    return taken;
}

void HalfOpenTable::expire(unsigned int now, std::vector<int>& freed) {
    std::erase_if(mEntries, [&](const Entry& e) {
        // Unsigned, so the age stays right across a wrap of the clock. An entry aged exactly 5000
        // ms stays.
        const bool old = now - e.since > kTimeOut;
        if (old)
            freed.push_back(e.id);
        return old;
    });
}

void HalfOpenTable::clear(std::vector<int>& freed) {
    for (const Entry& e : mEntries)
        freed.push_back(e.id);
    mEntries.clear();
}

}  // namespace quor::tal2::io
