/*
 * Carries datagrams between any number of senders and one target on a single thread. Each pass of
 * the loop waits on the sockets, drains them into two fault queues, one per direction, and then
 * sends what the queues release at that time. In both queues a datagram's from address holds the
 * port of the sender's back socket, not the sender's own, and the sending half uses it to find the
 * socket to speak through. The owning thread stops the loop through mStop and reads the results
 * through mPort and the locked mCounts.
 */
#include "tests/support/UdpRelay.h"

#include "io/net/SocketManager.h"
#include "io/net/TransportDatagram.h"
#include "io/net/UDPSocket.h"

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace tarvos::test {

namespace {

using quor::network::ISocket;
using quor::network::UDPSocket;
using Address = ISocket::Address;
constexpr std::uint32_t kLoopback = 0x7F000001u;
// Senders the relay keeps a socket for; datagrams of more are not forwarded.
constexpr std::size_t kMaxSenders = 64;

// A socket on 127.0.0.1 with a port the system picks, and that port; null when there is none.
std::unique_ptr<UDPSocket> loopbackSocket(std::uint16_t& port) {
    auto socket = std::make_unique<UDPSocket>();
    Address local;
    if (!socket->listen("127.0.0.1:0", false) || !socket->getLocalAddress(&local))
        return nullptr;
    port = local.port;
    return socket;
}

}  // namespace

UdpRelay::UdpRelay(std::uint16_t targetPort, const LinkFaults& faults, std::uint32_t seed) : mTargetPort(targetPort) {
    // The faults are captured by value because the caller's object may be gone while the thread
    // still runs; the reference run() takes then points into the thread's own copy.
    mThread = std::thread([this, faults, seed] { run(faults, seed); });
    // The port is known once the thread has bound its socket (or failed to).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!mReady && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UdpRelay::~UdpRelay() {
    // The loop looks at the flag once per pass, so the join lasts until the pass under way ends.
    // Destroying a std::thread that is still joinable would end the program.
    mStop = true;
    if (mThread.joinable())
        mThread.join();
}

LinkCounts UdpRelay::counts() const {
    std::lock_guard<std::mutex> lock(mCountsMutex);
    return mCounts;
}

void UdpRelay::run(const LinkFaults& faults, std::uint32_t seed) {
    std::uint16_t frontPort = 0;
    std::unique_ptr<UDPSocket> front = loopbackSocket(frontPort);
    // mPort is a plain integer, so it must be stored before the atomic mReady, which publishes it
    // to the waiting constructor. Without a socket the port is 0 and the flag is still set, so the
    // constructor need not wait out its deadline.
    mPort = frontPort;
    mReady = true;
    if (!front)
        return;

    std::mt19937 random(seed);
    FaultyQueue toTarget(faults, random), toSenders(faults, random);
    // Per sender a socket of its own that speaks for it to the target, by that socket's port.
    struct Back {
        std::unique_ptr<UDPSocket> socket;
        Address sender;
    };
    // Keyed by each back socket's own port, while backOfSender leads from a sender's address to
    // that key. If the sender at port 5000 gets a back socket on port 41000, backOfSender gives
    // 41000 and backs[41000].sender holds port 5000.
    std::map<std::uint16_t, Back> backs;
    std::map<std::pair<std::uint32_t, std::uint16_t>, std::uint16_t> backOfSender;
    quor::network::SocketManager waiter;
    const auto start = std::chrono::steady_clock::now();
    const auto now = [&start] {
        return unsigned(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    };
    const Address target{kLoopback, mTargetPort};
    unsigned char buffer[quor::tal2::io::kMaxDatagramSize];

    while (!mStop) {
        // Built anew in each pass, as the one before may have added back sockets.
        std::vector<ISocket*> sockets{front.get()};
        for (auto& [port, back] : backs)
            sockets.push_back(back.socket.get());
        waiter.sleep(sockets, 0.001f);

        for (int length; (length = front->receiveFrom(buffer, sizeof buffer)) > 0;) {
            const Address sender = *front->getPeerAddress();
            auto known = backOfSender.find({sender.ip, sender.port});
            // A first datagram registers its sender. With 64 senders known, or no socket to be
            // had, known stays at the end and the datagram is dropped before it reaches a queue;
            // the sender's next datagram tries again.
            if (known == backOfSender.end() && backs.size() < kMaxSenders) {
                std::uint16_t port = 0;
                if (std::unique_ptr<UDPSocket> socket = loopbackSocket(port)) {
                    backs[port] = Back{std::move(socket), sender};
                    known = backOfSender.emplace(std::make_pair(sender.ip, sender.port), port).first;
                }
            }
            if (known != backOfSender.end())
                toTarget.push({{buffer, buffer + length}, {kLoopback, known->second}, target}, now());
        }
        for (auto& [port, back] : backs)
            for (int length; (length = back.socket->receive(buffer, sizeof buffer)) > 0;)
                toSenders.push({{buffer, buffer + length}, {kLoopback, port}, back.sender}, now());

        while (std::optional<LinkDatagram> datagram = toTarget.pop(now())) {
            // at() finds the socket however long the datagram was held back, because entries of
            // backs are not erased while the loop runs.
            UDPSocket& socket = *backs.at(datagram->from.port).socket;
            socket.setPeerAddress(datagram->to);
            socket.send(datagram->bytes.data(), int(datagram->bytes.size()));
        }
        while (std::optional<LinkDatagram> datagram = toSenders.pop(now())) {
            // Answers leave through the front socket, so a sender sees them come from the port it
            // wrote to.
            front->setPeerAddress(datagram->to);
            front->send(datagram->bytes.data(), int(datagram->bytes.size()));
        }

        // The sum replaces the previous one instead of adding to it, and is built before the lock
        // is taken to keep counts() from waiting on it.
        LinkCounts both = toTarget.counts();
        both += toSenders.counts();
        std::lock_guard<std::mutex> lock(mCountsMutex);
        mCounts = both;
    }
}

}  // namespace tarvos::test
