#pragma once
// An in-memory datagram network for transport tests on one thread: sockets bound to any address exchange
// datagrams through per-socket queues with the seeded faults of LinkFaults, on the network's own
// millisecond clock, which is also a performance counter for the connections' clocks. Nothing is sent
// until the test advances time and reads.
//
//   MemoryNetwork network({.loss = 0.25, .maxDelay = 20}, 7);
//   auto server = network.bind({0x0A000001, 14567});
//   auto client = network.bind({0x0A000002, 3000});
//   client->setPeerAddress(*... server address ...);  client->send(bytes, n);
//   network.advance(20);  server->receiveFrom(buffer, sizeof buffer);
//
// A socket bound to address 0 takes what is sent to any address on its port; what it sends leaves from its
// source address (setSourceAddress). MemorySocketManager makes these sockets for the network server and client.
#include "io/net/MillisecondClock.h"
#include "io/net/SocketBase.h"
#include "io/net/SocketManager.h"
#include "tests/support/LinkFaults.h"

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace tarvos::test {

class MemorySocket;

class MemoryNetwork final : public quor::tal2::io::PerformanceCounter {
public:
    using Address = quor::network::ISocket::Address;

    explicit MemoryNetwork(const LinkFaults& faults = {}, std::uint32_t seed = 1);
    ~MemoryNetwork() override;
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    // A socket at the address; port 0 takes the next free port from 49152. Null when the address is taken.
    std::unique_ptr<MemorySocket> bind(Address address);
    // Faults for datagrams sent from now on (queued ones keep theirs).
    void setFaults(const LinkFaults& faults);

    unsigned int now() const { return mNow; }
    void advance(unsigned int milliseconds) { mNow += milliseconds; }
    std::int64_t count() const override { return mNow; }
    std::int64_t frequency() const override { return 1000; }

    // What every socket's queue counted.
    LinkCounts counts() const;

private:
    friend class MemorySocket;
    // Queues a datagram for every socket at to (every one on its port when to is the broadcast address);
    // false when nobody is there.
    bool deliver(const LinkDatagram& datagram);
    void unbind(MemorySocket* socket);
    FaultyQueue& inboxOf(MemorySocket* socket);

    LinkFaults mFaults;
    std::mt19937 mRandom;
    unsigned int mNow = 0;
    std::uint16_t mNextPort = 49152;
    std::map<MemorySocket*, std::unique_ptr<FaultyQueue>> mSockets;
    LinkCounts mGone;  // counts of sockets closed
};

class MemorySocket final : public quor::network::SocketBase {
public:
    MemorySocket(MemoryNetwork& network, const Address& address) : mNetwork(&network), mAddress(address) {}
    ~MemorySocket() override;

    void close() override;
    // False while closed, while failing on purpose (failSends), or when nobody is at the peer address.
    bool send(const unsigned char* data, int length) override;
    int receiveFrom(unsigned char* buffer, int size) override;
    int receive(unsigned char* buffer, int size) override;
    bool setBroadcast(unsigned short port) override;
    void setPeerAddress(const Address& address) override;
    const Address* getPeerAddress() override { return &mPeer; }
    bool getBlockingMode() override { return mBlocking; }
    bool setBlockingMode(bool blocking) override;
    bool getLocalAddress(Address* out) override;
    std::uint32_t getArrivalAddress() override { return mArrival; }
    void setSourceAddress(std::uint32_t ip) override { mSource = ip; }

    // Whether a datagram is due now.
    bool hasDue() const;

    // While true every send fails as a refused system call would.
    bool failSends = false;
    unsigned int sent = 0;

private:
    friend class MemoryNetwork;
    // One due datagram into the buffer (a longer one is dropped, as a real socket does), or 0.
    int take(unsigned char* buffer, int size, Address* from);

    MemoryNetwork* mNetwork;
    Address mAddress;
    Address mPeer;
    bool mBroadcast = false;
    std::uint16_t mBroadcastPort = 0;
    bool mBlocking = false;
    std::uint32_t mArrival = 0;
    std::uint32_t mSource = 0;
};

// The socket manager over an in-memory network: listen binds the text's address, connect a socket at
// clientAddress (the next free port when its port is 0) aimed at the text's, and sleep lets the network's
// time pass a millisecond at a time, running onWait at the start of each, until a socket has a datagram due
// or the time is up. A waker is not needed: nothing waits on another thread here.
class MemorySocketManager final : public quor::network::SocketManager {
public:
    using Address = quor::network::ISocket::Address;

    explicit MemorySocketManager(MemoryNetwork& network) : mNetwork(network) {}

    bool init() override { return !failInit; }
    void close() override {}
    std::string getHostName() override { return "memory"; }
    quor::network::ISocket* connect(const std::string& text, bool blocking) override;
    quor::network::ISocket* listen(const std::string& text, bool blocking) override;
    quor::network::ISocket* createSocket() override;
    using SocketManager::sleep;
    int sleep(std::vector<quor::network::ISocket*>& sockets, float seconds, quor::network::SleepWaker* waker) override;

    Address clientAddress{0x0A000002, 0};
    std::function<void()> onWait;
    bool failInit = false;
    unsigned int sleeps = 0;

private:
    MemoryNetwork& mNetwork;
};

}  // namespace tarvos::test
