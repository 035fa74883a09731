#include "io/console/Server.h"

#include "core/Debug.h"
#include "io/console/ServerConnection.h"
#include "io/console/ServerService.h"
#include "platform/mac/CRuntime.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace quor::tal2::io {

namespace {

namespace ws = PSL::sockets;

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr std::uint16_t kWinsockVersion = 0x0202;
constexpr int kSockaddrInSize = 16;
// Connections the system holds until a poll accepts them: a burst of guesses must not leave the
// administrator's attempt to the system's retry a second or more later.
constexpr int kListenQueue = 64;

}  // namespace

Server::Server(const std::string& address, int port, const std::string& userName, const std::string& password)
    : mAddress(address), mPort(port), mUserName(userName), mPassword(password), mThrottle(mLimits.loginDelay),
      mClock(steadySeconds) {}

Server::~Server() {
    mConnections.clear();
    // Nobody is connected any more: a service that collects lines for clients stops collecting.
    announceConnections();
    if (mSocket >= 0) {
        ws::shutdown(mSocket, ws::SD_BOTH);
        closesocket(mSocket);
    }
}

void Server::setLimits(const Limits& limits) {
    mLimits = limits;
    mThrottle.setLimits(limits.loginDelay);
}

bool Server::addService(ServerService* service) {
    if (!service)
        return false;
    auto [it, added] = mServices.insert_or_assign(service->getName(), service);
    return added;
}

ServerService* Server::getService(const std::string& name) const {
    auto it = mServices.find(name);
    return it == mServices.end() ? nullptr : it->second;
}

int Server::getPort() const {
    ws::sockaddr_in address{};
    int length = sizeof address;
    if (mSocket < 0 || mState != Listening ||
        ws::getsockname(mSocket, reinterpret_cast<ws::sockaddr*>(&address), &length) != 0)
        return -1;
    return ws::ntohs(address.sin_port);
}

bool Server::failStart(const char* message) {
    if (message)
        debugError() << message;
    if (mSocket >= 0)
        closesocket(mSocket);
    mSocket = -1;
    mNextStart = now() + mLimits.retryDelay;
    mStartFailed = true;
    return false;
}

bool Server::credentialsUsable() {
    // The login reads at most 32 bytes of each, and a byte from 128 up may meet an equal challenge byte
    // and arrive as the zero that ends the text: such a name or password could never match.
    auto usable = [](const std::string& text) {
        return text.size() <= ServerConnection::kMaxLoginField &&
               std::all_of(text.begin(), text.end(), [](char c) { return c > 0; });
    };
    if (usable(mUserName) && usable(mPassword))
        return true;
    if (!mCredentialsRefused)
        debugError() << "Remote console not started: its user name and password must each be at most "
                     << ServerConnection::kMaxLoginField << " ASCII characters";
    mCredentialsRefused = true;
    return false;
}

bool Server::start() {
    if (!credentialsUsable())
        return false;
    WSADATA data{};
    if (WSAStartup(kWinsockVersion, &data) != 0)
        return failStart("WinSock DLL not found");
    if (data.wVersion != kWinsockVersion) {
        WSACleanup();
        return failStart("WinSock DLL v. 2.2 not found");
    }
    mSocket = ws::socket(ws::AF_INET, ws::SOCK_STREAM, 0);
    if (mSocket < 0)
        return failStart("Failed to create socket");
    const int on = 1;
    if (ws::setsockopt(mSocket, ws::SOL_SOCKET, ws::SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on) != 0)
        return failStart(nullptr);
    unsigned long nonBlocking = 1;
    if (ioctlsocket(mSocket, WSA_FIONBIO, &nonBlocking) != 0) {
        // A blocking listener would stop the frame in accept.
        debugError() << "Failed to make socket unblockable " << WSAGetLastError();
        return failStart(nullptr);
    }
    ws::sockaddr_in address{};
    address.sin_family = ws::AF_INET;
    address.sin_port = ws::htons(static_cast<std::uint16_t>(mPort));
    address.sin_addr.s_addr = ws::htonl(ws::INADDR_LOOPBACK);
    if (!mAddress.empty()) {
        const ws::hostent* host = ws::gethostbyname(mAddress.c_str());
        if (!host || !host->h_addr_list[0]) {
            debugError() << "Failed to resolve " << mAddress;
            return failStart(nullptr);
        }
        std::memcpy(&address.sin_addr, host->h_addr_list[0], sizeof address.sin_addr);
    }
    // Without its address the socket would listen on a port and interfaces of the system's choosing.
    if (ws::bind(mSocket, reinterpret_cast<const ws::sockaddr*>(&address), sizeof address) != 0) {
        reportBindFailure(address.sin_addr);
        return failStart(nullptr);
    }
    if (ws::listen(mSocket, kListenQueue) != 0)
        return failStart("Failed to listen on socket");
    if (mPassword.empty())
        Debug(DebugType::Warning) << "Remote console: no password is set, so every login is refused";
    mState = Listening;
    mStartFailed = false;
    mBindFailing = false;
    return true;
}

void Server::reportBindFailure(const ws::in_addr& address) {
    // Read first: what follows may change the system's last error.
    const bool inUse = WSAGetLastError() == WSAEADDRINUSE;
    const std::string reason = WSAGetLastErrorText();
    // Tried again every few seconds: once on the log until a start succeeds.
    if (mBindFailing)
        return;
    mBindFailing = true;
    debugError() << "Remote console TCP " << ws::inet_ntoa(address) << ':' << mPort
                 << (inUse ? " is in use (" : " cannot be bound (") << reason << ")";
}

void Server::announceConnections() {
    const auto loggedIn = std::count_if(mConnections.begin(), mConnections.end(),
        [](const std::unique_ptr<ServerConnection>& c) { return !c->isClosed() && c->isLoggedIn(); });
    for (const auto& [name, service] : mServices)
        service->setNrOfConnections(static_cast<int>(loggedIn));
}

bool Server::makeRoomFor(std::uint32_t address) {
    ServerConnection* oldestOfAddress = nullptr;
    int open = 0, sendingOfAddress = 0;
    for (const auto& connection : mConnections) {
        if (connection->isClosed())
            continue;
        ++open;
        if (connection->isSendingLogin() && connection->getPeerAddress() == address && sendingOfAddress++ == 0)
            oldestOfAddress = connection.get();
    }
    // Silent connections cannot keep the administrator out: the newest arrival wins.
    if (sendingOfAddress >= mLimits.maxWaitingPerAddress && oldestOfAddress) {
        oldestOfAddress->fail("too many connections from its address without a login");
        --open;
    }
    if (open < mLimits.maxConnections)
        return true;
    // A guesser's logins wait out its delay: they may hold places, but never keep an address without
    // failures out.
    if (addressWaits(address))
        return false;
    ServerConnection* room = oldestNotLoggedIn(true);
    if (!room)
        room = oldestNotLoggedIn(false);
    if (!room)
        return false;
    room->fail("room needed for a new connection");
    return true;
}

bool Server::addressWaits(std::uint32_t address) {
    for (const auto& connection : mConnections)
        if (!connection->isClosed() && connection->isWaitingForCompare() && connection->getPeerAddress() == address)
            return true;
    return !mThrottle.mayCompare(address, now());
}

ServerConnection* Server::oldestNotLoggedIn(bool waiting) const {
    for (const auto& connection : mConnections)
        if (!connection->isClosed() && (waiting ? connection->isWaitingForCompare() : connection->isSendingLogin()))
            return connection.get();
    return nullptr;
}

bool Server::mayWaitForCompare(const ServerConnection& connection) const {
    int earlier = 0;
    for (const auto& other : mConnections)
        if (!other->isClosed() && other->isWaitingForCompare() &&
            other->getPeerAddress() == connection.getPeerAddress() &&
            other->getLoginNumber() < connection.getLoginNumber())
            ++earlier;
    return earlier < mLimits.maxArrivedLoginsPerAddress;
}

bool Server::mayCompareLogin(const ServerConnection& connection) {
    const std::uint32_t address = connection.getPeerAddress();
    for (const auto& other : mConnections)
        if (!other->isClosed() && other->isWaitingForCompare() && other->getPeerAddress() == address &&
            other->getLoginNumber() < connection.getLoginNumber())
            return false;
    const double now = this->now();
    return mThrottle.mayCompare(address, now) || now - connection.getLoginArrival() >= mLimits.loginDelay.maxDelay;
}

void Server::acceptWaiting() {
    // Every connection the queue holds, so that one address's burst cannot hold another's back: the places and
    // the per-address limits decide which stay. At most a queue's worth, so that a flood cannot hold the frame.
    for (int i = 0; i < kListenQueue && acceptOne(); ++i) {
    }
}

bool Server::acceptOne() {
    ws::sockaddr_in address{};
    int addressLength = sizeof address;
    int socket = ws::accept(mSocket, reinterpret_cast<ws::sockaddr*>(&address), &addressLength);
    const std::uint32_t peer = address.sin_addr.s_addr;
    if (socket < 0) {
        // Out of descriptors, the listener fails every poll: once on the log until an accept succeeds.
        const bool failed = WSAGetLastError() != WSAEWOULDBLOCK;
        if (failed && !mAcceptFailing)
            debugError() << "Accept on socket failed";
        mAcceptFailing = mAcceptFailing || failed;
        return false;
    }
    mAcceptFailing = false;
    if (addressLength != kSockaddrInSize)
        debugError() << "Accept overwrote sockaddr structure";
    if (!makeRoomFor(peer)) {
        closesocket(socket);
        return true;
    }
    unsigned long nonBlocking = 1;
    if (ioctlsocket(socket, WSA_FIONBIO, &nonBlocking) != 0) {
        // A blocking client socket would stop the frame in recv.
        debugError() << "Failed to make socket unblockable " << WSAGetLastError();
        closesocket(socket);
        return true;
    }
    // The services hear of the client only once it has logged in.
    mConnections.push_back(std::make_unique<ServerConnection>(*this, socket, peer, mUserName, mPassword));
    return true;
}

bool Server::run() {
    if (mState == NotStarted) {
        if (mStartFailed && now() < mNextStart)
            return false;
        if (!start())
            return false;
    }
    acceptWaiting();
    for (const auto& connection : mConnections)
        connection->run();
    for (const auto& [name, service] : mServices)
        service->handleUpdate();
    mConnections.erase(std::remove_if(mConnections.begin(), mConnections.end(),
                           [](const std::unique_ptr<ServerConnection>& c) { return c->isClosed(); }),
        mConnections.end());
    announceConnections();
    return true;
}

}  // namespace quor::tal2::io
