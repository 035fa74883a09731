#include "tests/support/MemoryLink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tarvos::test {

namespace {

constexpr std::uint32_t kBroadcast = 0xFFFFFFFFu;

}  // namespace

MemoryNetwork::MemoryNetwork(const LinkFaults& faults, std::uint32_t seed) : mFaults(faults), mRandom(seed) {}

MemoryNetwork::~MemoryNetwork() {
    // Sockets that outlive the network are closed.
    for (auto& [socket, inbox] : mSockets)
        socket->mNetwork = nullptr;
}

std::unique_ptr<MemorySocket> MemoryNetwork::bind(Address address) {
    if (address.port == 0)
        address.port = mNextPort++;
    for (const auto& [socket, inbox] : mSockets) {
        Address taken;
        socket->getLocalAddress(&taken);
        if (taken == address)
            return nullptr;
    }
    auto socket = std::make_unique<MemorySocket>(*this, address);
    mSockets.emplace(socket.get(), std::make_unique<FaultyQueue>(mFaults, mRandom));
    return socket;
}

void MemoryNetwork::setFaults(const LinkFaults& faults) {
    mFaults = faults;
    for (auto& [socket, inbox] : mSockets)
        inbox->setFaults(faults);
}

LinkCounts MemoryNetwork::counts() const {
    LinkCounts total = mGone;
    for (const auto& [socket, inbox] : mSockets)
        total += inbox->counts();
    return total;
}

bool MemoryNetwork::deliver(const LinkDatagram& datagram) {
    bool found = false;
    for (auto& [socket, inbox] : mSockets) {
        Address at;
        socket->getLocalAddress(&at);
        const bool reached =
            datagram.to.ip == kBroadcast || at.ip == 0 ? at.port == datagram.to.port : at == datagram.to;
        if (reached) {
            inbox->push(datagram, mNow);
            found = true;
        }
    }
    return found;
}

void MemoryNetwork::unbind(MemorySocket* socket) {
    const auto found = mSockets.find(socket);
    if (found == mSockets.end())
        return;
    mGone += found->second->counts();
    mSockets.erase(found);
}

FaultyQueue& MemoryNetwork::inboxOf(MemorySocket* socket) { return *mSockets.at(socket); }

MemorySocket::~MemorySocket() { close(); }

void MemorySocket::close() {
    if (mNetwork)
        mNetwork->unbind(this);
    mNetwork = nullptr;
}

bool MemorySocket::send(const unsigned char* data, int length) {
    if (!mNetwork || failSends || length < 0 || (length > 0 && !data))
        return false;
    if (dropsThisDatagram())
        return true;
    const Address from{mSource != 0 ? mSource : mAddress.ip, mAddress.port};
    LinkDatagram datagram{std::vector<unsigned char>(data, data + length), from,
        mBroadcast ? Address{kBroadcast, mBroadcastPort} : mPeer};
    if (!mNetwork->deliver(datagram))
        return false;
    ++sent;
    return true;
}

int MemorySocket::take(unsigned char* buffer, int size, Address* from) {
    if (!mNetwork || !buffer || size <= 0)
        return 0;
    FaultyQueue& inbox = mNetwork->inboxOf(this);
    while (std::optional<LinkDatagram> datagram = inbox.pop(mNetwork->now())) {
        if (datagram->bytes.size() > std::size_t(size))
            continue;
        if (!datagram->bytes.empty())
            std::memcpy(buffer, datagram->bytes.data(), datagram->bytes.size());
        if (from)
            *from = datagram->from;
        mArrival = datagram->to.ip == kBroadcast ? mAddress.ip : datagram->to.ip;
        return int(datagram->bytes.size());
    }
    return 0;
}

int MemorySocket::receiveFrom(unsigned char* buffer, int size) { return take(buffer, size, &mPeer); }

int MemorySocket::receive(unsigned char* buffer, int size) { return take(buffer, size, nullptr); }

bool MemorySocket::hasDue() const {
    return mNetwork && mNetwork->inboxOf(const_cast<MemorySocket*>(this)).ready(mNetwork->now());
}

bool MemorySocket::setBroadcast(unsigned short port) {
    mBroadcast = port != 0;
    mBroadcastPort = port;
    return true;
}

void MemorySocket::setPeerAddress(const Address& address) {
    mPeer = address;
    mBroadcast = false;
}

bool MemorySocket::setBlockingMode(bool blocking) {
    mBlocking = blocking;
    return true;
}

bool MemorySocket::getLocalAddress(Address* out) {
    *out = mAddress;
    return mNetwork != nullptr;
}

namespace {

// "a.b.c.d:port" or ":port"; false for anything else.
bool parseText(const std::string& text, MemorySocketManager::Address& address) {
    const std::size_t colon = text.rfind(':');
    const std::string dotted = text.substr(0, colon);
    address.port = colon == std::string::npos ? 0 : std::uint16_t(std::atoi(text.c_str() + colon + 1));
    address.ip = 0;
    return dotted.empty() || quor::network::parseDottedIPv4(dotted, address.ip);
}

}  // namespace

quor::network::ISocket* MemorySocketManager::connect(const std::string& text, bool) {
    Address peer;
    if (!parseText(text, peer) || peer.ip == 0)
        return nullptr;
    std::unique_ptr<MemorySocket> socket = mNetwork.bind(clientAddress);
    if (!socket)
        return nullptr;
    socket->setPeerAddress(peer);
    return socket.release();
}

quor::network::ISocket* MemorySocketManager::listen(const std::string& text, bool) {
    Address address;
    return parseText(text, address) ? mNetwork.bind(address).release() : nullptr;
}

quor::network::ISocket* MemorySocketManager::createSocket() { return mNetwork.bind(clientAddress).release(); }

int MemorySocketManager::sleep(std::vector<quor::network::ISocket*>& sockets, float seconds,
    quor::network::SleepWaker*) {
    ++sleeps;
    const auto due = [&sockets] {
        return int(std::count_if(sockets.begin(), sockets.end(), [](quor::network::ISocket* socket) {
            auto* memory = dynamic_cast<MemorySocket*>(socket);
            return memory && memory->hasDue();
        }));
    };
    const long milliseconds = std::isfinite(seconds) && seconds > 0 ? std::lround(seconds * 1000.0f) : 0;
    for (long waited = 0;; ++waited) {
        if (const int ready = due(); ready > 0 || waited >= milliseconds)
            return ready;
        if (onWait)
            onWait();
        mNetwork.advance(1);
    }
}

}  // namespace tarvos::test
