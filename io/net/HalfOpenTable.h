#pragma once
// Connect requests that were accepted but whose accept has not been acknowledged, kept apart from the
// connections: a sender that never acknowledges (or cannot, its address forged) holds no player's place.
// An entry holds the connection id its accept named and lives a short time from its newest request; only
// the acknowledgement ends it sooner, making it a connection. An address holds a few entries and the table
// a bounded number: a new request takes the place of the oldest, so that a flood of them keeps no client out.
#include "io/api/ISocket.h"
#include "io/net/SendBudget.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor::tal2::io {

class HalfOpenTable {
public:
    // Milliseconds from an entry's newest request; a client asks again every second or few.
    static constexpr unsigned int kTimeOut = 5000;
    static constexpr std::size_t kPerAddress = 4;
    static constexpr std::size_t kMaxEntries = 64;

    struct Entry {
        network::ISocket::Address peer;
        std::uint32_t local = 0;  // the local address the request came to
        int id = -1;
        unsigned int since = 0;  // the newest request's time
        bool reservedMatches = false;
        bool reconnectMatches = false;
        SendBudget budget;
    };

    // The entry of the peer (address and port); null when there is none.
    Entry* find(const network::ISocket::Address& peer);
    // The entry of the id, when it is the peer's; null otherwise.
    Entry* find(int id, const network::ISocket::Address& peer);
    // Makes room for one more entry of the address: its oldest leaves when it holds kPerAddress, the
    // table's oldest when it is full. The ids of those that left go to freed.
    void makeRoomFor(std::uint32_t ip, std::vector<int>& freed);
    // The oldest entry leaves for want of ids; its id, or -1 when the table is empty.
    int dropOldest();
    Entry& add(const Entry& entry);
    // The peer asked again at now: its entry lives on from then, the newest of the table.
    Entry& renew(Entry& entry, unsigned int now);
    // Takes the entry of the id out; its id goes with it.
    Entry take(int id);
    // Entries whose newest request is more than kTimeOut old leave; their ids go to freed.
    void expire(unsigned int now, std::vector<int>& freed);
    void clear(std::vector<int>& freed);
    std::size_t size() const { return mEntries.size(); }

private:
    std::vector<Entry> mEntries;  // oldest request first
};

}  // namespace quor::tal2::io
