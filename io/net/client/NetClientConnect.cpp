// The network client's connect step: a request every time-out / 3, three at most, and the server's accept
// or denial. Only a reply from the server's port counts, from the address aimed at or, for a server with
// several addresses, from another one, which then becomes the peer.
#include "io/net/client/NetClient.h"

#include "core/StringHelpers.h"
#include "io/net/SWConnection.h"
#include "io/net/SocketManager.h"

#include <vector>

namespace quor::tal2::io {

namespace {

// The server's denial reasons; any other code in a denial is no reason a server gives.
PResult denialResult(int reason) {
    switch (reason) {
    case PRServerIsFull:
    case PRInvalidPassword:
    case PRBanned:
    case PRVersionTooOld:
    case PRVersionTooNew:
    case PRInvalidReservedPassword:
        return PResult(reason);
    default:
        return PRConnectFailed;
    }
}

}  // namespace

PResult NetClient::connectStep(const std::string& host, unsigned int port, bool blocking, const std::string& password,
    unsigned int timeOut, const std::string& reconnectPassword) {
    if (!mInitialised || !mConnection)
        return PRFailed;
    if (mConnection->getState() != SWConnection::kHandshake) {
        mConnection->reset();
        mConnection->setState(SWConnection::kHandshake);
        mStop = false;
        if (const PResult begun = beginConnect(host, port, password); begun != PROk) {
            mConnection->setState(SWConnection::kNone);
            return begun;
        }
    }
    if (mRetriesLeft <= 0) {
        endConnect();
        return PRConnectFailed;
    }
    if (mRequestDue) {
        mRequestTime = rawNow();
        if (!sendRequest(password, reconnectPassword)) {
            endConnect();
            return PRSocketFailed;
        }
        mRequestDue = false;
    }
    const unsigned int interval = timeOut / 3;
    for (;;) {
        bool read = false;
        if (const PResult reply = readReply(read); reply != PRConnecting)
            return reply;
        const unsigned int elapsed = rawNow() - mRequestTime;
        if (!blocking || elapsed > interval)
            break;
        if (!read) {
            // Waits on the socket until a reply comes or the next request is due.
            std::vector<network::ISocket*> sockets{mSocket.get()};
            mSocketManager->sleep(sockets, float(interval + 1 - elapsed) / 1000.0f);
        }
    }
    if (rawNow() - mRequestTime > interval) {
        mRequestDue = true;
        --mRetriesLeft;
    }
    return PRConnecting;
}

PResult NetClient::beginConnect(const std::string& host, unsigned int port, const std::string& password) {
    mSocketManager = socketManager;
    if (!mSocketManager)
        return PRSocketFailed;
    // The request's field holds 31 characters and the zero byte after them.
    if (password.size() >= 32)
        return PRInvalidPassword;
    const std::string text = formatString("%s:%u", host.c_str(), port);
    // The socket of an earlier connect stays for the same server, so that it asks from the same port.
    if (Address target; mSocket && (mSocket->nameToAddress(text, &target, nullptr) != 0 || !(target == mServer)))
        mSocket.reset();
    if (!mSocket) {
        mSocket.reset(mSocketManager->connect(text, false));
        if (!mSocket)
            return PRConnectFailed;
        mServer = *mSocket->getPeerAddress();
    }
    mConnection->setPeerAddress(mServer);
    mConnection->setLocalAddress(0);
    mRawClock.restart();
    mOffset.store(0, std::memory_order_relaxed);
    mRetriesLeft = 3;
    mRequestDue = true;
    return PROk;
}

bool NetClient::sendRequest(const std::string& password, const std::string& reconnectPassword) {
    ConnectRequestPacket request;
    request.header.connectionId = 1;
    request.protocolVersion = mVersion;
    setFieldText(request.password, sizeof request.password, password);
    setFieldText(request.reconnectPassword, sizeof request.reconnectPassword, reconnectPassword);
    unsigned char bytes[ConnectRequestPacket::kSize];
    request.write(bytes);
    return sendToServer(bytes, sizeof bytes);
}

PResult NetClient::readReply(bool& read) {
    unsigned char* const bytes = mReceiveBuffer.get();
    const int received = mSocket->receiveFrom(bytes, int(kMaxDatagramSize));
    read = received > 0;
    if (!read)
        return PRConnecting;
    const Address sender = *mSocket->getPeerAddress();
    mConnection->aim(mSocket.get());
    if (sender.port != mServer.port)
        return PRConnecting;
    const unsigned int length = unsigned(received);
    switch (datagramType(bytes, length)) {
    case kConnectDenied: {
        ConnectDeniedPacket denial;
        const bool whole = denial.read(bytes, length);
        endConnect();
        // A reply of another size is from a protocol this client does not know.
        return whole ? denialResult(denial.reason) : PRVersionTooNew;
    }
    case kConnectAccept:
        if (length != ConnectAcceptPacket::kSize) {
            endConnect();
            return PRVersionTooNew;
        }
        return takeAccept(sender, length);
    default:
        return PRConnecting;
    }
}

PResult NetClient::takeAccept(const Address& sender, unsigned int length) {
    ConnectAcceptPacket accept;
    accept.read(mReceiveBuffer.get(), length);
    mConnectionId = accept.clientId;
    // From now on the client clock reads the server's.
    addToOffset(static_cast<std::int32_t>(accept.serverTime - clientNow()));
    mConnection->setPeerAddress(sender);
    if (!sendAcceptAck()) {
        endConnect();
        return PRSocketFailed;
    }
    mConnection->setState(SWConnection::kConnected);
    mConnection->setConnectionId(int(mConnectionId));
    mConnection->setLastReceiveTime(rawNow());
    mTimeSync.enable(5, 200);
    return PROk;
}

void NetClient::endConnect() {
    mConnection->setState(SWConnection::kNone);
    mSocket.reset();
}

}  // namespace quor::tal2::io
