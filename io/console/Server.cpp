#include "io/console/Server.h"

#include "core/Debug.h"
#include "io/console/ServerConnection.h"
#include "io/console/ServerService.h"
#include "platform/host/Socket.h"
#include "platform/mac/CRuntime.h"

#include <algorithm>
#include <chrono>

namespace quor::tal2::io {

namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

constexpr std::uint16_t kWinsockVersion = 0x0202;
constexpr int kSockaddrInSize = 16;

}  // namespace

Server::Server(const std::string& address, int port, const std::string& userName, const std::string& password)
    : mAddress(address), mPort(port), mUserName(userName), mPassword(password),
      mThrottle(mLimits.maxFailedLogins, mLimits.failedLoginWindow), mClock(steadySeconds) {}

Server::~Server() {
    mConnections.clear();
    // Nobody is connected any more: a service that collects lines for clients stops collecting.
    announceConnections();
    if (mSocket >= 0) {
        tarvos::host::shutdownBoth(mSocket);
        closesocket(mSocket);
    }
}

void Server::setLimits(const Limits& limits) {
    mLimits = limits;
    mThrottle.setLimits(limits.maxFailedLogins, limits.failedLoginWindow);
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

int Server::getPort() const { return mSocket >= 0 && mState == Listening ? tarvos::host::localPort(mSocket) : -1; }

void Server::noteFailedLogin(std::uint32_t address) { mThrottle.noteFailure(address, now()); }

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

bool Server::start() {
    WSADATA data{};
    if (WSAStartup(kWinsockVersion, &data) != 0)
        return failStart("WinSock DLL not found");
    if (data.wVersion != kWinsockVersion) {
        WSACleanup();
        return failStart("WinSock DLL v. 2.2 not found");
    }
    mSocket = tarvos::host::tcpSocket();
    if (mSocket < 0)
        return failStart("Failed to create socket");
    if (!tarvos::host::setReuseAddress(mSocket))
        return failStart(nullptr);
    unsigned long nonBlocking = 1;
    if (ioctlsocket(mSocket, WSA_FIONBIO, &nonBlocking) != 0) {
        // A blocking listener would stop the frame in accept.
        debugError() << "Failed to make socket unblockable " << WSAGetLastError();
        return failStart(nullptr);
    }
    std::uint32_t address = tarvos::host::loopbackIPv4();
    if (!mAddress.empty() && !tarvos::host::resolveIPv4(mAddress, address)) {
        debugError() << "Failed to resolve " << mAddress;
        return failStart(nullptr);
    }
    // Without its address the socket would listen on a port and interfaces of the system's choosing.
    if (!tarvos::host::bindIPv4(mSocket, address, mPort))
        return failStart("Failed to bind socket");
    if (!tarvos::host::listenOn(mSocket, 1))
        return failStart("Failed to listen on socket");
    if (mPassword.empty())
        Debug(DebugType::Warning) << "Remote console: no password is set, so every login is refused";
    mState = Listening;
    mStartFailed = false;
    return true;
}

void Server::announceConnections() {
    const int count = static_cast<int>(mConnections.size());
    for (const auto& [name, service] : mServices)
        service->setNrOfConnections(count);
}

void Server::acceptOne() {
    std::uint32_t peer = 0;
    int addressLength = 0;
    int socket = tarvos::host::acceptIPv4(mSocket, peer, addressLength);
    if (socket < 0) {
        if (WSAGetLastError() != WSAEWOULDBLOCK)
            debugError() << "Accept on socket failed";
        return;
    }
    if (addressLength != kSockaddrInSize)
        debugError() << "Accept overwrote sockaddr structure";
    if (mThrottle.isBlocked(peer, now()) || static_cast<int>(mConnections.size()) >= mLimits.maxConnections) {
        closesocket(socket);
        return;
    }
    unsigned long nonBlocking = 1;
    if (ioctlsocket(socket, WSA_FIONBIO, &nonBlocking) != 0) {
        // A blocking client socket would stop the frame in recv.
        debugError() << "Failed to make socket unblockable " << WSAGetLastError();
        closesocket(socket);
        return;
    }
    mConnections.push_back(std::make_unique<ServerConnection>(*this, socket, peer, mUserName, mPassword));
    announceConnections();
}

bool Server::run() {
    if (mState == NotStarted) {
        if (mStartFailed && now() < mNextStart)
            return false;
        if (!start())
            return false;
    }
    acceptOne();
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
