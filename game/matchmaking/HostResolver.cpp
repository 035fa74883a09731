/*
 * Turns a host name into an IPv4 address, reading dotted text directly and asking a resolver for
 * the rest.
 */
#include "game/matchmaking/HostResolver.h"

#include "platform/mac/Sockets.h"

#include <atomic>
#include <cstring>

namespace quor::matchmaking {

namespace {

class SystemResolver : public IHostResolver {
public:
    bool resolve(const char* name, std::uint32_t& address) override {
        const PSL::sockets::hostent* entry = PSL::sockets::gethostbyname(name);
        if (!entry || entry->h_length != 4 || !entry->h_addr_list || !entry->h_addr_list[0])
            return false;
        // The bytes are copied at once, since gethostbyname may reuse its result on the next call;
        // they stay in network order.
        std::memcpy(&address, entry->h_addr_list[0], 4);
        return true;
    }
};

SystemResolver systemResolver;
// The slot does not own its resolver, so whoever sets one must keep it alive while it is in use.
std::atomic<IHostResolver*> resolverSlot{nullptr};

}  // namespace

IHostResolver* setHostResolver(IHostResolver* resolver) { return resolverSlot.exchange(resolver); }

bool resolveServiceHost(const char* host, std::uint32_t& address) {
    if (!host || !*host)
        return false;
    const std::uint32_t dotted = PSL::sockets::inet_addr(host);
    // INADDR_NONE has the same bits as the broadcast address, so that one text is compared by
    // itself to tell it from a failed parse.
    if (dotted != PSL::sockets::INADDR_NONE || std::strcmp(host, "255.255.255.255") == 0) {
        address = dotted;
        return true;
    }
    IHostResolver* resolver = resolverSlot.load();
    return (resolver ? resolver : &systemResolver)->resolve(host, address);
}

}  // namespace quor::matchmaking
