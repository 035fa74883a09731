#include "tests/support/MemoryLink.h"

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
        const bool reached = datagram.to.ip == kBroadcast ? at.port == datagram.to.port : at == datagram.to;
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
    LinkDatagram datagram{std::vector<unsigned char>(data, data + length), mAddress,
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
        return int(datagram->bytes.size());
    }
    return 0;
}

int MemorySocket::receiveFrom(unsigned char* buffer, int size) { return take(buffer, size, &mPeer); }

int MemorySocket::receive(unsigned char* buffer, int size) { return take(buffer, size, nullptr); }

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

}  // namespace tarvos::test
