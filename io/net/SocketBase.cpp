/*
 * Converts between address texts and host-order addresses, compares addresses and simulates
 * datagram loss. parseDottedIPv4 is a strict parser of its own, while nameToAddress splits off the
 * port with stringToNameAndPort, tries inet_addr and then asks the resolver, which can hold up the
 * calling thread. The loss ratio is kept as a pass percentage, which the two drop tests compare
 * with a draw.
 */
#include "io/net/SocketBase.h"

#include "core/StringHelpers.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace quor::network {

namespace ws = PSL::sockets;

namespace {
bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool parseDottedIPv4(const std::string& text, std::uint32_t& address) {
    const std::size_t colon = text.find(':');
    const std::string dotted = text.substr(0, colon);
    if (colon != std::string::npos) {
        const std::string port = text.substr(colon + 1);
        // The port is checked for its form alone, one to five digits, so 99999 passes; its value
        // is not used.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isDecimalDigit))
            return false;
    }
    std::uint32_t value = 0;
    std::size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && (at >= dotted.size() || dotted[at++] != '.'))
            return false;
        std::size_t digits = 0;
        unsigned int number = 0;
        // Up to four digits are taken so that a part such as 1000 is caught below by its digit
        // count; number stays under 10000 and cannot overflow.
        while (at < dotted.size() && isDecimalDigit(dotted[at]) && digits < 4) {
            number = number * 10 + unsigned(dotted[at++] - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || number > 255)
            return false;
        value = value << 8 | number;
    }
    if (at != dotted.size())
        return false;
    address = value;
    return true;
}

unsigned int SocketBase::getChallengeIp(const Address& address) { return address.ip; }

bool SocketBase::stringToNameAndPort(const std::string& text, std::string* name, unsigned short* port) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        *name = text;
        *port = 0;
    } else {
        *name = text.substr(0, colon);
        *port = static_cast<unsigned short>(std::atoi(text.c_str() + colon + 1));
    }
    return true;
}

// Gives 0 with the address, 1 with a zeroed address when the resolver has no IPv4 host, or 2 with
// out untouched for an overlong numeric form.
int SocketBase::nameToAddress(const std::string& text, Address* out, std::list<Address>*) {
    std::string name;
    unsigned short port = 0;
    stringToNameAndPort(text, &name, &port);
    if (name.empty()) {
        *out = Address{0, port};
        return 0;
    }
    const std::uint32_t dotted = ws::inet_addr(name.c_str());
    if (dotted != ws::INADDR_NONE) {
        // 15 characters is the length of the longest plain dotted address; inet_addr also takes
        // longer spellings.
        if (name.size() > 15)
            return 2;
        *out = Address{ws::ntohl(dotted), port};
        return 0;
    }
    // Any other text is a host name for the system's resolver.
    const ws::hostent* host = ws::gethostbyname(name.c_str());
    if (!host || host->h_addrtype != ws::AF_INET || host->h_length != 4 || !host->h_addr_list[0]) {
        *out = Address{};
        return 1;
    }
    std::uint32_t found = 0;
    std::memcpy(&found, host->h_addr_list[0], sizeof found);
    *out = Address{ws::ntohl(found), port};
    return 0;
}

bool SocketBase::addressToString(const Address& address, std::string* out) {
    *out = tal2::formatString("%u.%u.%u.%u:%u", address.ip >> 24, (address.ip >> 16) & 0xFFu, (address.ip >> 8) & 0xFFu,
        address.ip & 0xFFu, unsigned(address.port));
    return true;
}

bool SocketBase::equalAddress(const Address* a, const Address* b) { return a->ip == b->ip; }

bool SocketBase::equalAddressAndPort(const Address* a, const Address* b) { return *a == *b; }

bool SocketBase::getPacketInfo(PacketInfo* info) {
    *info = PacketInfo{{1, 1448, 1064, 28, 1}};
    return true;
}

float SocketBase::getPacketDropRatio() { return 1.0f - mPassPercentage / 100.0f; }

void SocketBase::setPacketDropRatio(float ratio) {
    // A NaN counts as no loss.
    ratio = ratio >= 0.0f ? std::min(ratio, 1.0f) : 0.0f;
    mPassPercentage = 100.0f * (1.0f - ratio);
}

// At 75 percent, draw 75 passes and draw 76 is dropped.
bool SocketBase::dropsForDraw(int draw) const { return mPassPercentage < 99.9f && float(draw) > mPassPercentage; }

// The first test keeps a socket without simulated loss from using up numbers of the shared
// generator.
bool SocketBase::dropsThisDatagram() const { return mPassPercentage < 99.9f && dropsForDraw(std::rand() % 100); }

}  // namespace quor::network
