#include "io/console/ServerConnection.h"

#include "core/Debug.h"
#include "io/console/RemoteConsoleAudit.h"
#include "io/console/Server.h"
#include "io/console/ServerService.h"
#include "platform/mac/BCrypt.h"
#include "platform/mac/Sockets.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace quor::tal2::io {

namespace {

namespace ws = PSL::sockets;

// A socket call's length: counts above the int range go in more than one call.
int callLength(std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, INT_MAX)); }

std::string addressText(std::uint32_t address) { return ws::inet_ntoa(ws::in_addr{address}); }

std::uint32_t fromWire(const std::array<unsigned char, 4>& bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void appendWire(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value >> 24));
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

// Zero when the texts are equal; compared in a time that does not depend on where they differ.
unsigned int secretDifference(const std::string& given, const std::string& expected) {
    unsigned int difference = given.size() == expected.size() ? 0u : 1u;
    for (std::size_t i = 0; i < given.size(); ++i) {
        unsigned char other = i < expected.size() ? static_cast<unsigned char>(expected[i]) : 0;
        difference |= static_cast<unsigned char>(given[i]) ^ other;
    }
    return difference;
}

}  // namespace

ServerConnection::ServerConnection(Server& server, int socket, std::uint32_t peerAddress, const std::string& userName,
    const std::string& password)
    : mServer(server), mSocket(socket), mPeerAddress(peerAddress), mConnectedAt(server.now()),
      mLastActivity(mConnectedAt), mUserName(userName), mPassword(password) {}

ServerConnection::~ServerConnection() { close(); }

void ServerConnection::close() {
    if (mSocket >= 0)
        closesocket(mSocket);
    mSocket = -1;
    mClosed = true;
}

void ServerConnection::fail(const char* why) {
    Debug(DebugType::Warning) << "Remote console: connection from " << addressText(mPeerAddress)
                              << " closed: " << why;
    close();
}

bool ServerConnection::timedOut(double now) const {
    const Server::Limits& limits = mServer.getLimits();
    if (mLoggedIn)
        return now - mLastActivity > limits.idleTimeout;
    // A login that has arrived waits for its compare, which the server's throttle bounds.
    return !mCredentialsIn && now - mConnectedAt > limits.loginTimeout;
}

void ServerConnection::run() {
    if (mClosed)
        return;
    if (timedOut(mServer.now())) {
        fail(mLoggedIn ? "idle too long" : "no login in time");
        return;
    }
    mPollBytesLeft = mServer.getLimits().maxPollBytes;
    mRequestHandled = false;
    while (!mClosed && step()) {
    }
}

ServerConnection::Io ServerConnection::receive(unsigned char* dst, std::size_t want, std::size_t& filled) {
    while (filled < want) {
        // The rest waits for the next poll, as if the socket had nothing more.
        const std::size_t chunk = std::min(want - filled, mPollBytesLeft);
        if (chunk == 0)
            return Io::Blocked;
        int got = ws::recv(mSocket, reinterpret_cast<char*>(dst + filled), callLength(chunk), 0);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
            mPollBytesLeft -= static_cast<std::size_t>(got);
            mLastActivity = mServer.now();
            continue;
        }
        // 0: the client has closed its side; nothing more will come.
        if (got < 0 && WSAGetLastError() == WSAEWOULDBLOCK)
            return Io::Blocked;
        close();
        return Io::Closed;
    }
    return Io::Done;
}

ServerConnection::Io ServerConnection::receiveNumber(std::uint32_t& value) {
    Io io = receive(mNumber.data(), mNumber.size(), mNumberFilled);
    if (io == Io::Done) {
        value = fromWire(mNumber);
        mNumberFilled = 0;
    }
    return io;
}

ServerConnection::Io ServerConnection::receiveLoginField(std::size_t length, std::string& decoded) {
    Io io = receive(mReceiveBuffer.data(), length, mFieldFilled);
    if (io != Io::Done)
        return io;
    mFieldFilled = 0;
    // The text ends at its first zero byte; a character equal to its challenge byte is encoded as zero.
    unsigned char* begin = mReceiveBuffer.data();
    unsigned char* end = std::find(begin, begin + length, 0);
    decoded.assign(begin, end);
    for (std::size_t i = 0; i < decoded.size(); ++i)
        decoded[i] = static_cast<char>(decoded[i] ^ mChallenge[i % kChallengeSize]);
    return Io::Done;
}

ServerConnection::Io ServerConnection::flush() {
    while (mSendOffset < mSendBuffer.size()) {
        int sent = ws::send(mSocket, reinterpret_cast<const char*>(mSendBuffer.data() + mSendOffset),
                            callLength(mSendBuffer.size() - mSendOffset), 0);
        if (sent > 0) {
            mSendOffset += static_cast<std::size_t>(sent);
            mLastActivity = mServer.now();
            continue;
        }
        if (sent == 0 || WSAGetLastError() == WSAEWOULDBLOCK)
            return Io::Blocked;
        close();
        return Io::Closed;
    }
    mSendBuffer.clear();
    mSendOffset = 0;
    return Io::Done;
}

bool ServerConnection::step() {
    switch (mStep) {
    case SendChallenge:
        return sendChallenge();
    case ReadNameLength:
    case ReadPasswordLength: {
        std::uint32_t length = 0;
        if (receiveNumber(length) != Io::Done)
            return false;
        // Longer login fields are read as their first 32 bytes.
        (mStep == ReadNameLength ? mUserNameLength : mPasswordLength) = std::min<std::size_t>(length, kMaxLoginField);
        mStep = mStep == ReadNameLength ? ReadName : ReadPassword;
        return true;
    }
    case ReadName:
        if (receiveLoginField(mUserNameLength, mReceivedUserName) != Io::Done)
            return false;
        mStep = ReadPasswordLength;
        return true;
    case ReadPassword:
        if (receiveLoginField(mPasswordLength, mReceivedPassword) != Io::Done)
            return false;
        mCredentialsIn = true;
        mLoginNumber = mServer.numberArrivedLogin();
        mLoginArrival = mServer.now();
        mStep = CompareLogin;
        return true;
    case CompareLogin:
        return checkLogin();
    case ReadCount:
        return readCount();
    case ReadLength:
        return readLength();
    case ReadString:
        return readString();
    case HandleRequest:
        handleRequest();
        return true;
    case SendPending:
        queueReply();
        return true;
    case Send:
        if (flush() != Io::Done)
            return false;
        if (mCloseAfterSend) {
            close();
            return false;
        }
        mStep = mStepAfterSend;
        return true;
    default:
        close();
        return false;
    }
}

bool ServerConnection::sendChallenge() {
    if (BCryptGenRandom(nullptr, mChallenge.data(), static_cast<ULONG>(mChallenge.size()),
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG) != STATUS_SUCCESS) {
        fail("no secure random source for the challenge");
        return false;
    }
    // Bytes from 128 up: no ASCII character equals its challenge byte, so none is encoded as the zero
    // byte that would cut a name short.
    for (unsigned char& byte : mChallenge)
        byte |= 0x80;
    mSendBuffer.assign(mChallenge.begin(), mChallenge.end());
    mSendOffset = 0;
    mStepAfterSend = ReadNameLength;
    mStep = Send;
    return true;
}

bool ServerConnection::checkLogin() {
    // Guesses from one address are compared one at a time, in arrival order, each after the delay its
    // failures earned.
    if (!mServer.mayCompareLogin(*this)) {
        if (!mServer.mayWaitForCompare(*this))
            fail("too many logins from its address wait for their answer");
        return false;
    }
    // Both texts are compared, always, and the results combined, so the time does not tell which one
    // differs. An empty configured password would let anyone in: then nobody logs in.
    const unsigned int difference =
        secretDifference(mReceivedUserName, mUserName) | secretDifference(mReceivedPassword, mPassword);
    const bool accepted = difference == 0 && !mPassword.empty();
    std::fill(mReceivedPassword.begin(), mReceivedPassword.end(), '\0');
    mReceivedPassword.clear();
    mSendBuffer.assign(1, accepted ? 1 : 0);
    mSendOffset = 0;
    mCloseAfterSend = !accepted;
    mStepAfterSend = ReadCount;
    mStep = Send;
    mLoggedIn = accepted;
    if (!accepted)
        mServer.noteFailedLogin(mPeerAddress);
    mAuditSession = noteRemoteLogin(addressText(mPeerAddress), mReceivedUserName, accepted);
    return true;
}

bool ServerConnection::readCount() {
    // One request per poll: the next one waits, and every other client is served first.
    if (mRequestHandled)
        return false;
    if (mNumberFilled == 0)
        mReceived.clear();
    std::uint32_t count = 0;
    Io io = receiveNumber(count);
    if (io == Io::Blocked) {
        // Nothing asked: send what the services have pending.
        mStep = SendPending;
        return false;
    }
    if (io == Io::Closed)
        return false;
    if (count > mServer.getLimits().maxStrings) {
        fail("request has too many strings");
        return false;
    }
    // A request without strings has no header: ignored.
    if (count == 0)
        return true;
    mStringsExpected = count;
    mMessageBytes = 0;
    mStep = ReadLength;
    return true;
}

bool ServerConnection::readLength() {
    std::uint32_t length = 0;
    if (receiveNumber(length) != Io::Done)
        return false;
    // Bounded before anything is stored.
    const Server::Limits& limits = mServer.getLimits();
    if (length > limits.maxStringLength || mMessageBytes + length > limits.maxMessageBytes) {
        fail("request too long");
        return false;
    }
    mMessageBytes += length;
    mStringLength = length;
    mString.clear();
    mStep = ReadString;
    return true;
}

bool ServerConnection::readString() {
    while (mString.size() < mStringLength) {
        std::size_t got = 0;
        Io io = receive(mReceiveBuffer.data(), std::min(kReceiveBufferSize, mStringLength - mString.size()), got);
        mString.append(reinterpret_cast<const char*>(mReceiveBuffer.data()), got);
        if (io != Io::Done)
            return false;
    }
    const std::size_t zero = mString.find('\0');
    if (zero != std::string::npos)
        mString.resize(zero);
    mReceived.push_back(std::move(mString));
    mString.clear();
    mStep = --mStringsExpected > 0 ? ReadLength : HandleRequest;
    return true;
}

void ServerConnection::handleRequest() {
    mRequestHandled = true;
    std::istringstream header(mReceived.front());
    mReceived.pop_front();
    std::string name;
    int noReply = 0;
    header >> name;
    if (!(header >> noReply))
        noReply = 0;  // no readable flag: the client waits for a reply
    ServerService* service = mServer.getService(name);
    if (service && (name == "ConsoleMessage" || name == "ConsoleRun"))
        for (const std::string& line : mReceived)
            noteRemoteLine(addressText(mPeerAddress), mUserName, mAuditSession, line);
    mReply.clear();
    if (service) {
        if (noReply)
            service->handleMessage(mReceived);
        else
            service->handleMessage(mReceived, mReply);
    }
    mReceived.clear();
    if (noReply) {
        mStep = ReadCount;
        return;
    }
    // A service's answer is sent even when it holds no strings; a request to no service gets none.
    mReplyFromRequest = service != nullptr;
    mStep = SendPending;
}

void ServerConnection::queueReply() {
    // A request whose client waits is answered by its service, with no strings when it printed nothing.
    const bool answering = mReplyFromRequest;
    if (!mReplyFromRequest)
        mReply.clear();
    mReplyFromRequest = false;
    for (const auto& [name, service] : mServer.getServices())
        service->getMessageToSend(mReply);
    mStep = ReadCount;
    if (mReply.empty() && !answering)
        return;
    mSendBuffer.clear();
    appendWire(mSendBuffer, static_cast<std::uint32_t>(mReply.size()));
    for (const std::string& text : mReply) {
        appendWire(mSendBuffer, static_cast<std::uint32_t>(text.size() + 1));
        mSendBuffer.insert(mSendBuffer.end(), text.begin(), text.end());
        mSendBuffer.push_back(0);
    }
    mReply.clear();
    mSendOffset = 0;
    mStepAfterSend = ReadCount;
    mCloseAfterSend = false;
    mStep = Send;
}

}  // namespace quor::tal2::io
