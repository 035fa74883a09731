/*
 * Polls a server with small request datagrams until it answers, the time runs out or a send fails.
 * waitForServer prepares socket, buffer and timers, and the caller then drives everything through
 * update, which reads at most one datagram per call. Every ending goes through close, so the
 * waiting state implies that socket and buffer exist.
 */
#include "game/net/client/WaitServer.h"

#include "io/api/ISocket.h"
#include "io/net/SocketManager.h"

#include <new>

namespace quor::gw {

namespace {

// The transport header: byte 0 the connection id, bytes 1-2 a little-endian field whose bits 12-15 are the
// packet type.
constexpr int kServerInfoRequest = 9;
constexpr int kServerInfo = 10;
constexpr int kMinAnswerBytes = 7;
constexpr int kRequestBytes = 8;

// Bytes 1 and 2 of 0x00 and 0x90 give 0x9000, and the top four bits are 9, the type update puts in
// its request. The caller must have at least three bytes.
int packetType(const unsigned char* datagram) { return (datagram[1] | datagram[2] << 8) >> 12 & 0xF; }

}  // namespace

WaitServer::WaitServer() = default;

WaitServer::~WaitServer() { close(); }

bool WaitServer::waitForServer(const std::string& address, float timeLimit) {
    if (!quor::tal2::io::socketManager)
        return false;
    if (!mSocket) {
        mSocket.reset(quor::tal2::io::socketManager->connect(address, false));
        if (!mSocket) {
            close();
            return false;
        }
    }
    mTimeLeft = timeLimit;
    // The first request waits for this delay, so with a time limit of 10 update times out before
    // sending any.
    mRetryTimer = kFirstRequestDelay;
    mBuffer.reset(new (std::nothrow) unsigned char[kBufferSize]);
    if (!mBuffer) {
        close();
        return false;
    }
    mState = kWaiting;
    return true;
}

int WaitServer::update(float dt) {
    if (mState == kIdle)
        return kIdle;
    // Only the server's own answer counts: a datagram from anybody else is dropped and the aim kept.
    const quor::network::ISocket::Address server = *mSocket->getPeerAddress();
    // The comparison below needs the address copied beforehand, since receiving can change the
    // socket's peer address.
    const int received = mSocket->receiveFrom(mBuffer.get(), kBufferSize);
    const bool fromServer = *mSocket->getPeerAddress() == server;
    if (!fromServer)
        mSocket->setPeerAddress(server);
    if (fromServer && received >= kMinAnswerBytes && packetType(mBuffer.get()) == kServerInfo) {
        close();
        return kAnswered;
    }
    // The deadline is checked after the datagram, so an answer arriving in the last step still
    // counts.
    mTimeLeft -= dt;
    if (mTimeLeft <= 0.0f) {
        close();
        return kTimedOut;
    }
    mRetryTimer -= dt;
    if (mRetryTimer > 0.0f)
        return kWaiting;
    unsigned char request[kRequestBytes] = {};
    request[2] = static_cast<unsigned char>(kServerInfoRequest << 4);
    if (!mSocket->send(request, kRequestBytes)) {
        close();
        return kSendFailed;
    }
    mRetryTimer = mRetryInterval;
    return kWaiting;
}

// Can be called repeatedly and in any state, as the failure paths and the destructor do.
void WaitServer::close() {
    mState = kIdle;
    if (mSocket) {
        mSocket->close();
        mSocket.reset();
    }
    mBuffer.reset();
}

}  // namespace quor::gw
