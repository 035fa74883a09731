#pragma once
// An IPv4 UDP socket over the porting shell's socket calls, with the loss simulation of SocketBase. Made
// by the socket manager: unbound on a port the system picks (create), aimed at a peer (connect) or bound to
// an address text (listen).
#include "io/net/SocketBase.h"

#include <string>

namespace quor::network {

class UDPSocket final : public SocketBase {
public:
    UDPSocket() = default;
    ~UDPSocket() override;
    UDPSocket(const UDPSocket&) = delete;
    UDPSocket& operator=(const UDPSocket&) = delete;

    void close() override;
    bool send(const unsigned char* data, int length) override;
    int receiveFrom(unsigned char* buffer, int size) override;
    int receive(unsigned char* buffer, int size) override;
    bool setBroadcast(unsigned short port) override;
    void setPeerAddress(const Address& address) override;
    const Address* getPeerAddress() override;
    bool getBlockingMode() override;
    bool setBlockingMode(bool blocking) override;
    bool getLocalAddress(Address* out) override;
    std::uint32_t getArrivalAddress() override { return mArrivalAddress; }
    void setSourceAddress(std::uint32_t ip) override { mSourceAddress = ip; }

    // Opens a socket bound to any local address on a port the system picks.
    bool create(bool blocking);
    // create, always non-blocking (the flag is not used), aimed at the peer.
    bool connect(const Address& peer, bool blocking);
    // Binds to the address text ("" or ":port" is every local address); port 0 lets the system pick. A port
    // that another socket holds is refused. A text that is no address, and a failed bind with the address and
    // the system's reason ("UDP 0.0.0.0:14567 is in use (Address already in use)"), are error records.
    bool listen(const std::string& text, bool blocking);
    // The text's address ("" is the any-address) and port, by inet_addr's rules (no resolver); false for a
    // name that is no dotted address, which would otherwise bind to the broadcast address.
    bool stringToAddress(const std::string& text, Address* out);

    unsigned int getDatagramsSent() const { return mDatagramsSent; }
    // The system's socket, -1 while closed; the socket manager waits on it.
    int getDescriptor() const { return mDescriptor; }

private:
    bool open();
    // The error record of a bind to the address that failed, from the system's last error.
    void reportBindFailure(const Address& address);
    // Reports the last socket error on the debug output.
    void showError() const;

    int mDescriptor = -1;
    Address mBroadcastAddress;
    bool mBroadcast = false;
    Address mPeerAddress;
    bool mBlocking = false;
    unsigned int mDatagramsSent = 0;
    std::uint32_t mArrivalAddress = 0;
    std::uint32_t mSourceAddress = 0;
};

// The debug output's text for a Winsock-style error code; null for the codes that say nothing
// (10035 would block, 10054 reset by the peer).
const char* socketErrorText(int code);

}  // namespace quor::network
