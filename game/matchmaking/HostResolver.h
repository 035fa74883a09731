#pragma once
// Every host lookup of the matchmaking services: a dotted IPv4 address as it is, any other name through one
// replaceable resolver (the system's by default), so that tests answer names themselves and nothing else
// ever asks the system.
#include <cstdint>

namespace quor::matchmaking {

class IHostResolver {
public:
    virtual ~IHostResolver() = default;
    // The first IPv4 address (network byte order) of a name that is not dotted.
    virtual bool resolve(const char* name, std::uint32_t& address) = 0;
};

// Null puts the system's resolver back; the previous one is returned.
IHostResolver* setHostResolver(IHostResolver* resolver);

// Dotted first, then the resolver; false for an empty or unknown host.
bool resolveServiceHost(const char* host, std::uint32_t& address);

}  // namespace quor::matchmaking
