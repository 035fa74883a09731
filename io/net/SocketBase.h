#pragma once
// What every datagram socket shares whatever carries its datagrams: the address texts and comparisons,
// the packet record and the loss simulation's ratio and draw. The UDP socket and the tests' in-memory
// link derive from it.
#include "io/api/ISocket.h"

namespace quor::network {

// A dotted IPv4 address of four decimal parts from 0 to 255 (host order); an optional ":port" after it is
// ignored. Names and the short forms inet_addr takes are refused: nothing here asks a resolver.
bool parseDottedIPv4(const std::string& text, std::uint32_t& address);

class SocketBase : public ISocket {
public:
    unsigned int getChallengeIp(const Address& address) override;
    bool stringToNameAndPort(const std::string& text, std::string* name, unsigned short* port) override;
    int nameToAddress(const std::string& text, Address* out, std::list<Address>* more) override;
    bool addressToString(const Address& address, std::string* out) override;
    bool equalAddress(const Address* a, const Address* b) override;
    bool equalAddressAndPort(const Address* a, const Address* b) override;
    bool getPacketInfo(PacketInfo* info) override;
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    // A socket that has no batches sends at once.
    void holdSends() override {}
    bool flushSends() override { return true; }

    // Whether the loss simulation drops a datagram for the draw (0 to 99): only below a pass percentage of
    // 99.9, and then for draws above it.
    bool dropsForDraw(int draw) const;
    // A fresh draw from the C library's generator decides.
    bool dropsThisDatagram() const;

private:
    float mPassPercentage = 100.0f;
};

}  // namespace quor::network
