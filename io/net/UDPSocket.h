#pragma once
// An IPv4 UDP socket over the porting shell's socket calls, with the loss simulation of SocketBase. Made
// by the socket manager: unbound on a port the system picks (create), aimed at a peer (connect) or bound to
// an address text (listen).
#include "io/net/SocketBase.h"

#include <string>
#include <vector>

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
    void holdSends() override { mHolding = true; }
    bool flushSends() override;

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
    // Whether datagrams read in the last batch still wait to be taken: then there is no waiting for the system.
    bool hasReceived() const { return mNextReceived < mReceived.size(); }

    // The datagrams one receive batch reads at most, and the largest a batch takes: a read with a larger
    // buffer than this reads alone.
    static constexpr int kReceiveBatch = 32;
    static constexpr int kBatchSlotSize = 2048;

private:
    bool open();
    // The error record of a bind to the address that failed, from the system's last error.
    void reportBindFailure(const Address& address);
    // Reports the last socket error on the debug output.
    void showError() const;
    // The next datagram into the buffer, from the batch or, when it is used up, from a new one: its length,
    // 0 when none waits or the call failed (a datagram longer than size is dropped, as the system drops it).
    int takeReceived(unsigned char* buffer, int size, Address* from);
    // The batch read anew from the system; false when nothing came.
    bool readBatch();
    bool sendNow(const unsigned char* data, int length, const Address& to, std::uint32_t from);

    // A received datagram: where its bytes are in mReceiveSlots, its length and sender and arrival address.
    struct Received {
        int length;
        Address from;
        std::uint32_t arrival;
    };
    // A held datagram: where its bytes start in mHeldBytes.
    struct Held {
        std::size_t offset;
        int length;
        Address to;
        std::uint32_t from;
    };

    int mDescriptor = -1;
    Address mBroadcastAddress;
    bool mBroadcast = false;
    Address mPeerAddress;
    bool mBlocking = false;
    unsigned int mDatagramsSent = 0;
    std::uint32_t mArrivalAddress = 0;
    std::uint32_t mSourceAddress = 0;
    bool mHolding = false;
    std::vector<Held> mHeld;
    std::vector<unsigned char> mHeldBytes;
    std::vector<unsigned char> mReceiveSlots;
    std::vector<Received> mReceived;
    std::size_t mNextReceived = 0;
};

// The debug output's text for a Winsock-style error code; null for the codes that say nothing
// (10035 would block, 10054 reset by the peer).
const char* socketErrorText(int code);

}  // namespace quor::network
